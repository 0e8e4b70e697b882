# Fails when a source file includes a header of a higher layer. Run as
#   cmake -DSRC=<repository>/src -P LayerCheck.cmake
# Layer order: runtime < ui; runtime < model < windows (dialogs < subsystem windows < run < shell) < ui_qt < app.
# The run window (run/) opens windows of many subsystems: a hub below the shell that no subsystem window
# includes.
# The ui toolkit and the model sit side by side: neither may include the other.

cmake_minimum_required(VERSION 3.25)

# Files that still break the order, each with the work that removes it. Remove an entry when its file
# is fixed; the check then keeps it fixed.
set(KNOWN_EXCEPTIONS
)

function(layer_of path out)
  string(REGEX MATCH "^[^/]+" top "${path}")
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

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults 0)
foreach(f IN LISTS files)
  if(f IN_LIST KNOWN_EXCEPTIONS)
    continue()
  endif()
  layer_of("${f}" from)
  file(STRINGS ${SRC}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT EXISTS ${SRC}/${header})
      continue()
    endif()
    layer_of("${header}" to)
    if(NOT to IN_LIST allowed_${from})
      message(SEND_ERROR "${f} (${from}) includes ${header} (${to})")
      math(EXPR faults "${faults} + 1")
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
