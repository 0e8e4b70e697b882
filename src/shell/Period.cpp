/*
 * Runs the dialog in which the user sets the first and last day of the simulation, and holds the
 * layout and display templates it shares with TDisplayPeriodForm. A new showing copies the crop
 * and simulation days into members of the dialog. Each change to a date control is then read into
 * those members, fitted to the climate record when there is one, written back to the controls and
 * redrawn as relation texts and bars on a time axis. The link box derives the period from the
 * growing cycle, and goes clear as soon as the two differ. The shared simulation period changes
 * when OK hands the dates to ChangeSimulationPeriod, which may refuse them.
 */
#include "shell/Period.h"
#include "dialogs/DateControls.h"
#include "dialogs/ErrorTexts.h"

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ClimateEnvironment.h"
#include "runtime/Numbers.h"
#include "shell/DisplayPeriod.h"

#include <algorithm>

TPeriodMenu* PeriodMenu = nullptr;

namespace {

using period_layout::DateColumn;
using period_layout::RelationColumn;

constexpr int FormWidth = 640;
constexpr int GroupWidth = 624;
// A bar and its label share the same top in LayoutPeriodGroups. Tops 22 apart and bars 14 high
// leave 8 pixels between bars.
constexpr int BarTop1 = 22, BarTop2 = 44, BarTop3 = 66, BarHeight = 14;

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// Decides throughout whether ClimRecord counts: its first and last day limit the period and widen
// the time axis only when this is true.
bool WithClimate() {
    return FileInUse(rt::Trim(ClimDataSetName));
}

// Uses the width the left control has now, so its caption must be set before the call; a later
// caption of another length would leave the gap wrong.
void PlaceRightOf(const ui::Control& left, ui::Control& right, int gap) {
    right.Left = left.Left + left.Width + gap;
}

// Text that is not a whole number stands for 2000; a year outside 1902..2099 becomes the limit, with
// the range message.
void CheckYearEdit(ui::Edit& Edit) {
    int year = 0;
    if (!rt::TryStrToInt(rt::Trim(Edit.Text()), year)) year = 2000;
    // These three are shared variables, not locals, so they are set anew before each check and
    // keep these values afterwards.
    MinimumInt = 1902;
    MaximumInt = 2099;
    FieldWidth = 6;
    CheckIntegerRange(year, MinimumInt, MaximumInt, Edit, FieldWidth);
}

// The lists count from 0 and dates from 1: 15 March selects items 14 and 2. The month list must
// therefore be filled before this runs.
void ShowDate(int DayNr, ui::ComboBox& DayBox, ui::ComboBox& MonthBox, ui::Edit& YearEdit) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(DayNr, day, month, year);
    DayBox.SetItemIndex(day - 1);
    MonthBox.SetItemIndex(month - 1);
    YearEdit.SetText(rt::FormatInt(year, 6));
}

// A broken chain: two links apart, struck through in red.
void DrawNoLinkPicture(ui::Image& Image) {
    // All points follow from the size of the image. At 36 by 30 the links span x 2 to 16 and 20 to
    // 34, both y 10 to 20, and the red stroke runs from (32, 3) to (4, 27).
    ui::TCanvas& c = Image.Canvas;
    const int w = Image.Width, h = Image.Height;
    c.Brush.Style = ui::bsClear;
    c.Pen.Color = ui::clNavy;
    c.Pen.Width = 2;
    c.Ellipse(2, h / 3, w / 2 - 2, 2 * h / 3);
    c.Ellipse(w / 2 + 2, h / 3, w - 2, 2 * h / 3);
    c.Pen.Color = ui::clRed;
    c.MoveTo(w - 4, 3);
    c.LineTo(4, h - 3);
}

} // namespace

// ---- Shared with the display of the period ----

std::string PlantingWord(int PlantingMethod) {
    // Any method other than sown or transplanted reads as regrowth.
    switch (PlantingMethod) {
    case PlantingSown:
        return LangText("sowing", "semis");
    case PlantingTransplanted:
        return LangText("transplanting", "répiquage");
    default:
        return LangText("regrowth", "repousse");
    }
}

// S1 is the first simulation day and C1 the first crop day. After the start the count includes the
// crop's first day as day 1, hence the + 1: with C1 = 100, S1 = 104 gives "5 days after". Before
// the start it is the plain difference, so S1 = 96 gives "4 days before".
std::string SimStartRelation(int S1, int C1, int PlantingMethod) {
    const std::string word = PlantingWord(PlantingMethod);
    if (S1 > C1) return " " + rt::IntToStr(S1 - C1 + 1) + LangText(" days after ", " jours après ") + word;
    if (S1 == C1) return LangText(" day 1 after ", " jour après ") + word;
    // Every day before the crop's first day counts, as the days after maturity do: a period from 1 January
    // to a sowing on 1 May starts 121 days before it.
    return " " + rt::IntToStr(C1 - S1) + LangText(" days before ", " jours avant ") + word;
}

// Unlike the days after sowing, this is a plain difference on both sides, because the last crop
// day is itself "at maturity": CN = 200 and SN = 203 gives "3 days after maturity".
std::string SimEndRelation(int SN, int CN) {
    if (SN > CN)
        return " " + rt::IntToStr(SN - CN) + LangText(" days after maturity", " jours àpres maturité");
    if (SN < CN)
        return " " + rt::IntToStr(CN - SN) + LangText(" days before maturity", " jours avant maturité");
    return LangText(" at maturity", " à maturité");
}

// Both ends count, so a period from day 10 to day 10 is "1 day" and one from 10 to 12 is "3 days".
std::string PeriodLengthText(int FirstDay, int LastDay) {
    const int days = LastDay - FirstDay + 1;
    return rt::IntToStr(days) + (days == 1 ? LangText(" day", " jour") : LangText(" days", " jours"));
}

// The year is left out when the climate is not tied to a year; the text then ends in the space
// after the month.
std::string MonthYearText(int DayNr) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(DayNr, day, month, year);
    std::string text = " " + MonthName(month) + " ";
    if (ClimateLinkedToYear()) text += rt::IntToStr(year);
    return text;
}

// Works on any window that has members of these names, so the two forms need no common base for
// them. The groups are stacked 8 pixels apart: the crop group ends at 8 + 92 = 100 and the next
// starts at 108, and so on down to the plot box, which ends at 404.
template <class PeriodWindow> void LayoutPeriodGroups(PeriodWindow& w) {
    w.GroupBoxCrop.SetBounds(8, 8, GroupWidth, 92);
    w.LabelCropFrom.SetBounds(12, 24, 0, 13);
    w.FromDayCropLabel.SetBounds(DateColumn, 24, 0, 13);
    w.FromMonthYearCropLabel.SetBounds(DateColumn + 20, 24, 0, 13);
    w.LabelDayPlus.SetBounds(RelationColumn, 24, 0, 13);
    w.LabelPlType.SetBounds(RelationColumn + 80, 24, 0, 13);
    w.ToCropLabel.SetBounds(12, 46, 0, 13);
    w.ToDayCropLabel.SetBounds(DateColumn, 46, 0, 13);
    w.ToMonthYearCropLabel.SetBounds(DateColumn + 20, 46, 0, 13);
    w.LabelMaturity.SetBounds(RelationColumn, 46, 0, 13);
    w.LengthLabel.SetBounds(DateColumn, 68, 0, 13);
    for (ui::Label* l : {&w.FromDayCropLabel, &w.FromMonthYearCropLabel, &w.ToDayCropLabel,
                         &w.ToMonthYearCropLabel, &w.LabelPlType, &w.LengthLabel})
        l->Font.Color = ui::clNavy;

    w.GroupBoxSimPeriod.SetBounds(8, 108, GroupWidth, 122);
    w.LabelSimFrom.SetBounds(12, 25, 0, 13);
    w.LabelSim1.SetBounds(RelationColumn, 25, 0, 13);
    w.LabelToSim.SetBounds(12, 55, 0, 13);
    w.LabelSimN.SetBounds(RelationColumn, 55, 0, 13);
    w.LabelSimPeriod.SetBounds(12, 92, 0, 13);
    w.LabelSimLength.SetBounds(150, 92, 0, 13);
    // The size has to be set before the drawing, which takes its measures from the width and
    // height.
    w.ImageNoLink.SetBounds(540, 80, 36, 30);
    DrawNoLinkPicture(w.ImageNoLink);

    w.GroupBoxClim.SetBounds(8, 238, GroupWidth, 68);
    w.LabelClimFrom.SetBounds(12, 22, 0, 13);
    w.FromClimLabel.SetBounds(DateColumn, 22, 0, 13);
    w.LabelClimTo.SetBounds(RelationColumn, 22, 0, 13);
    w.ToClimLabel.SetBounds(RelationColumn + 40, 22, 0, 13);
    w.LabelFile.SetBounds(12, 44, 0, 13);
    w.LabelFileName.SetBounds(DateColumn, 44, 0, 13);
    for (ui::Label* l : {&w.FromClimLabel, &w.ToClimLabel, &w.LabelFileName})
        l->Font.Color = ui::clNavy;

    w.PlotBox.SetBounds(8, 314, GroupWidth, 90);
    w.LabelClim.SetBounds(12, BarTop1, 0, 13);
    w.LabelCrop.SetBounds(12, BarTop2, 0, 13);
    w.LabelSim.SetBounds(12, BarTop3, 0, 13);
    // Left and width are provisional: ShowSimulationPeriod replaces them with values to scale,
    // while top and height stay as set here.
    w.TimeShape.SetBounds(100, BarTop1, 100, BarHeight);
    w.CropShape.SetBounds(100, BarTop2, 100, BarHeight);
    w.SimShape.SetBounds(100, BarTop3, 100, BarHeight);
    w.TimeShape.Brush.Color = ui::clSilver;
    w.CropShape.Brush.Color = ui::clGreen;
    w.SimShape.Brush.Color = ui::clBlue;
}

// Leaves out LabelClimFrom and LabelClimTo, whose wording depends on whether there is a climate
// file; ShowClimatePeriod sets those.
template <class PeriodWindow> void SetPeriodGroupCaptions(PeriodWindow& w) {
    w.GroupBoxCrop.SetCaption(LangText(" Growing cycle ", " Cycle de croissance "));
    for (ui::Label* from : {&w.LabelCropFrom, &w.LabelSimFrom})
        from->SetCaption(LangText("From", "Du"));
    for (ui::Label* to : {&w.ToCropLabel, &w.LabelToSim})
        to->SetCaption(LangText("To", "à"));
    w.LabelDayPlus.SetCaption(LangText(" day 1 after ", " jour après  "));
    w.LabelMaturity.SetCaption(LangText(" maturity", " maturité"));
    w.GroupBoxSimPeriod.SetCaption(LangText(" Simulation period ", " Période de simulation "));
    w.PlotBox.SetCaption(LangText(" Graphical display (time axis) ", " Affichage graphique (axe temporel) "));
    w.LabelCrop.SetCaption(LangText("Crop", "Culture"));
    w.LabelSim.SetCaption("Simulation");
    w.LabelClim.SetCaption(LangText("Climate", "Climat"));
    w.GroupBoxClim.SetCaption(LangText(" Available climatic data ", " Données climatiques disponibles "));
    w.LabelFile.SetCaption(LangText("File", "Fichier"));
}

// Both branches set the visibility and the captions in full, because a window can be shown again
// after the climate choice has changed.
template <class PeriodWindow> void ShowClimatePeriod(PeriodWindow& w) {
    if (WithClimate()) {
        w.LabelClimFrom.SetCaption(LangText("From", "Du"));
        w.LabelClimTo.SetCaption(LangText("To", "à"));
        w.FromClimLabel.SetCaption(RecordDateText(ClimRecord.PeriodStartText));
        w.ToClimLabel.SetCaption(RecordDateText(ClimRecord.PeriodEndText));
        w.FromClimLabel.Visible = true;
        w.ToClimLabel.Visible = true;
        w.LabelFileName.SetCaption(ShownFileName(ClimFile));
    } else {
        w.FromClimLabel.Visible = false;
        w.ToClimLabel.Visible = false;
        // Without a climate file the two labels that normally read "From" and "To" carry the two
        // halves of one sentence, and the date labels are hidden.
        w.LabelClimFrom.SetCaption(LangText("   specify climatic data", "spécifier les données climatiques"));
        w.LabelClimTo.SetCaption(
            LangText("when running a simulation", "lors de l'exécution d'une simulation"));
        w.LabelFileName.SetCaption(ShownFileName(ClimDataSetName));
    }
}

// Each caption is set before the label to its right is placed. LabelDayPlus gets its caption in
// SetPeriodGroupCaptions, which must have run earlier for the planting word to land beside it.
template <class PeriodWindow> void ShowCropPeriod(PeriodWindow& w, int FirstDay, int LastDay) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(FirstDay, day, month, year);
    w.FromDayCropLabel.SetCaption(rt::IntToStr(day));
    w.FromMonthYearCropLabel.SetCaption(MonthYearText(FirstDay));
    PlaceRightOf(w.FromDayCropLabel, w.FromMonthYearCropLabel, 4);
    DayNumberToDate(LastDay, day, month, year);
    w.ToDayCropLabel.SetCaption(rt::IntToStr(day));
    w.ToMonthYearCropLabel.SetCaption(MonthYearText(LastDay));
    PlaceRightOf(w.ToDayCropLabel, w.ToMonthYearCropLabel, 4);
    w.LabelPlType.SetCaption(PlantingWord(Crop.PlantingMethod));
    PlaceRightOf(w.LabelDayPlus, w.LabelPlType, 0);
    w.LengthLabel.SetCaption(PeriodLengthText(FirstDay, LastDay));
}

template <class PeriodWindow> void ShowSimulationPeriod(PeriodWindow& w, int C1, int CN, int S1, int SN) {
    w.LabelSim1.SetCaption(SimStartRelation(S1, C1, Crop.PlantingMethod));
    w.LabelSimN.SetCaption(SimEndRelation(SN, CN));
    w.LabelSimLength.SetCaption(PeriodLengthText(S1, SN));

    const bool withClimate = WithClimate();
    // The axis takes 80 % of the box and starts at a fifth of its own length, which leaves room
    // for the labels: for a box 624 wide, W is 499 and the bars lie between about 100 and 599.
    const int W = RoundInt(0.8 * w.PlotBox.Width);
    // A and B are the earliest and latest day of the periods shown, so no bar can fall off either
    // end of the axis.
    int A = std::min(C1, S1);
    int B = std::max(CN, SN);
    if (withClimate) {
        A = std::min(A, ClimRecord.PeriodStartDayNumber);
        B = std::max(B, ClimRecord.PeriodEndDayNumber);
    }
    // Four equal days leave no span; one day keeps the scale finite and puts every bar at the start.
    const double span = std::max(B - A, 1);
    // Scales days to pixels. With W = 499, a crop from 100 to 200 and a simulation from 50 to 200
    // without climate, A is 50 and the span 150: the crop bar gets left 99.8 + 499 * 50 / 150 =
    // 266 and width 499 * 100 / 150 = 333.
    auto place = [&](ui::Shape& bar, int d1, int d2) {
        bar.Left = RoundInt(0.2 * W + W * (d1 - A) / span);
        bar.Width = RoundInt(W * (d2 - d1) / span);
        // A bar of no length (or of none at all, for climate series that do not overlap) stays visible.
        if (bar.Width <= 0) bar.Width = 2;
    };
    place(w.CropShape, C1, CN);
    place(w.SimShape, S1, SN);
    if (withClimate) {
        place(w.TimeShape, ClimRecord.PeriodStartDayNumber, ClimRecord.PeriodEndDayNumber);
        // Set back to solid each time, since an earlier call without climate may have left the bar
        // hatched.
        w.TimeShape.Brush.Style = ui::bsSolid;
    } else {
        // With no record to give it dates, the climate bar covers the whole axis and is hatched to
        // set it apart from real data.
        w.TimeShape.Left = RoundInt(0.2 * W);
        w.TimeShape.Width = W;
        w.TimeShape.Brush.Style = ui::bsBDiagonal;
    }
}

// The template bodies exist only in this source file, so other sources can link only to the
// instances named here. Another window type that uses them needs its own lines in this list.
template void LayoutPeriodGroups(TPeriodMenu&);
template void LayoutPeriodGroups(TDisplayPeriodForm&);
template void SetPeriodGroupCaptions(TPeriodMenu&);
template void SetPeriodGroupCaptions(TDisplayPeriodForm&);
template void ShowClimatePeriod(TPeriodMenu&);
template void ShowClimatePeriod(TDisplayPeriodForm&);
template void ShowCropPeriod(TPeriodMenu&, int, int);
template void ShowCropPeriod(TDisplayPeriodForm&, int, int);
template void ShowSimulationPeriod(TPeriodMenu&, int, int, int, int);
template void ShowSimulationPeriod(TDisplayPeriodForm&, int, int, int, int);

// ---- The dialog ----

TPeriodMenu::TPeriodMenu() : ui::Form("PeriodMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, FormWidth, 458);

    // Places the controls common to both windows; the input controls that follow belong to this
    // dialog alone and sit in the same columns, beside the labels "From" and "To".
    LayoutPeriodGroups(*this);
    FromDaySimBox.SetBounds(DateColumn, 22, 44, 21);
    FromMonthSimBox.SetBounds(DateColumn + 48, 22, 100, 21);
    FromYearSimEdit.SetBounds(DateColumn + 152, 22, 52, 21);
    ToDaySimBox.SetBounds(DateColumn, 52, 44, 21);
    ToMonthSimBox.SetBounds(DateColumn + 48, 52, 100, 21);
    ToYearSimEdit.SetBounds(DateColumn + 152, 52, 52, 21);
    LinkCheckBox.SetBounds(RelationColumn, 90, 210, 17);
    for (ui::ComboBox* box : {&FromDaySimBox, &FromMonthSimBox, &ToDaySimBox, &ToMonthSimBox})
        box->Style = ui::csDropDownList;
    // The lists hold 1 to 31 whatever the month, so that item index plus one is the day, as
    // ShowDate relies on.
    for (ui::ComboBox* box : {&FromDaySimBox, &ToDaySimBox})
        for (int d = 1; d <= 31; ++d)
            box->Items.push_back(rt::IntToStr(d));
    for (ui::Edit* edit : {&FromYearSimEdit, &ToYearSimEdit})
        edit->MaxLength = 6;

    OKButton.SetBounds(392, 414, 116, 30);
    CancelButton.SetBounds(516, 414, 116, 30);
    OKButton.ModalResult = ui::mrOk;
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Cancel = true;

    // Showing only raises a flag; the activation that follows does the filling. This is how
    // FormActivate tells a new showing from a return to the window.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    OKButton.OnClick = [this](ui::Control& s) { OKButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    LinkCheckBox.OnClick = [this](ui::Control& s) { LinkCheckBoxClick(s); };
    FromDaySimBox.OnChange = [this](ui::Control& s) { FromDaySimBoxChange(s); };
    FromMonthSimBox.OnChange = [this](ui::Control& s) { FromMonthSimBoxChange(s); };
    ToDaySimBox.OnChange = [this](ui::Control& s) { ToDaySimBoxChange(s); };
    ToMonthSimBox.OnChange = [this](ui::Control& s) { ToMonthSimBoxChange(s); };
    FromYearSimEdit.OnClick = [this](ui::Control& s) { FromYearSimEditClick(s); };
    ToYearSimEdit.OnClick = [this](ui::Control& s) { ToYearSimEditClick(s); };
    // The years are taken on leaving the edit or on Enter, not at each keystroke: a half-typed
    // "20" would otherwise be forced to 1902 at once.
    FromYearSimEdit.OnExit = [this](ui::Control& s) { FromYearSimEditExit(s); };
    ToYearSimEdit.OnExit = [this](ui::Control& s) { ToYearSimEditExit(s); };
    FromYearSimEdit.OnKeyDown = [this](ui::Control& s, int& k) { FromYearSimEditKeyDown(s, k); };
    ToYearSimEdit.OnKeyDown = [this](ui::Control& s, int& k) { ToYearSimEditKeyDown(s, k); };
}

void TPeriodMenu::SetCaptions() {
    SetCaption(LangText(" Simulation period", " Période de simulation"));
    OKButton.SetCaption(LangText("Main Menu", "Menu principal"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    SetPeriodGroupCaptions(*this);
    LabelSimPeriod.SetCaption(LangText("simulation period:", "période de simulation:"));
    PlaceRightOf(LabelSimPeriod, LabelSimLength, 6);
    LinkCheckBox.SetCaption(LangText("linked to growing period", "lié à la période de croissance"));
}

void TPeriodMenu::FormActivate(ui::Control&) {
    // Done on every activation, ahead of the early return, so the captions follow the current
    // language.
    SetCaptions();
    // Activation comes back after every message box of the dialog (the range check of a year); only a
    // new showing takes the periods afresh, so what the user set is kept.
    if (!newShowing_) return;
    // Lowered before the filling, so that an activation arriving during it cannot start it a
    // second time.
    newShowing_ = false;
    FillPeriods();
    // Stays true until Cancel or an accepted OK; FormClose warns when it finds it still set.
    unanswered_ = true;
    OKButton.SetFocus();
}

// Order matters here: the month names come before the dates that select among them, and the crop
// days before ShowRelation and the link, which compare with them or start from them.
void TPeriodMenu::FillPeriods() {
    const auto& months = Language == 1 ? MonthNamesFR : MonthNamesEN;
    for (ui::ComboBox* box : {&FromMonthSimBox, &ToMonthSimBox})
        box->Items.assign(months.begin(), months.end());

    ShowClimatePeriod(*this);
    // The year edits are only hidden when the climate has no year; ShowDate still fills them, and
    // they are still handed to DateControlsToDayNumber with the lists.
    FromYearSimEdit.Visible = ClimateLinkedToYear();
    ToYearSimEdit.Visible = ClimateLinkedToYear();

    cropFirstDay_ = Crop.FirstCropDay;
    cropLastDay_ = Crop.LastCropDay;
    ShowCropPeriod(*this, cropFirstDay_, cropLastDay_);

    // Taken as they stand, without fitting to the climate. When the period follows the crop, the
    // link step below works it out again from the crop days.
    simFirstDay_ = Simulation.FirstSimDay;
    simLastDay_ = Simulation.LastSimDay;
    ShowFirstDay();
    ShowLastDay();

    ShowRelation();
    LinkCheckBox.Enabled = true;
    // Changing the state of the box runs LinkCheckBoxClick. Going from clear to checked thus
    // derives the period from the crop, while clearing it only redraws the relation.
    if (!Simulation.PeriodFollowsCrop)
        LinkCheckBox.SetChecked(false);
    else if (LinkCheckBox.Checked())
        LinkCheckBoxClick(LinkCheckBox); // checked already: setting it would not run the link
    else
        LinkCheckBox.SetChecked(true);
}

void TPeriodMenu::ShowFirstDay() {
    ShowDate(simFirstDay_, FromDaySimBox, FromMonthSimBox, FromYearSimEdit);
}

void TPeriodMenu::ShowLastDay() {
    ShowDate(simLastDay_, ToDaySimBox, ToMonthSimBox, ToYearSimEdit);
}

// Moves the start into the climate record and then lets the end follow. With data from 100 to 400,
// a start of 50 becomes 100; a start of 450 becomes 400, and an end of 300 is then raised to 400,
// a single day.
void TPeriodMenu::FitFirstDay() {
    if (WithClimate()) {
        simFirstDay_ = std::max(simFirstDay_, ClimRecord.PeriodStartDayNumber);
        simFirstDay_ = std::min(simFirstDay_, ClimRecord.PeriodEndDayNumber);
    }
    ShowFirstDay();
    FitLastDay();
}

// The end is first raised to the start, then cut to the climate data. The cut keeps it from
// falling before the start only if the start is itself no later than the end of the data, which is
// why FitFirstDay limits the start before it calls this.
void TPeriodMenu::FitLastDay() {
    simLastDay_ = std::max(simLastDay_, simFirstDay_);
    if (WithClimate()) simLastDay_ = std::min(simLastDay_, ClimRecord.PeriodEndDayNumber);
    ShowLastDay();
}

// A period that differs from the cropping period is no longer linked to it.
void TPeriodMenu::ShowRelation() {
    ShowSimulationPeriod(*this, cropFirstDay_, cropLastDay_, simFirstDay_, simLastDay_);
    const bool differs = simFirstDay_ != cropFirstDay_ || simLastDay_ != cropLastDay_;
    ImageNoLink.Visible = differs;
    // Clearing a checked box comes back here through LinkCheckBoxClick; that second pass finds the
    // box already clear, so it ends there. The days themselves are not touched.
    if (differs) LinkCheckBox.SetChecked(false);
}

// Checking the box takes the crop days, cut to the climate data. If the cut changes them,
// ShowRelation clears the box again but the period stays: a crop from 100 to 200 with data from 50
// to 180 gives 100 to 180, no longer linked.
void TPeriodMenu::LinkCheckBoxClick(ui::Control&) {
    if (LinkCheckBox.Checked()) {
        // Fitting the start to the climate unlinks the shared period when the crop starts outside the
        // data; the dialog changes the shared state only on OK, so that flag is put back.
        const bool linked = Simulation.PeriodFollowsCrop;
        FitSimStartToClimate(cropFirstDay_, simFirstDay_);
        Simulation.PeriodFollowsCrop = linked;
        simLastDay_ = cropLastDay_;
        if (WithClimate()) simLastDay_ = std::min(simLastDay_, ClimRecord.PeriodEndDayNumber);
        // FitLastDay brings the end in line with the new start; FitFirstDay then limits the start
        // and fits the end once more, so both end up fitted and shown.
        FitLastDay();
        FitFirstDay();
    }
    ShowRelation();
}

// A date chosen by hand breaks the link, even if it equals the crop's. Clearing the box first
// redraws with the old days, but this does not write to the date controls, so the user's choice is
// still there to be read.
void TPeriodMenu::ReadFirstDay() {
    LinkCheckBox.SetChecked(false);
    DateControlsToDayNumber(FromDaySimBox, FromMonthSimBox, FromYearSimEdit, simFirstDay_);
    FitFirstDay();
    ShowRelation();
}

void TPeriodMenu::ReadLastDay() {
    LinkCheckBox.SetChecked(false);
    DateControlsToDayNumber(ToDaySimBox, ToMonthSimBox, ToYearSimEdit, simLastDay_);
    // Kept from before the fitting, which would hide that the end lay before the start. With a
    // start of 150 and a choice of 140 the end becomes 150, and 140 < 150 brings the message. An
    // end cut to the climate data brings none.
    const int typed = simLastDay_;
    FitLastDay();
    ShowRelation();
    // The period cannot end before it starts; the user learns why it became a single day.
    if (typed < simFirstDay_)
        ui::ShowMessage(
            LangText("The simulation period cannot end before it starts (",
                     "La période de simulation ne peut pas finir avant son début (") +
            rt::Trim(DayNumberToText(simFirstDay_)) +
            LangText("): it now ends on that day. Choose a later end date.",
                     "): elle finit maintenant ce jour-là. Choisir une date de fin plus tardive."));
}

// Rereads the whole date, not just the day; the end may move along with the start.
void TPeriodMenu::FromDaySimBoxChange(ui::Control&) {
    ReadFirstDay();
}

void TPeriodMenu::FromMonthSimBoxChange(ui::Control&) {
    ReadFirstDay();
}

void TPeriodMenu::ToDaySimBoxChange(ui::Control&) {
    ReadLastDay();
}

void TPeriodMenu::ToMonthSimBoxChange(ui::Control&) {
    ReadLastDay();
}

void TPeriodMenu::FromYearSimEditClick(ui::Control&) {
    FromYearSimEdit.SelectAll();
}

void TPeriodMenu::ToYearSimEditClick(ui::Control&) {
    ToYearSimEdit.SelectAll();
}

// The check comes first because it may replace the text in the edit, and ReadFirstDay must read
// the corrected year.
void TPeriodMenu::FromYearSimEditExit(ui::Control&) {
    CheckYearEdit(FromYearSimEdit);
    ReadFirstDay();
}

void TPeriodMenu::ToYearSimEditExit(ui::Control&) {
    CheckYearEdit(ToYearSimEdit);
    ReadLastDay();
}

// Enter takes the year as leaving the edit does, and goes no further (it must not close the dialog).
void TPeriodMenu::FromYearSimEditKeyDown(ui::Control& sender, int& key) {
    if (key != ui::VK_RETURN) return;
    key = 0;
    FromYearSimEditExit(sender);
}

// Leaving the edit afterwards runs the same steps again, but on a date already fitted and shown.
void TPeriodMenu::ToYearSimEditKeyDown(ui::Control& sender, int& key) {
    if (key != ui::VK_RETURN) return;
    key = 0;
    ToYearSimEditExit(sender);
}

void TPeriodMenu::OKButtonClick(ui::Control&) {
    int first = Simulation.FirstSimDay, last = Simulation.LastSimDay;
    // The dates are read from the controls again, not from simFirstDay_ and simLastDay_; the two
    // agree because each fitting writes its result back to the controls.
    DateControlsToDayNumber(FromDaySimBox, FromMonthSimBox, FromYearSimEdit, first);
    DateControlsToDayNumber(ToDaySimBox, ToMonthSimBox, ToYearSimEdit, last);
    // Refused (a period with no day of the crop, or the groundwater of the first day cannot be read), the
    // period stays as it was and the window open, so that the user may choose another or cancel.
    if (const EnvironmentResult refused = ChangeSimulationPeriod(first, last)) {
        ShowRefusal(*refused);
        // Takes back the result the button carries. unanswered_ stays true, so closing the window
        // after a refusal still brings the warning.
        ModalResult = ui::mrNone;
        return;
    }
    // Cleared before the window closes, or FormClose would warn about a period that was accepted.
    unanswered_ = false;
    ModalResult = ui::mrOk;
}

// There is nothing to undo: the changes so far live in the dialog's own members and controls.
void TPeriodMenu::CancelButtonClick(ui::Control&) {
    unanswered_ = false;
    ModalResult = ui::mrCancel;
}

void TPeriodMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    // Still set only when the window is closed by a way other than Cancel or an accepted OK. The
    // close action is left alone, so the warning informs but does not stop the closing.
    if (!unanswered_) return;
    unanswered_ = false;
    ui::ShowMessage(
        std::string(LangText("WARNING", "AVERTISSEMENT")) + "\n" +
        LangText("Closing the 'Simulation period' menu without considering any adjustment",
                 "Fermeture du menu «Période de simulation» sans tenir compte d'aucun ajustement"));
}
