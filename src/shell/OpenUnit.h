#pragma once
// The start window: the program's first window. On every activation it fixes the working folders beside
// the executable, goes back to English and clears the work files an earlier session left behind. Start
// checks the settings files of SIMUL, loads the start settings and shows the main window modally; when the
// main window closes, this window closes and the program ends.
#include "ui/Ui.h"

#include <string>

class TOpenMenu : public ui::Form {
public:
    TOpenMenu();

    ui::Panel WelcomePanel{this, "WelcomePanel"};
    ui::Image Image1{&WelcomePanel, "Image1"};
    ui::Image ImageZEM{&WelcomePanel, "ImageZEM"};
    ui::Label Label1{&WelcomePanel, "Label1"};
    ui::Label LabelDate{&WelcomePanel, "LabelDate"};
    ui::ComboBox ComboBoxLanguage{&WelcomePanel, "ComboBoxLanguage"};
    ui::Button StartButton{&WelcomePanel, "StartButton"};
    ui::Button AboutButton{&WelcomePanel, "AboutButton"};
    ui::Button CloseButton{&WelcomePanel, "CloseButton"};

    void FormActivate(ui::Control& sender);
    void StartButtonClick(ui::Control& sender);
    void CloseButtonClick(ui::Control& sender);
    void AboutButtonClick(ui::Control& sender);
    void ComboBoxLanguageChange(ui::Control& sender);

private:
    void DrawBackground();
    void DrawLogo();
};

extern TOpenMenu* OpenMenu; // created first by CreateAllForms(): the program's main window

// Removes "IrriSchedule.Svn" and "GroundWater.Svn" of the program folder when they are there.
void EraseScheduleWorkFiles();
// Removes "EToData.SIM", "RainData.SIM", "TempData.SIM" and "TCrop.SIM" of the SIMUL folder when they are
// there.
void EraseClimateWorkFiles();
// True when Folder + FileName exists; otherwise says which file is missing where (always in English) and
// returns false.
bool CheckProgramFile(const std::string& Folder, const std::string& FileName);
