# Fails when a window-less module keeps program-wide mutable state outside the model state. Everything
# the model remembers between calls lives in ModelState (core/Global.h) or in a registered ModuleState
# (core/ModuleState.h), so that ResetSharedState() and a snapshot cover it by construction; a variable
# declared anywhere else would survive a reset and leak from one run or test into the next. Run as
#   cmake -DSRC=<repository>/src -P StateCheck.cmake

cmake_minimum_required(VERSION 3.25)

# Mutable file-scope variables that are not model state, each with why. "file:name".
set(NOT_MODEL_STATE
  # Constant tables filled once on first use or at start-up from the settings folder.
  climate_import/ImportScan.cpp:ClimaticParameterTable
  climate_import/ImportScan.h:ClimaticParameterTable
  soil/SoilTextures.cpp:SoilTextures
)

function(is_model path out)
  string(REGEX MATCH "^[^/]+" top "${path}")
  if(top MATCHES "^(runtime|ui|ui_qt|app|dialogs|run|shell)$" OR path MATCHES "/windows/")
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

set(type "[A-Za-z_][A-Za-z0-9_:]*(<[^;()]*>)?[ &*]+")
set(names "[A-Za-z_][A-Za-z0-9_]*( *(=[^;(]*|\\{[^;]*\\}))?( *, *[A-Za-z_][A-Za-z0-9_]*( *(=[^;(]*|\\{[^;]*\\}))?)*")
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults 0)
foreach(f IN LISTS files)
  is_model("${f}" model)
  if(NOT model)
    continue()
  endif()
  # Column-0 lines only: namespace-scope declarations in this code base start there, members do not.
  file(STRINGS ${SRC}/${f} lines REGEX "^((static |extern )?${type}${names};|\\} *[A-Za-z_][A-Za-z0-9_, ]*;)")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*" "" line "${line}")
    if(line MATCHES "(^|[^A-Za-z_])(const|constexpr|using|typedef|return|class|struct|enum|friend)([^A-Za-z_]|$)"
       OR line MATCHES "(^| )(ModuleState<|ModelState )")
      continue()
    endif()
    string(REGEX REPLACE "^(static|extern) " "" decl "${line}")
    if(decl MATCHES "^\\}")
      string(REGEX REPLACE "^\\} *" "" decl "${decl}")
    else()
      string(REGEX REPLACE "^(${type})(.*)$" "\\3" decl "${decl}")
    endif()
    string(REGEX REPLACE "(=[^,;]*|\\{[^}]*\\})" "" decl "${decl}")
    string(REGEX REPLACE "[ ;]" "" decl "${decl}")
    string(REPLACE "," ";" declared "${decl}")
    foreach(name IN LISTS declared)
      if(NOT "${f}:${name}" IN_LIST NOT_MODEL_STATE)
        message(SEND_ERROR "${f}: '${name}' is program-wide state outside the model state: ${line}")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
foreach(e IN LISTS NOT_MODEL_STATE)
  string(REGEX REPLACE ":.*" "" file "${e}")
  if(NOT EXISTS ${SRC}/${file})
    message(SEND_ERROR "Listed ${e} no longer exists: remove it from the list")
  endif()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} variable(s) outside the model state: move them into ModelState or a ModuleState")
endif()
