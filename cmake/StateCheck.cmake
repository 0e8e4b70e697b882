# Fails when the window-less model keeps program-wide mutable state outside the model state. Everything
# the model remembers between calls lives in ModelState (core/Global.h) or in a registered ModuleState
# (core/ModuleState.h), so that ResetSharedState() and a snapshot cover it by construction; a variable
# kept anywhere else would survive a reset and leak from one run or test into the next.
#
# The check reads the compiled objects: whatever way a variable is written (at namespace scope, `inline`,
# `thread_local`, a `static` inside a function, on one line or several), the compiler places it in
# writable memory (.data, .bss, .tdata, .tbss) under its full name, and that name is held against the full
# names of the ModuleState objects its source defines, so that a namesake in another namespace is not
# taken for one. There is one ModelState, SharedState of core/Global.cpp (MODEL_STATE): a second one
# anywhere would be a copy that no reset or snapshot reaches.
#
# A header's variables reach an object only when a source that the model compiles uses them: an `inline`
# variable, or a `static` inside an inline function, in a model header that no model source uses yet would
# go unseen. So the model's headers are also read as sources: a variable that a header defines (at
# namespace scope, `inline`, `thread_local`, a class's `static inline` member, a `static` inside a function
# it defines) must be constant, and so must whatever it reaches through a pointer or a reference, unless
# it is `constexpr` (which binds only to an object of static storage, itself checked): `T* const p = new T`
# keeps a writable T for the whole program, and so does a const std::unique_ptr<T>, so a constant that is
# not constexpr must also be of a type known to own its value.
#
# Run as
#   cmake -DOBJDUMP=<objdump> -DROOT=<folder the paths start from> [-DOBJECT_LIST=<file naming one object
#         a line>] [-DHEADER_DIRS=<file naming one folder below ROOT a line>] [-DPROBE=ON]
#         -P StateCheck.cmake
# An object built by CMake sits at <target>.dir/<source path>.o, which names the source it was built from.
# The headers read are those in each folder HEADER_DIRS names and in its sub-folders (engine/detail/…),
# apart from a windows/ sub-folder, which is the windows layer's.
# PROBE=ON checks a single probe: the list below is not expected to be found in it.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CppSource.cmake)

# Writable variables of the model that are not model state, each with why. "<source>:<name>", the name as
# the compiler gives it (demangled, without ABI tags); for a header, "<header>:<name>" as it is written.
# The program's one ModelState, "<source>:<name>".
set(MODEL_STATE "src/core/Global.cpp:SharedState")

set(NOT_MODEL_STATE
  # The list that registering makes: every ModuleState adds itself to it when the program starts, and a
  # reset walks it.
  "src/core/ModuleState.cpp:(anonymous namespace)::ModuleRegistry()::registry"
  # Constants that cannot be constexpr (strings and vectors are built at start-up, so the compiler places
  # them beside the variables); the language refuses any write to them.
  "src/core/ClimateFile.cpp:(anonymous namespace)::MonthNameOf(int)::none"
  "src/crop_annual/CropSheetFields.cpp:(anonymous namespace)::StressEn"
  "src/crop_annual/CropSheetFields.cpp:(anonymous namespace)::StressFr"
  "src/crop_annual/CropSheetFields.cpp:CropFields()::fields"
  "src/management/ManagementFields.cpp:ManagementFields()::fields"
  "src/core/AllFieldLimits.cpp:AllFieldLimits()::wp"
  "src/core/AllFieldLimits.cpp:AllFieldLimits()::fc"
  "src/core/AllFieldLimits.cpp:AllFieldLimits()::sat"
  "src/core/AllFieldLimits.cpp:AllFieldLimits()::all"
  "src/core/AllFieldLimits.cpp:AllFieldLimits()::withCrop"
  "src/core/CropLimits.cpp:CropFieldLimits()::all"
  # The headers of the last climate series read, held by path, size and the digest of their bytes: what
  # they give is what reading the same bytes gives, so neither a reset nor a snapshot has anything to keep.
  "src/core/ClimateFile.cpp:(anonymous namespace)::HeldHeaders"
  "src/core/ClimateFile.cpp:(anonymous namespace)::NextHeldHeader"
  # A registered module share of its own class (a reset forgets it, a snapshot keeps it): what the program
  # last read of each file on disk, which no two snapshots differ by.
  "src/core/FileSteps.cpp:(anonymous namespace)::FilesReadShare"
  # The last harvest index build-up asked for, a cache of a pure function of its two arguments: whatever
  # it holds, the shape returned is the one its arguments give, so a reset has nothing to restore. It
  # spares a season the search for the build-up rate on every day of yield formation.
  "src/core/CropResponse.cpp:(anonymous namespace)::HIBuildUpShapeOf(int, double)::last"
  # How deep the transitions under way nest: each one counts itself in and out, so it is 0 whenever none
  # runs and a reset has nothing to restore; a snapshot put back inside a refused transition must leave it.
  "src/environment/Transition.cpp:(anonymous namespace)::TransitionsOpen"
  # Set once at start-up, when main() hands the re-read of files changed on disk down to the transition
  # (InstallTransitionHooks), which calls it before a step may time a crop on temperatures changed on disk.
  "src/environment/Transition.cpp:(anonymous namespace)::ReadTemperaturesAgain"
  # The files of the save steps under way, stacked as the steps nest: each step pushes its own and takes
  # them off when it ends, so the list is empty whenever no step runs and a reset has nothing to restore.
  "src/environment/SaveEdited.cpp:(anonymous namespace)::FilesOfSteps()::files"
  # The guard of the user files written outside the save step that records, set only while a guard object
  # (UserFileWritesOutsideSave) lives, the last one made (guards nest); null otherwise.
  "src/environment/SaveEdited.cpp:(anonymous namespace)::WritesOutsideSave"
)

if(NOT OBJECT_LIST AND NOT HEADER_DIRS)
  message(FATAL_ERROR "Name the objects (OBJECT_LIST), the header folders (HEADER_DIRS) or both")
endif()
set(lines)
if(OBJECT_LIST)
  file(STRINGS "${OBJECT_LIST}" objects)
  if(NOT objects)
    message(FATAL_ERROR "No objects named in ${OBJECT_LIST}")
  endif()
  get_filename_component(dump "${OBJECT_LIST}.symbols" ABSOLUTE)
  execute_process(COMMAND ${OBJDUMP} -t -C ${objects} OUTPUT_FILE "${dump}" ERROR_VARIABLE errors
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read the objects: ${errors}")
  endif()
  # Only the object headers and the symbols of writable sections are read further.
  file(STRINGS "${dump}" lines REGEX "(:[ \t]+file format |^[0-9a-f]+ ....... \\.(data|bss|tdata|tbss))")
endif()

# A source's text cut into what scopes and declarations are made of: "{", "}", ";" and the runs of text
# between them, without comments, literals and preprocessor lines. Inside the runs the list separator and
# brackets are held as control characters (ASCII 1, 2 and 3).
function(scope_tokens file out)
  cpp_source_text("${file}" text BLANK_LITERALS)
  string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\n" text "${text}")
  string(ASCII 1 semicolon)
  string(ASCII 2 open)
  string(ASCII 3 close)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "[" "${open}" text "${text}")
  string(REPLACE "]" "${close}" text "${text}")
  string(REGEX MATCHALL "[{}${semicolon}]|[^{}${semicolon}]+" tokens "${text}")
  set(${out} "${tokens}" PARENT_SCOPE)
endfunction()

# The ModuleState objects that a source defines at namespace scope, by their full names as the compiler
# gives them ("BudgetDay", "(anonymous namespace)::reading"), and the ModelState when the source is the one
# that MODEL_STATE names and the name is its.
function(owned_names source out)
  set(names)
  if(NOT EXISTS "${ROOT}/${source}")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  scope_tokens("${ROOT}/${source}" tokens)
  string(ASCII 1 semicolon)
  # One entry a scope: the namespace's name, or "-" for any other braces.
  set(scopes)
  set(head "")
  foreach(t IN LISTS tokens)
    if(t STREQUAL "{")
      if(head MATCHES "(^|[^A-Za-z0-9_])namespace[ \t\n]*([A-Za-z0-9_:]*)[ \t\n]*$")
        if(CMAKE_MATCH_2 STREQUAL "")
          list(APPEND scopes "(anonymous namespace)")
        else()
          list(APPEND scopes "${CMAKE_MATCH_2}")
        endif()
      else()
        list(APPEND scopes "-")
      endif()
      set(declaration "${head}")
      set(head "")
    elseif(t STREQUAL "}")
      if(scopes)
        list(POP_BACK scopes)
      endif()
      set(head "")
      continue()
    elseif(t STREQUAL "${semicolon}")
      set(declaration "${head}")
      set(head "")
    else()
      set(head "${t}")
      continue()
    endif()
    # A declaration made where every enclosing scope is a namespace.
    if(NOT declaration MATCHES "(^|[^A-Za-z0-9_])(ModuleState[ \t\n]*<.*>|ModelState)[ \t\n]+([A-Za-z_][A-Za-z0-9_]*)[ \t\n]*(=.*|\\(.*)?$")
      continue()
    endif()
    set(name "${CMAKE_MATCH_3}")
    set(type "${CMAKE_MATCH_2}")
    if(declaration MATCHES "(^|[^A-Za-z0-9_])extern[^A-Za-z0-9_]")
      continue()
    endif()
    set(enclosing "${scopes}")
    if(t STREQUAL "{")
      list(POP_BACK enclosing)
    endif()
    if("-" IN_LIST enclosing)
      continue()
    endif()
    list(APPEND enclosing "${name}")
    list(JOIN enclosing "::" full)
    if(type STREQUAL "ModelState" AND NOT "${source}:${full}" STREQUAL MODEL_STATE)
      continue()
    endif()
    list(APPEND names "${full}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

set(source "")
set(seen)
set(found_listed)
set(faults 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^(.+):[ \t]+file format ")
    set(object "${CMAKE_MATCH_1}")
    if(object MATCHES "\\.dir/(\\./)?(.+)\\.o$")
      set(source "${CMAKE_MATCH_2}")
    else()
      set(source "${object}")
    endif()
    owned_names("${source}" owned)
    continue()
  endif()
  if(NOT line MATCHES "^[0-9a-f]+ (.......) ([^ \t]+)\t[0-9a-f]+ (.+)$")
    continue()
  endif()
  set(flags "${CMAKE_MATCH_1}")
  set(section "${CMAKE_MATCH_2}")
  set(name "${CMAKE_MATCH_3}")
  string(REGEX REPLACE "\\[abi:[A-Za-z0-9_]+\\]" "" name "${name}")
  # Writable memory only; .data.rel.ro is read-only once the program is loaded.
  if(NOT section MATCHES "^\\.(data|bss|tdata|tbss)(\\.|$)" OR section MATCHES "^\\.data\\.rel\\.ro")
    continue()
  endif()
  # Section and file names, and functions, are not variables.
  if(flags MATCHES "[dfF]")
    continue()
  endif()
  string(REGEX REPLACE "^\\.(hidden|protected|internal) " "" name "${name}")
  # A guard marks a variable with an initialiser that runs on first use; the variable itself is listed.
  string(REGEX REPLACE "^guard variable for " "" name "${name}")
  if(name MATCHES "^(vtable|typeinfo|typeinfo name|VTT|construction vtable) for ")
    continue()
  endif()
  # Names that start with an underscore or hold a dot are the toolchain's (reserved names, labels, the
  # sanitizers' and coverage's own data); std:: and __gnu_cxx:: are the standard library's.
  if(name MATCHES "^_" OR name MATCHES "^[^(]*\\." OR name MATCHES "^(std|__gnu_cxx|__cxxabiv1)::")
    continue()
  endif()
  # An inline variable is in every object that uses it; any other is its own source's, whatever its name.
  if(flags MATCHES "^u" OR flags MATCHES "^.w")
    set(key "${name}")
  else()
    set(key "${source}:${name}")
  endif()
  if("${key}" IN_LIST seen)
    continue()
  endif()
  list(APPEND seen "${key}")

  string(REPLACE "(anonymous namespace)::" "" bare "${name}")
  if(NOT bare MATCHES "\\)::" AND NOT section MATCHES "^\\.t" AND "${name}" IN_LIST owned)
    continue()
  endif()
  if("${source}:${name}" IN_LIST NOT_MODEL_STATE)
    list(APPEND found_listed "${source}:${name}")
    continue()
  endif()
  if(section MATCHES "^\\.t")
    set(kind "thread_local variable")
  elseif(bare MATCHES "\\)::")
    set(kind "function-local static")
  elseif(flags MATCHES "^.[wu]" OR flags MATCHES "^u")
    set(kind "inline variable")
  else()
    set(kind "namespace-scope variable")
  endif()
  message(SEND_ERROR "${source}: ${kind} '${name}' is program-wide state outside the model state")
  math(EXPR faults "${faults} + 1")
endforeach()

# The variables a header defines that are not constant: "<kind>|<name>" in `out`. The scopes are tracked
# as the compiler nests them: namespaces, classes, and the braces of everything else (a function's body,
# an initialiser, an enumeration), where a `static` declares a variable that lasts as long as the program.
function(header_variables file out)
  scope_tokens("${file}" tokens)
  string(ASCII 1 semicolon)
  string(ASCII 2 open)
  string(ASCII 3 close)
  set(word "[^A-Za-z0-9_]")
  # The words of a constant's type that leave it owning its value (see below).
  string(JOIN "|" owning const volatile inline static thread_local constinit signed unsigned short long int
         char char8_t char16_t char32_t wchar_t bool float double
         "(std::)?(u?int(8|16|32|64|max|ptr)_t|size_t|ptrdiff_t)"
         "std::(string|u8string|string_view|array|vector|deque|list|map|multimap|set|multiset)"
         "std::(unordered_map|unordered_set|pair|tuple|optional|variant|bitset)")
  set(found)
  # One entry a scope: "namespace", "class" or "block".
  set(scopes)
  set(head "")
  set(closed "")
  foreach(t IN LISTS tokens)
    if(t STREQUAL "}")
      set(closed "")
      if(scopes)
        list(POP_BACK scopes closed)
      endif()
      set(head "")
      continue()
    elseif(NOT t STREQUAL "{" AND NOT t STREQUAL "${semicolon}")
      set(head "${t}")
      continue()
    endif()
    set(scope "namespace")
    if(scopes)
      list(GET scopes -1 scope)
    endif()
    string(REGEX REPLACE "[ \t\n]+" " " d " ${head} ")
    # `struct {…} name;` declares a variable of the class just closed.
    if(closed STREQUAL "class" AND NOT d STREQUAL " ")
      set(d " T${d}")
    endif()
    set(closed "")
    set(head "")
    # Attributes, array bounds and lambda captures, template heads and template arguments say nothing of
    # whether a variable can change.
    string(REGEX REPLACE "${open}[^${close}]*${close}" " " d "${d}")
    string(REGEX REPLACE "[${open}${close}]" " " d "${d}")
    # A name with a parenthesis that holds a value, not parameters (`int n(0)`, `T* const p(new T)`,
    # `const std::unique_ptr<T> p(std::make_unique<T>())`), declares a variable initialised directly: read
    # it as one initialised with `=`.
    string(REGEX REPLACE
           "^(.*[A-Za-z0-9_*&> ])([A-Za-z_][A-Za-z0-9_]*) ?[(] ?(-?[0-9.]|\"|'|new |nullptr|true|false|std::make_)(.*)[)] ?$"
           "\\1\\2 = \\3\\4" d "${d}")
    set(typed "${d}")
    set(before "")
    while(NOT before STREQUAL d)
      set(before "${d}")
      string(REGEX REPLACE "<[^<>]*>" " " d "${d}")
    endwhile()
    string(REGEX REPLACE " template " " " d "${d}")
    # Operators are functions, whatever their `=`.
    if(d MATCHES "${word}operator${word}")
      if(t STREQUAL "{")
        list(APPEND scopes block)
      endif()
      continue()
    endif()
    if(t STREQUAL "{")
      if(d MATCHES "${word}namespace${word}" OR d MATCHES "^ extern ")
        list(APPEND scopes namespace)
        continue()
      elseif(NOT d MATCHES "[(=]" AND NOT d MATCHES "${word}enum${word}" AND
             d MATCHES "${word}(class|struct|union)${word}")
        list(APPEND scopes class)
        continue()
      endif()
      list(APPEND scopes block)
      # A function's body, a statement's block or an enumeration; else a variable's braced initialiser.
      if(d MATCHES "${word}enum${word}" OR (d MATCHES "\\(" AND NOT d MATCHES "="))
        continue()
      endif()
    endif()
    # The declarator: what comes before an initialiser.
    string(REGEX REPLACE "=.*$" " " declarator "${d}")
    string(REGEX REPLACE "  +" " " declarator "${declarator}")
    if(declarator MATCHES "${word}(using|typedef|friend|concept|static_assert|namespace|extern|template|return)${word}"
       OR declarator MATCHES "^ (class|struct|union|enum)${word}")
      continue()
    endif()
    # Constant: constexpr, or const at every level, the variable's own and that of everything it reaches
    # through a pointer or a reference (a reference is never reseated, so its own level needs none).
    if(declarator MATCHES "${word}constexpr${word}")
      continue()
    endif()
    string(REPLACE "&&" "&" levels "${declarator}")
    string(REGEX REPLACE "&[^*&]*$" "&" levels "${levels}")
    string(REGEX REPLACE "[*&]" ";" levels "${levels}")
    set(constant TRUE)
    foreach(level IN LISTS levels)
      if(NOT " ${level} " MATCHES "${word}const${word}" AND NOT level STREQUAL "")
        set(constant FALSE)
      endif()
    endforeach()
    # A const object of a class can still hand out memory it does not own, to write: a const
    # std::unique_ptr<T> or std::shared_ptr<T> gives a T&, a const std::span or std::reference_wrapper a
    # writable element, a const std::function calls what it holds, which may change itself. So every type
    # the declaration names, its template arguments included, must be known to own its value: a
    # fundamental type, a string, or a standard container, whose elements are then constant as well, and a
    # pointer or reference among the arguments must reach a constant. A constant of any other type is made
    # constexpr (an aggregate of numbers can be), or listed above with why.
    if(constant AND NOT declarator MATCHES "\\(")
      string(REGEX REPLACE "=.*$" " " typed "${typed}")
      string(REGEX REPLACE "[A-Za-z_][A-Za-z0-9_:]*[ ,0-9]*$" " " typed "${typed}")
      string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_:]*" names "${typed}")
      foreach(n IN LISTS names)
        if(NOT n MATCHES "^(${owning})$")
          set(constant FALSE)
        endif()
      endforeach()
      string(REGEX MATCH "<.*>" arguments "${typed}")
      string(REGEX REPLACE "[<>,]" ";" arguments "${arguments}")
      foreach(argument IN LISTS arguments)
        if(NOT argument MATCHES "[*&]")
          continue()
        endif()
        string(REGEX REPLACE "[*&][^*&]*$" "" argument "${argument}")
        string(REGEX REPLACE "[*&]" ";" argument "${argument}")
        foreach(level IN LISTS argument)
          if(NOT " ${level} " MATCHES "${word}const${word}")
            set(constant FALSE)
          endif()
        endforeach()
      endforeach()
    endif()
    if(constant)
      continue()
    endif()
    set(kind "")
    if(declarator MATCHES "${word}thread_local${word}")
      set(kind "thread_local variable")
    elseif(scope STREQUAL "block")
      if(declarator MATCHES "${word}static${word}")
        set(kind "function-local static")
      endif()
    elseif(declarator MATCHES "\\(")
      # A function.
    elseif(scope STREQUAL "class")
      if(declarator MATCHES "${word}static${word}" AND declarator MATCHES "${word}inline${word}")
        set(kind "inline variable")
      endif()
    elseif(declarator MATCHES "${word}inline${word}")
      set(kind "inline variable")
    elseif(declarator MATCHES "^ ([A-Za-z_][A-Za-z0-9_:]* ?[*]* ?)+[ *][A-Za-z_][A-Za-z0-9_]* $")
      set(kind "namespace-scope variable")
    endif()
    if(kind STREQUAL "")
      continue()
    endif()
    string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_]*)[ (),0-9]*$" name "${declarator}")
    list(APPEND found "${kind}|${CMAKE_MATCH_1}")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(HEADER_DIRS)
  file(STRINGS "${HEADER_DIRS}" dirs)
  set(kinds h hh hpp hxx h++ inl ipp tpp txx tcc)
  foreach(dir IN LISTS dirs)
    set(patterns "${kinds}")
    list(TRANSFORM patterns PREPEND "${ROOT}/${dir}/*.")
    file(GLOB_RECURSE headers RELATIVE "${ROOT}" ${patterns})
    list(FILTER headers EXCLUDE REGEX "^${dir}/(.*/)?windows/")
    list(SORT headers)
    foreach(header IN LISTS headers)
      header_variables("${ROOT}/${header}" variables)
      foreach(v IN LISTS variables)
        string(REPLACE "|" ";" v "${v}")
        list(GET v 0 kind)
        list(GET v 1 name)
        if("${header}:${name}" IN_LIST NOT_MODEL_STATE)
          list(APPEND found_listed "${header}:${name}")
          continue()
        endif()
        message(SEND_ERROR "${header}: ${kind} '${name}' is program-wide state outside the model state")
        math(EXPR faults "${faults} + 1")
      endforeach()
    endforeach()
  endforeach()
endif()

if(NOT PROBE)
  foreach(e IN LISTS NOT_MODEL_STATE)
    if(NOT e IN_LIST found_listed)
      message(SEND_ERROR "Listed ${e} is no longer in the model: remove it from the list")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endif()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} finding(s): move the variables into ModelState or a ModuleState")
endif()
