/*
 * Runs the dialog in which the user describes a new crop and has its crop file written. The
 * choices gather in New: each handler changes New, derives the stages and the end date again and
 * shows them, so controls and New have to be kept in step. Setting a control from code can itself
 * run a handler, which makes the order of assignments matter. The crop in use is left alone until
 * the Create button sends the file through SaveEditedFile, which writes it, reads it back and
 * takes it as the chosen crop; the crop editor opens after that.
 */
#include "crop_annual/windows/CreateCrop.h"

#include "core/ClimateFile.h"
#include "core/CropChoice.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/OnsetProcessing.h"
#include "core/RunDays.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/DateControls.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ChooseFile.h"
#include "environment/Environment.h"
#include "environment/SaveEdited.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"

#include <algorithm>

TCreateCropMenu* CreateCropMenu = nullptr;

// Places the controls and ties them to their handlers. Nearly all texts wait for
// SetCreateCropCaptions, since they depend on the language in use when the dialog is activated.
TCreateCropMenu::TCreateCropMenu() : ui::Form("CreateCropMenu") {
    Position = ui::poScreenCenter;
    BorderStyle = ui::bsDialog;
    SetBounds(0, 0, 700, 560);

    LabelFileName.SetBounds(16, 20, 0, 0);
    EditFileName.SetBounds(150, 16, 300, 22);
    LabelDot.SetBounds(454, 20, 0, 0);
    LabelDot.SetCaption(".");
    Edit2.SetBounds(462, 16, 50, 22);
    Edit2.Enabled = false;
    Edit2.SetText("CRO");
    LabelFileDescription.SetBounds(16, 54, 0, 0);
    EditDescription.SetBounds(150, 50, 530, 22);

    LabelType.SetBounds(16, 92, 0, 0);
    LabelType.Font.Style = ui::fsBold;
    AnnualPanel.SetBounds(16, 112, 360, 170);
    LabelAnnuals.SetBounds(8, 6, 0, 0);
    RadioFruitGrain.SetBounds(16, 26, 330, 22);
    RadioVegetative.SetBounds(16, 50, 330, 22);
    RadioRootsTubers.SetBounds(16, 74, 330, 22);
    LabelPerennials.SetBounds(8, 106, 0, 0);
    RadioForage.SetBounds(16, 126, 330, 22);
    PanelDormantPeriod.SetBounds(384, 218, 300, 64);
    RadioDormant.SetBounds(8, 8, 284, 22);
    RadioNonDormant.SetBounds(8, 34, 284, 22);
    CPanel.SetBounds(384, 112, 300, 64);
    RadioC3.SetBounds(8, 8, 284, 22);
    RadioC4.SetBounds(8, 34, 284, 22);

    LabelPlanting.SetBounds(16, 296, 0, 0);
    LabelPlanting.Font.Style = ui::fsBold;
    Panel2.SetBounds(16, 316, 360, 36);
    RadioSowing.SetBounds(8, 7, 160, 22);
    RadioTransplanting.SetBounds(176, 7, 176, 22);

    LabelCropPeriod.SetBounds(16, 366, 0, 0);
    LabelCropPeriod.Font.Style = ui::fsBold;
    GroupBoxCalender.SetBounds(16, 384, 668, 120);
    LabelFrom.SetBounds(12, 28, 0, 0);
    ComboDay.SetBounds(60, 24, 50, 22);
    ComboDay.Style = ui::csDropDownList;
    ComboDay.DropDownCount = 16;
    // The list holds 31 days whatever the month, so that an item's index is its day less one,
    // which ShowDate counts on.
    for (int d = 1; d <= 31; ++d)
        ComboDay.Items.push_back(rt::FormatInt(d, 4));
    ComboMonth.SetBounds(114, 24, 110, 22);
    ComboMonth.Style = ui::csDropDownList;
    ComboMonth.DropDownCount = 12;
    // Twelve blank items have to exist before SetCreateCropCaptions runs: it fills the months by
    // index and adds none itself.
    ComboMonth.Items.assign(12, "");
    EditYear.SetBounds(228, 24, 60, 22);
    LabelPlantM1.SetBounds(296, 28, 0, 0);
    LabelTo.SetBounds(12, 58, 0, 0);
    LabelEndDate.SetBounds(60, 58, 0, 0);
    LabelMaturity.SetBounds(200, 58, 0, 0);
    LabelGrwingCycle.SetBounds(12, 88, 0, 0);
    EditLTot.SetBounds(230, 84, 60, 22);
    LabelDays.SetBounds(296, 88, 0, 0);
    LabelPlantM2.SetBounds(350, 88, 0, 0);
    // Covers the row of the cycle length (80 to 114 against 84 to 106 for EditLTot), which is why
    // RefreshCreationDialog shows either the one or the other.
    PanelPerennial.SetBounds(4, 80, 660, 34);
    LabelGrowingPeriodPerennial2.SetBounds(8, 8, 0, 0);
    LabelFromCycle.SetBounds(120, 8, 0, 0);
    ComboBoxMonth.SetBounds(160, 4, 130, 22);
    ComboBoxMonth.Style = ui::csDropDownList;
    ComboBoxMonth.DropDownCount = 12;
    ComboBoxMonth.Items.assign(12, "");
    LabelGrowingPeriodPerennial3.SetBounds(300, 8, 0, 0);
    EditMonth.SetBounds(330, 4, 130, 22);
    EditMonth.Enabled = false;
    Labelfrom2.Visible = false;
    Panel4.Visible = false;

    CreateButton.SetBounds(440, 516, 116, 32);
    CancelButton.SetBounds(568, 516, 116, 32);
    CancelButton.Cancel = true;

    OnShow = [this](ui::Control& s) { FormShow(s); };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    for (ui::RadioButton* r : {&RadioFruitGrain, &RadioVegetative, &RadioRootsTubers, &RadioForage})
        r->OnClick = [this](ui::Control& s) { KindClick(s); };
    for (ui::RadioButton* r : {&RadioSowing, &RadioTransplanting})
        r->OnClick = [this](ui::Control& s) { PlantingClick(s); };
    for (ui::RadioButton* r : {&RadioDormant, &RadioNonDormant})
        r->OnClick = [this](ui::Control& s) { DormancyClick(s); };
    // Enter applies the length without leaving the field. Leaving it afterwards runs the same
    // handler again, which derives the same stages from the same text.
    EditLTot.OnExit = [this](ui::Control& s) { EditLTotExit(s); };
    EditLTot.OnKeyDown = [this](ui::Control& s, int& key) {
        if (key == ui::VK_RETURN) EditLTotExit(s);
    };
    EditYear.OnExit = [this](ui::Control& s) { EditYearExit(s); };
    EditYear.OnKeyDown = [this](ui::Control& s, int& key) {
        if (key == ui::VK_RETURN) EditYearExit(s);
    };
    // The handler keeps its own copy of the pointer e: the loop variable is gone by the time a
    // click comes, so capturing it by reference would dangle.
    for (ui::Edit* e : {&EditLTot, &EditYear, &EditDescription})
        e->OnClick = [e](ui::Control&) { e->SelectAll(); };
    ComboDay.OnChange = [this](ui::Control& s) { ComboDayChange(s); };
    ComboMonth.OnChange = [this](ui::Control& s) { ComboDayChange(s); };
    ComboBoxMonth.OnChange = [this](ui::Control& s) { ComboBoxMonthChange(s); };
    CreateButton.OnClick = [this](ui::Control& s) { CreateButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
}

// Sets the texts in the current language. It ends with the planting texts and the end date because
// these also hold words of that language; both read New, so on a first activation they show its
// earlier values until FormActivate has reset it and refreshed the dialog.
void TCreateCropMenu::SetCreateCropCaptions() {
    SetCaption(LangText(" Create crop file", " Créer un fichier de la culture"));
    LabelFileName.SetCaption(LangText("File Name", "Nom de fichier"));
    LabelFileDescription.SetCaption("Description");
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    CreateButton.SetCaption(LangText("Create", "Créer"));
    LabelType.SetCaption(LangText("Crop Type", "Type de culture"));
    LabelAnnuals.SetCaption(LangText("Annuals", "Cultures annuelles"));
    LabelPerennials.SetCaption(LangText("Perennials", "Cultures vivaces"));
    RadioFruitGrain.SetCaption(LangText("Fruit/Grain producing crops", "Culture de fruits/grains"));
    RadioVegetative.SetCaption(LangText("Leafy vegetable crops", "Culture végétale"));
    RadioRootsTubers.SetCaption(LangText("Root and Tuber crops", "Culture racinaire/tuberculeuse"));
    RadioForage.SetCaption(LangText("Herbaceous forage crops", "Cultures fourragères herbacées"));
    RadioDormant.SetCaption(LangText("winter dormant period", "Période de dormance hivernale"));
    RadioNonDormant.SetCaption(
        LangText("non dormant (winter active) cultivar", "Cultivar non dormant (actif d'hiver)"));
    RadioC3.SetCaption(LangText("C3 crop", "Cultures C3"));
    RadioC4.SetCaption(LangText("C4 crop", "Cultures C4"));
    LabelPlanting.SetCaption(LangText("Planting method", "Méthode de plantation"));
    RadioSowing.SetCaption(LangText("Sowing", "Semis direct"));
    RadioTransplanting.SetCaption(LangText("Transplanting", "Repiquage"));
    LabelCropPeriod.SetCaption(LangText("Growing period", "Période de croissance"));
    LabelFrom.SetCaption(LangText("from", "de"));
    LabelTo.SetCaption(LangText("to", "à"));
    LabelGrwingCycle.SetCaption(LangText("Length of growing cycle", "Durée du cycle de croissance"));
    LabelDays.SetCaption(LangText("days", "jours"));
    LabelGrowingPeriodPerennial2.SetCaption(LangText("Annual cycle ", "Cycle annuel "));
    LabelFromCycle.SetCaption(LangText(" from", " de"));
    LabelGrowingPeriodPerennial3.SetCaption(LangText(" to ", " à "));
    const auto& months = Language == 1 ? MonthNamesFR : MonthNamesEN;
    for (int i = 0; i < 12; ++i) {
        // The leading blank matches the one ShowCycleEndMonth puts before the closing month, so
        // both ends of the annual cycle read alike.
        ComboBoxMonth.Items[i] = " " + months[i];
        ComboMonth.Items[i] = months[i];
    }
    Labelfrom2.SetCaption(LabelFrom.Caption());
    ShowPlantingTexts();
    ShowCreationEndDate();
}

// Only marks that the dialog is newly shown; the reset itself is left to FormActivate, which uses
// the mark up.
void TCreateCropMenu::FormShow(ui::Control&) {
    newShowing_ = true;
}

// Runs each time the window becomes active. The captions are set again each time, but the choices
// are reset once per showing, so coming back from another window keeps what the user has entered.
void TCreateCropMenu::FormActivate(ui::Control&) {
    SetCreateCropCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    EditFileName.SetText("");
    EditDescription.SetText("");
    New = NewCropChoices{};
    // The new crop starts from the first day of the crop in use, the one value carried over into
    // the fresh choices.
    New.FirstDay = Crop.FirstCropDay;
    ShowDate(New.FirstDay);
    // Index 0 is January, which makes ShowCycleEndMonth show December: a cycle of one calendar
    // year.
    ComboBoxMonth.SetItemIndex(0);
    ShowCycleEndMonth();
    RadioC3.SetChecked(true);
    // The defaults: a sown fruit/grain crop of 150 days, in calendar days.
    New.Kind = CropKindFruitGrain;
    New.Planting = PlantingSown;
    New.Length = 150;
    // When another kind was still checked from an earlier showing, this runs KindClick, which sets
    // the same defaults. When it was checked already no handler runs, hence the explicit refresh
    // below.
    RadioFruitGrain.SetChecked(true);
    PanelPerennial.Visible = false;
    RefreshCreationDialog();
    EditFileName.SetFocus();
}

// Puts a day number into the day, month and year controls. The year is written even when its field
// is hidden, because the handlers still read the date from all three; the visibility set here also
// decides whether ShowCreationEndDate shows a year.
void TCreateCropMenu::ShowDate(int day) {
    int d, m, y;
    DayNumberToDate(day, d, m, y);
    EditYear.Visible = !WithoutYears(y);
    ComboDay.SetItemIndex(d - 1);
    ComboMonth.SetItemIndex(m - 1);
    EditYear.SetText(rt::FormatInt(y, 6));
}

void TCreateCropMenu::ShowCycleEndMonth() {
    const int chosen = std::max(0, ComboBoxMonth.ItemIndex());
    const auto& months = Language == 1 ? MonthNamesFR : MonthNamesEN;
    // The cycle ends in the month before the one it starts in, wrapping at the year: April (index
    // 3) gives 14 % 12 = 2, March; January (0) gives 11, December. Without a selection the index
    // is -1 and is taken as January.
    EditMonth.SetText(" " + months[(chosen + 11) % 12]);
}

// Brings the controls in line with New after a change of kind or planting method. New.Length and
// New.Planting must be set before the call, as the length field, the stages and the planting radio
// are all taken from them.
void TCreateCropMenu::RefreshCreationDialog() {
    EditLTot.SetText(rt::FormatInt(New.Length, 5));
    SplitCycleLength(New);
    DeriveAndShowStages();
    const bool forage = New.Kind == CropKindForage;
    PanelDormantPeriod.Visible = forage;
    PanelPerennial.Visible = forage;
    // The annual cycle takes the place of the length: a forage crop's length follows from it.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&LabelGrwingCycle, &EditLTot, &LabelDays, &LabelPlantM2})
        c->Visible = !forage;
    GroupBoxCalender.SetCaption(
        forage ? LangText(" Year of seeding or transplanting ", " Année du semis ou de la plantation ") : "");
    // If the other radio was checked, this runs DormancyClick, so that New.Calendar follows what
    // the radios show.
    if (forage) RadioDormant.SetChecked(true);
}

// Derives the stages from New and shows their lengths, their sum and the end date. The planting
// radio comes last: its handler calls RefreshCreationDialog and so comes back here once more,
// where the radio is then found checked and the chain ends.
void TCreateCropMenu::DeriveAndShowStages() {
    DeriveCreationStages(New);
    LabelIni.SetCaption(rt::IntToStr(New.Stages[0]));
    LabelDev.SetCaption(rt::IntToStr(New.Stages[1]));
    LabelMid.SetCaption(rt::IntToStr(New.Stages[2]));
    LabelEnd.SetCaption(rt::IntToStr(New.Stages[3]));
    LabelTot.SetCaption(rt::IntToStr(New.Stages[0] + New.Stages[1] + New.Stages[2] + New.Stages[3]));
    ShowCreationEndDate();
    // Checking the radio of the planting method runs its handler when it was not checked.
    (New.Planting == PlantingTransplanted ? RadioTransplanting : RadioSowing).SetChecked(true);
}

int TCreateCropMenu::CreationEndDay() const {
    // The first day counts as day 1 of the cycle, hence the -1: 150 days from day 1000 end on day
    // 1149.
    if (New.Kind != CropKindForage) return New.FirstDay + New.Length - 1;
    // A forage crop's first season ends where its own calendar ends it in the year it is sown: with an end
    // the temperatures generate, on the day they give, not on the last day of the annual cycle.
    const rep_PerennialPeriod kept = PerennialPeriod;
    // DetermineEndPeriodDay works on the global PerennialPeriod, so the dialog's calendar takes
    // its place for the length of the call. Both ways out, the return and the exception, put the
    // former one back; otherwise the crop in use would be left with the calendar of a crop not yet
    // created.
    PerennialPeriod = New.Calendar;
    int end = New.CycleLastDay;
    int d, m, year;
    DayNumberToDate(New.CycleFirstDay, d, m, year);
    // Filled by the call but not used here: only the day number counts.
    std::string message, dayText;
    try {
        DetermineEndPeriodDay(year, end, message, dayText, ProgramSettings.DefaultTbase,
                              ProgramSettings.DefaultTupper);
    } catch (...) {
        PerennialPeriod = kept;
        throw;
    }
    PerennialPeriod = kept;
    return end;
}

// Shows the last day of the season. It goes by EditYear.Visible, so ShowDate has to run first when
// the date may have gained or lost its year.
void TCreateCropMenu::ShowCreationEndDate() {
    std::string text = DayNumberToText(CreationEndDay());
    if (!EditYear.Visible) {
        // Day and month only: the text up to its second blank.
        const std::string trimmed = rt::Trim(text);
        const size_t first = trimmed.find(' ');
        const size_t second = first == std::string::npos ? first : trimmed.find(' ', first + 1);
        // A text such as "7 August 1901" becomes "7 August"; one with fewer than two blanks is
        // shown whole.
        text = second == std::string::npos ? trimmed : trimmed.substr(0, second);
    }
    LabelEndDate.SetCaption(text);
    LabelMaturity.SetCaption(New.Kind == CropKindForage
                                 ? LangText(" End growing period", " Fin de la période de croissance")
                                 : LangText(" Crop maturity", " Maturité de la culture"));
}

// Gives each annual kind its usual planting method and length, replacing what the user had set for
// the kind before.
void TCreateCropMenu::KindClick(ui::Control& sender) {
    if (&sender == &RadioFruitGrain) {
        New.Kind = CropKindFruitGrain;
        New.Planting = PlantingSown;
        New.Length = 150;
    } else if (&sender == &RadioVegetative) {
        New.Kind = CropKindLeafy;
        New.Planting = PlantingTransplanted;
        New.Length = 140;
    } else if (&sender == &RadioRootsTubers) {
        New.Kind = CropKindRootTuber;
        New.Planting = PlantingTransplanted;
        New.Length = 150;
    } else {
        New.Kind = CropKindForage;
        New.Planting = PlantingSown;
        // The order counts: the cycle must be computed before the first day can be fitted into it,
        // and the date controls then show the day as fitted.
        SetDormancyCalendar(New, RadioDormant.Checked());
        ComputeCycleFromMonth();
        FitFirstDayToAnnualCycle(New);
        ShowDate(New.FirstDay);
        ShowCreationEndDate();
    }
    RefreshCreationDialog();
}

// Starts again from a default length, so a length typed before is lost; a forage crop keeps its
// own, which follows from its annual cycle.
void TCreateCropMenu::PlantingClick(ui::Control& sender) {
    New.Planting = &sender == &RadioSowing ? PlantingSown : PlantingTransplanted;
    ShowPlantingTexts();
    if (New.Kind == CropKindFruitGrain) New.Length = 150;
    if (New.Kind == CropKindLeafy || New.Kind == CropKindRootTuber) New.Length = 140;
    RefreshCreationDialog();
}

void TCreateCropMenu::ShowPlantingTexts() {
    const bool sown = New.Planting == PlantingSown;
    LabelPlantM1.SetCaption(sown ? LangText(" day 1 after sowing", " jour 1 après semis")
                                 : LangText(" day 1 after transplanting", " jour 1 après repiquage"));
    LabelPlantM2.SetCaption(
        sown ? LangText("day 1 after sowing to crop maturity", "jour 1 après semis jusqu'à la maturité")
             : LangText("day 1 after transplanting to crop maturity",
                        "jour 1 après repiquage jusqu'à la maturité"));
}

// Serves both radios: the state is read from RadioDormant and not from the sender.
void TCreateCropMenu::DormancyClick(ui::Control&) {
    SetDormancyCalendar(New, RadioDormant.Checked());
    // A dormant cultivar's season ends where the temperatures end it.
    ShowCreationEndDate();
}

void TCreateCropMenu::EditLTotExit(ui::Control&) {
    // Text that is not a whole number counts as 140 days, before the check against 30 to 15000.
    int length = rt::ParseInt(rt::Trim(EditLTot.Text())).value_or(140);
    CheckIntegerRange(length, 30, 15000, EditLTot, 5);
    New.Length = length;
    SplitCycleLength(New);
    DeriveAndShowStages();
}

// Moves the first day to the nearest day of the climate record, both ends included: with a record
// of days 1000 to 1364, day 1400 becomes 1364. Without climate data nothing changes and the date
// controls are not rewritten.
void TCreateCropMenu::KeepFirstDayInClimate() {
    if (!ClimateDataInUse()) return;
    New.FirstDay = std::clamp(New.FirstDay, ClimRecord.PeriodStartDayNumber, ClimRecord.PeriodEndDayNumber);
    ShowDate(New.FirstDay);
}

// Handles both the day and the month list. For a forage crop the new date can also move the annual
// cycle, so cycle, first day, length and stages are worked out again in that order.
void TCreateCropMenu::ComboDayChange(ui::Control&) {
    DateControlsToDayNumber(ComboDay, ComboMonth, EditYear, New.FirstDay);
    KeepFirstDayInClimate();
    if (New.Kind == CropKindForage) {
        ComputeCycleFromMonth();
        FitFirstDayToAnnualCycle(New);
        ShowDate(New.FirstDay);
        // Fitting the day to the cycle may have carried it out of the climate record again, so it
        // is held to the record a second time before the length is counted from it.
        KeepFirstDayInClimate();
        // Both ends count: a cycle ending on day 1365 with a first day of 1091 leaves 275 days.
        New.Length = New.CycleLastDay - New.FirstDay + 1;
        EditLTot.SetText(rt::FormatInt(New.Length, 5));
        SplitCycleLength(New);
        DeriveAndShowStages();
    }
    // Needed for the annual kinds, whose stages do not depend on the date and are not derived
    // again above.
    ShowCreationEndDate();
}

void TCreateCropMenu::EditYearExit(ui::Control&) {
    int year = rt::ParseInt(rt::Trim(EditYear.Text())).value_or(ClimRecord.PeriodStartYear);
    CheckIntegerRange(year, ClimRecord.PeriodStartYear, ClimRecord.PeriodEndYear, EditYear, 7);
    // Written back before the date is read, because DateControlsToDayNumber takes the year from
    // this field.
    EditYear.SetText(rt::FormatInt(year, 6));
    DateControlsToDayNumber(ComboDay, ComboMonth, EditYear, New.FirstDay);
    KeepFirstDayInClimate();
    ShowCreationEndDate();
}

// Lays the annual cycle from the chosen month, turning the list's index from 0 into a month from 1
// (index 3 is month 4). The year field counts only with climate data in use; otherwise the cycle
// is laid from 1901.
void TCreateCropMenu::ComputeCycleFromMonth() {
    int year = 1901;
    if (ClimateDataInUse())
        year = rt::ParseInt(rt::Trim(EditYear.Text())).value_or(ClimRecord.PeriodStartYear);
    ComputeAnnualCycle(New, std::max(0, ComboBoxMonth.ItemIndex()) + 1, year);
}

void TCreateCropMenu::ComboBoxMonthChange(ui::Control&) {
    ShowCycleEndMonth();
    ComputeCycleFromMonth();
    // The sowing day the user chose stays where the new cycle leaves room for a season after it.
    FitFirstDayToAnnualCycle(New);
    KeepFirstDayInClimate();
    // Needed although KeepFirstDayInClimate shows the date too: without climate data that method
    // returns early, and the fitted day would not reach the controls.
    ShowDate(New.FirstDay);
    New.Length = New.CycleLastDay - New.FirstDay + 1;
    EditLTot.SetText(rt::FormatInt(New.Length, 5));
    SplitCycleLength(New);
    DeriveAndShowStages();
    ShowCreationEndDate();
}

// Checks the name, then hands SaveEditedFile the steps to write, read back and take the file. On a
// bad name or a refusal it returns without setting ModalResult, so the dialog and its entries
// remain.
void TCreateCropMenu::CreateButtonClick(ui::Control&) {
    std::string name = rt::Trim(EditFileName.Text());
    if (!ValidNewFileName(DataPath, name, "CRO", false)) {
        EditFileName.SetFocus();
        return;
    }
    // Through the editors' one save step, and taken as a crop chosen in the selection dialog is: a new file
    // that cannot be written, read back, or started where the loader would start it (its season within the
    // climate data) never becomes the crop in use and leaves nothing on disk; the crop, its calendar and the
    // simulation stay as they were, and the dialog stays open to choose another start, or to be left.
    const std::string fileFull = DataPath + name + ".CRO";
    // The fit of the previous crop is dropped before the attempt, and the new one is stored only
    // once the file has been taken; after a refusal CropFit stays empty.
    CropFit.reset();
    GrowingPeriodFit fit;
    EditorSave save;
    save.FullName = fileFull;
    // Writes to the Path it is handed, not to fileFull: where the file is first written is for
    // SaveEditedFile to decide.
    save.Write = [&](const std::string& Path) {
        // The new crop is written from the dialog's values, the state untouched: the crop in use is then the
        // one its file gives, taken through a transition by ChooseCreatedCrop.
        WriteCropFile(Path, NewCropDefaults(Crop, New, RadioC3.Checked()), EditDescription.Text());
        // A forage file carries its calendar after the crop values, so this has to follow
        // WriteCropFile. The cycle is computed again first, from the month and year the controls
        // hold at this moment.
        if (New.Kind == CropKindForage) {
            ComputeCycleFromMonth();
            AppendPerennialCalendar(Path, New.Calendar);
        }
    };
    save.ReadBack = ReaderOfKind(EnvironmentKind::Crop);
    // ChooseCreatedCrop fills fit through the reference; the code after the save moves it into
    // CropFit.
    save.Take = [&] { return ChooseCreatedCrop(name + ".CRO", New.FirstDay, fit); };
    // A result that holds a value is a refusal with its reason; an empty one means that the file
    // was written, read back and taken.
    if (const EnvironmentResult refused = SaveEditedFile(save)) {
        ShowRefusal(*refused, LangText("The crop file ", "Le fichier de culture ") + name + ".CRO" +
                                  LangText(" is not created:", " n'est pas créé :"));
        EditFileName.SetFocus();
        return;
    }
    CropFit = std::move(fit);
    OpenCropEditor(false);
    ModalResult = ui::mrOk;
    // Either may be absent, the hook unset or the selection dialog not created, so each is tested
    // before it is used to list the new file.
    if (dialogs::RefreshFileSelection) dialogs::RefreshFileSelection();
    if (SelectSimpleMenu) SelectSimpleMenu->FileListBox1.Update();
}

// Has no choices to undo: they live in New and the controls, which FormActivate resets at the next
// showing.
void TCreateCropMenu::CancelButtonClick(ui::Control&) {
    ModalResult = ui::mrCancel;
}
