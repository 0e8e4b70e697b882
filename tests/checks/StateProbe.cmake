# One violation the state check must refuse: the object of a probe source that keeps a variable outside
# the model state (OBJECT_LIST names it). The check must fail naming it (EXPECT, a regular expression).
#   cmake -DCHECK=<StateCheck.cmake> -DOBJDUMP=<objdump> -DROOT=<dir> -DOBJECT_LIST=<file> -DEXPECT=<regex>
#         -P StateProbe.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${OBJDUMP} -DROOT=${ROOT} -DOBJECT_LIST=${OBJECT_LIST} -DPROBE=ON
                -P ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${o}${e}")
if(rc EQUAL 0)
  message(FATAL_ERROR "The state check let the probe pass:\n${o}${e}")
endif()
if(NOT flat MATCHES "${EXPECT}")
  message(FATAL_ERROR "The state check failed, but not with \"${EXPECT}\":\n${o}${e}")
endif()
