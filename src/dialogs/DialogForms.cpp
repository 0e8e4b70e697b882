/*
 * Creates the shared dialogs on demand and gives the three hooks starting values, one that throws
 * and two that do nothing, so that none starts as an empty std::function.
 */
#include "dialogs/DialogForms.h"

#include <stdexcept>

#include "dialogs/ConfirmUnit.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/SetPath.h"

void CreateDialogs() {
    // Runs on each call, even when the null tests below find every dialog already there.
    InstallLanguageErrorText();
    if (!ConfirmForm) ConfirmForm = new TConfirmForm;
    if (!CopyMenu) CopyMenu = new TCopyMenu;
    if (!SelectSimpleMenu) SelectSimpleMenu = new TSelectSimpleMenu;
    if (!PathMenu) PathMenu = new TPathMenu;
}

namespace dialogs {

std::function<void(const std::string&)> SelectClimateSeriesFile = [](const std::string& kind) {
    throw std::logic_error("no file selection dialog for \"" + kind +
                           "\": the shell installs it in CreateAllForms()");
};

std::function<void()> RefreshFileSelection = [] {};

std::function<void()> ShowClimateDisplay = [] {};

} // namespace dialogs
