#pragma once
// The output files dialog: which result files a run keeps in the output folder, that folder, and the
// common first part of their names ("Project" + "Clim.OUT" gives ProjectClim.OUT).
//
// Every caller opens it through OpenOutputMenu. When it returns true, OutputFilesSelected and
// OutputFilePrefix hold the choice. Closing by the close box counts as OK and keeps the common name given
// with "Assign" but not the check boxes.
#include "ui/Ui.h"

#include <array>
#include <string>

#include "core/Global.h"

class TOutputMenu : public ui::Form {
public:
    TOutputMenu();

    ui::Label LabelOut2{this, "LabelOut2"};
    ui::Button PathButton{this, "PathButton"};
    ui::Label LabelPathName{this, "LabelPathName"};
    ui::Label LabelOut1{this, "LabelOut1"};
    ui::Edit EditFileName{this, "EditFileName"};
    ui::Button AcceptButton{this, "AcceptButton"};
    ui::Label LabelNameHeading{this, "LabelNameHeading"};

    ui::GroupBox GroupBoxSeasonal{this, "GroupBoxSeasonal"};
    ui::CheckBox CheckBoxRun{&GroupBoxSeasonal, "CheckBoxRun"};
    ui::Label LabelRunS{&GroupBoxSeasonal, "LabelRunS"};
    ui::Label StaticTextRun{&GroupBoxSeasonal, "StaticTextRun"};
    ui::Label LabelRun{&GroupBoxSeasonal, "LabelRun"};
    ui::Label LabelXRun{&GroupBoxSeasonal, "LabelXRun"};

    ui::GroupBox GroupBoxDaily{this, "GroupBoxDaily"};
    ui::CheckBox CheckBoxClim{&GroupBoxDaily, "CheckBoxClim"};
    ui::Label LabelClimS{&GroupBoxDaily, "LabelClimS"};
    ui::Label StaticTextClim{&GroupBoxDaily, "StaticTextClim"};
    ui::Label LabelClim{&GroupBoxDaily, "LabelClim"};
    ui::Label LabelXclim{&GroupBoxDaily, "LabelXclim"};
    ui::CheckBox CheckBoxCrop{&GroupBoxDaily, "CheckBoxCrop"};
    ui::Label LabelCropS{&GroupBoxDaily, "LabelCropS"};
    ui::Label StaticTextCrop{&GroupBoxDaily, "StaticTextCrop"};
    ui::Label LabelCrop{&GroupBoxDaily, "LabelCrop"};
    ui::Label LabelXcrop{&GroupBoxDaily, "LabelXcrop"};
    ui::CheckBox CheckBoxWabal{&GroupBoxDaily, "CheckBoxWabal"};
    ui::Label LabelWabalS{&GroupBoxDaily, "LabelWabalS"};
    ui::Label StaticTextWabal{&GroupBoxDaily, "StaticTextWabal"};
    ui::Label LabelWabal{&GroupBoxDaily, "LabelWabal"};
    ui::Label LabelXWabal{&GroupBoxDaily, "LabelXWabal"};
    ui::CheckBox CheckBoxProf{&GroupBoxDaily, "CheckBoxProf"};
    ui::Label LabelProfS{&GroupBoxDaily, "LabelProfS"};
    ui::Label StaticTextProf{&GroupBoxDaily, "StaticTextProf"};
    ui::Label LabelProf{&GroupBoxDaily, "LabelProf"};
    ui::Label LabelXProf{&GroupBoxDaily, "LabelXProf"};
    ui::CheckBox CheckBoxSalt{&GroupBoxDaily, "CheckBoxSalt"};
    ui::Label LabelSaltS{&GroupBoxDaily, "LabelSaltS"};
    ui::Label StaticTextSalt{&GroupBoxDaily, "StaticTextSalt"};
    ui::Label LabelSalt{&GroupBoxDaily, "LabelSalt"};
    ui::Label LabelXSalt{&GroupBoxDaily, "LabelXSalt"};
    ui::CheckBox CheckBoxCompWC{&GroupBoxDaily, "CheckBoxCompWC"};
    ui::Label LabelWCS{&GroupBoxDaily, "LabelWCS"};
    ui::Label StaticTextCompWC{&GroupBoxDaily, "StaticTextCompWC"};
    ui::Label LabelCompWC{&GroupBoxDaily, "LabelCompWC"};
    ui::Label LabelXCompWC{&GroupBoxDaily, "LabelXCompWC"};
    ui::CheckBox CheckBoxCompEC{&GroupBoxDaily, "CheckBoxCompEC"};
    ui::Label LabelCompECS{&GroupBoxDaily, "LabelCompECS"};
    ui::Label StaticTextCompEC{&GroupBoxDaily, "StaticTextCompEC"};
    ui::Label LabelCompEC{&GroupBoxDaily, "LabelCompEC"};
    ui::Label LabelXCompEC{&GroupBoxDaily, "LabelXCompEC"};
    ui::CheckBox CheckBoxInet{&GroupBoxDaily, "CheckBoxInet"};
    ui::Label LabelInetS{&GroupBoxDaily, "LabelInetS"};
    ui::Label StaticTextInet{&GroupBoxDaily, "StaticTextInet"};
    ui::Label LabelInet{&GroupBoxDaily, "LabelInet"};
    ui::Label LabelXInet{&GroupBoxDaily, "LabelXInet"};
    ui::Panel PanelHarvest{&GroupBoxDaily, "PanelHarvest"};
    ui::CheckBox CheckBoxHarvest{&PanelHarvest, "CheckBoxHarvest"};
    ui::Label LabelHarvestS{&PanelHarvest, "LabelHarvestS"};
    ui::Label StaticTextHarvest{&PanelHarvest, "StaticTextHarvest"};
    ui::Label LabelHarvest{&PanelHarvest, "LabelHarvest"};
    ui::Label LabelXHarvest{&PanelHarvest, "LabelXHarvest"};
    ui::Button BitBtnDailyAll{&GroupBoxDaily, "BitBtnDailyAll"};
    ui::Panel PanelNone{&GroupBoxDaily, "PanelNone"};
    ui::Image Image1{&PanelNone, "Image1"};
    ui::Label LabelOut3{&PanelNone, "LabelOut3"};

    ui::GroupBox GroupBoxEval{this, "GroupBoxEval"};
    ui::CheckBox CheckBoxEvalData{&GroupBoxEval, "CheckBoxEvalData"};
    ui::Label LabelEvalDataS{&GroupBoxEval, "LabelEvalDataS"};
    ui::Label StaticTextEvalData{&GroupBoxEval, "StaticTextEvalData"};
    ui::Label LabelEvalData{&GroupBoxEval, "LabelEvalData"};
    ui::Label LabelXEvalData{&GroupBoxEval, "LabelXEvalData"};
    ui::CheckBox CheckBoxEvalStat{&GroupBoxEval, "CheckBoxEvalStat"};
    ui::Label LabelEvalStatS{&GroupBoxEval, "LabelEvalStatS"};
    ui::Label StaticTextEvalStat{&GroupBoxEval, "StaticTextEvalStat"};
    ui::Label LabelEvalStat{&GroupBoxEval, "LabelEvalStat"};
    ui::Label LabelXEvalStat{&GroupBoxEval, "LabelXEvalStat"};

    ui::Button ReturnButton{this, "ReturnButton"};
    ui::Button CancelButton{this, "CancelButton"};
    // Hidden, written by OpenOutputMenu: "Eval-data NOT available".
    ui::CheckBox CheckBoxNotEval{this, "CheckBoxNotEval"};

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void PathButtonClick(ui::Control& sender);
    void EditFileNameClick(ui::Control& sender);
    void AcceptButtonClick(ui::Control& sender);
    void ReturnButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void BitBtnDailyAllClick(ui::Control& sender);
    void PanelNoneClick(ui::Control& sender);

    void SetOutputMenuCaptions();
    void ShowOutputFileNames(const std::string& Prefix);
    void ShowOutputSelection(const std::array<bool, NrOutputFiles>& Flags);
    void ReadOutputSelection(std::array<bool, NrOutputFiles>& Flags);
    void CheckOutputFileName(bool& Ok);
    void StoreOutputPrefix();

    // The common name part as edited here; OutputFilePrefix gets it on OK or the close box.
    std::string EditedPrefix;
    // From activation until OK or Cancel: closing the window stores EditedPrefix.
    bool PrefixPending = false;

private:
    // The five controls of one file line.
    struct FileLine {
        ui::CheckBox* Box;
        ui::Label* Description; // sunken, in the current language
        ui::Label* Plain;       // beneath it, one English text
        ui::Label* Name;        // the common name part
        ui::Label* Ending;      // the file ending
    };
    // Run, the nine daily lines (climate ... harvest, as flags 2 to 10), evaluation data and statistics.
    std::array<FileLine, 12> lines_;
    bool newShowing_ = false;
    void ShowOutputFileLine(const FileLine& Line, bool Checked);
    void ToggleLine(int Index);
    void SetDailyLines(bool Checked);
};

extern TOutputMenu* OutputMenu; // created by CreateResultsForms()

// Shows the dialog modally; the evaluation files are offered only when evaluationPossible (the simulation
// has field observations, or evaluation work files of its runs, to evaluate against). True unless the
// user cancelled; DialogAccepted is left false either way, so that no later window mistakes this answer
// for its own.
bool OpenOutputMenu(bool evaluationPossible);
