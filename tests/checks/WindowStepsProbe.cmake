# One violation the window steps check must refuse, by CASE: a tree with a window source that changes the
# model in a step of its own must fail naming it (EXPECT, a regular expression), and the same tree with
# the window calling the environment's named function instead must pass, so that the refusal is the
# rule's and not a check that refuses everything. Both trees hold an environment source that makes a
# transition, and a window that names one in a comment and a string, which the rule leaves alone.
#   cmake -DCHECK=<WindowStepsCheck.cmake> -DTREE=<scratch dir> -DCASE=<name> -DEXPECT=<regex>
#         -P WindowStepsProbe.cmake
cmake_minimum_required(VERSION 3.25)

if(CASE STREQUAL "TransitionInAWindow")
  set(file "soil/windows/Probe.cpp")
  set(violation "void Take() { (void)Transition(SoilFileFull, [] { SoilProfile.REW = 5; }); }")
  set(named "void Take() { (void)TakeWrittenFile(EnvironmentKind::Soil); }")
elseif(CASE STREQUAL "TransitionInTheShell")
  set(file "shell/Probe.cpp")
  set(violation "bool Undo(const std::string& f) {\n    return !::Transition(\n        f, [] { LoadInitialSettings(); },\n        TransitionEnd::ByTheLoader);\n}")
  set(named "bool Undo(const std::string& f) {\n    return !TakeInitialSettings(f);\n}")
elseif(CASE STREQUAL "GiveBackWithAStep")
  set(file "climate/windows/Probe.cpp")
  set(violation "void Cancel() { RaiseIfRefused(GiveBack(ClimFileFull, held, [&s] { ProgramSettings = s; })); }")
  set(named "void Cancel() { RaiseIfRefused(GiveBackKeepingSettings(ClimFileFull, held, s)); }")
else()
  message(FATAL_ERROR "No probe case ${CASE}")
endif()

function(write_tree source)
  file(REMOVE_RECURSE "${TREE}")
  file(WRITE "${TREE}/src/environment/Probe.cpp" "EnvironmentResult Take() { return Transition(F, [] { X = 1; }); }\n")
  file(WRITE "${TREE}/src/project/windows/Quiet.cpp"
       "// Transition(F, [] { X = 1; }) is the environment's\nconst char* t = \"Transition(F, [] { X = 1; })\";\n")
  file(WRITE "${TREE}/src/${file}" "${source}\n")
endfunction()

function(run_check out_rc out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${TREE}/src -P ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE o
                  ERROR_VARIABLE e)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${o}${e}" PARENT_SCOPE)
endfunction()

write_tree("${violation}")
run_check(rc text)
if(rc EQUAL 0)
  message(FATAL_ERROR "The window steps check passed a window that changes the model in a step of its own:\n${violation}")
endif()
if(NOT text MATCHES "${EXPECT}")
  message(FATAL_ERROR "The check failed, but not naming the window (${EXPECT}):\n${text}")
endif()
write_tree("${named}")
run_check(rc text)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The check refused the tree whose window calls the environment's named function:\n${text}")
endif()
