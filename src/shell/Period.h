#pragma once
// The simulation-period dialog: the first and last day of the simulation period, typed or linked to
// the crop's cropping period, kept inside the climate data. Beside it the cropping period and the
// climate period, and a chart of the three on one time axis.
//
// Calling it (the main window, when no project is loaded): nothing is set before;
//   PeriodMenu->ShowModal();
// OK stores the period and the link flag in Simulation (and, for a groundwater table that varies, the
// groundwater of the new first day); Cancel and the close box store nothing. OK refuses a period that
// holds no day of the crop: the message names both periods and the window stays open.
//
// The layout, the texts and the chart are shared with the read-only display of the period (DisplayPeriod.h).
#include "ui/Ui.h"

#include <string>

class TPeriodMenu : public ui::Form {
public:
    TPeriodMenu();

    ui::GroupBox GroupBoxSimPeriod{this, "GroupBoxSimPeriod"};
    ui::Label LabelSimFrom{&GroupBoxSimPeriod, "LabelSimFrom"};
    ui::ComboBox FromDaySimBox{&GroupBoxSimPeriod, "FromDaySimBox"};
    ui::ComboBox FromMonthSimBox{&GroupBoxSimPeriod, "FromMonthSimBox"};
    ui::Edit FromYearSimEdit{&GroupBoxSimPeriod, "FromYearSimEdit"};
    ui::Label LabelSim1{&GroupBoxSimPeriod, "LabelSim1"};
    ui::Label LabelToSim{&GroupBoxSimPeriod, "LabelToSim"};
    ui::ComboBox ToDaySimBox{&GroupBoxSimPeriod, "ToDaySimBox"};
    ui::ComboBox ToMonthSimBox{&GroupBoxSimPeriod, "ToMonthSimBox"};
    ui::Edit ToYearSimEdit{&GroupBoxSimPeriod, "ToYearSimEdit"};
    ui::Label LabelSimN{&GroupBoxSimPeriod, "LabelSimN"};
    ui::Label LabelSimPeriod{&GroupBoxSimPeriod, "LabelSimPeriod"};
    ui::Label LabelSimLength{&GroupBoxSimPeriod, "LabelSimLength"};
    ui::CheckBox LinkCheckBox{&GroupBoxSimPeriod, "LinkCheckBox"};
    ui::Image ImageNoLink{&GroupBoxSimPeriod, "ImageNoLink"};

    ui::GroupBox GroupBoxCrop{this, "GroupBoxCrop"};
    ui::Label LabelCropFrom{&GroupBoxCrop, "LabelCropFrom"};
    ui::Label FromDayCropLabel{&GroupBoxCrop, "FromDayCropLabel"};
    ui::Label FromMonthYearCropLabel{&GroupBoxCrop, "FromMonthYearCropLabel"};
    ui::Label LabelDayPlus{&GroupBoxCrop, "LabelDayPlus"};
    ui::Label LabelPlType{&GroupBoxCrop, "LabelPlType"};
    ui::Label ToCropLabel{&GroupBoxCrop, "ToCropLabel"};
    ui::Label ToDayCropLabel{&GroupBoxCrop, "ToDayCropLabel"};
    ui::Label ToMonthYearCropLabel{&GroupBoxCrop, "ToMonthYearCropLabel"};
    ui::Label LabelMaturity{&GroupBoxCrop, "LabelMaturity"};
    ui::Label LengthLabel{&GroupBoxCrop, "LengthLabel"};

    ui::GroupBox GroupBoxClim{this, "GroupBoxClim"};
    ui::Label LabelClimFrom{&GroupBoxClim, "LabelClimFrom"};
    ui::Label FromClimLabel{&GroupBoxClim, "FromClimLabel"};
    ui::Label LabelClimTo{&GroupBoxClim, "LabelClimTo"};
    ui::Label ToClimLabel{&GroupBoxClim, "ToClimLabel"};
    ui::Label LabelFile{&GroupBoxClim, "LabelFile"};
    ui::Label LabelFileName{&GroupBoxClim, "LabelFileName"};

    ui::GroupBox PlotBox{this, "PlotBox"};
    ui::Label LabelClim{&PlotBox, "LabelClim"};
    ui::Shape TimeShape{&PlotBox, "TimeShape"};
    ui::Label LabelCrop{&PlotBox, "LabelCrop"};
    ui::Shape CropShape{&PlotBox, "CropShape"};
    ui::Label LabelSim{&PlotBox, "LabelSim"};
    ui::Shape SimShape{&PlotBox, "SimShape"};

    ui::Button OKButton{this, "OKButton"};
    ui::Button CancelButton{this, "CancelButton"};

    void FormActivate(ui::Control& sender);
    void OKButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void LinkCheckBoxClick(ui::Control& sender);
    void FromDaySimBoxChange(ui::Control& sender);
    void FromMonthSimBoxChange(ui::Control& sender);
    void ToDaySimBoxChange(ui::Control& sender);
    void ToMonthSimBoxChange(ui::Control& sender);
    void FromYearSimEditClick(ui::Control& sender);
    void ToYearSimEditClick(ui::Control& sender);
    void FromYearSimEditExit(ui::Control& sender);
    void FromYearSimEditKeyDown(ui::Control& sender, int& key);
    void ToYearSimEditExit(ui::Control& sender);
    void ToYearSimEditKeyDown(ui::Control& sender, int& key);

private:
    bool newShowing_ = false;
    bool unanswered_ = false; // neither OK nor Cancel has closed the dialog yet
    int cropFirstDay_ = 0;
    int cropLastDay_ = 0;
    int simFirstDay_ = 0;
    int simLastDay_ = 0;

    void SetCaptions();
    void FillPeriods();
    void ShowFirstDay();
    void ShowLastDay();
    void FitFirstDay(); // inside the climate data, then FitLastDay
    void FitLastDay();  // not before the first day, not after the climate data
    void ShowRelation();
    void ReadFirstDay();
    void ReadLastDay();
};

extern TPeriodMenu* PeriodMenu; // created by CreateShellDialogs()

// ---- Shared with the display of the period ----

// Where the dates and the texts relating a date to the crop begin in every group.
namespace period_layout {
inline constexpr int DateColumn = 60;
inline constexpr int RelationColumn = 300;
} // namespace period_layout

// "sowing", "transplanting" or "regrowth" in the current language.
std::string PlantingWord(int PlantingMethod);
// Where the simulation starts (S1) and ends (SN) seen from the crop's first day (C1) and maturity (CN),
// and the length of a period, each in the current language.
std::string SimStartRelation(int S1, int C1, int PlantingMethod);
std::string SimEndRelation(int SN, int CN);
std::string PeriodLengthText(int FirstDay, int LastDay);
// " March 2001" or, when the climate is not linked to a year, " March ".
std::string MonthYearText(int DayNr);

// The dialog and the display hold the crop, climate and chart groups and the texts of the simulation
// group under the same control names; these work on either window (TPeriodMenu, TDisplayPeriodForm).

// The place, font and colour of the controls both windows have, and the picture of a broken link.
template <class PeriodWindow> void LayoutPeriodGroups(PeriodWindow& w);
// The captions both windows give their shared controls, in the current language.
template <class PeriodWindow> void SetPeriodGroupCaptions(PeriodWindow& w);
// The climate group: the period of ClimRecord and the climate file, or the note that climatic data are
// to be given when running a simulation.
template <class PeriodWindow> void ShowClimatePeriod(PeriodWindow& w);
// The cropping-period group for a crop from FirstDay to LastDay.
template <class PeriodWindow> void ShowCropPeriod(PeriodWindow& w, int FirstDay, int LastDay);
// The simulation period S1..SN beside the crop's C1..CN: the texts relating them, the length, and the
// bars of the climate, crop and simulation periods on one time axis spanning 80 % of the chart's width.
template <class PeriodWindow> void ShowSimulationPeriod(PeriodWindow& w, int C1, int CN, int S1, int SN);
