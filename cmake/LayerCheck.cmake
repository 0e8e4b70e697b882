# Fails when a source file includes a header of a higher layer. Run as
#   cmake -DSRC=<repository>/src [-DBUILD_DIR=<build folder> -DNINJA=<ninja> -DOBJECTS=<file naming the
#         objects built from src/, one a line>] -P LayerCheck.cmake
# Layer order: runtime < ui; runtime < model < windows (dialogs < subsystem windows < run < shell) < ui_qt < app.
# The run window (run/) opens windows of many subsystems: a hub below the shell that no subsystem window
# includes.
# The ui toolkit and the model sit side by side: neither may include the other. Qt's headers are the front
# end's (ui_qt) and the program entry's only.
#
# Inside the model each folder has a level (MODEL_ORDER): a file may include its own folder and folders of
# a lower level only, so that two folders of one level never lean on each other and nothing low reaches up
# to the engine or the project loading. The engine and the project loading share a level: a project is
# loaded without the day loop, and the day loop runs what is loaded without the project's reader. A model
# folder missing from the order is refused until it is given its place.
#
# Taken whole (model and windows), the folders stand one above the other: no chain of includes leads from
# a folder back to itself.
#
# The shared dialogs ask and return the answer: of the model they read the folders of DIALOGS_MODEL only,
# so that what an answer does to the environment is done by the window that asked.
#
# The includes are read twice.
# - As text, in every file: the file and the header it names, also for a header or an inline part that no
#   source reads yet. An include is found as the compiler finds it: "…" first beside the including file (so
#   "../x.h" counts), then in src/; <…> in src/. Headers found in neither (the standard library, Qt) are
#   not the program's. Every kind of C++ file is read (a header of any extension, an inline part, a module
#   unit), and read as the compiler reads it: an include written after a comment counts, and one inside a
#   comment does not.
# - As the compiler read them, in every source the build compiled (BUILD_DIR): the headers of its
#   dependency record (Ninja's deps log, written by the compile itself) are held against the source's
#   layer. That reaches what text cannot: an include through a macro, a directive spliced over two lines,
#   `%:include`, `#import`, and a Qt header wherever the compiler was given Qt's folders. Since a layer may
#   include whatever the layers it includes may, a header up a layer read through any chain of includes
#   is a fault on that chain. A header's hidden include is met in the sources that read the header: one
#   read only by sources that may themselves include its target waits for a source of its own layer.
#   Every object of OBJECTS must have a record: the check runs after the build.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CppSource.cmake)

# Lowest first; folders of one entry share a level.
set(MODEL_ORDER
  "core"
  "climate climate_import crop_annual crop_tools groundwater initial_conditions management results soil"
  "crop_perennial engine project_files"
  "environment"
)

# The model folders the shared dialogs may include.
set(DIALOGS_MODEL core)

# Files that still break the order, each with the work that removes it. Remove an entry when its file
# is fixed; the check then keeps it fixed.
set(KNOWN_EXCEPTIONS
)

set(level 0)
foreach(entry IN LISTS MODEL_ORDER)
  string(REPLACE " " ";" folders "${entry}")
  foreach(folder IN LISTS folders)
    set(model_level_${folder} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

# The layer of a path below src/: "model" for the window-less top of a subsystem folder, with its folder
# in `folder`.
function(layer_of path out folder_out)
  string(REGEX MATCH "^[^/]+" top "${path}")
  set(${folder_out} "${top}" PARENT_SCOPE)
  if(top MATCHES "^(runtime|ui|ui_qt|app|dialogs|run|shell)$")
    set(${out} ${top} PARENT_SCOPE)
  elseif(path MATCHES "/windows/")
    set(${out} windows PARENT_SCOPE)
  else()
    set(${out} model PARENT_SCOPE)
  endif()
endfunction()

set(allowed_runtime runtime)
set(allowed_ui runtime ui)
set(allowed_model runtime model)
set(allowed_dialogs runtime ui model dialogs)
set(allowed_windows runtime ui model dialogs windows)
set(allowed_run runtime ui model dialogs windows run)
set(allowed_shell runtime ui model dialogs windows run shell)
set(allowed_ui_qt runtime ui ui_qt Qt)
set(allowed_app runtime ui model dialogs windows run shell ui_qt app Qt)

# Whether `from` (below src/) may include `header` (below src/, or Qt's when `to_qt`): "" when it may, else
# "<from's layer>|<header's layer>" as the messages give them.
function(include_fault from header to_qt out)
  set(${out} "" PARENT_SCOPE)
  layer_of("${from}" from_layer from_folder)
  if(to_qt)
    set(to Qt)
  else()
    layer_of("${header}" to to_folder)
  endif()
  if(NOT to IN_LIST allowed_${from_layer})
    set(${out} "(${from_layer})|(${to})" PARENT_SCOPE)
  elseif(from_layer STREQUAL "dialogs" AND to STREQUAL "model" AND NOT to_folder IN_LIST DIALOGS_MODEL)
    set(${out} "(dialogs)|(model: ${to_folder}, not one the dialogs read)" PARENT_SCOPE)
  elseif(from_layer STREQUAL "model" AND to STREQUAL "model" AND NOT from_folder STREQUAL to_folder
         AND DEFINED model_level_${from_folder})
    if(NOT DEFINED model_level_${to_folder} OR NOT model_level_${to_folder} LESS model_level_${from_folder})
      set(${out} "(model: ${from_folder})|(model: ${to_folder}, not below ${from_folder})" PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Notes that the folder of `from` reads the folder of `header` (both below src/), with what shows it.
set(folders_seen)
macro(folder_edge from header why)
  string(REGEX MATCH "^[^/]+/" edge_from "${from}")
  string(REGEX MATCH "^[^/]+/" edge_to "${header}")
  string(REGEX REPLACE "/$" "" edge_from "${edge_from}")
  string(REGEX REPLACE "/$" "" edge_to "${edge_to}")
  if(NOT edge_from STREQUAL "" AND NOT edge_to STREQUAL "" AND NOT edge_from STREQUAL edge_to
     AND NOT DEFINED folder_edge_${edge_from}_${edge_to})
    set(folder_edge_${edge_from}_${edge_to} "${why}")
    list(APPEND folder_out_${edge_from} ${edge_to})
    list(APPEND folder_in_${edge_to} ${edge_from})
    foreach(edge_folder ${edge_from} ${edge_to})
      if(NOT edge_folder IN_LIST folders_seen)
        list(APPEND folders_seen ${edge_folder})
      endif()
    endforeach()
  endif()
endmacro()

# The header an include line names, as a path below src/ ("" when it is not the program's).
function(resolve_include file line out)
  set(${out} "" PARENT_SCOPE)
  if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
    set(name "${CMAKE_MATCH_1}")
    get_filename_component(dir "${file}" DIRECTORY)
    set(candidates "${SRC}/${dir}/${name}" "${SRC}/${name}")
  elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
    set(candidates "${SRC}/${CMAKE_MATCH_1}")
  else()
    return()
  endif()
  foreach(c IN LISTS candidates)
    cmake_path(NORMAL_PATH c)
    if(EXISTS "${c}" AND NOT IS_DIRECTORY "${c}")
      cmake_path(RELATIVE_PATH c BASE_DIRECTORY "${SRC}")
      if(NOT c MATCHES "^\\.\\./")
        set(${out} "${c}" PARENT_SCOPE)
      endif()
      return()
    endif()
  endforeach()
endfunction()

set(kinds h hh hpp hxx h++ inl ipp tpp txx tcc cpp cc cxx c++ c ixx cppm ccm mpp)
list(TRANSFORM kinds PREPEND "${SRC}/*.")
file(GLOB_RECURSE files RELATIVE ${SRC} ${kinds})
set(faults 0)
set(unplaced)
# The headers the text reading found up a layer, or a known exception includes: the compiler's reading
# does not name them again in every source that reads them.
set(named)
foreach(f IN LISTS files)
  set(excepted FALSE)
  if(f IN_LIST KNOWN_EXCEPTIONS)
    set(excepted TRUE)
  endif()
  layer_of("${f}" from from_folder)
  if(from STREQUAL "model" AND NOT DEFINED model_level_${from_folder} AND NOT from_folder IN_LIST unplaced
     AND NOT excepted)
    list(APPEND unplaced ${from_folder})
    message(SEND_ERROR "Model folder ${from_folder}/ has no place in the model's order: add it to MODEL_ORDER")
    math(EXPR faults "${faults} + 1")
  endif()
  cpp_source_text(${SRC}/${f} text)
  string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[^\n]*" lines "${text}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    resolve_include("${f}" "${line}" header)
    if(header STREQUAL "")
      continue()
    endif()
    folder_edge("${f}" "${header}" "${f} includes ${header}")
    include_fault("${f}" "${header}" FALSE fault)
    if(NOT fault STREQUAL "" AND excepted)
      list(APPEND named "${header}")
    elseif(NOT fault STREQUAL "")
      string(REPLACE "|" ";" fault "${fault}")
      list(GET fault 0 from_desc)
      list(GET fault 1 to_desc)
      message(SEND_ERROR "${f} ${from_desc} includes ${header} ${to_desc}")
      math(EXPR faults "${faults} + 1")
      list(APPEND named "${header}")
    endif()
  endforeach()
endforeach()

# The compiler's reading.
if(BUILD_DIR)
  if(NOT NINJA OR NOT OBJECTS)
    message(FATAL_ERROR "The compiler's reading needs NINJA and OBJECTS beside BUILD_DIR")
  endif()
  file(STRINGS "${OBJECTS}" objects)
  if(NOT objects)
    message(FATAL_ERROR "No objects named in ${OBJECTS}")
  endif()
  # Ninja names an object by its path in the build folder.
  set(targets)
  foreach(o IN LISTS objects)
    cmake_path(NORMAL_PATH o)
    if(IS_ABSOLUTE "${o}")
      cmake_path(RELATIVE_PATH o BASE_DIRECTORY "${BUILD_DIR}")
    endif()
    list(APPEND targets "${o}")
  endforeach()
  get_filename_component(dump "${OBJECTS}.deps" ABSOLUTE)
  execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t deps ${targets} OUTPUT_FILE "${dump}" ERROR_VARIABLE errors
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NINJA} could not give the build's dependency records: ${errors}")
  endif()
  # A record is a line naming the object, then one indented line a file, the source first. Only the
  # program's files (a relative path is the build folder's, and may be theirs) and Qt's are read further.
  set(qt_header "/Qt[A-Z][A-Za-z0-9]*(\\.framework/Headers)?/")
  string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" src_regex "${SRC}/")
  file(STRINGS "${dump}" records REGEX "^[^ ]|^    ([^/]|${src_regex})|${qt_header}")
  # A source names the first header up a layer that it reads, the one its own chain of includes entered
  # first, and counts the others: they are most often that header's own.
  macro(end_record)
    if(NOT first STREQUAL "")
      if(more GREATER 0)
        string(APPEND first ", and ${more} more header(s) up a layer")
      endif()
      message(SEND_ERROR "${first}")
      math(EXPR faults "${faults} + 1")
    endif()
    set(first "")
    set(more 0)
  endmacro()
  set(object "")
  set(first "")
  set(more 0)
  foreach(line IN LISTS records)
    if(line MATCHES "^([^ ].*): (#deps|deps not found)")
      end_record()
      set(object "${CMAKE_MATCH_1}")
      set(source "")
      if(NOT line MATCHES "\\(VALID\\)$")
        message(SEND_ERROR "${object} has no dependency record of its last compile: build before the check")
        math(EXPR faults "${faults} + 1")
        set(object "")
      endif()
      continue()
    endif()
    if(object STREQUAL "")
      continue()
    endif()
    string(STRIP "${line}" path)
    if(NOT IS_ABSOLUTE "${path}")
      set(path "${BUILD_DIR}/${path}")
    endif()
    cmake_path(NORMAL_PATH path)
    set(qt FALSE)
    cmake_path(IS_PREFIX SRC "${path}" NORMALIZE in_src)
    if(in_src)
      cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${SRC}")
    elseif(path MATCHES "${qt_header}")
      set(qt TRUE)
      string(REGEX MATCH "${qt_header}.*$" path "${path}")
      string(REGEX REPLACE "^/" "" path "${path}")
    else()
      continue()
    endif()
    # An object is named after its source (<target>.dir/src/core/Global.cpp.o).
    if(source STREQUAL "")
      string(LENGTH "${object}" length)
      string(LENGTH "/${path}.o" tail)
      math(EXPR start "${length} - ${tail}")
      if(qt OR start LESS 0)
        set(start 0)
      endif()
      string(SUBSTRING "${object}" ${start} -1 ending)
      if(qt OR NOT ending STREQUAL "/${path}.o")
        message(SEND_ERROR "The record of ${object} does not start with its source in ${SRC}")
        math(EXPR faults "${faults} + 1")
        set(object "")
      endif()
      set(source "${path}")
      continue()
    endif()
    if(NOT qt)
      folder_edge("${source}" "${path}" "${source}, as compiled, reads ${path}")
    endif()
    if(path IN_LIST named)
      continue()
    endif()
    include_fault("${source}" "${path}" ${qt} fault)
    if(fault STREQUAL "")
      continue()
    elseif(NOT first STREQUAL "")
      math(EXPR more "${more} + 1")
      continue()
    endif()
    string(REPLACE "|" ";" fault "${fault}")
    list(GET fault 0 from_desc)
    list(GET fault 1 to_desc)
    set(first "${source} ${from_desc}, as compiled, reads ${path} ${to_desc}")
  endforeach()
  end_record()
endif()

# The folders, each taken whole as the house draws it (its window-less top and its windows/ together), stand
# one above the other: no folder may lie both below another and above it, through any chain of folders.
# The layers alone allow it: a subsystem's model sits low and its windows high, so a folder whose model a
# low folder reads, and whose windows read a higher folder's windows, lies on both sides of that folder.
# Folders that only lead to a circle, or only hang from one, are set aside first; what remains lies on a
# circle, and one circle is named, an include for each of its steps.
set(remaining ${folders_seen})
set(changed TRUE)
while(changed)
  set(changed FALSE)
  set(kept)
  foreach(a IN LISTS remaining)
    set(has_out FALSE)
    foreach(b IN LISTS folder_out_${a})
      if(b IN_LIST remaining)
        set(has_out TRUE)
        break()
      endif()
    endforeach()
    set(has_in FALSE)
    foreach(b IN LISTS folder_in_${a})
      if(b IN_LIST remaining)
        set(has_in TRUE)
        break()
      endif()
    endforeach()
    if(has_out AND has_in)
      list(APPEND kept ${a})
    else()
      set(changed TRUE)
    endif()
  endforeach()
  set(remaining ${kept})
endwhile()
if(remaining)
  # Every folder left reads another one left: following those steps comes back to a folder already met.
  list(GET remaining 0 at)
  set(walk)
  while(NOT at IN_LIST walk)
    list(APPEND walk ${at})
    foreach(b IN LISTS folder_out_${at})
      if(b IN_LIST remaining)
        set(next ${b})
        break()
      endif()
    endforeach()
    set(step_${at} ${next})
    set(at ${next})
  endwhile()
  set(start ${at})
  set(steps)
  while(TRUE)
    set(next ${step_${at}})
    list(APPEND steps "${at}/ -> ${next}/ (${folder_edge_${at}_${next}})")
    set(at ${next})
    if(at STREQUAL start)
      break()
    endif()
  endwhile()
  list(JOIN steps ", " steps)
  list(JOIN remaining "/, " circle)
  message(SEND_ERROR "Folders that lie both below and above one another (${circle}/): ${steps}")
  math(EXPR faults "${faults} + 1")
endif()

foreach(e IN LISTS KNOWN_EXCEPTIONS)
  if(NOT EXISTS ${SRC}/${e})
    message(SEND_ERROR "Known exception ${e} no longer exists: remove it from the list")
  endif()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} finding(s) against the layer order")
endif()
