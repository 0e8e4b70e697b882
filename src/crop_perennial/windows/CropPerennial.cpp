#include "crop_perennial/windows/CropPerennial.h"

#include "calendar/windows/DisplayGrowingPeriod.h"
#include "calendar/windows/GrowingPeriod.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/PerennialCalendar.h"
#include "core/SelfThinning.h"
#include "core/SettingsFiles.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "crop_perennial/PerennialCropPeriod.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DateControls.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "environment/SaveEdited.h"
#include "environment/windows/EditorExit.h"
#include "environment/windows/SaveAsTaken.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

TCropPlusMenu* CropPlusMenu = nullptr;

namespace {

// The values that follow from the year of cultivation and the internal calendar, taken from `crop`.
CropWorkingCopy WithoutCalendarValues(const CropWorkingCopy& w, const rep_Crop& crop) {
    CropWorkingCopy n = w;
    rep_Crop& c = n.c;
    c.PlantingMethod = crop.PlantingMethod;
    c.Zmin = crop.Zmin;
    c.RegrowthPlantCover = crop.RegrowthPlantCover;
    c.DaysToSenescenceStart = crop.DaysToSenescenceStart;
    c.DaysToMaturity = crop.DaysToMaturity;
    c.GDDToSenescenceStart = crop.GDDToSenescenceStart;
    c.GDDToMaturity = crop.GDDToMaturity;
    c.DaysToFloweringStart = crop.DaysToFloweringStart;
    c.FloweringDays = crop.FloweringDays;
    c.GDDToFloweringStart = crop.GDDToFloweringStart;
    c.GDDFlowering = crop.GDDFlowering;
    c.FloweringDeterminancy = crop.FloweringDeterminancy;
    c.PotentialFruitExcess = crop.PotentialFruitExcess;
    // The growth coefficients follow the cycle of the year shown.
    c.CGC = crop.CGC;
    c.CGCPerGDD = crop.CGCPerGDD;
    return n;
}

// The growing period that starts on Day becomes the cycle of `Crop`, derived from the crop's own values
// (the edits are not stored); false when the period is refused, `Crop` then as it was.
bool TakeGrowingPeriodIntoCrop(int Day, int YearOfCultivation, double TminDefault, double TmaxDefault) {
    PerennialCycleInputs in;
    int d, m, year;
    DayNumberToDate(Day, d, m, year);
    in.Year = year;
    in.YearOfCultivation = YearOfCultivation;
    in.Tbase = Crop.Tbase;
    in.Tupper = Crop.Tupper;
    in.TminDefault = TminDefault;
    in.TmaxDefault = TmaxDefault;
    in.CalendarDays = Crop.CalendarDaysMode;
    SetCropCycleLengths();
    rep_Crop c = Crop;
    std::string error;
    if (!TakePerennialFirstDay(c, CropCycleLengths, in, Day, error)) return false;
    Crop = c;
    DeriveCropTimings();
    return true;
}

// A planted degree-day stand's time to full canopy as its file is read for the first day shown: from its
// CGC per degree-day, at maturity at the latest; false (nothing taken) where the temperatures cannot time
// it, or where the window times the crop on default temperatures of its own (a base the program's do not
// reach), which no file was read with.
bool TimePlantedCanopyAsRead(CropWorkingCopy& w) {
    rep_Crop& c = w.c;
    if (c.CalendarDaysMode || c.PlantingMethod == PlantingRegrowth) return false;
    if (w.TminDefault != ProgramSettings.DefaultTmin || w.TmaxDefault != ProgramSettings.DefaultTmax)
        return false;
    rep_Crop read = c;
    read.CCx = w.CCxPercent / 100.0;
    SetInitialCanopyCovers(read);
    if (!CropDaysFromGDD(w.SowingDay, read, w.TminDefault, w.TmaxDefault) || read.DaysToCCx <= 0)
        return false;
    c.GDDToCCx = read.GDDToCCx;
    c.DaysToCCx = read.DaysToCCx;
    c.CGC = read.CGC;
    return true;
}

} // namespace

bool PerennialEditsDiffer(const CropWorkingCopy& w, const CropEditControls& controls,
                          const rep_CycleLengths& Lengths, const rep_Crop& crop,
                          const rep_CycleLengths& CropLengths, const std::string& description) {
    CropEditControls k = controls;
    k.Determinancy = crop.FloweringDeterminancy;
    if (CropEditsDiffer(WithoutCalendarValues(w, crop), k, crop, description)) return true;
    const rep_Crop& c = w.c;
    if (c.FirstYearSown != crop.FirstYearSown) return true;
    if (rt::Round(100 * c.FirstYearZmin) != rt::Round(100 * crop.FirstYearZmin)) return true;
    if (c.SelfThinningYears != crop.SelfThinningYears) return true;
    if (rt::Round(100 * c.SelfThinningShape) != rt::Round(100 * crop.SelfThinningShape)) return true;
    if (!(c.AssimilateTransfer == crop.AssimilateTransfer)) return true;
    if (c.CalendarDaysMode) return Lengths.DaysSenescenceToMaturity != CropLengths.DaysSenescenceToMaturity;
    return Lengths.GDDSenescenceToMaturity != CropLengths.GDDSenescenceToMaturity;
}

rep_Crop StoredPerennialCrop(const CropWorkingCopy& w, const CropEditControls& controls) {
    CropEditControls k = controls;
    k.Determinancy = false;
    rep_Crop c = StoredCrop(w, k);
    c.FloweringDeterminancy = false;
    c.PotentialFruitExcess = -9;
    c.DaysToFloweringStart = 0;
    c.FloweringDays = 0;
    if (!c.CalendarDaysMode) {
        c.GDDToFloweringStart = 0;
        c.GDDFlowering = 0;
    }
    if (c.PlantingMethod == PlantingRegrowth) c.Zmin = c.Zmax;
    if (!c.AssimilateTransfer.Considered) c.AssimilateTransfer = rep_AssimilateTransfer{};
    c.DaysSeedlingToRegrowthCC = DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, c.CGC, c.CCx,
                                                     c.RegrowthPlantCover, c.SeedlingCover);
    if (!c.CalendarDaysMode)
        c.GDDSeedlingToRegrowthCC = DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, c.CGCPerGDD, c.CCx,
                                                        c.RegrowthPlantCover, c.SeedlingCover);
    return c;
}

void ApplyCultivationYearToCopy(CropWorkingCopy& w, int Year) {
    rep_Crop& c = w.c;
    if (Year > 1) {
        if (c.PlantingMethod != PlantingRegrowth) c.FirstYearZmin = c.Zmin;
        c.PlantingMethod = PlantingRegrowth;
        if (rt::Round(100 * c.SeedlingCover) > rt::Round(100 * c.RegrowthPlantCover))
            c.RegrowthPlantCover = 10 * c.SeedlingCover;
        if (c.PlantsPerHa > 0) {
            const double largest = w.CCxPercent * 1e6 / c.PlantsPerHa;
            if (rt::Round(100 * c.RegrowthPlantCover) > rt::Round(100 * largest))
                c.RegrowthPlantCover = largest;
        }
        c.Zmin = c.Zmax;
    } else {
        c.PlantingMethod = c.FirstYearSown ? PlantingSown : PlantingTransplanted;
        c.Zmin = c.FirstYearZmin;
    }
}

void WritePerennialCropFile(const std::string& FileName, const rep_Crop& Values,
                            const std::string& Description, const rep_PerennialPeriod& Calendar) {
    const std::string partial = FileName + ".new";
    try {
        WriteCropFile(partial, Values, Description);
        AppendPerennialPeriod(partial, Calendar);
        rt::RenameFile(partial, FileName);
    } catch (...) {
        rt::EraseIfExists(partial);
        throw;
    }
}

TCropPlusMenu::TCropPlusMenu() : TCropNewMenu("CropPlusMenu") {
    PanelYear.SetBounds(640, 4, 350, 40);
    LabelYear.SetBounds(8, 11, 0, 0);
    ComboBoxYear.SetBounds(220, 8, 120, 22);
    ComboBoxYear.Style = ui::csDropDownList;
    ComboBoxYear.Items = {"", ""};
    ComboBoxYear.OnChange = [this](ui::Control& s) { ComboBoxYearChange(s); };

    BuildSelfThinningSheet();

    BuildTransferSheet();

    BuildStressSheets();
    BuildHarvestIndexSheet();
    BuildPerennialNotes();

    GroupBoxGPCalendar.SetBounds(12, LabelStageDates.Top + LabelStageDates.Height + 4, 440, 116);
    UpdateButtonGP.SetBounds(10, 40, 130, 28);
    UpdateButtonGP.OnClick = [this](ui::Control& s) { UpdateButtonGPClick(s); };
    DisplayButtonGP.SetBounds(10, 76, 130, 28);
    DisplayButtonGP.OnClick = [](ui::Control&) { OpenGrowingPeriodDisplay(); };
    BuildDateSpins();
    BuildYearBar();
    // The stages sit beside the internal calendar, their panel right of the year bar: the rows above and
    // the calendar below fill the room the annual editor gives them.
    BitBtnStages.SetBounds(GroupBoxGPCalendar.Left + GroupBoxGPCalendar.Width + 12,
                           GroupBoxGPCalendar.Top + GroupBoxGPCalendar.Height - 28, 220, 28);
    BitBtnStages.Visible = true;
    GSPanel3.SetBounds(564, GroupBoxGPCalendar.Top + GroupBoxGPCalendar.Height + 12, 420, 126);
    LabelRestartEnd.SetBounds(156, 22, 0, 0);
    LabelRestartEnd.Font.Style = ui::fsBold;
    LabelRestartEnd.Font.Color = ui::clNavy;
    LabelOnsetRule.SetBounds(156, UpdateButtonGP.Top + 6, 0, 0);
    LabeEndRule.SetBounds(156, DisplayButtonGP.Top + 6, 0, 0);
    // In the year of sowing the calendar file's onset stands beside the restart of later years.
    PanelCalendarFile.SetBounds(GroupBoxGPCalendar.Left + GroupBoxGPCalendar.Width + 12,
                                GroupBoxGPCalendar.Top + UpdateButtonGP.Top - 3, 430, 34);
    // The length of the cycle is set by the internal calendar: the maturity spin opens its editor.
    ShowDerived(EditL1234, true);
    SpinButtonL1234.OnUpClick = [this](ui::Control& s) { UpdateButtonGPClick(s); };
    SpinButtonL1234.OnDownClick = [this](ui::Control& s) { UpdateButtonGPClick(s); };
    // A meadow taken to degree-days gets the degree-days of its season as its file is read for it (the
    // sum over the season's days), not those each stage's days reach.
    RadioGDDays.OnClick = [this](ui::Control& s) {
        const bool before = Work.c.CalendarDaysMode;
        RadioGDDaysClick(s);
        if (before && !Work.c.CalendarDaysMode) UpdatePerennialCalendar(Work.SowingDay);
    };
    CancelButton.OnClick = [this](ui::Control& s) {
        PerennialPeriod = periodShownWith_;
        ForgetStoredCalendar();
        CancelButtonClick(s);
    };
    NameOwnControls();
}

namespace {

void CollectControls(ui::Control& c, std::vector<ui::Control*>& all) {
    all.push_back(&c);
    for (ui::Control* child : c.Controls())
        CollectControls(*child, all);
}

} // namespace

// A name finds one control. Where this window has a control of its own under a name the annual editor
// also gives one of its controls, the inherited control, which a forage crop does not show there, takes
// another name. The annual onset panel tells the calendar file's rule here, hence its label's name.
void TCropPlusMenu::NameOwnControls() {
    TCropNewMenu::LabelOnsetRule.Name = "LabelCalendarRule";
    std::vector<ui::Control*> all;
    CollectControls(*this, all);
    // This window's own members lie after those of the annual editor, from the first one declared on.
    const auto first = reinterpret_cast<std::uintptr_t>(&PanelYear);
    const auto end = reinterpret_cast<std::uintptr_t>(this) + sizeof(TCropPlusMenu);
    auto own = [&](const ui::Control* c) {
        const auto a = reinterpret_cast<std::uintptr_t>(c);
        return a >= first && a < end;
    };
    std::set<std::string> ownNames;
    for (const ui::Control* c : all)
        if (own(c)) ownNames.insert(c->Name);
    for (ui::Control* c : all)
        if (!own(c) && ownNames.count(c->Name)) c->Name += "Annual";
}

void TCropPlusMenu::SetCropFormLanguage() {
    TCropNewMenu::SetCropFormLanguage();
    SetCaption(LangText("   Perennial crop characteristics", " Caractéristiques des cultures pérennes"));
    SubKind0Label.SetCaption(LangText("Herbaceous forage crop", "Cultures fourragères herbacées"));
    SubKind0Label.SetBounds(LabelCropKind.Left + LabelCropKind.Width + 8, LabelCropKind.Top, 0, 0);
    SubKind0Label.Visible = true;
    LabelYear.SetCaption(LangText("Year of cultivation", "Année de culture"));
    GroupBoxGPCalendar.SetCaption(LangText(" Internal calendar ", " Calendrier interne "));
    ComboBoxYear.Items[0] = LangText("   1st", "   1ère");
    ComboBoxYear.Items[1] = LangText(" not 1st", "pas la 1ère");
    const ui::Control& before = EditYear.Visible ? static_cast<ui::Control&>(EditYear) : ComboMonth;
    LabelTypeSeason.Left = before.Left + before.Width + 8;
    LabelTypeSeason.Top = LabelFirstDay.Top;
    SetYearBarCaptions();
    SetSelfThinningCaptions();
    SetTransferCaptions();
    SetHarvestIndexCaptions();
    UpdateButtonGP.SetCaption(LangText("modify", "modifier"));
    DisplayButtonGP.SetCaption(LangText("display", "afficher"));
    SetPerennialTexts();
}

void TCropPlusMenu::FormActivate(ui::Control& sender) {
    const bool fresh = newShowing_;
    // Stages the crop in memory could not be timed with are not told while the window opens: it times them
    // again at the end, with the default temperatures it shows, for the growing period of the year shown.
    stagesTimedAfterOpening_ = fresh;
    struct Opened {
        bool& Flag;
        ~Opened() { Flag = false; }
    } opened{stagesTimedAfterOpening_};
    TCropNewMenu::FormActivate(sender);
    if (!fresh) return;
    // The crop as its file gives it is the one of the year and season shown at the end of the opening.
    fileWork_.reset();
    CropFormActivating = true;
    periodShownWith_ = PerennialPeriod;
    ForgetStoredCalendar();
    yearShown_ = Simulation.CultivationYear > 1 ? Simulation.CultivationYear : 1;
    laterYear_ = std::max(2, Simulation.CultivationYear);
    // The shared lengths stay those of the crop file, from which a new climate or calendar derives the
    // season, as the loader reads them.
    const rep_CycleLengths ofTheFile = CropCycleLengths;
    SetCropCycleLengths();
    Lengths = lengthsShownWith_ = CropCycleLengths;
    CropCycleLengths = ofTheFile;
    ComboBoxYear.SetItemIndex(yearShown_ > 1 ? 1 : 0);
    // A forage crop has no flowering or yield formation to edit; it has its self-thinning instead.
    TabSheetFlower.TabVisible = false;
    TabSelfThinning.TabVisible = true;
    ForgetFlowering();
    ShowPerennialLabels();
    ActivateTransfer();
    ActivateSelfThinning();
    CropFormActivating = false;
    // The day of sowing shown again when the year of sowing is: a later year starts on its restart.
    firstYearDay_ = yearShown_ == 1 ? Work.SowingDay : -9;
    ApplyCultivationYear();
    stagesTimedAfterOpening_ = false;
    UpdatePerennialCalendar(Work.SowingDay);
    fileWork_ = Work;
}

// The year of cultivation decides how the crop starts; the rest of the crop stays as edited.
void TCropPlusMenu::ApplyCultivationYear() {
    CropFormActivating = true;
    ApplyCultivationYearToCopy(Work, yearShown_);
    const bool later = yearShown_ > 1;
    RadioSown.Enabled = RadioTransplanted.Enabled = !later;
    RadioRegrowth.Enabled = later;
    RadioSown.SetChecked(Work.c.PlantingMethod == PlantingSown);
    RadioTransplanted.SetChecked(Work.c.PlantingMethod == PlantingTransplanted);
    RadioRegrowth.SetChecked(Work.c.PlantingMethod == PlantingRegrowth);
    ShowDerived(EditCoverSeedling, later);
    CropFormActivating = false;
    // The days to the canopy at regrowth follow the planting method of the year. No stage was moved: a
    // stage the season does not reach (the deepest roots of a first year) keeps its degree-days.
    ShowInitialCanopy();
    // A regrowing stand in degree-days keeps its CGC per degree-day and is timed from it as its saved file
    // is read for the year: growth derived again from its whole days would move the coefficient each time
    // the editor opens, away from the one a typed cover at regrowth was timed with, and show other
    // degree-days to full canopy than the file gives. So does a planted stand: its days to full canopy are
    // those its CGC per degree-day gives from its first day, as the file is read. A crop in calendar days
    // is read with the days its CGC gives: its CGC is the file's, whatever the year.
    const bool timedAsRead = Work.c.CalendarDaysMode || TimeRegrowthAsRead() || TimePlantedCanopyAsRead(Work);
    UpdateCropDevelopment(!timedAsRead, false);
    NoteSenescenceShown();
    SetCropFormLanguage(); // the stage captions name the planting method
    DisplaySelfThinning();
    DisplayAssimilateTransfer(); // a regrowing stand reaches its canopy sooner
    ShowYieldOfCycle();
}

void TCropPlusMenu::ShowCalendarRules() {
    const rep_PerennialPeriod& p = PerennialPeriod;
    // The calendar file starts only the year of sowing; later years restart by the crop's own calendar.
    bool generated = false, byTemperature = false;
    int onset = Work.SowingDay;
    if (yearShown_ == 1 && ShowCalendarFileRule(generated, byTemperature, onset))
        ShowOnsetDate(Work.SowingDay);
    else
        PanelCalendarFile.Visible = false;
    LabelOnsetRule.Visible = yearShown_ > 1;
    LabelRestartEnd.SetCaption(LangText("Restart and End ", "Redémarrage et fin "));
    LabelOnsetRule.SetCaption(std::string(p.GenerateRestart
                                              ? LangText("Generated restart: ", "Redémarrage généré: ")
                                              : LangText("Specified restart: ", "Redémarrage spécifié: ")) +
                              rt::Trim(DayNumberToText(Work.SowingDay)));
    LabeEndRule.SetCaption(std::string(p.GenerateEnd ? LangText("Generated end: ", "Fin générée: ")
                                                     : LangText("Specified end: ", "Fin spécifiée: ")) +
                           rt::Trim(DayNumberToText(Work.SowingDay + Work.c.DaysToMaturity - 1)));
}

void TCropPlusMenu::ComboBoxYearChange(ui::Control&) {
    if (CropFormActivating) return;
    const int before = yearShown_;
    yearShown_ = ComboBoxYear.ItemIndex() == 0 ? 1 : laterYear_;
    if (before == 1 && yearShown_ > 1) firstYearDay_ = Work.SowingDay;
    // Back in the year of sowing, the crop is sown on the day it was, not on the restart just shown.
    UpdatePerennialCalendar(yearShown_ == 1 && before > 1 && firstYearDay_ != -9 ? firstYearDay_
                                                                                 : Work.SowingDay);
    ApplyCultivationYear();
    ShowCalendarRules();
}

namespace {

TCropPlusMenu::SenescenceShown SenescenceOf(const rep_Crop& c) {
    return {c.CalendarDaysMode, c.DaysToMaturity - c.DaysToSenescenceStart,
            c.CalendarDaysMode ? -9 : c.GDDToMaturity - c.GDDToSenescenceStart};
}

} // namespace

// The time from senescence to maturity is what the crop keeps of its cycle when the calendar moves it: a
// senescence the user set is that time, for the next growing period and for Save to compare. One that a
// season tried or the canopy's timing derived is not the crop's: it is left where it was shown.
void TCropPlusMenu::KeepSenescenceToMaturity() {
    const SenescenceShown now = SenescenceOf(Work.c);
    if (now == senescenceShown_) return;
    Lengths.DaysSenescenceToMaturity = now.Days;
    if (!now.CalendarDays) Lengths.GDDSenescenceToMaturity = now.GDD;
    senescenceShown_ = now;
}

void TCropPlusMenu::NoteSenescenceShown() {
    senescenceShown_ = SenescenceOf(Work.c);
}

// The growing period of the year shown from Day becomes the cycle; a refused period leaves the cycle and
// the date controls as they were.
bool TCropPlusMenu::UpdatePerennialCalendar(int Day) {
    PerennialCycleInputs in;
    int d, m, year;
    DayNumberToDate(Day, d, m, year);
    in.Year = year;
    in.YearOfCultivation = yearShown_;
    in.Tbase = Work.c.Tbase;
    in.Tupper = Work.c.Tupper;
    in.TminDefault = Work.TminDefault;
    in.TmaxDefault = Work.TmaxDefault;
    in.CalendarDays = Work.c.CalendarDaysMode;
    std::string error;
    KeepSenescenceToMaturity();
    const bool ok = TakePerennialFirstDay(Work.c, Lengths, in, Day, error);
    if (!ok) {
        if (!error.empty()) ui::ShowMessage(error);
        ShowStageDates();
        return false;
    }
    Work.SowingDay = Work.c.FirstCropDay;
    alignedDays_ = StageLengthsOf(Work.c);
    KeepDegreeDaysAsAligned();
    UpdateCropDevelopment(false, false);
    NoteSenescenceShown();
    ShowCalendarRules();
    DisplayAssimilateTransfer(); // the storage period ends with the new cycle
    ShowYieldOfCycle();
    return true;
}

// New temperatures give the growing period of a degree-day crop other degree-days, and move a restart or
// an end that the calendar generates from degree-days: the cycle is taken again from the calendar with
// them (temperatures refused by the annual rule are already back).
void TCropPlusMenu::AfterFieldChange(const CropFieldSpec& f) {
    TCropNewMenu::AfterFieldChange(f);
    const std::string name = f.Name;
    const bool newTemperatures =
        Work.c.Tbase != temperaturesBefore_[0] || Work.c.Tupper != temperaturesBefore_[1];
    if ((name == "EditTbase" || name == "EditTx") && newTemperatures) UpdatePerennialCalendar(Work.SowingDay);
}

// The full set always shows the seedling cover: a regrowing stand keeps it as the size of its first
// year's plants, not to be typed in a later year.
bool TCropPlusMenu::SeedlingCoverShown(bool limited) const {
    return limited ? TCropNewMenu::SeedlingCoverShown(true) : true;
}

// Kept after the window closes: a season run with this crop builds its harvest index up to it.
void TCropPlusMenu::HIBuildUpReached(int reached) {
    Simulation.ReachableHI = reached;
}

// A stand that regrows, or one planted at its full rooting depth, has a root zone that does not deepen:
// no time to maximum rooting, rate or shape of deepening to set.
void TCropPlusMenu::ShowSheetFields() {
    TCropNewMenu::ShowSheetFields();
    ShowPerennialFieldStates();
    ShowForageSheetFields();
    ShowCanopyStageControls();
    ShowStageDates(); // the parameter set and the planting method decide which dates can move
    ShowRootZoneDeepening();
    // The assimilates of the storage period follow the whole crop (its canopy, its stages, its production).
    DisplayAssimilateTransfer();
}

void TCropPlusMenu::FirstDayChange(ui::Control& sender) {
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
    if (day == Work.SowingDay) return;
    UpdatePerennialCalendar(day);
}

void TCropPlusMenu::ForgetStoredCalendar() {
    calendarStored_ = false;
    onsetPresets_.reset();
    endPresets_.reset();
}

void TCropPlusMenu::UpdateButtonGPClick(ui::Control&) {
    int d, m, year;
    DayNumberToDate(Work.SowingDay, d, m, year);
    const rep_PerennialPeriod periodBefore = PerennialPeriod;
    const bool storedBefore = calendarStored_;
    const std::optional<rep_OnsetCriteria> onsetBefore = onsetPresets_;
    const std::optional<EndSeasonPresets> endBefore = endPresets_;
    const std::optional<PerennialCalendarStore> stored =
        EditPerennialCalendar(Work.c.Tbase, Work.c.Tupper, Work.c.TranspirationGDDMin,
                              Work.c.CalendarDaysMode, year, yearShown_ == 1);
    if (stored) calendarStored_ = true;
    if (stored && stored->Onset) onsetPresets_ = stored->Onset;
    if (stored && stored->End) endPresets_ = stored->End;
    // A calendar whose season the crop cannot take (told why) is not kept: the crop keeps its own.
    if (!UpdatePerennialCalendar(Work.SowingDay)) {
        PerennialPeriod = periodBefore;
        calendarStored_ = storedBefore;
        onsetPresets_ = onsetBefore;
        endPresets_ = endBefore;
    }
    ShowCalendarRules();
}

// The crop the file would hold: the editor's values, with the day lines of the file kept while its
// degree-days are the file's.
rep_Crop TCropPlusMenu::CropToSave() const {
    rep_Crop stored = StoredPerennialCrop(Work, ControlStates());
    if (fileRecord_) {
        KeepWrittenDaysOfFile(stored, *fileRecord_);
        // The season shown is derived from the crop's own lengths, not the other way round.
        KeepOwnLengthsOfFile(stored, *fileRecord_, Lengths, lengthsShownWith_);
    }
    return stored;
}

std::vector<EditorSave> TCropPlusMenu::FileSaves(const std::string& fileName) const {
    const rep_Crop stored = CropToSave();
    EditorSave save;
    save.FullName = fileName;
    save.Write = [stored, description = CropDescriptionEdit.Text()](const std::string& copy) {
        WritePerennialCropFile(copy, stored, description, PerennialPeriod);
    };
    save.ReadBack = ReaderOfKind(EnvironmentKind::Crop);
    std::vector<EditorSave> saves{save};
    if (onsetPresets_) {
        const rep_OnsetCriteria onset = *onsetPresets_;
        saves.push_back({.FullName = OnsetPARFile(),
                         .Write = [onset](const std::string& copy) { WriteOnsetPAR(onset, copy); },
                         .ReadBack =
                             [](const std::string& copy) {
                                 rep_OnsetCriteria read;
                                 ReadOnsetPAR(read, copy);
                             },
                         .Take = {}});
    }
    if (endPresets_) {
        const EndSeasonPresets end = *endPresets_;
        saves.push_back({.FullName = EndSeasonPARFile(),
                         .Write =
                             [end](const std::string& copy) {
                                 WriteEndSeasonPAR(end.TmeanDays, end.GDDDays, end.Tmean, end.GDD, copy);
                             },
                         .ReadBack =
                             [](const std::string& copy) {
                                 EndSeasonPresets read;
                                 ReadEndSeasonPAR(read.TmeanDays, read.GDDDays, read.Tmean, read.GDD, copy);
                             },
                         .Take = {}});
    }
    return saves;
}

bool TCropPlusMenu::StoreAndWrite(const std::string& fileName) {
    const int firstBefore = Crop.FirstCropDay;
    // The file takes the user's place only once the season it holds is taken, in the year of cultivation
    // shown: a refusal leaves the file, the crop and the session as they were, and the window open. The
    // presets its calendar window stored go in place with it, or none of them.
    std::vector<EditorSave> saves = FileSaves(fileName);
    const int maturity = Work.c.DaysToMaturity; // the season's, not the crop's own
    saves.front().Take = [&]() -> EnvironmentResult {
        Simulation.CultivationYear = yearShown_;
        TakeCropOfSeason(firstBefore, maturity);
        return std::nullopt;
    };
    WithDefaultTemperatures(saves);
    const EnvironmentResult refused = SaveEditedFilesAsked(saves, saves.front().Take);
    if (refused && refused->Answered) return false;
    RaiseIfRefused(refused);
    ForgetStoredCalendar();
    periodShownWith_ = PerennialPeriod;
    return true;
}

// The stored crop, or the crop file with the season of the first day shown, as the loader takes the
// crop file for these days; `FirstDayBefore` is the day the crop started on, so that a moved season moves
// the simulation with it; `DaysToMaturity` the length of the season taken.
void TCropPlusMenu::TakeCropOfSeason(int FirstDayBefore, int DaysToMaturity) {
    const int last = Work.SowingDay + DaysToMaturity - 1;
    Crop.FirstCropDay = FirstDayBefore;
    Crop.LastCropDay = last;
    RaiseIfRefused(TakeEditedCrop(Work.SowingDay));
}

void TCropPlusMenu::SaveButtonClick(ui::Control&) {
    if (protected_) return;
    bool stored = false;
    KeepSenescenceToMaturity();
    // A CGC typed is an edit, though the coefficients otherwise follow the year shown: one a change of
    // the CDC per degree-day came with was saved with it.
    const bool changed =
        calendarStored_ ||
        PerennialEditsDiffer(Work, ControlStates(), Lengths, Crop, lengthsShownWith_, CropDescription) ||
        (fileWork_ && GrowthCoefficientTypedAway(Work, *fileWork_));
    const int firstBefore = Crop.FirstCropDay;
    const bool dayChanged = Work.SowingDay != firstBefore;
    // Main Menu takes a new first day whatever the answer about the parameters; a close box leaves no such
    // intent, so there the day is asked about as any other edit, and No leaves as Cancel does.
    const bool byCloseBox = CloseBoxPressing();
    bool no = false;
    EditorExitStep exit{SaveTarget::Crop, changed || (dayChanged && byCloseBox),
                        [&] {
                            if (!changed) return true; // the first day alone, taken below
                            stored = StoreOnExit();
                            return stored;
                        },
                        [&] { no = true; }};
    // Edits that write the file's own bytes again are none; a first day moved is asked about all the same.
    if (!dayChanged) exit.Written = [this] { return SavesOnDayShown(); };
    if (LeaveEditor(exit) == EditorLeaving::Stay) return;
    if (no && byCloseBox) {
        PerennialPeriod = periodShownWith_;
        CancelButtonClick(SaveButton);
        return;
    }
    // Not stored, the crop keeps the calendar of its file; a new first day is then timed by it.
    if (!stored) PerennialPeriod = periodShownWith_;
    // The default temperatures the window timed the season with are the ones the crop is taken with, once
    // it closes (a stored crop took them already); declined, the crop is the file's and so are they.
    if (no) ForgetDefaultsOfDeclinedEdits();
    const bool newDefaults = !stored && TakeDefaultTemperatures();
    // A new first day is the start of a growing period of the year of cultivation shown. Without storing,
    // it is taken only for the year the simulation runs, and with the cycle of that period.
    const bool dayTaken =
        dayChanged && !stored && yearShown_ == std::max(1, Simulation.CultivationYear) &&
        TakeGrowingPeriodIntoCrop(Work.SowingDay, yearShown_, Work.TminDefault, Work.TmaxDefault);
    if (dayTaken) {
        TakeCropOfSeason(firstBefore, Crop.DaysToMaturity);
    } else if (stored) {
        // Taken by the save.
    } else if (newDefaults) {
        RaiseIfRefused(TakeEditedCrop(Crop.FirstCropDay));
    } else {
        // The crop in memory always stands for the year of cultivation the simulation runs, re-derived
        // from the first-year values the file holds.
        AdjustCropToCultivationYear(Simulation.CultivationYear, Crop);
    }
    SoilProfile.ProfileRootLimit = MaxRootDepthInProfile(SoilProfile.HorizonCount, SoilHorizons, Crop.Zmax);
    // The salinity switch is the window's while it is open, as in the annual editor: a run derives it from
    // the crop at its start.
    Simulation.SalinityConsidered = salinityShownWith_;
    ModalResult = ui::mrOk;
}

void TCropPlusMenu::SaveAsButtonClick(ui::Control&) {
    // The save takes the default temperatures with the crop; not accepted, the window stays open with them.
    const int workFirstBefore = Work.c.FirstCropDay;
    const auto write = [&] {
        CropDescriptionEdit.SetText(CropDescription);
        Work.c.FirstCropDay = Work.SowingDay;
        return StoreAndWrite(CropFileFull);
    };
    if (!SaveAsTaken(CropFile, "CRO", CropDescriptionEdit.Text(), write,
                     [&] { Work.c.FirstCropDay = workFirstBefore; }))
        return;
    SoilProfile.ProfileRootLimit = MaxRootDepthInProfile(SoilProfile.HorizonCount, SoilHorizons, Crop.Zmax);
    Simulation.SalinityConsidered = salinityShownWith_;
    ModalResult = ui::mrOk;
}

// The window lives as long as the program, as the annual editor.
void CreateCropPerennialForms() {
    if (!CropPlusMenu) CropPlusMenu = new TCropPlusMenu;
    OpenForageCropEditor = OpenCropPlusEditor;
}

void OpenCropPlusEditor(bool LimitedSet) {
    CreateCropPerennialForms();
    (LimitedSet ? CropPlusMenu->RadioSpecificParam : CropPlusMenu->RadioAllParam).SetChecked(true);
    CropPlusMenu->ShowModal();
}
