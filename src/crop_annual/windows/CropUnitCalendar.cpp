// The calendar sheet of the annual crop editor: the first day of the cycle, the date on which each stage
// begins with a spin that moves the stage by a day (as the stage's own spin on its sheet does), and the
// onset of the environment's calendar file. When that file generates the onset, a new first day is the
// onset its criterion finds in the year chosen.
#include "calendar/windows/DisplayCalendar.h"
#include "core/ClimateFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/InitialConditions.h"
#include "core/OnsetProcessing.h"
#include "core/ProgramSettings.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/DateControls.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace {

constexpr int RowTop = 60, RowHeight = 26;

} // namespace

void TCropNewMenu::BuildCalendarSheet() {
    LabelFirstDay.SetBounds(16, 20, 0, 0);
    ComboDay.SetBounds(260, 16, 64, 22);
    ComboDay.Style = ui::csDropDownList;
    for (int d = 1; d <= 31; ++d)
        ComboDay.Items.push_back(std::to_string(d));
    ComboMonth.SetBounds(328, 16, 120, 22);
    ComboMonth.Style = ui::csDropDownList;
    ComboMonth.Items.assign(12, "");
    EditYear.SetBounds(452, 16, 64, 22);
    PanelCalendarFile.SetBounds(540, 10, 430, 34);
    PanelCalendarFile.Color = ui::clYellow;
    LabelOnsetRule.SetBounds(8, 9, 0, 0);
    LabelOnsetDate.SetBounds(300, 9, 0, 0);
    LabelOnsetDate.Font.Style = ui::fsBold;
    // The frame the stage rows fill (windows built on this one place their controls below it).
    LabelStageDates.AutoSize = false;
    LabelStageDates.SetBounds(16, RowTop, 600, 8 * RowHeight);
    LabelStageDates.Visible = false;

    ComboDay.OnChange = [this](ui::Control& s) { FirstDayChange(s); };
    ComboMonth.OnChange = [this](ui::Control& s) { FirstDayChange(s); };
    EditYear.OnClick = [this](ui::Control&) { EditYear.SelectAll(); };
    EditYear.OnExit = [this](ui::Control& s) { FirstDayChange(s); };
    EditYear.OnKeyDown = [this](ui::Control& s, int& key) {
        if (key == ui::VK_RETURN) FirstDayChange(s);
    };
    // The date spins share the handlers of the stage spins: the same steps within the same limits.
    auto stage = [this](ui::SpinButton& spin, ui::Edit& edit) {
        ui::Edit* e = &edit;
        spin.OnUpClick = [this, e](ui::Control&) { StepStage(*e, 1); };
        spin.OnDownClick = [this, e](ui::Control&) { StepStage(*e, -1); };
    };
    stage(SpinDateEmergence, EditL0);
    stage(SpinDateFull, EditL12);
    stage(SpinDateSenes, EditL123);
    stage(SpinDateMat, EditL1234);
    auto field = [this](ui::SpinButton& spin, const char* name) {
        FieldRow* row = Row(name);
        spin.OnUpClick = [this, row](ui::Control&) { FieldStep(*row, 1); };
        spin.OnDownClick = [this, row](ui::Control&) { FieldStep(*row, -1); };
    };
    field(SpinDateFlor, "EditFlowering");
    field(SpinDateEndF, "EditFlowerDuration");
    field(SpinDateYF, "EditYDuration");
    field(SpinDateLZmax, "EditTZmax");

    LabelIniCrop.SetBounds(16, RowTop - 18, 0, 0);
    LabelIniCrop.Font.Style = ui::fsBold;
    for (ui::Label* dots : {&LabelAppearDot, &LabelFullDot, &LabelTubFlorDot, &LabelLFloDot, &LabelLYieldDot,
                            &LabelCalendarZrDot, &LabelSenesDot, &LabelMatDot})
        dots->Font.Color = ui::clGray;
    NoGDDLabelbis.Font.Color = NoGDDLabel.Font.Color = ui::clGray;
    // The four stages the cycle divides into, over the free space under the rows.
    BitBtnStages.SetBounds(16, RowTop + 8 * RowHeight + 14, 220, 28);
    GSPanel3.SetBounds(250, RowTop + 8 * RowHeight + 6, 420, 126);
    GSPanel3.Visible = false;
    LabelGSTitle.SetBounds(12, 8, 0, 0);
    LabelGSTitle.Font.Style = ui::fsBold;
    const std::pair<ui::Label*, ui::Label*> stages[] = {{&LabelGSIni, &LabelIni3bis},
                                                        {&LabelGSDev, &LabelDev3bis},
                                                        {&LabelGSMid, &LabelMid3bis},
                                                        {&LabelGSEnd, &LabelEnd3bis}};
    for (int i = 0; auto [name, length] : stages) {
        name->SetBounds(12, 32 + 22 * i, 0, 0);
        length->AutoSize = false;
        length->Alignment = ui::taRightJustify;
        length->SetBounds(250, 32 + 22 * i++, 60, 16);
    }
    ClosePanel3Button.SetBounds(GSPanel3.Width - 96, 8, 88, 26);
    BitBtnStages.OnClick = [this](ui::Control&) { GSPanel3.Visible = true; };
    // The perennial editor built on this window keeps its internal calendar under the rows.
    BitBtnStages.Visible = Name == "CropNewMenu";
    ClosePanel3Button.OnClick = [this](ui::Control&) { GSPanel3.Visible = false; };
}

// The calendar file of the environment and how it starts the cycle; nothing without one, and nothing for
// a forage crop, whose editor keeps a calendar of its own.
void TCropNewMenu::ShowCalendarFile() {
    onsetGenerated_ = onsetByTemperature_ = false;
    calendarDropped_ = false;
    PanelCalendarFile.Visible = false;
    if (Work.c.CropKind == CropKindForage) return;
    bool generated = false, byTemperature = false;
    int onset = Work.SowingDay;
    if (!ShowCalendarFileRule(generated, byTemperature, onset)) return;
    onsetGenerated_ = generated;
    onsetByTemperature_ = generated && byTemperature;
    ShowOnsetDate(generated ? Work.SowingDay : onset);
}

bool TCropNewMenu::ShowCalendarFileRule(bool& generated, bool& byTemperature, int& onset) {
    PanelCalendarFile.Visible = false;
    if (!FileInUse(CalendarFile) || CalendarFile.empty()) return false;
    int d, m, y;
    DayNumberToDate(Work.SowingDay, d, m, y);
    const std::string description = CalendarDescription;
    try {
        LoadCalendarOnset(CalendarFileFull, generated, byTemperature, y, onset);
    } catch (const rt::InOutError&) {
        CalendarDescription = description;
        return false; // a calendar that cannot be read starts nothing: the first day stays the user's
    }
    CalendarDescription = description; // the file is only looked at
    PanelCalendarFile.Visible = true;
    LabelOnsetDate.Visible = true;
    LabelOnsetRule.SetCaption(
        generated ? LangText(" Generated by Calendar File:   ", " Généré par le Fichier Calendrier:   ")
                  : LangText(" Specified in Calendar File:   ", " Spécifié dans le Fichier Calendrier:   "));
    LabelOnsetDate.Left = LabelOnsetRule.Left + LabelOnsetRule.Width + 4;
    return true;
}

void TCropNewMenu::ShowOnsetDate(int day) {
    int d, m, y;
    DayNumberToDate(day, d, m, y);
    LabelOnsetDate.SetCaption(rt::Trim(rt::FormatInt(d, 2)) + " " +
                              (Language == 1 ? MonthNamesFR : MonthNamesEN)[m - 1]);
}

// The first day in the date controls, and the date on which each stage of the cycle begins.
void TCropNewMenu::ShowStageDates() {
    int d, m, y;
    DayNumberToDate(Work.SowingDay, d, m, y);
    ComboDay.SetItemIndex(d - 1);
    ComboMonth.SetItemIndex(m - 1);
    EditYear.SetText(rt::FormatInt(y, 6));
    EditYear.Visible = !WithoutYears(y);
    const rep_Crop& c = Work.c;
    // The cycle's last day is day M - 1 after the first: a stage that is only reached at maturity (a
    // senescence or a rooting depth held back to the end of the cycle) is dated on that day, not after it.
    const int lastDay = std::max(0, c.DaysToMaturity - 1);
    auto dayText = [&](int days) {
        std::string text = rt::Trim(DayNumberToText(Work.SowingDay + days));
        if (WithoutYears(y)) {
            // Not linked to a year: day and month only.
            const size_t first = text.find(' ');
            const size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
            if (second != std::string::npos) text = text.substr(0, second);
        }
        return text;
    };
    auto date = [&](int days) { return dayText(std::clamp(days, 0, lastDay)); };
    // A stage with no day of its own (a degree-day cycle the record cannot time) cannot come before the
    // crop is up: it is dated at emergence, not at sowing.
    const std::string emerged = dayText(std::max(c.DaysToEmergence, 0));
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    struct DateRow {
        ui::Label& Caption;
        ui::Label& Dots;
        ui::Label& Date;
        ui::SpinButton& Spin;
        const char* En;
        const char* Fr;
        bool Shown;
        int Days;
        bool Spins; // the stage's own spin can be used
    };
    const FieldRow* yield = Row("EditYDuration");
    const double rootStart = c.PlantingMethod == PlantingRegrowth ? c.Zmax : c.Zmin;
    const bool constantRoots = rt::Round(100 * rootStart) == rt::Round(100 * c.Zmax);
    // Each row reads on from the heading "after sowing:" (transplanting, regrowth) over them.
    const bool transplanted = c.PlantingMethod == PlantingTransplanted;
    const bool root = c.CropKind == CropKindRootTuber;
    const DateRow rows[] = {
        {LabelDateEmergence, LabelAppearDot, EmergenceDateLabel, SpinDateEmergence,
         transplanted ? "to recovered transplant " : "to emergence ",
         transplanted ? "au reprise " : "à l'émergence ", c.PlantingMethod != PlantingRegrowth,
         c.DaysToEmergence, true},
        {LabelDateFull, LabelFullDot, MaxCoverDateLabel, SpinDateFull, "to maximum canopy cover ",
         "à la couverture maximale ", ShownDaysToFullCanopy() != -9, ShownDaysToFullCanopy(),
         Work.CGCInput == 0 && c.DaysSeedlingToRegrowthCC >= 0},
        {LabelDateFlor, LabelTubFlorDot, FlorTubLabel, SpinDateFlor,
         root ? "to start of yield formation " : "to flowering ",
         root ? "au début de la formation du rendement " : "à la floraison ", fruits, c.DaysToFloweringStart,
         true},
        {LabelDateEndF, LabelLFloDot, EndFloDateLabel, SpinDateEndF, "to end of flowering ",
         "à la fin de la floraison ", c.CropKind == CropKindFruitGrain,
         c.DaysToFloweringStart + c.FloweringDays, true},
        {LabelDateYF, LabelLYieldDot, MaturityDateLabel, SpinDateYF, "to end of the harvest index build-up ",
         "à la fin de la construction de l'indice de récolte ", fruits,
         c.DaysToFloweringStart + c.HIBuildUpDays, yield && yield->Edit->Visible},
        // A root zone that starts at its maximum depth (a regrowing crop) has no day it reaches it: the row
        // says its depth is constant.
        {LabelCalendarZr, LabelCalendarZrDot, ZmaxDateLabel, SpinDateLZmax, "to maximum rooting depth ",
         "à la profondeur d'enracinement maximale ", c.DaysToMaxRootDepth >= 1 || constantRoots,
         c.DaysToMaxRootDepth, !constantRoots},
        {LabelDateSenes, LabelSenesDot, StartSenesenceDateLabel, SpinDateSenes, "to start of senescence ",
         "au début de la sénescence ", true, c.DaysToSenescenceStart, true},
        {LabelDateMat, LabelMatDot, HarvestDateLabel, SpinDateMat,
         c.CropKind == CropKindLeafy ? "to harvest " : "to maturity ",
         c.CropKind == CropKindLeafy ? "à la récolte " : "à la maturité ", true, c.DaysToMaturity - 1,
         c.CropKind != CropKindForage},
    };
    constexpr int DateLeft = 400;
    ui::Driver& measure = ui::App().CurrentDriver();
    int top = RowTop;
    for (const DateRow& r : rows) {
        r.Caption.Visible = r.Dots.Visible = r.Date.Visible = r.Shown;
        r.Spin.Visible = r.Shown && r.Spins;
        if (!r.Shown) continue;
        r.Caption.SetBounds(16, top + 3, 0, 0);
        r.Caption.SetCaption(LangText(r.En, r.Fr));
        // As many dots as the font fits between the caption and the date.
        const int left = r.Caption.Left + r.Caption.Width + 2, right = DateLeft - 8;
        // Widths grow with the dots: the longest leader that fits is found by halving, not dot by dot.
        size_t fits = 0, over = static_cast<size_t>(std::max((right - left) / 2, 0)) + 1;
        while (over - fits > 1) {
            const size_t mid = fits + (over - fits) / 2;
            (measure.TextWidth(r.Dots.Font, std::string(mid, '.')) > right - left ? over : fits) = mid;
        }
        r.Dots.SetCaption(std::string(fits, '.'));
        r.Dots.SetBounds(left, top + 3, 0, 0);
        r.Dots.Enabled = true;
        r.Date.SetBounds(DateLeft, top + 3, 0, 0);
        const bool atEmergence = &r.Date == &EmergenceDateLabel ||
                                 (&r.Date == &StartSenesenceDateLabel && c.DaysToSenescenceStart < 1) ||
                                 (&r.Date == &HarvestDateLabel && c.DaysToMaturity < 1);
        r.Date.SetCaption(atEmergence ? emerged : date(r.Days));
        r.Spin.SetBounds(560, top, 16, 22);
        if (&r.Date == &ZmaxDateLabel) {
            r.Date.Visible = !constantRoots;
            r.Caption.Enabled = r.Dots.Enabled = !constantRoots;
            PanelCtZrbis.Visible = constantRoots;
            PanelCtZrbis.Left = DateLeft;
            PanelCtZrbis.Top = top + 3;
        }
        top += RowHeight;
    }
    const ui::Label* stages[] = {&LabelIni3, &LabelDev3, &LabelMid3, &LabelEnd3};
    ui::Label* copies[] = {&LabelIni3bis, &LabelDev3bis, &LabelMid3bis, &LabelEnd3bis};
    for (int i = 0; i < 4; ++i)
        copies[i]->SetCaption(stages[i]->Caption() + " " + LangText("days", "jours"));
    if (onsetGenerated_) ShowOnsetDate(Work.SowingDay);
    ShowStageGDD();
    ShowCycleOnYearBar(Work.SowingDay, Work.c.DaysToMaturity);
}

// A new first day from the date controls.
void TCropNewMenu::FirstDayChange(ui::Control& sender) {
    if (CropFormActivating) return;
    if (&sender == &EditYear) {
        int year = rt::ParseInt(rt::Trim(EditYear.Text())).value_or(2000);
        // A year of dated climate data holds the crop: one past them is refused here, before the crop moves
        // to a day the data cannot run.
        const bool dated = ClimateLinkedToYear();
        CheckIntegerRange(year, dated ? ClimRecord.PeriodStartYear : 1902,
                          dated ? ClimRecord.PeriodEndYear : 2099, EditYear, 6);
    }
    int day = Work.SowingDay;
    DateControlsToDayNumber(ComboDay, ComboMonth, EditYear, day);
    // A day or a month picked is the user's first day, never replaced by the onset the calendar finds; a
    // year typed under a calendar that generates the onset looks for the onset in that year.
    const bool dropping =
        &sender != &EditYear && day != Work.SowingDay && PanelCalendarFile.Visible && !calendarDropped_;
    const bool generated = onsetGenerated_, byTemperature = onsetByTemperature_;
    if (dropping) {
        onsetGenerated_ = onsetByTemperature_ = false;
        onsetMessage_.clear();
        onsetDayText_.clear();
    }
    const int before = Work.SowingDay;
    ApplyCropStartDay(day);
    if (!dropping) return;
    if (Work.SowingDay != before) {
        DropCalendarForTypedDay();
    } else {
        // The day was refused: the calendar stays as it was shown.
        onsetGenerated_ = generated;
        onsetByTemperature_ = byTemperature;
    }
}

void TCropNewMenu::DropCalendarForTypedDay() {
    calendarDropped_ = true;
    LabelOnsetRule.SetCaption(LangText(" First day typed: the calendar file is dropped on saving ",
                                       " Premier jour saisi : le fichier calendrier est abandonné "));
    LabelOnsetDate.Visible = false;
}

// With a calendar file that generates the onset, the first day is the onset its criterion finds in the
// window that reaches the day; a degree-day crop's days follow from its degree-days counted from that day; a
// day whose cycle the temperature data do not hold is refused and the previous one shown again.
void TCropNewMenu::ApplyCropStartDay(int day) {
    std::string message, dayText;
    if (onsetGenerated_) {
        // The window is searched in the year that reaches the day shown (the year before it, for a window
        // from December whose onset lies in January), never in the year of that onset, nor before the
        // climate's first day (on a climate of no date, in its one year).
        const int y = YearOfSimulationOfCrop(day, 1, Onset);
        // The search reports through the onset window in force, which stays the environment's until the
        // crop is taken (an editor left by Cancel searched for nothing).
        const rep_Onset inForce = Onset;
        try {
            DetermineOnsetDay(CalendarFileFull, y, day, message, dayText, Work.c.Tbase, Work.c.Tupper);
            Onset = inForce;
        } catch (const rt::InOutError& e) {
            Onset = inForce;
            ui::ShowMessage(e.what());
            ShowStageDates();
            return;
        }
    }
    if (day == Work.SowingDay) {
        ShowStageDates(); // the controls show the onset again
        return;
    }
    if (!Work.c.CalendarDaysMode) {
        rep_Crop converted = Work.c;
        bool ok = false;
        ConvertCropStagesGDDToDays(day, converted, ok, Work.TminDefault, Work.TmaxDefault);
        if (!ok || !DegreeDaysHeld(converted, day) ||
            (StageDaysInFields(Work.c) && !StageDaysInFields(converted))) {
            ShowGDDRangeError();
            ShowStageDates();
            return;
        }
        Work.c = converted;
        alignedDays_ = StageLengthsOf(Work.c);
        KeepDegreeDaysAsAligned();
    }
    if (onsetGenerated_) {
        onsetMessage_ = message;
        onsetDayText_ = dayText;
    }
    Work.SowingDay = day;
    Work.c.FirstCropDay = day;
    UpdateCropDevelopment(false, false);
}

// The calendar display tells why the onset is not where the calendar asked for it.
void TCropNewMenu::PassOnsetToCalendarDisplay() {
    if (!onsetGenerated_ || !DisplayTheCalendar) return;
    DisplayTheCalendar->LabelMessageOnset.SetCaption(rt::Trim(onsetMessage_));
    DisplayTheCalendar->LabelOnsetDay.SetCaption(onsetDayText_);
    DisplayTheCalendar->GroupBoxWarningOnset.Visible = !rt::Trim(onsetMessage_).empty();
}

// ---- The cycle on the year bar, the degree-days of the stages and the default day (both editors) ----

namespace {

constexpr int BarLeft = 180, BarTop = 420, BarPixels = 360;

int BarPixelsOf(int days) {
    return static_cast<int>(rt::Round(days * static_cast<double>(BarPixels) / 365.0));
}

void Line(ui::Shape& s, ui::TColor color) {
    s.Pen.Color = s.Brush.Color = color;
}

void CentreOn(ui::Label& label, const ui::Shape& mark) {
    label.Left = mark.Left - static_cast<int>(rt::Round(label.Width / 2.0));
}

} // namespace

void TCropNewMenu::BuildCycleControls() {
    // Beside the scale of the daily degrees (placed with the temperature sheet).
    for (ui::Label* l : {&TMinGSlabel2, &TmaxGSlabel2, &GDDLabel2})
        l->Font.Size = 8;

    // Calendar sheet: the year bar, the months in its upper half, the cycle in its lower half.
    ComboBoxM1.SetBounds(16, BarTop + 45, 80, 22);
    ComboBoxM1.Style = ui::csDropDownList;
    ComboBoxM1.Items = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    ComboBoxM1.SetItemIndex(0);
    ComboBoxM1.OnChange = [this](ui::Control& s) { ComboBoxM1Change(s); };
    ShapeDNr1.SetBounds(BarLeft, BarTop + 36, BarPixels + 1, 40);
    ShapeDNr1.Pen.Color = ui::clGray;
    ShapeDNr1.Brush.Color = ui::clWhite;
    ui::Label* months[] = {&LabelM1, &LabelM2, &LabelM3, &LabelM4,  &LabelM5,  &LabelM6,
                           &LabelM7, &LabelM8, &LabelM9, &LabelM10, &LabelM11, &Labelm12};
    for (int i = 0; i < 12; ++i) {
        months[i]->SetBounds(BarLeft + 30 * i + 3, BarTop + 39, 0, 0);
        months[i]->Font.Size = 8;
    }
    for (ui::Shape* s : {&Shape1Cycle, &Shape2Cycle}) {
        s->SetBounds(BarLeft, BarTop + 58, 1, 14);
        Line(*s, ui::clGreen);
    }
    // Round the bar into the next year: a dotted line under it; more than once: out at its end, back in at
    // its start.
    ShapeDL2.SetBounds(BarLeft, BarTop + 80, BarPixels + 1, 1);
    ShapeDL2.Pen.Color = ui::clGreen;
    ShapeDL2.Pen.Style = ui::psDot;
    ShapeDL2.Brush.Style = ui::bsClear;
    ShapeExtraLine.SetBounds(BarLeft + BarPixels + 1, BarTop + 64, 20, 2);
    ShapeExtraLineBack.SetBounds(BarLeft - 20, BarTop + 64, 20, 2);
    for (ui::Shape* s : {&ShapeDL2, &ShapeExtraLine, &ShapeExtraLineBack, &Shape2Cycle})
        s->Visible = false;
    Line(ShapeExtraLine, ui::clGreen);
    Line(ShapeExtraLineBack, ui::clGreen);
    ShapeC1.SetBounds(BarLeft, BarTop + 34, 2, 42);
    ShapeCN.SetBounds(BarLeft, BarTop + 56, 2, 32);
    Line(ShapeC1, ui::clNavy);
    Line(ShapeCN, ui::clNavy);
    LabelC2.SetBounds(BarLeft, BarTop + 16, 0, 0);
    LabelC1.SetBounds(BarLeft, BarTop, 0, 0);
    LabelMH5.SetBounds(BarLeft, BarTop + 90, 0, 0);
    for (ui::Label* l :
         {&LabelUnit, &GDDGerminationLab, &GDDMaxCanopyLab, &GDDFlorTubLab, &GDDFlorDurationLab,
          &GDDMaturityLab, &GDDZmaxLab, &GDDStartSenesenceLab, &GDDHarvestLab})
        l->Font.Color = ui::clNavy;
    BuildRootSheetControls();
}

void TCropNewMenu::SetCycleCaptions() {
    const auto months = MonthAbbreviations(Language);
    const int first = ComboBoxM1.ItemIndex();
    for (int i = 0; i < 12; ++i)
        ComboBoxM1.Items[i] = months[i];
    ComboBoxM1.SetItemIndex(first);
    LabelC1.SetCaption(LangText("day 1", "jour 1"));
    const int method = Work.c.PlantingMethod;
    LabelC2.SetCaption(Work.c.CropKind == CropKindForage ? LangText("season", "saison")
                       : method == PlantingSown          ? LangText("after sowing", "après le semis")
                       : method == PlantingTransplanted  ? LangText("after transplanting", "après repiquage")
                                                         : LangText("regrowth", "reprise"));
    LabelMH5.SetCaption(Work.c.CropKind == CropKindForage  ? LangText("end season ", "fin de saison ")
                        : Work.c.CropKind == CropKindLeafy ? LangText("harvest ", "récolte ")
                                                           : LangText("maturity ", "maturité "));
    LabelUnit.SetCaption(LangText("degree-days", "degrés-jours"));
    LabelIniCrop.SetCaption(Work.c.CropKind == CropKindForage ? LangText("season", "saison")
                            : method == PlantingSown          ? LangText("after sowing:", "après semis:")
                            : method == PlantingTransplanted
                                ? LangText("after transplanting:", "après repiquage:")
                                : LangText("after regrowth:", "après reprise"));
    NoGDDLabelbis.SetCaption(
        LangText("(no degree-days in calendar mode)", "(pas de degrés-jours en mode calendaire)"));
    NoGDDLabel.SetCaption(LangText("(no degree-days)", "(pas de degrés-jours)"));
    BitBtnStages.SetCaption(LangText("Growth Stages", "Phases de croissance"));
    ClosePanel3Button.SetCaption(LangText("close", "fermer"));
    LabelGSTitle.SetCaption(LabelCal3.Caption());
    LabelGSIni.SetCaption(LabelCal4.Caption());
    LabelGSDev.SetCaption(LabelCal5.Caption());
    LabelGSMid.SetCaption(LabelCal6.Caption());
    LabelGSEnd.SetCaption(LabelCal7.Caption());
    LabelDefaultDay.SetCaption(LangText("A day without temperature data (default temperatures):",
                                        "Un jour sans données de température (températures par défaut) :"));
    SetRootSheetCaptions();
}

// The temperature file of the environment and its period, under the mode.
void TCropNewMenu::ShowTemperatureFileOnModeSheet() {
    const bool file = FileInUse(TemperatureFile);
    LabelTempFile1.SetCaption(
        file ? std::string(LangText("Temperature file: ", "Fichier de température : ")) +
                   rt::Trim(TemperatureFile)
             : std::string(LangText("No temperature file: every day takes the default "
                                    "temperatures",
                                    "Pas de fichier de température : chaque jour prend les "
                                    "températures par défaut")));
    LabelFromTempFile1.Visible = LabelToTempFile1.Visible = file;
    if (file) {
        LabelFromTempFile1.SetCaption(std::string(LangText("From: ", "De: ")) +
                                      rt::Trim(RecordDateText(TemperatureRecord.PeriodStartText)));
        LabelToTempFile1.SetCaption(std::string(LangText("To  : ", "A : ")) +
                                    rt::Trim(RecordDateText(TemperatureRecord.PeriodEndText)));
    }
}

std::string TCropNewMenu::DefaultDayGDDText() {
    rep_param s = ProgramSettings;
    s.DefaultTmin = Work.TminDefault;
    s.DefaultTmax = Work.TmaxDefault;
    const double gdd = FitDefaultTemperaturesForGDD(s, Work.c.Tbase, Work.c.Tupper);
    Work.TminDefault = s.DefaultTmin;
    Work.TmaxDefault = s.DefaultTmax;
    const std::string tmin = " Tmin: " + rt::Trim(rt::FormatReal(Work.TminDefault, 5, 1)) + " °C ";
    const std::string tmax = " Tmax: " + rt::Trim(rt::FormatReal(Work.TmaxDefault, 5, 1)) + " °C ";
    TMinGSlabel1.SetCaption(tmin);
    TMinGSlabel2.SetCaption(tmin);
    TmaxGSlabel1.SetCaption(tmax);
    TmaxGSlabel2.SetCaption(tmax);
    const std::string text = crop_display::DefaultDayGDDCaption(gdd);
    GDDLabel1.SetCaption(text);
    GDDLabel2.SetCaption(text);
    // Beside the range chart only without a temperature file: with one, the file gives the days.
    const bool shown = !FileInUse(TemperatureFile);
    for (ui::Label* l : {&TMinGSlabel2, &TmaxGSlabel2, &GDDLabel2})
        l->Visible = shown;
    return text;
}

void TCropNewMenu::ComboBoxM1Change(ui::Control&) {
    ShowCycleOnYearBar(Work.SowingDay, Work.c.DaysToMaturity);
}

void TCropNewMenu::ShowCropYearBarMonths(int FirstMonth) {
    const auto names = MonthAbbreviations(Language);
    ui::Label* months[] = {&LabelM1, &LabelM2, &LabelM3, &LabelM4,  &LabelM5,  &LabelM6,
                           &LabelM7, &LabelM8, &LabelM9, &LabelM10, &LabelM11, &Labelm12};
    const int m = std::clamp(FirstMonth, 0, 11);
    for (int i = 0; i < 12; ++i)
        months[i]->SetCaption(names[(m + i) % 12]);
}

void TCropNewMenu::ShowCycleOnYearBar(int FirstDay, int Length) {
    const int m = std::clamp(ComboBoxM1.ItemIndex(), 0, 11);
    ShowCropYearBarMonths(m);
    // A cycle the temperature record cannot give has no end: it is shown as a single day.
    const crop_display::CalendarBarParts p = crop_display::CalendarBar(m, FirstDay, std::max(Length, 1));
    const int x0 = ShapeDNr1.Left;
    Shape1Cycle.Left = x0 + BarPixelsOf(p.Start);
    ShapeC1.Left = Shape1Cycle.Left;
    CentreOn(LabelC1, ShapeC1);
    CentreOn(LabelC2, ShapeC1);
    ShapeDL2.Visible = Shape2Cycle.Visible = p.Wraps;
    ShapeExtraLine.Visible = ShapeExtraLineBack.Visible = p.Extra;
    const ui::Shape* last = &Shape1Cycle;
    if (p.Wraps) {
        Shape1Cycle.Width = BarPixels - BarPixelsOf(p.Start);
        Shape2Cycle.Left = x0;
        Shape2Cycle.Width = BarPixelsOf(p.Length2 - 1) + 1;
        last = &Shape2Cycle;
    } else {
        Shape1Cycle.Width = BarPixelsOf(p.Length1);
    }
    ShapeCN.Left = last->Left + last->Width - 1;
    CentreOn(LabelMH5, ShapeCN);
}

bool TCropNewMenu::StageDaysMissing() const {
    const rep_Crop& c = Work.c;
    if (c.CalendarDaysMode) return false;
    if (c.DaysToEmergence == -9 || c.DaysToCCx == -9 || c.DaysToSenescenceStart == -9 ||
        c.DaysToMaturity == -9 || c.DaysToMaxRootDepth == -9)
        return true;
    if (LeafyOrForage(c.CropKind)) return false;
    return c.DaysToFloweringStart == -9 || c.FloweringDays == -9 || c.HIBuildUpDays == -9;
}

bool TCropNewMenu::DegreeDaysMissing() const {
    const rep_Crop& c = Work.c;
    if (c.CalendarDaysMode) return false;
    if (StageDaysMissing()) return true;
    if (c.GDDToEmergence == -9 || c.GDDToCCx == -9 || c.GDDToSenescenceStart == -9 || c.GDDToMaturity == -9 ||
        c.GDDToMaxRootDepth == -9)
        return true;
    if (LeafyOrForage(c.CropKind)) return false;
    return c.GDDToFloweringStart == -9 || c.GDDHIBuildUp == -9 ||
           (c.CropKind == CropKindFruitGrain && c.GDDFlowering == -9);
}

// Each beside the date of its stage, in a column headed by the unit; only the stages whose date is shown.
bool TCropNewMenu::ShowStageGDD() {
    const rep_Crop& c = Work.c;
    const bool gdd = !c.CalendarDaysMode;
    LabelUnit.Visible = gdd;
    NoGDDLabelbis.Visible = !gdd;
    constexpr int ColumnRight = 680;
    LabelUnit.Left = ColumnRight - LabelUnit.Width;
    LabelUnit.Top = LabelStageDates.Top - 15; // under the calendar file's panel
    NoGDDLabelbis.SetBounds(ColumnRight - NoGDDLabelbis.Width, LabelUnit.Top, 0, 0);
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    struct Row {
        ui::Label& Gdd;
        const ui::Label& Date;
        int Value;
        bool Applies;
    };
    const Row rows[] = {
        {GDDGerminationLab, EmergenceDateLabel, c.GDDToEmergence, true},
        {GDDMaxCanopyLab, MaxCoverDateLabel, ShownGDDToFullCanopy(), true},
        {GDDFlorTubLab, FlorTubLabel, c.GDDToFloweringStart, fruits},
        // The flowering and the build-up by their lengths, beside the dates they end on.
        {GDDFlorDurationLab, EndFloDateLabel, c.GDDFlowering, c.CropKind == CropKindFruitGrain},
        {GDDMaturityLab, MaturityDateLabel, c.GDDHIBuildUp, fruits},
        {GDDZmaxLab, ZmaxDateLabel, c.GDDToMaxRootDepth, true},
        {GDDStartSenesenceLab, StartSenesenceDateLabel, c.GDDToSenescenceStart, true},
        {GDDHarvestLab, HarvestDateLabel, c.GDDToMaturity, true}};
    for (const Row& r : rows) {
        r.Gdd.Visible = gdd && r.Applies && r.Date.Visible;
        // Degree-days the temperatures cannot give are left blank.
        r.Gdd.SetCaption(r.Value == -9 ? "  " : " " + rt::Trim(rt::FormatInt(r.Value, 10)) + " ");
        r.Gdd.Top = r.Date.Top;
        r.Gdd.Left = ColumnRight - r.Gdd.Width;
    }
    const bool missing = DegreeDaysMissing();
    // Nothing the temperature record cannot give is saved: the user may only cancel, or choose a first day
    // (or temperatures) the record holds.
    SaveButton.Enabled = SaveAsButton.Enabled = !missing;
    if (!missing) {
        gddMissingReported_ = false;
        return true;
    }
    // Said once while it lasts: the message box re-activates the window, which shows the stages again.
    if (!gddMissingReported_ && !stagesTimedAfterOpening_) {
        gddMissingReported_ = true;
        ShowGDDRangeError();
        CancelButton.SetFocus();
    }
    return false;
}
