# Fails when a source file includes a header of a higher layer. Run as
#   cmake -DSRC=<repository>/src -P LayerCheck.cmake
# Layer order: runtime < ui; runtime < model < windows (dialogs < subsystem windows < run < shell) < ui_qt < app.
# The run window (run/) opens windows of many subsystems: a hub below the shell that no subsystem window
# includes.
# The ui toolkit and the model sit side by side: neither may include the other.
#
# Inside the model each folder has a level (MODEL_ORDER): a file may include its own folder and folders of
# a lower level only, so that two folders of one level never lean on each other and nothing low reaches up
# to the engine or the project loading. A model folder missing from the order is refused until it is
# given its place.
#
# An include is found as the compiler finds it: "…" first beside the including file (so "../x.h" counts),
# then in src/; <…> in src/. Headers found in neither (the standard library, Qt) are not the program's.
# Every kind of C++ file is read (a header of any extension, an inline part, a module unit), and read as
# the compiler reads it: an include written after a comment counts, and one inside a comment does not.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CppSource.cmake)

# Lowest first; folders of one entry share a level.
set(MODEL_ORDER
  "core"
  "calendar climate climate_import crop_annual crop_tools groundwater initial_conditions management results soil"
  "crop_perennial engine"
  "project"
)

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
set(allowed_ui_qt runtime ui ui_qt)
set(allowed_app runtime ui model dialogs windows run shell ui_qt app)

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
foreach(f IN LISTS files)
  if(f IN_LIST KNOWN_EXCEPTIONS)
    continue()
  endif()
  layer_of("${f}" from from_folder)
  if(from STREQUAL "model" AND NOT DEFINED model_level_${from_folder} AND NOT from_folder IN_LIST unplaced)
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
    layer_of("${header}" to to_folder)
    if(NOT to IN_LIST allowed_${from})
      message(SEND_ERROR "${f} (${from}) includes ${header} (${to})")
      math(EXPR faults "${faults} + 1")
    elseif(from STREQUAL "model" AND to STREQUAL "model" AND NOT from_folder STREQUAL to_folder
           AND DEFINED model_level_${from_folder})
      if(NOT DEFINED model_level_${to_folder} OR NOT model_level_${to_folder} LESS model_level_${from_folder})
        message(SEND_ERROR "${f} (model: ${from_folder}) includes ${header} (model: ${to_folder}, not below ${from_folder})")
        math(EXPR faults "${faults} + 1")
      endif()
    endif()
  endforeach()
endforeach()
foreach(e IN LISTS KNOWN_EXCEPTIONS)
  if(NOT EXISTS ${SRC}/${e})
    message(SEND_ERROR "Known exception ${e} no longer exists: remove it from the list")
  endif()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the layer order")
endif()
