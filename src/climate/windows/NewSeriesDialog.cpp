/*
 * Lets the user describe a new climate series file, then creates it and puts it in force. Showing
 * the form resets its fields, and the radio buttons, boxes and year fields keep the visible
 * controls and the chosen days consistent while the user edits. Nothing reaches the climate until
 * Create is pressed: the controls are then read into a period, the file is saved with its header,
 * the series becomes the one in use and its editor opens. When that editor closes, the changed
 * climate is either accepted, which ends the dialog, or refused, which restores the earlier state.
 * The climate records and file names are shared globals, so the order of these steps matters.
 */
#include "climate/windows/NewSeriesDialog.h"

#include "climate/ClimateSeriesFiles.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/RunDays.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ClimateEnvironment.h"
#include "environment/SaveEdited.h"
#include "environment/Transition.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"

TCreateMenu* CreateMenu = nullptr;

namespace {

// Month must be 1 to 12, because it indexes the table directly. The table holds 28 for February
// and the leap day is added here: month 2 of 2000 gives 29, of 2001 gives 28.
int MonthLength(int Month, int Year) {
    return DaysInMonth[static_cast<size_t>(Month - 1)] + ((Month == 2 && IsLeapYear(Year)) ? 1 : 0);
}

} // namespace

// Lays out the controls, fills the lists and connects each event to its method. Captions and
// starting values are left to FormActivate, since the language and the kind of series can differ
// from one showing to the next.
TCreateMenu::TCreateMenu() : ui::Form("CreateMenu") {
    SetBounds(0, 0, 470, 400);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;

    LabelFN.SetBounds(12, 16, 100, 13);
    EditFileName.SetBounds(120, 12, 200, 24);
    LabelDot.SetBounds(326, 16, 6, 13);
    LabelDot.SetCaption(".");
    EditExtension.SetBounds(336, 12, 50, 24);
    // The extension follows from the kind of series, so the user can read it but not type in it.
    EditExtension.Enabled = false;
    LabelDesc.SetBounds(12, 48, 100, 13);
    EditDescription.SetBounds(120, 44, 335, 24);

    GroupBoxInp.SetBounds(12, 80, 200, 110);
    RadioDay.SetBounds(12, 20, 176, 22);
    RadioDecade.SetBounds(12, 48, 176, 22);
    RadioMonth.SetBounds(12, 76, 176, 22);
    CheckBoxNOTYear.SetBounds(224, 124, 234, 22);

    for (ui::GroupBox* box : {&GroupBoxFrom, &GroupBoxTo})
        box->SetBounds(box == &GroupBoxFrom ? 12 : 240, 200, 215, 140);
    LabelFromD.SetBounds(10, 26, 60, 13);
    BoxFromDay.SetBounds(80, 22, 70, 24);
    // The decade box takes the same place as the day box. The Show...DateControls methods must
    // therefore keep at most one of the two visible.
    BoxFromDec.SetBounds(80, 22, 70, 24);
    LabelM1.SetBounds(10, 60, 60, 13);
    BoxFromMonth.SetBounds(80, 56, 125, 24);
    LabelFromYear.SetBounds(10, 94, 60, 13);
    EditFromYear.SetBounds(80, 90, 70, 24);
    LabelToD.SetBounds(10, 26, 60, 13);
    BoxToDay.SetBounds(80, 22, 70, 24);
    BoxToDec.SetBounds(80, 22, 70, 24);
    LabelMn.SetBounds(10, 60, 60, 13);
    BoxToMonth.SetBounds(80, 56, 125, 24);
    LabelToYear.SetBounds(10, 94, 60, 13);
    EditToYear.SetBounds(80, 90, 70, 24);
    for (ui::ComboBox* box : {&BoxFromDay, &BoxToDay, &BoxFromDec, &BoxToDec, &BoxFromMonth, &BoxToMonth})
        box->Style = ui::csDropDownList;
    // The lists hold 31 days whatever the month, so that index + 1 is the day. A shorter month is
    // handled by moving the selection in FitDayBoxToMonth, not by shortening the list.
    for (int day = 1; day <= 31; ++day) {
        BoxFromDay.Items.push_back(rt::FormatInt(day, 5));
        BoxToDay.Items.push_back(rt::FormatInt(day, 5));
    }
    for (int decade = 1; decade <= 3; ++decade) {
        BoxFromDec.Items.push_back(rt::FormatInt(decade, 3));
        BoxToDec.Items.push_back(rt::FormatInt(decade, 3));
    }
    BoxFromMonth.Items.assign(MonthNamesEN.begin(), MonthNamesEN.end());
    BoxToMonth.Items.assign(MonthNamesEN.begin(), MonthNamesEN.end());

    CancelButton.SetBounds(240, 354, 100, 30);
    CreateButton.SetBounds(355, 354, 100, 30);

    // Showing raises the flag and the next activation takes it down, which separates a fresh
    // opening from a mere return of the focus.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    RadioDay.OnClick = [this](ui::Control& s) { RadioDayClick(s); };
    RadioDecade.OnClick = [this](ui::Control& s) { RadioDecadeClick(s); };
    RadioMonth.OnClick = [this](ui::Control& s) { RadioMonthClick(s); };
    CheckBoxNOTYear.OnClick = [this](ui::Control& s) { CheckBoxNOTYearClick(s); };
    BoxFromDay.OnChange = [this](ui::Control& s) { BoxFromDayChange(s); };
    BoxFromMonth.OnChange = [this](ui::Control& s) { BoxFromMonthChange(s); };
    BoxToDay.OnChange = [this](ui::Control& s) { BoxToDayChange(s); };
    BoxToMonth.OnChange = [this](ui::Control& s) { BoxToMonthChange(s); };
    EditFromYear.OnClick = [this](ui::Control& s) { EditFromYearClick(s); };
    EditToYear.OnClick = [this](ui::Control& s) { EditToYearClick(s); };
    EditFromYear.OnKeyDown = [this](ui::Control& s, int& k) { EditFromYearKeyDown(s, k); };
    EditToYear.OnKeyDown = [this](ui::Control& s, int& k) { EditToYearKeyDown(s, k); };
    EditFromYear.OnExit = [this](ui::Control& s) { EditFromYearExit(s); };
    EditToYear.OnExit = [this](ui::Control& s) { EditToYearExit(s); };
    CreateButton.OnClick = [this](ui::Control& s) { CreateButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
}

// Sets the texts for the current language and kind of series. It changes no choice of the user.
void TCreateMenu::SetCreateMenuCaptions() {
    switch (ClimDataKind) {
    case 0:
        SetCaption(LangText(" Create ETo file", " Créer un fichier ETo"));
        break;
    case 1:
        SetCaption(LangText(" Create rain file", " Créer un fichier Pluie"));
        break;
    default:
        SetCaption(LangText(" Create temperature file", " Créer un fichier Température"));
        break;
    }
    LabelFN.SetCaption(LangText("File Name", "Nom de fichier"));
    LabelDesc.SetCaption("Description");
    GroupBoxInp.SetCaption(LangText(" Input ", " Données "));
    RadioDay.SetCaption(LangText("Daily", "Journalières"));
    RadioDecade.SetCaption(LangText("10-Day", "10-Jours"));
    RadioMonth.SetCaption(LangText("Monthly", "Mensuelles"));
    CheckBoxNOTYear.SetCaption(LangText("NOT linked to a specific year", "NON LIÉ à une année spécifique"));
    GroupBoxFrom.SetCaption(LangText(" From ", " De "));
    GroupBoxTo.SetCaption(LangText(" To ", " À "));
    LabelM1.SetCaption(LangText("Month", "Mois"));
    LabelMn.SetCaption(LangText("Month", "Mois"));
    LabelFromYear.SetCaption(LangText("Year", "Année"));
    LabelToYear.SetCaption(LangText("Year", "Année"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    CreateButton.SetCaption(LangText("Create", "Créer"));
    const auto& months = Language == 1 ? MonthNamesFR : MonthNamesEN;
    for (ui::ComboBox* box : {&BoxFromMonth, &BoxToMonth}) {
        // The selected month is remembered by its index and set again after the names are
        // replaced, because the index means the same month in both languages.
        const int index = box->ItemIndex();
        box->Items.assign(months.begin(), months.end());
        box->SetItemIndex(index);
    }
}

// Starts each showing from the same defaults: daily records, linked to a year, from 1 January to
// 31 December 2000.
void TCreateMenu::FormActivate(ui::Control&) {
    if (!newShowing_) return; // back from the editor: the dialog is about to close
    newShowing_ = false;
    SetCreateMenuCaptions();
    EditFileName.SetText("");
    EditDescription.SetText("");
    BoxFromDay.SetItemIndex(0);
    BoxFromDec.SetItemIndex(0);
    BoxFromMonth.SetItemIndex(0);
    EditFromYear.SetText(rt::FormatInt(2000, 6));
    // Indexes count from 0, so 30 is day 31, 2 is the third decade and 11 is December.
    BoxToDay.SetItemIndex(30);
    BoxToDec.SetItemIndex(2);
    BoxToMonth.SetItemIndex(11);
    EditToYear.SetText(rt::FormatInt(2000, 6));
    RadioDay.SetChecked(true);
    // Called directly, as is ShowYearControls below, so that the visible controls match the
    // defaults whether or not setting a button from code raises its click event.
    ShowDailyDateControls();
    CheckBoxNOTYear.SetChecked(false);
    ShowYearControls();
    EditExtension.SetText(ClimSeriesExtension(static_cast<ClimSeries>(ClimDataKind == 1   ? 1
                                                                      : ClimDataKind == 2 ? 2
                                                                                          : 0)));
    EditFileName.SetFocus();
}

void TCreateMenu::ShowDailyDateControls() {
    for (ui::Label* label : {&LabelFromD, &LabelToD}) {
        label->Visible = true;
        label->SetCaption(LangText("Day", "Jour"));
    }
    BoxFromDay.Visible = BoxToDay.Visible = true;
    BoxFromDec.Visible = BoxToDec.Visible = false;
}

void TCreateMenu::ShowDecadeDateControls() {
    for (ui::Label* label : {&LabelFromD, &LabelToD}) {
        label->Visible = true;
        label->SetCaption(LangText("Decade", "Décade"));
    }
    BoxFromDay.Visible = BoxToDay.Visible = false;
    BoxFromDec.Visible = BoxToDec.Visible = true;
}

// A monthly period runs over whole months, so neither a day nor a decade is asked for.
// ReadPeriodDate supplies the first and the last day itself.
void TCreateMenu::ShowMonthlyDateControls() {
    LabelFromD.Visible = LabelToD.Visible = false;
    BoxFromDay.Visible = BoxToDay.Visible = false;
    BoxFromDec.Visible = BoxToDec.Visible = false;
}

// Hiding the years does not clear them. Their text is ignored while the box is ticked and counts
// again once it is unticked.
void TCreateMenu::ShowYearControls() {
    const bool linked = !CheckBoxNOTYear.Checked();
    LabelFromYear.Visible = EditFromYear.Visible = linked;
    LabelToYear.Visible = EditToYear.Visible = linked;
}

// Moves a day beyond the end of the month back to its last day and leaves other days alone. With
// day 31 chosen, a change to April (30 days) selects index 29, day 30. Returning to a longer month
// does not bring the 31 back.
void TCreateMenu::FitDayBoxToMonth(ui::ComboBox& DayBox, ui::ComboBox& MonthBox, ui::Edit& YearEdit) {
    const int month = MonthBox.ItemIndex() + 1;
    // Without a selected month the index is -1, which would read before the start of the table.
    if (month < 1) return;
    int length = DaysInMonth[static_cast<size_t>(month - 1)];
    // A series not linked to a year gets a February of 28 days, so day 29 can be chosen only with
    // a leap year in the field.
    if (month == 2 && !CheckBoxNOTYear.Checked()) {
        int year = 0;
        // A year that is not (yet) a number is checked when its field is left; until then no leap day.
        if (rt::TryStrToInt(rt::Trim(YearEdit.Text()), year) && IsLeapYear(year)) length = 29;
    }
    if (DayBox.ItemIndex() + 1 > length) DayBox.SetItemIndex(length - 1);
}

// Holds a year to 1902 to 2099. Text that is not a number counts as 2000 before the range is
// checked, so the check has a valid number to work with.
void TCreateMenu::CheckYearEdit(ui::Edit& YearEdit) {
    int year = 2000;
    if (!rt::TryStrToInt(rt::Trim(YearEdit.Text()), year)) year = 2000;
    MinimumInt = 1902;
    MaximumInt = 2099;
    FieldWidth = 6;
    CheckIntegerRange(year, 1902, 2099, YearEdit, 6);
}

// Going back to daily records shows the day boxes again, so both are fitted to the months and
// years as they stand now.
void TCreateMenu::RadioDayClick(ui::Control&) {
    ShowDailyDateControls();
    FitDayBoxToMonth(BoxToDay, BoxToMonth, EditToYear);
    FitDayBoxToMonth(BoxFromDay, BoxFromMonth, EditFromYear);
}

void TCreateMenu::RadioDecadeClick(ui::Control&) {
    ShowDecadeDateControls();
}

void TCreateMenu::RadioMonthClick(ui::Control&) {
    ShowMonthlyDateControls();
}

// Ticking or unticking can change the length of February, hence the fitting of both ends. With 29
// February 2000 chosen, ticking the box moves the day to 28.
void TCreateMenu::CheckBoxNOTYearClick(ui::Control&) {
    ShowYearControls();
    FitDayBoxToMonth(BoxFromDay, BoxFromMonth, EditFromYear);
    FitDayBoxToMonth(BoxToDay, BoxToMonth, EditToYear);
}

// The list offers 31 days for every month, so a choice the month does not have is corrected at
// once.
void TCreateMenu::BoxFromDayChange(ui::Control&) {
    FitDayBoxToMonth(BoxFromDay, BoxFromMonth, EditFromYear);
}

void TCreateMenu::BoxFromMonthChange(ui::Control&) {
    FitDayBoxToMonth(BoxFromDay, BoxFromMonth, EditFromYear);
}

void TCreateMenu::BoxToDayChange(ui::Control&) {
    FitDayBoxToMonth(BoxToDay, BoxToMonth, EditToYear);
}

void TCreateMenu::BoxToMonthChange(ui::Control&) {
    FitDayBoxToMonth(BoxToDay, BoxToMonth, EditToYear);
}

void TCreateMenu::EditFromYearClick(ui::Control&) {
    EditFromYear.SelectAll();
}

void TCreateMenu::EditToYearClick(ui::Control&) {
    EditToYear.SelectAll();
}

// Enter runs the same check as leaving the field, so the year is settled while the focus is still
// in it.
void TCreateMenu::EditFromYearKeyDown(ui::Control& sender, int& key) {
    if (key == ui::VK_RETURN) EditFromYearExit(sender);
}

void TCreateMenu::EditToYearKeyDown(ui::Control& sender, int& key) {
    if (key == ui::VK_RETURN) EditToYearExit(sender);
}

void TCreateMenu::EditFromYearExit(ui::Control&) {
    // The year is checked before the day is fitted, because the length of February is taken from
    // the text of this field.
    CheckYearEdit(EditFromYear);
    FitDayBoxToMonth(BoxFromDay, BoxFromMonth, EditFromYear);
}

void TCreateMenu::EditToYearExit(ui::Control&) {
    CheckYearEdit(EditToYear);
    FitDayBoxToMonth(BoxToDay, BoxToMonth, EditToYear);
}

// Monthly is what remains when neither of the other buttons is checked.
int TCreateMenu::RecordKind() const {
    if (RadioDay.Checked()) return SeriesDaily;
    if (RadioDecade.Checked()) return SeriesDecadal;
    return SeriesMonthly;
}

// Turns the controls of one end of the period into a full date: First selects the From group,
// otherwise To. A month must be selected. In a linked series the year field must hold a number, as
// CheckYearEdit sees to.
void TCreateMenu::ReadPeriodDate(bool First, int& Day, int& Month, int& Year) const {
    const ui::ComboBox& monthBox = First ? BoxFromMonth : BoxToMonth;
    const ui::Edit& yearEdit = First ? EditFromYear : EditToYear;
    Month = monthBox.ItemIndex() + 1;
    Year = CheckBoxNOTYear.Checked() ? YearNotLinked : rt::StrToInt(rt::Trim(yearEdit.Text()));
    switch (RecordKind()) {
    case SeriesDaily:
        Day = (First ? BoxFromDay : BoxToDay).ItemIndex() + 1;
        break;
    case SeriesDecadal: {
        const int decade = (First ? BoxFromDec : BoxToDec).ItemIndex(); // 0..2
        // A starting decade gives day 1, 11 or 21, an ending one day 10, 20 or the last of the
        // month. The third decade of February 2000 thus runs from day 21 to day 29.
        if (First)
            Day = decade * 10 + 1;
        else
            Day = decade == 0 ? 10 : (decade == 1 ? 20 : MonthLength(Month, Year));
        break;
    }
    default:
        Day = First ? 1 : MonthLength(Month, Year);
        break;
    }
}

// Derives the whole period from the controls: both dates, their day numbers and the count of
// records between them. The count includes both ends, and its formula depends on the kind of
// record.
void TCreateMenu::FillNewClimRecord(rep_clim& Record) const {
    ReadPeriodDate(true, Record.PeriodStartDay, Record.PeriodStartMonth, Record.PeriodStartYear);
    ReadPeriodDate(false, Record.PeriodEndDay, Record.PeriodEndMonth, Record.PeriodEndYear);
    Record.PeriodStartDayNumber =
        DateToDayNumber(Record.PeriodStartDay, Record.PeriodStartMonth, Record.PeriodStartYear);
    Record.PeriodEndDayNumber =
        DateToDayNumber(Record.PeriodEndDay, Record.PeriodEndMonth, Record.PeriodEndYear);
    // Both years are YearNotLinked in a series without a year, so the difference is 0 and the
    // counts below stay within one year.
    const int years = Record.PeriodEndYear - Record.PeriodStartYear;
    switch (RecordKind()) {
    case SeriesDaily:
        // Both end days hold a record, hence the + 1: 1 January to 31 December 2000 gives 366.
        Record.RecordCount = Record.PeriodEndDayNumber - Record.PeriodStartDayNumber + 1;
        break;
    case SeriesDecadal: {
        // Counts the decades skipped before the start in its month: day 1 gives 0, day 11 gives 1,
        // day 21 gives 2.
        const int firstDecade = static_cast<int>(rt::Round((Record.PeriodStartDay + 9) / 10.0)) - 1;
        // Rounding makes every possible last day of a month, 28 to 31, the third decade; days 10
        // and 20 give 1 and 2.
        const int lastDecade = static_cast<int>(rt::Round(Record.PeriodEndDay / 10.0));
        // Counts three decades for every month touched, then takes off those before the start and
        // after the end. From 11 March to 20 May of one year: 3 * 3 + 0 - 1 - (3 - 2) = 7.
        Record.RecordCount = (Record.PeriodEndMonth - Record.PeriodStartMonth + 1) * 3 + years * 36 -
                             firstDecade - (3 - lastDecade);
        break;
    }
    default:
        // The month difference may be negative across a year end and the years make up for it:
        // November 2000 to February 2001 gives 2 - 11 + 12 + 1 = 4.
        Record.RecordCount = Record.PeriodEndMonth - Record.PeriodStartMonth + years * 12 + 1;
        break;
    }
}

namespace {

// Where the climate in use keeps a series: its file, its description and its record.
struct SeriesInUse {
    // These point at the shared variables and own nothing, so an assignment through them changes
    // the climate in use itself.
    std::string* File;
    std::string* Full;
    std::string* Description;
    rep_clim* Record;
};

SeriesInUse SeriesInUseOf(ClimSeries Series) {
    switch (Series) {
    case ClimSeries::ETo:
        return {&EToFile, &EToFileFull, &EToDescription, &EToRecord};
    case ClimSeries::Rain:
        return {&RainFile, &RainFileFull, &RainDescription, &RainRecord};
    default:
        return {&TemperatureFile, &TemperatureFileFull, &TemperatureDescription, &TemperatureRecord};
    }
}

// The editor of the series just made in use. The climate's period is combined with it first: its save
// ends in the loader's check of the days against the composition that now holds the new series, not the
// one before it (whose days the new series may never have held).
void OpenNewSeriesEditor(ui::Form& Editor) {
    CombineClimateRecords();
    // The modal call returns when the editor closes, so the caller goes on with the values the
    // user has left there.
    Editor.ShowModal();
}

} // namespace

// Checks the input, saves the file, has its values edited and then puts the climate in force. Each
// failure returns without setting ModalResult, which leaves the dialog open for another try.
void TCreateMenu::CreateButtonClick(ui::Control&) {
    std::string name = EditFileName.Text();
    const std::string extension = EditExtension.Text();
    int day1 = 0, month1 = 0, year1 = 0, day2 = 0, month2 = 0, year2 = 0;
    ReadPeriodDate(true, day1, month1, year1);
    ReadPeriodDate(false, day2, month2, year2);
    // Equal dates pass, since a period of one day is valid. The check comes before the file name
    // is looked at and before anything shared is changed.
    if (DateToDayNumber(day1, month1, year1) > DateToDayNumber(day2, month2, year2)) {
        ui::ShowMessage(std::string(LangText(SErrorEN, SErrorFR)) + "\n" +
                        LangText("Check Date From/TO : TO is earlier than FROM ?",
                                 "Vérifier date:  'à' est avant 'de' ?"));
        BoxFromMonth.SetFocus();
        return;
    }
    if (!ValidNewFileName(DataPath, name, extension, false)) {
        EditFileName.SetFocus();
        return;
    }
    const std::string file = name + "." + extension;
    const std::string full = DataPath + file;
    const std::string description = EditDescription.Text();
    const ClimSeries series = ClimDataKind == 0   ? ClimSeries::ETo
                              : ClimDataKind == 1 ? ClimSeries::Rain
                                                  : ClimSeries::Temperature;
    // Through the editors' one save step: the new series, its values still to be typed in its editor, is
    // written aside and its header read back before it takes its name, so a file that cannot be made
    // leaves nothing on disk, the climate as it was and the dialog open. The editor's own save then takes
    // the values, and the climate they give.
    // What a creation refused at its end gives back: the climate the user had, the series in use with it.
    const SharedStateSnapshot beforeCreation;
    EditorSave save;
    save.FullName = full;
    save.Write = [&](const std::string& Path) {
        // Path is where the save step wants the file for now, whereas the climate in use is given
        // the final name. The record is filled before the file is made, because its header is
        // written from it.
        const SeriesInUse inUse = SeriesInUseOf(series);
        *inUse.File = file;
        *inUse.Full = full;
        *inUse.Description = description;
        FillNewClimRecord(*inUse.Record);
        CreateClimDataFile(series, Path, description, RecordKind(), *inUse.Record);
    };
    // The values read are dropped; what matters is whether the header can be read at all.
    save.ReadBack = [](const std::string& Path) {
        std::string read;
        rep_clim header;
        LoadClimateHeader(Path, read, header);
    };
    if (const EnvironmentResult refused = SaveEditedFile(save)) {
        ShowRefusal(*refused);
        EditFileName.SetFocus();
        return;
    }
    // Temperature has an editor of its own, while ETo and rain share one.
    if (series == ClimSeries::Temperature)
        OpenNewSeriesEditor(*ClimateTmpMenu);
    else
        OpenNewSeriesEditor(*ClimateMenu);
    // The new series is in force: the climate module's step after every change of the climate, ending in
    // the loader's check. Refused, the creation is undone whole: no new file, the climate as it was, the
    // dialog open.
    if (const EnvironmentResult refused = TakeClimateChange()) {
        // The earlier state comes back before the file is erased, so the climate no longer refers
        // to the new file when it disappears.
        RaiseIfRefused(GiveBack(full, beforeCreation));
        try {
            rt::EraseIfExists(full);
        } catch (const std::exception&) {
            // A file that cannot be erased stays unused: the refusal says why the series was not taken.
        }
        ShowRefusal(*refused);
        EditFileName.SetFocus();
        return;
    }
    // Reached only after both the save and the change of climate were accepted.
    ModalResult = ui::mrOk;
    // The selection dialogs list the new file from now on.
    if (SelectSimpleMenu) SelectSimpleMenu->FileListBox1.Update();
}

// There is no climate to restore here, because the choices stay in the controls until Create reads
// them.
void TCreateMenu::CancelButtonClick(ui::Control&) {
    ModalResult = ui::mrCancel;
}
