#include "shell/ShellForms.h"

#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/SetPath.h"
#include "shell/AboutNew.h"
#include "shell/DisplayPeriod.h"
#include "shell/Period.h"
#include "shell/Select.h"

// The windows are never destroyed: they live as long as the program, as the windows that use them.
void CreateShellDialogs() {
    if (!ConfirmForm) ConfirmForm = new TConfirmForm;
    if (!CopyMenu) CopyMenu = new TCopyMenu;
    if (!SelectSimpleMenu) SelectSimpleMenu = new TSelectSimpleMenu;
    if (!SelectMenu) SelectMenu = new TSelectMenu;
    if (!PathMenu) PathMenu = new TPathMenu;
    if (!FormAbout) FormAbout = new TFormAbout;
    if (!PeriodMenu) PeriodMenu = new TPeriodMenu;
    if (!DisplayPeriodForm) DisplayPeriodForm = new TDisplayPeriodForm;
}
