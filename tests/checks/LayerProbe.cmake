# One violation the layer check must refuse. Builds a tree of two files below TREE/src: FROM, which
# includes INCLUDE, and HEADER, the file that include finds. FORM says how the include is written: "…"
# (empty), <…> (angle), or "…" after a block comment on its line (comment). The check must fail naming the
# include (EXPECT, a regular expression). With CONTROL, the same tree without the include must pass, so
# that the refusal is the rule's and not a check that refuses everything; for a comment probe that tree
# keeps the include inside a line comment and inside a block comment, where it is no include.
#   cmake -DCHECK=<LayerCheck.cmake> -DTREE=<scratch dir> -DFROM=core/Probe.cpp -DHEADER=engine/Probe.h
#         -DINCLUDE=engine/Probe.h [-DFORM=angle|comment] -DEXPECT=<regex> [-DCONTROL=ON] -P LayerProbe.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${TREE}")
file(WRITE "${TREE}/src/${HEADER}" "#pragma once\n")
# A header of the including file's own folder, so that the control tree has one include that passes.
get_filename_component(from_dir "${FROM}" DIRECTORY)
file(WRITE "${TREE}/src/${from_dir}/Own.h" "#pragma once\n")
if(FORM STREQUAL "angle")
  set(line "#include <${INCLUDE}>")
elseif(FORM STREQUAL "comment")
  set(line "/* the engine's day */ #include \"${INCLUDE}\"")
else()
  set(line "#include \"${INCLUDE}\"")
endif()

function(run_check out_rc out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${TREE}/src -P ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE o
                  ERROR_VARIABLE e)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${o}${e}" PARENT_SCOPE)
endfunction()

file(WRITE "${TREE}/src/${FROM}" "#include \"${from_dir}/Own.h\"\n${line}\n")
run_check(rc text)
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${text}")
if(rc EQUAL 0)
  message(FATAL_ERROR "The layer check let ${FROM} include ${INCLUDE} pass")
endif()
if(NOT flat MATCHES "${EXPECT}")
  message(FATAL_ERROR "The layer check failed, but not with \"${EXPECT}\":\n${text}")
endif()

if(NOT CONTROL)
  return()
endif()
set(control "")
if(FORM STREQUAL "comment")
  set(control "// #include \"${INCLUDE}\"\n/*\n#include \"${INCLUDE}\"\n*/\n")
endif()
file(WRITE "${TREE}/src/${FROM}" "#include \"${from_dir}/Own.h\"\n${control}")
run_check(rc text)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The layer check refuses the tree without the violation:\n${text}")
endif()
