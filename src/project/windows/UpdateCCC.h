#pragma once
// The exchange of the climate, calendar and crop of every run of a project under revision: the person
// chooses the three files, the onset of the growing period, the number of runs and how the next runs
// start; the periods of every run are worked out again from them and shown. Accepting writes the day
// numbers of the runs into "DayNumbers.CCC" and puts the calendar and crop chosen into the shared state;
// the project update window takes them into the project.
//
// The caller writes "DayNumbers.CCC", sets the hidden FileExtEdit ("PRO" or "PRM") and CheckBoxKeep, shows
// the window modally and reads DialogAccepted, NrRuns and CheckBoxKeep after it. A climate chosen here goes
// into the shared state at once; it is put back when nothing is accepted.
#include "project/RunCalendar.h"
#include "ui/Ui.h"

#include <string>

class TUpdateCCCform : public ui::Form {
public:
    TUpdateCCCform();

    ui::Edit FileExtEdit{this, "FileExtEdit"};       // hidden
    ui::CheckBox CheckBoxKeep{this, "CheckBoxKeep"}; // hidden: the next runs keep the soil water

    ui::GroupBox GroupBoxSelectCrop{this, "GroupBoxSelectCrop"};
    ui::Button ClimateButton{&GroupBoxSelectCrop, "ClimateButton"};
    ui::Label ClimateFileText{&GroupBoxSelectCrop, "ClimateFileText"};
    ui::Label ClimateDescrText{&GroupBoxSelectCrop, "ClimateDescrText"};
    ui::Button CalendarButton{&GroupBoxSelectCrop, "CalendarButton"};
    ui::Label CalendarFileText{&GroupBoxSelectCrop, "CalendarFileText"};
    ui::Label CalendarFileDescrText{&GroupBoxSelectCrop, "CalendarFileDescrText"};
    ui::Button CropButton{&GroupBoxSelectCrop, "CropButton"};
    ui::Label CropFileTextA{&GroupBoxSelectCrop, "CropFileTextA"};
    ui::Label CropDescrTextA{&GroupBoxSelectCrop, "CropDescrTextA"};
    ui::Panel PanelNoClimate{this, "PanelNoClimate"};

    ui::GroupBox GroupBoxCropD1{this, "GroupBoxCropD1"};
    ui::ComboBox ComboCropDay{&GroupBoxCropD1, "ComboCropDay"};
    ui::ComboBox ComboCropMonth{&GroupBoxCropD1, "ComboCropMonth"};
    ui::Edit EditCropYear{&GroupBoxCropD1, "EditCropYear"};
    ui::Label LabelCalendarFileSelected{&GroupBoxCropD1, "LabelCalendarFileSelected"};
    ui::Panel MultiplePanel{this, "MultiplePanel"};
    ui::Label LabelNrRuns{&MultiplePanel, "LabelNrRuns"};
    ui::Edit EditNrRuns{&MultiplePanel, "EditNrRuns"};
    ui::SpinButton SpinNrRuns{&MultiplePanel, "SpinNrRuns"};
    ui::GroupBox GroupBoxSimNext{this, "GroupBoxSimNext"};
    ui::RadioButton RadioSimiCycle{&GroupBoxSimNext, "RadioSimiCycle"};
    ui::RadioButton RadioSimiLink{&GroupBoxSimNext, "RadioSimiLink"};

    ui::Label LabelGrowing{this, "LabelGrowing"};
    ui::StringGrid StringGridCropCalendarY{this, "StringGridCropCalendarY"};
    ui::Label LabelSim{this, "LabelSim"};
    ui::StringGrid StringGridSimCalendarY{this, "StringGridSimCalendarY"};

    ui::Button BitBtnCancel{this, "BitBtnCancel"};
    ui::Button BitBtnAccept{this, "BitBtnAccept"};

    // ---- Window state ----
    bool SingleRunProject = false;
    int NrRuns = 1;
    CropFileHeader CropHeader;
    std::string NewCalendarFile, NewCalendarFileFull, NewCalendarDescription;
    std::string NewCropFile, NewCropFileFull;
    std::string ClimFileAtOpening, ClimFileFullAtOpening, ClimDescriptionAtOpening;
    bool Activating = false;

    void SetUpdateCCCCaptions();
    void LoadClimate();
    // Works the periods of every run out again and shows them.
    void UpdateRunCalendar();

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void SelectButtonClick(ui::Control& sender);
    void OnsetChange(ui::Control& sender);
    void EditNrRunsExit(ui::Control& sender);
    void BitBtnAcceptClick(ui::Control& sender);

private:
    bool newShowing_ = false;
    bool accepted_ = false;
    std::vector<RunPeriod> growing_, simulation_;
};

extern TUpdateCCCform* UpdateCCCform; // created by CreateProjectForms()
