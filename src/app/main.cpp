// The program: every window is created once, then the start window runs until the program ends.
#include "environment/ChangedOnDisk.h"
#include "runtime/Files.h"
#include "shell/AllForms.h"
#include "shell/OpenUnit.h"
#include "ui/Application.h"
#include "ui_qt/QtDriver.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    InstallTransitionHooks();
    ui::App().Title = "Selvanor";
    // The program finds its DATA, SIMUL, OUTP, OBS and IMPORT folders beside its executable.
    ui::App().ExeName = rt::ExecutablePath();
    ui_qt::QtDriver driver;
    CreateAllForms();
    return driver.Run(*OpenMenu);
}
