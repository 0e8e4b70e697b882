#pragma once
// The off-season editor: what happens on the field inside the simulation period but outside the cropping
// period. Mulches before and after the growing cycle with their effect on soil evaporation, up to five
// irrigation events on each side of the cropping period with the salinity of their water, and the
// percentage of the soil surface that off-season irrigation wets.
//
// The window works on a private copy (the effect, both covers and both water salinities; the events,
// the description and the wetted percentage live in their controls until stored). Leaving through "Main
// Menu" or the close box stores the copy; with an off-season file in use the user is asked first and the
// file is written with SaveOffSeasonFile, without one the description is composed from what is stored.
//
// Event days count from the Day 1 of their side: the first day of the simulation period before the crop,
// the day after the crop's last day after it. The events of a side stand first and in ascending order of
// day, because the file writer and the run rely on that order; the event tables keep them so.
//
// The routines below the window class are shared with the off-season display (DisplayOffChar).
#include "dialogs/ConfirmUnit.h"
#include "environment/SaveEdited.h"
#include "ui/Ui.h"

#include <string>

class TOffSeasonForm : public ui::Form {
public:
    TOffSeasonForm();

    ui::PageControl PageControlOff{this, "PageControlOff"};
    ui::TabSheet TabSheetDescription{&PageControlOff, "TabSheetDescription"};
    ui::TabSheet TabSheetMulches{&PageControlOff, "TabSheetMulches"};
    ui::TabSheet TabSheetIrrigation{&PageControlOff, "TabSheetIrrigation"};

    // ---- Description page ----
    ui::Label LabelFile{&TabSheetDescription, "LabelFile"};
    ui::Edit EditFile{&TabSheetDescription, "EditFile"};
    ui::Image ImageOpenFile{&TabSheetDescription, "ImageOpenFile"};
    ui::Label LabelDescription{&TabSheetDescription, "LabelDescription"};
    ui::Edit DescriptionEdit{&TabSheetDescription, "DescriptionEdit"};

    // ---- Mulches page ----
    ui::GroupBox GroupBefore{&TabSheetMulches, "GroupBefore"};
    ui::Label LabelCoverBefore{&GroupBefore, "LabelCoverBefore"};
    ui::ComboBox BeforeBox{&GroupBefore, "BeforeBox"};
    ui::Label LabelCoverBeforePercent{&GroupBefore, "LabelCoverBeforePercent"};
    ui::Label LabelReductionBefore{&GroupBefore, "LabelReductionBefore"};
    ui::Label LabelReductionBeforeValue{&GroupBefore, "LabelReductionBeforeValue"};
    ui::Label LabelCropFirstDay{&TabSheetMulches, "LabelCropFirstDay"};
    ui::Shape ShapeGrowingCycle{&TabSheetMulches, "ShapeGrowingCycle"};
    ui::Label LabelGrowingCycle{&TabSheetMulches, "LabelGrowingCycle"};
    ui::Label LabelCropLastDay{&TabSheetMulches, "LabelCropLastDay"};
    ui::GroupBox GroupAfter{&TabSheetMulches, "GroupAfter"};
    ui::Label LabelCoverAfter{&GroupAfter, "LabelCoverAfter"};
    ui::ComboBox AfterBox{&GroupAfter, "AfterBox"};
    ui::Label LabelCoverAfterPercent{&GroupAfter, "LabelCoverAfterPercent"};
    ui::Label LabelReductionAfter{&GroupAfter, "LabelReductionAfter"};
    ui::Label LabelReductionAfterValue{&GroupAfter, "LabelReductionAfterValue"};
    ui::GroupBox GroupTypeMulch{&TabSheetMulches, "GroupTypeMulch"};
    ui::ComboBox ComboBoxTypeMulch{&GroupTypeMulch, "ComboBoxTypeMulch"};
    ui::Edit EditEffectEvap{&GroupTypeMulch, "EditEffectEvap"};
    ui::Label LabelEffectPercent{&GroupTypeMulch, "LabelEffectPercent"};
    ui::Label LabelEvapReduction{&GroupTypeMulch, "LabelEvapReduction"};
    ui::Label LabelEffectValue{&GroupTypeMulch, "LabelEffectValue"};

    // ---- Irrigation page: before and after the cropping period, and the wetted surface ----
    ui::PageControl PageControlEvents{&TabSheetIrrigation, "PageControlEvents"};
    ui::TabSheet TabSheetBefore{&PageControlEvents, "TabSheetBefore"};
    ui::TabSheet TabSheetAfter{&PageControlEvents, "TabSheetAfter"};

    ui::StringGrid BeforeGrid{&TabSheetBefore, "BeforeGrid"};
    ui::Button ClearBeforeButton{&TabSheetBefore, "ClearBeforeButton"};
    ui::GroupBox GroupECwPre{&TabSheetBefore, "GroupECwPre"};
    ui::Label LabelECwPre{&GroupECwPre, "LabelECwPre"};
    ui::Edit EditECwPre{&GroupECwPre, "EditECwPre"};
    ui::SpinButton SpinButtonECwPre{&GroupECwPre, "SpinButtonECwPre"};
    ui::Label LabelDsmPre{&GroupECwPre, "LabelDsmPre"};
    ui::Label LabelClassPre{&GroupECwPre, "LabelClassPre"};
    ui::ComboBox ComboBoxECwPre{&GroupECwPre, "ComboBoxECwPre"};
    ui::Label LabelFromBefore{&TabSheetBefore, "LabelFromBefore"};
    ui::Edit EditFromBefore{&TabSheetBefore, "EditFromBefore"};
    ui::Shape ShapeCycleBefore{&TabSheetBefore, "ShapeCycleBefore"};
    ui::Label LabelToBefore{&TabSheetBefore, "LabelToBefore"};
    ui::Edit EditToBefore{&TabSheetBefore, "EditToBefore"};
    ui::Label LabelDay1Before{&TabSheetBefore, "LabelDay1Before"};
    ui::Label LabelDayNBefore{&TabSheetBefore, "LabelDayNBefore"};

    ui::StringGrid AfterGrid{&TabSheetAfter, "AfterGrid"};
    ui::Button ClearAfterButton{&TabSheetAfter, "ClearAfterButton"};
    ui::GroupBox GroupECwPost{&TabSheetAfter, "GroupECwPost"};
    ui::Label LabelECwPost{&GroupECwPost, "LabelECwPost"};
    ui::Edit EditECwPost{&GroupECwPost, "EditECwPost"};
    ui::SpinButton SpinButtonECwPost{&GroupECwPost, "SpinButtonECwPost"};
    ui::Label LabelDsmPost{&GroupECwPost, "LabelDsmPost"};
    ui::Label LabelClassPost{&GroupECwPost, "LabelClassPost"};
    ui::ComboBox ComboBoxECwPost{&GroupECwPost, "ComboBoxECwPost"};
    ui::Label LabelFromAfter{&TabSheetAfter, "LabelFromAfter"};
    ui::Edit EditFromAfter{&TabSheetAfter, "EditFromAfter"};
    ui::Shape ShapeCycleAfter{&TabSheetAfter, "ShapeCycleAfter"};
    ui::Label LabelToAfter{&TabSheetAfter, "LabelToAfter"};
    ui::Edit EditToAfter{&TabSheetAfter, "EditToAfter"};
    ui::Label LabelDay1After{&TabSheetAfter, "LabelDay1After"};
    ui::Label LabelDayNAfter{&TabSheetAfter, "LabelDayNAfter"};

    ui::GroupBox GroupWetted{&TabSheetIrrigation, "GroupWetted"};
    ui::Label LabelWetted{&GroupWetted, "LabelWetted"};
    ui::ComboBox fwComboBox{&GroupWetted, "fwComboBox"};
    ui::Label LabelWettedPercent{&GroupWetted, "LabelWettedPercent"};
    ui::Gauge GaugeWet{&GroupWetted, "GaugeWet"};
    ui::Button InfoButton{&GroupWetted, "InfoButton"};
    // The indicative values cover the event pages while they are open.
    ui::Panel InfoMethodPanel{&TabSheetIrrigation, "InfoMethodPanel"};
    ui::Label LabelInfoTitle{&InfoMethodPanel, "LabelInfoTitle"};
    ui::Label LabelInfoHeading{&InfoMethodPanel, "LabelInfoHeading"};
    ui::Label LabelInfoMethod{&InfoMethodPanel, "LabelInfoMethod"};
    ui::Label LabelInfoWetted{&InfoMethodPanel, "LabelInfoWetted"};
    ui::Label LabelInfoKinds{&InfoMethodPanel, "LabelInfoKinds"};
    ui::Label LabelInfoMethods{&InfoMethodPanel, "LabelInfoMethods"};
    ui::Label LabelInfoValues{&InfoMethodPanel, "LabelInfoValues"};
    ui::Button CloseInfoMethodPanelButton{&InfoMethodPanel, "CloseInfoMethodPanelButton"};

    // ---- button bar ----
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button MainButton{this, "MainButton"};
    ui::Button SaveButton{this, "SaveButton"};

    // ---- working copy ----
    int WorkEffect = 50;     // % effect of the off-season mulches on soil evaporation
    int WorkCoverBefore = 0; // % soil cover by mulches before the growing cycle
    int WorkCoverAfter = 0;  // % soil cover by mulches after the growing cycle
    double WorkECwBefore = 0.0;
    double WorkECwAfter = 0.0;
    // Whether the before / after page was shown at activation (a hidden side keeps its events).
    bool BeforePresent = true;
    bool AfterPresent = true;

    // ---- handlers ----
    void FormActivate(ui::Control& sender);
    void MainButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void SaveButtonClick(ui::Control& sender);
    void BeforeBoxChange(ui::Control& sender);
    void AfterBoxChange(ui::Control& sender);
    void ComboBoxTypeMulchChange(ui::Control& sender);
    void EditEffectEvapClick(ui::Control& sender);
    void EditEffectEvapExit(ui::Control& sender);
    void EditEffectEvapKeyDown(ui::Control& sender, int& key);
    void ComboBoxECwPreChange(ui::Control& sender);
    void ComboBoxECwPostChange(ui::Control& sender);
    void EditECwPreClick(ui::Control& sender);
    void EditECwPreExit(ui::Control& sender);
    void EditECwPreKeyDown(ui::Control& sender, int& key);
    void EditECwPostClick(ui::Control& sender);
    void EditECwPostExit(ui::Control& sender);
    void EditECwPostKeyDown(ui::Control& sender, int& key);
    // Bound to both spin buttons; the sender tells the side.
    void SpinButtonECwPreUpClick(ui::Control& sender);
    void SpinButtonECwPreDownClick(ui::Control& sender);
    void fwComboBoxChange(ui::Control& sender);
    void InfoButtonClick(ui::Control& sender);
    void CloseInfoMethodPanelButtonClick(ui::Control& sender);
    void BeforeGridSelectCell(ui::Control& sender, int col, int row, bool& canSelect);
    void BeforeGridExit(ui::Control& sender);
    void BeforeGridDblClick(ui::Control& sender);
    void BeforeGridKeyDown(ui::Control& sender, int& key);
    void AfterGridSelectCell(ui::Control& sender, int col, int row, bool& canSelect);
    void AfterGridExit(ui::Control& sender);
    void AfterGridDblClick(ui::Control& sender);
    void AfterGridKeyDown(ui::Control& sender, int& key);
    void ClearBeforeButtonClick(ui::Control& sender);
    void ClearAfterButtonClick(ui::Control& sender);

    // ---- routines of the editor ----
    void SetOffSeasonCaptions();
    // Checks the current cell of an event table against the limits of its side.
    void EditOffSeasonEventGrid(ui::StringGrid& Grid);
    // Compacts an event table, orders it by day and removes repeated days.
    void OrderOffSeasonEvents(ui::StringGrid& Grid);
    // The working copy and the controls into the shared state.
    void StoreOffSeasonEdits();
    // Whether the window holds anything else than the shared state.
    bool OffSeasonChanged() const;

private:
    bool newShowing_ = false;
    bool filling_ = false;
    // Whether the user cleared, with Clear All Events, the file's events beyond the off-season of a side.
    bool beyondClearedBefore_ = false;
    bool beyondClearedAfter_ = false;

    // The file's events of a side that lie beyond its off-season and are kept on a save.
    int EventsKeptBeyond(bool Before) const;
    // Clear All Events of a side: the table, then the events beyond the off-season after a question.
    void ClearAllEvents(ui::StringGrid& Grid, bool Before);
    // A table that cannot hold its rows beside the events kept beyond the off-season is refused, saying so.
    bool RefusedForEventsBeyond() const;

    void EventGridSelectCell(ui::StringGrid& Grid, int col, int row, bool& canSelect);
    void EventGridExit(ui::StringGrid& Grid);
    void ShowMulchEffect();
    void SetECw(bool Before, double Value);
    void ReadECwField(bool Before);
    void SpinECw(bool Before, bool Up);
    void ECwClassPicked(bool Before);
    // Runs the check of the table a person was typing in when an exit does not pass through its OnExit.
    void CheckCurrentCells();
    void StoreAndDescribe();
    void Leave();
    // The file written by the editors' one save step; false, the refusal shown and the file and state
    // as they were, when the reader or the loader refuses it.
    bool SaveAndTake(const std::string& FullName);
    // The save of the conditions shown into FullName, as the exit writes it.
    EditorSave OffSeasonSave(const std::string& FullName);
};

extern TOffSeasonForm* OffSeasonForm; // created by CreateManagementForms()

// ---------------------------------------------------------------------------------------------------
// Shared with the off-season display
// ---------------------------------------------------------------------------------------------------

// The off-season sides as the shared state gives them: whether the simulation period reaches before the
// crop's first day / beyond its last day, the last allowed day number N of a side, and the date text
// (DayNumberToText, 17 characters) of day Day of a side.
bool OffSeasonBeforeShown();
bool OffSeasonAfterShown();
int OffSeasonLastDay(bool Before);
std::string OffSeasonDateText(bool Before, int Day);
// " Day No. 1 = <date> " and " Day No. <N> = <date> " of a side, in the current language.
std::string OffSeasonDay1Text(bool Before);
std::string OffSeasonDayNText(bool Before);
// Headings, numbering and the stored events of a side that fall inside it (date, day and depth, the last
// two 10 wide); the other rows empty.
void FillOffSeasonEventGrid(ui::StringGrid& Grid, bool Before);

// The mulch type of an effect: 0 organic plant materials (50 %), 1 synthetic mulches (100 %), 2 user
// specified (any other effect), and its words in the current language.
int MulchTypeOfEffect(int Effect);
std::string MulchTypeText(int Type);
// The total reduction of soil evaporation of a side, rounded, 6 wide, followed by " %".
std::string MulchReductionText(int Effect, int Cover);
// The class word (0 excellent .. 4 very poor, see IrrigationWaterClass) in the current language.
std::string WaterClassText(int Class);

// The description of the stored off-season conditions: the mulch piece, then the irrigation piece,
// joined by "/"; the irrigation of a side counts only when its page is present.
std::string DescribeOffSeason(bool BeforePresent, bool AfterPresent);

// ---- Controls the editor and the display hold under the same names ----
// Form is TOffSeasonForm or TDisplayOffForm.

// The captions of the pages, groups and labels both windows have.
template <class Form> void SetSharedOffSeasonCaptions(Form& F);
// The place of the pages and of the controls both windows have.
template <class Form> void LayOutSharedOffSeasonControls(Form& F);
// The file and description, the crop's first and last day, the Day No. texts and the event tables of
// both sides, from the shared state.
template <class Form> void ShowSharedOffSeasonState(Form& F);
// The place of an event table and of the controls of its side that both windows have.
void LayOutOffSeasonSide(ui::StringGrid& Grid, ui::GroupBox& Group, ui::Label& EC, ui::Label& Class,
                         ui::Label& From, ui::Edit& FromDay, ui::Shape& Cycle, ui::Label& To, ui::Edit& ToDay,
                         ui::Label& Day1, ui::Label& DayN);
