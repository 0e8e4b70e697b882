# One violation the state check must refuse: the object of a probe source (OBJECT_LIST names it), or a
# folder of probe headers (HEADER_DIRS names it), that keeps a variable outside the model state. The check
# must fail naming it (EXPECT, a regular expression).
#   cmake -DCHECK=<StateCheck.cmake> -DOBJDUMP=<objdump> -DROOT=<dir> [-DOBJECT_LIST=<file>]
#         [-DHEADER_DIRS=<file>] -DEXPECT=<regex> -P StateProbe.cmake

cmake_minimum_required(VERSION 3.25)

set(args -DOBJDUMP=${OBJDUMP} -DROOT=${ROOT} -DPROBE=ON)
if(OBJECT_LIST)
  list(APPEND args -DOBJECT_LIST=${OBJECT_LIST})
endif()
if(HEADER_DIRS)
  list(APPEND args -DHEADER_DIRS=${HEADER_DIRS})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${args} -P ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${o}${e}")
if(rc EQUAL 0)
  message(FATAL_ERROR "The state check let the probe pass:\n${o}${e}")
endif()
if(NOT flat MATCHES "${EXPECT}")
  message(FATAL_ERROR "The state check failed, but not with \"${EXPECT}\":\n${o}${e}")
endif()
