# Fails when the window-less model keeps program-wide mutable state outside the model state. Everything
# the model remembers between calls lives in ModelState (core/Global.h) or in a registered ModuleState
# (core/ModuleState.h), so that ResetSharedState() and a snapshot cover it by construction; a variable
# kept anywhere else would survive a reset and leak from one run or test into the next.
#
# The check reads the compiled objects, not the sources: whatever way a variable is written (at namespace
# scope, `inline`, `thread_local`, a `static` inside a function, on one line or several), the compiler
# places it in writable memory (.data, .bss, .tdata, .tbss) under its own name. Run as
#   cmake -DOBJDUMP=<objdump> -DROOT=<repository> -DOBJECT_LIST=<file naming one object a line>
#         [-DPROBE=ON] -P StateCheck.cmake
# An object built by CMake sits at <target>.dir/<source path>.o, which names the source it was built from.
# PROBE=ON checks a single probe object: the list below is not expected to be found in it.

cmake_minimum_required(VERSION 3.25)

# Writable variables of the model that are not model state, each with why. "<source>:<name>", the name as
# the compiler gives it (demangled, without ABI tags).
set(NOT_MODEL_STATE
  # The list that registering makes: every ModuleState adds itself to it when the program starts, and a
  # reset walks it.
  "src/core/ModuleState.cpp:(anonymous namespace)::ModuleRegistry()::registry"
  # Constant tables filled once, on first use or at start-up from the settings folder.
  src/climate_import/ImportScan.cpp:ClimaticParameterTable
  "src/soil/SoilTextures.cpp:(anonymous namespace)::SoilTextures"
  # Constants that cannot be constexpr (strings and vectors are built at start-up, so the compiler places
  # them beside the variables); the language refuses any write to them.
  src/core/Global.cpp:MonthNamesEN
  src/core/Global.cpp:MonthNamesFR
  "src/core/ClimateFile.cpp:(anonymous namespace)::MonthNameOf(int)::none"
  "src/crop_annual/CropSheetFields.cpp:(anonymous namespace)::StressEn"
  "src/crop_annual/CropSheetFields.cpp:(anonymous namespace)::StressFr"
  "src/crop_annual/CropSheetFields.cpp:CropFields()::fields"
  "src/management/ManagementFields.cpp:ManagementFields()::fields"
  # The last harvest index build-up asked for, a cache of a pure function of its two arguments: whatever
  # it holds, the shape returned is the one its arguments give, so a reset has nothing to restore. It
  # spares a season the search for the build-up rate on every day of yield formation.
  "src/core/CropResponse.cpp:(anonymous namespace)::HIBuildUpShapeOf(int, double)::last"
)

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

# The source files whose ModuleState objects (and the ModelState) are model state by construction.
function(owned_names source out)
  set(names)
  if(EXISTS "${ROOT}/${source}")
    file(STRINGS "${ROOT}/${source}" decls REGEX "(ModuleState<.*>|ModelState)[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[;{(=]")
    foreach(d IN LISTS decls)
      string(REGEX MATCH "(ModuleState<.*>|ModelState)[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*[;{(=]" m "${d}")
      list(APPEND names "${CMAKE_MATCH_2}")
    endforeach()
  endif()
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
  if("${name}" IN_LIST seen)
    continue()
  endif()
  list(APPEND seen "${name}")

  string(REPLACE "(anonymous namespace)::" "" bare "${name}")
  if(NOT bare MATCHES "\\)::" AND NOT section MATCHES "^\\.t")
    string(REGEX REPLACE "^.*::" "" short "${bare}")
    if(short IN_LIST owned)
      continue()
    endif()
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
