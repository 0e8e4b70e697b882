# The windows change the environment through the environment's named functions (src/environment/*.h),
# never through a transition of their own: no window source calls Transition(...), nor hands GiveBack(...)
# a step of its own (a lambda). A step a window writes sets model fields out of sight of the environment's
# rules, which every other road to the same change keeps. The environment's own windows (the editors' exit
# step in environment/windows) are the environment's.
#   cmake -DSRC=<source folder> -P WindowStepsCheck.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CppSource.cmake)

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.hpp ${SRC}/*.inl ${SRC}/*.cpp ${SRC}/*.cc)
set(faults)
foreach(file IN LISTS files)
  if(file MATCHES "^environment/")
    continue()
  endif()
  if(NOT (file MATCHES "/windows/" OR file MATCHES "^(dialogs|run|shell|ui_qt|app)/"))
    continue()
  endif()
  cpp_source_text(${SRC}/${file} text BLANK_LITERALS)
  if(text MATCHES "(^|[^A-Za-z0-9_])Transition[ \t\r\n]*\\(")
    list(APPEND faults "${file} calls Transition(...): a window takes a change through a named function of the environment")
  endif()
  if(text MATCHES "(^|[^A-Za-z0-9_])GiveBack[ \t\r\n]*\\([^;)]*\\[[^];]*\\][^;{]*\\{")
    list(APPEND faults "${file} hands GiveBack(...) a step of its own: what is kept over the state given back is a named function of the environment")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "Windows that change the model in a step of their own:\n${faults}")
endif()
