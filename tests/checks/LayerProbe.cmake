# One violation the layer check must refuse. Builds a tree of two files below TREE/src (and those of ALSO): FROM, which
# includes INCLUDE, and HEADER, the file that include finds ("-" for none: a Qt header is found in Qt's
# folder). FORM says how the include is written: "…" (empty), <…> (angle), "…" after a block comment on its
# line (comment), through a macro (macro), with the directive spliced over two lines (splice), as
# `%:include` (digraph) or as `#import` (import). The check must fail naming the include (EXPECT, a regular
# expression). With CONTROL, the same tree without the include must pass, so that the refusal is the
# rule's and not a check that refuses everything; for a comment probe that tree keeps the include inside a
# line comment and inside a block comment, where it is no include.
#
# ALSO names further files of the tree, each with the one header it includes ("file>header", separated by
# commas), for a violation that no single include makes: they stay in the control tree.
#
# A source (FROM a .cpp or .cc) is also compiled, by a build of the tree with Ninja as the program's build
# makes it, its dependency record kept: the check reads it as it reads the program's build. The compiler is
# given Qt's headers (QT_INCLUDE; a stand-in folder laid out as Qt's when Qt is not installed).
#   cmake -DCHECK=<LayerCheck.cmake> -DTREE=<scratch dir> -DFROM=core/Probe.cpp -DHEADER=engine/Probe.h
#         -DINCLUDE=engine/Probe.h [-DFORM=angle|comment|macro|splice|digraph|import] -DEXPECT=<regex>
#         [-DCONTROL=ON] [-DALSO=<file>\><header>,…]
#         [-DCOMPILER=<c++ compiler> -DNINJA=<ninja> [-DQT_INCLUDE=<Qt's include folder>]]
#         -P LayerProbe.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${TREE}")
if(NOT HEADER STREQUAL "-")
  file(WRITE "${TREE}/src/${HEADER}" "#pragma once\n")
endif()
string(REPLACE "," ";" also "${ALSO}")
foreach(pair IN LISTS also)
  string(REPLACE ">" ";" pair "${pair}")
  list(GET pair 0 also_file)
  list(GET pair 1 also_header)
  file(WRITE "${TREE}/src/${also_header}" "#pragma once\n")
  file(WRITE "${TREE}/src/${also_file}" "#include \"${also_header}\"\n")
endforeach()
# A header of the including file's own folder, so that the control tree has one include that passes.
get_filename_component(from_dir "${FROM}" DIRECTORY)
file(WRITE "${TREE}/src/${from_dir}/Own.h" "#pragma once\n")
if(FORM STREQUAL "angle")
  set(line "#include <${INCLUDE}>")
elseif(FORM STREQUAL "comment")
  set(line "/* the engine's day */ #include \"${INCLUDE}\"")
elseif(FORM STREQUAL "macro")
  set(line "#define SELVANOR_PROBE_HEADER \"${INCLUDE}\"\n#include SELVANOR_PROBE_HEADER")
elseif(FORM STREQUAL "splice")
  set(line "#inc\\\nlude \"${INCLUDE}\"")
elseif(FORM STREQUAL "digraph")
  set(line "%:include \"${INCLUDE}\"")
elseif(FORM STREQUAL "import")
  set(line "#import \"${INCLUDE}\"")
else()
  set(line "#include \"${INCLUDE}\"")
endif()

set(build_args)
if(COMPILER AND NINJA AND FROM MATCHES "\\.(cpp|cc)$")
  if(NOT QT_INCLUDE)
    set(QT_INCLUDE "${TREE}/qt")
    file(WRITE "${QT_INCLUDE}/QtCore/qglobal.h" "#pragma once\n")
  endif()
  set(object "CMakeFiles/probe.dir/src/${FROM}.o")
  file(WRITE "${TREE}/build/build.ninja"
       "rule cxx\n"
       "  command = ${COMPILER} -std=c++20 -I${TREE}/src -isystem ${QT_INCLUDE} -MD -MF $out.d -E $in -o $out\n"
       "  depfile = $out.d\n"
       "  deps = gcc\n"
       "build ${object}: cxx ${TREE}/src/${FROM}\n")
  file(WRITE "${TREE}/build/objects" "${TREE}/build/${object}\n")
  set(build_args -DBUILD_DIR=${TREE}/build -DNINJA=${NINJA} -DOBJECTS=${TREE}/build/objects)
endif()

function(run_check out_rc out_text)
  if(build_args)
    execute_process(COMMAND ${NINJA} -C ${TREE}/build RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "The probe's tree does not compile:\n${o}${e}")
    endif()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${TREE}/src ${build_args} -P ${CHECK} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE o ERROR_VARIABLE e)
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
