#include "initial_conditions/windows/InitialConditionsForms.h"

#include "initial_conditions/windows/DisplayIniChar.h"
#include "initial_conditions/windows/IniCondNew.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateInitialConditionsForms() {
    if (!IniCondMenu) IniCondMenu = new TIniCondMenu;
    if (!DisplayIniForm) DisplayIniForm = new TDisplayIniForm;
}
