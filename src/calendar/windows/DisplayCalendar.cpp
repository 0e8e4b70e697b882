/*
 * Builds the read-only window that shows the crop calendar: the growing period, how its onset and
 * end are determined, and the climate behind them. The constructor lays out the controls and
 * connects the events. Each activation then refills the window from the shared crop, calendar,
 * perennial and simulation data, in the order captions, file names, climate, crop, the page that
 * fits the run, month bar and plot. Without a project the mode page is shown; with one, a page for
 * the first cultivation year or a shorter one for later years. The routines that describe an
 * onset, restart or end turn criterion numbers into sentences in the current language and hide the
 * details that a fixed date does not have.
 */
#include "calendar/windows/DisplayCalendar.h"

#include "core/CalendarReader.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "dialogs/Pictures.h"
#include "runtime/Numbers.h"

#include <algorithm>

TDisplayTheCalendar* DisplayTheCalendar = nullptr;

namespace {

// The callers that leave out the size pass 0 by 0, and they do so for labels alone. A label that
// must wrap is given a real width and height here and has AutoSize switched off.
void Place(ui::Control& c, int left, int top, int width = 0, int height = 0) {
    c.SetBounds(left, top, width, height);
}

// The year is worked out but dropped, so the text reads the same for a day number linked to a year
// and one that is not.
std::string DayMonth(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return std::to_string(d) + " " + MonthName(m);
}

std::string Decimal1(double value) {
    return rt::FormatReal(value, 0, 1);
}

// "The first occurrence" ... in the current language.
std::string OccurrenceText(int n, bool end) {
    static const char* const EN[] = {"The first occurrence", "The second occurrence", "The third occurrence"};
    static const char* const FR[] = {"La première occurrence", "La deuxième occurrence",
                                     "La troisième occurrence"};
    static const char* const FREnd[] = {"La première occurrence", "La seconde occurrence",
                                        "La troisième occurrence"};
    // Clamping keeps the index within the three texts: 0 or a negative count gives the first text,
    // 5 gives the third.
    const int i = std::clamp(n, 1, 3) - 1;
    if (Language != 1) return EN[i];
    // Language 1 is French, the one language in which onset and end differ: the second occurrence
    // is worded "deuxième" for an onset and "seconde" for an end.
    return end ? FREnd[i] : FR[i];
}

// The handlers keep a reference to the box, so it must live as long as both buttons. That holds
// for the callers in the constructor, where box and buttons are members of the same form.
void Toggle(ui::Button& open, ui::Control& box, ui::Button& close) {
    open.OnClick = [&box](ui::Control&) { box.Visible = true; };
    close.OnClick = [&box](ui::Control&) { box.Visible = false; };
}

} // namespace

// Sets positions, fonts and handlers, but hardly any text: captions depend on the language and the
// current data, so they are written at each activation instead.
TDisplayTheCalendar::TDisplayTheCalendar() : ui::Form("DisplayTheCalendar") {
    SetBounds(0, 0, 790, 650);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    PageControlCalendar.SetBounds(0, 0, 790, 590);

    Place(LabelFileName, 24, 28);
    Place(FileNameEdit, 200, 24, 250, 21);
    FileNameEdit.ReadOnly = true;
    Place(LabelDescription, 24, 68);
    Place(CalendarDescriptionEdit, 200, 64, 560, 21);
    CalendarDescriptionEdit.ReadOnly = true;
    Place(GroupBoxNoFile, 24, 110, 400, 60);
    Place(LabelNoFile, 16, 26);

    // Mode page: onset on top, end below, the detail panels on the right.
    Place(GroupBoxOnset, 12, 8, 380, 230);
    Place(LabelPerennialOnset1, 12, 22);
    Place(LabelPerennialOnset2, 12, 38);
    Place(LabelNot1stYear, 120, 22);
    Place(DateLabelONSET, 120, 48);
    DateLabelONSET.Font.Style = ui::fsBold;
    DateLabelONSET.Font.Color = ui::clNavy;
    // Two lines within the group, above the pictures.
    LabelTypeOnsetCriterion.AutoSize = false;
    LabelTypeOnsetCriterion.WordWrap = true;
    Place(LabelTypeOnsetCriterion, 12, 76, 356, 32);
    Place(PanelOnsetCalendar, 12, 110, 240, 80);
    Place(PanelImageCalendar, 4, 4, 70, 70);
    Place(ImageCalendar, 4, 4, 62, 62);
    DrawKindPicture(ImageCalendar, "CAL");
    Place(LabelNoCalendarFile1, 84, 30);
    Place(PanelOnsetPerennial, 12, 110, 240, 80);
    // One of the two lies in the place they share: a project's calendar page never sets them.
    PanelOnsetPerennial.Visible = false;
    Place(PanelImageCrop, 4, 4, 70, 70);
    Place(ImageCrop, 4, 4, 62, 62);
    DrawKindPicture(ImageCrop, "CRO");
    Place(DetailsOnsetButton, 262, 196, 110, 25);
    Place(GroupBoxEnd, 12, 246, 380, 200);
    Place(DateLabelEnd, 120, 22);
    DateLabelEnd.Font.Style = ui::fsBold;
    DateLabelEnd.Font.Color = ui::clNavy;
    Place(LabelTypeENDCriterion, 12, 50);
    Place(PanelLengthCropfile, 12, 80, 356, 70);
    PanelLengthCropfile.BevelOuter = ui::bvNone;
    Place(LabelCycleCaption, 4, 6);
    Place(LabelLengthCycle, 200, 6);
    Place(LabelUnitsLengthCycle, 250, 6);
    Place(LabelExtraInfoL, 200, 26);
    Place(DetailsEndButton, 262, 166, 110, 25);

    // A detail panel stacks the criterion, the time window and the warning, so that the window box opens
    // beside the warning the editors leave; both panels can be open at once, one above the other.
    auto details = [](ui::Panel& panel, int top, ui::GroupBox& criterion, ui::GroupBox& warning,
                      ui::GroupBox& window, ui::Button& close) {
        // The panel is 272 high: the criterion takes 4 to 108, the time window 112 to 186, the
        // warning 190 to 242 and the close button 244 to 269. Making one box taller means moving
        // those below it.
        Place(panel, 400, top, 378, 272);
        panel.Visible = false;
        Place(criterion, 4, 4, 370, 104);
        Place(window, 4, 112, 370, 74);
        Place(warning, 4, 190, 370, 52);
        Place(close, 290, 244, 80, 25);
    };
    // The onset panel covers 4 to 276 and the end panel 280 to 552, so the two do not overlap when
    // both are open.
    details(PanelDetailsOnset, 4, GroupBoxONSETcriterion, GroupBoxWarningOnset, BoxSearchWindowONSET,
            CloseDetailsOnsetButton);
    details(PanelDetailsEnd, 280, GroupBoxENDcriterion, GroupBoxWarningEnd, BoxSearchWindowEND,
            CloseDetailsEndButton);
    Place(LabelTypeOnsetCriterionBis, 8, 16, 354, 30);
    LabelTypeOnsetCriterionBis.AutoSize = false;
    LabelTypeOnsetCriterionBis.WordWrap = true;
    Place(LabelCriterionOnset, 8, 46, 354, 30);
    LabelCriterionOnset.AutoSize = false;
    LabelCriterionOnset.WordWrap = true;
    Place(LabelOnsetSince, 8, 80);
    Place(ButtonSearchOnset, 230, 76, 130, 22);
    Place(LabelMessageOnset, 8, 16);
    Place(LabelOnsetDay, 8, 32);
    LabelMessageOnset.Font.Color = ui::clRed;
    LabelOnsetDay.Font.Color = ui::clRed;
    Place(LabelCriterionEND, 8, 20, 354, 44);
    LabelCriterionEND.AutoSize = false;
    LabelCriterionEND.WordWrap = true;
    Place(LabelEndSince, 8, 80);
    Place(ButtonSearchEnd, 230, 76, 130, 22);
    Place(LabelMessageEnd, 8, 16);
    Place(LabelEndDay, 8, 32);
    LabelMessageEnd.Font.Color = ui::clRed;
    LabelEndDay.Font.Color = ui::clRed;
    // The three lines of each time window (start, length, end) share the same offsets for onset
    // and end, because each set belongs to its own box.
    for (ui::Label* l : {&LabelSearchStartOnset, &LabelSearchStartEnd})
        Place(*l, 8, 16);
    for (ui::Label* l : {&LabelSearchLengthOnset, &LabelSearchLengthEnd})
        Place(*l, 8, 32);
    for (ui::Label* l : {&LabelSearchEndOnset, &LabelSearchEndEnd})
        Place(*l, 8, 48);
    Place(CloseButtonSearchOnset, 290, 44, 70, 22);
    Place(CloseButtonSearchEnd, 290, 44, 70, 22);

    // Project pages
    Place(LabelPr100, 24, 24);
    Place(DateLabelONSETbis, 220, 24);
    Place(LabelPr101, 24, 48);
    Place(DateLabelEndBis, 220, 48);
    Place(LabelPr112, 420, 48);
    Place(LabelPr113, 520, 48);
    Place(LabelPr102, 24, 84);
    Place(LabelOnsetdate, 220, 84);
    Place(GroupBoxPr1Window, 24, 112, 360, 90);
    Place(LabelPr106, 12, 20);
    Place(LabelPr107, 12, 40);
    Place(LabelPr108, 12, 60);
    Place(GroupBoxPr1Criterion, 24, 210, 740, 90);
    Place(LabelPr109, 12, 20);
    Place(LabelPr110, 12, 40);
    Place(LabelPr111, 12, 60);
    Place(PanelNoCalendarFile, 400, 112, 360, 60);
    Place(LabelPrN1, 24, 24);
    Place(DateLabelONSETtris, 220, 24);
    Place(LabelPrN2, 24, 48);
    Place(DateLabelEndTris, 220, 48);
    Place(PanelPr2NonSeeding, 24, 90, 360, 40);
    for (ui::Label* l : {&DateLabelONSETbis, &DateLabelEndBis, &DateLabelONSETtris, &DateLabelEndTris}) {
        l->Font.Style = ui::fsBold;
        l->Font.Color = ui::clNavy;
    }

    Place(OkButton, 650, 604, 120, 32);
    OkButton.ModalResult = ui::mrOk;
    OkButton.Default = true;

    // The list of refused series files is emptied at showing and not at activation. FormActivate
    // draws the plot every time it runs, so emptying the list there would have a refused file read
    // and reported again within one showing.
    OnShow = [this](ui::Control&) { GrowingPeriod.ForgetRefusedSeries(); };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    GrowingPeriod.ComboBoxM1.OnChange = [this](ui::Control& s) { ComboBoxM1Change(s); };
    GrowingPeriod.ComboBoxPlot.OnChange = [this](ui::Control& s) { ComboBoxPlotChange(s); };
    // The detail panels open and close independently of each other; FormActivate closes both
    // again.
    DetailsOnsetButton.OnClick = [this](ui::Control&) { PanelDetailsOnset.Visible = true; };
    CloseDetailsOnsetButton.OnClick = [this](ui::Control&) { PanelDetailsOnset.Visible = false; };
    DetailsEndButton.OnClick = [this](ui::Control&) { PanelDetailsEnd.Visible = true; };
    CloseDetailsEndButton.OnClick = [this](ui::Control&) { PanelDetailsEnd.Visible = false; };
    Toggle(ButtonSearchOnset, BoxSearchWindowONSET, CloseButtonSearchOnset);
    Toggle(ButtonSearchEnd, BoxSearchWindowEND, CloseButtonSearchEnd);
}

// Forage crops are the ones described by PerennialPeriod here, with a restart of growth in later
// years and an end that may be generated. Other crops show a cycle length instead.
bool TDisplayTheCalendar::Forage() const {
    return Crop.CropKind == CropKindForage;
}

// Writes the captions that depend on the language alone. It runs first in FormActivate, so a
// language changed meanwhile shows at the next activation; captions that also depend on the data
// are set by the routines that follow it.
void TDisplayTheCalendar::SetDisplayCalendarLanguage() {
    const bool fr = Language == 1;
    auto t = [fr](const char* en, const char* french) { return std::string(fr ? french : en); };
    SetCaption(
        t("  Display of crop calendar characteristics", "  Affichage des caractéristiques du calendrier"));
    TabSheetDescription.SetCaption(" Description ");
    TabSheetMode.SetCaption(t(" Growing period ", " Période de croissance "));
    TabProject1st.SetCaption(t(" Growing period ", " Période de croissance "));
    TabProjectN.SetCaption(t(" Growing period ", " Période de croissance "));
    TabSheetCrop.SetCaption(t(" Growing period and climate ", " Période de croissance et climat "));
    TabSheetClim.SetCaption(t(" Climate ", " Climat "));
    LabelFileName.SetCaption(t("Calendar file:", "Fichier de calendrier:"));
    LabelDescription.SetCaption(t("Description:", "Description:"));
    GroupBoxNoFile.SetCaption(t(" Calendar ", " Calendrier "));
    LabelNoFile.SetCaption(t("No Calendar file", "Pas de fichier de calendrier"));
    LabelNoCalendarFile1.SetCaption(t("No Calendar file", "Pas de fichier de calendrier"));
    DetailsOnsetButton.SetCaption(t("Details", "Détails"));
    DetailsEndButton.SetCaption(t("Details", "Détails"));
    for (ui::Button* b :
         {&CloseDetailsOnsetButton, &CloseDetailsEndButton, &CloseButtonSearchOnset, &CloseButtonSearchEnd})
        b->SetCaption(t("Close", "Fermer"));
    ButtonSearchOnset.SetCaption(t("Time window", "Fenêtre de temps"));
    ButtonSearchEnd.SetCaption(t("Time window", "Fenêtre de temps"));
    GroupBoxONSETcriterion.SetCaption(t(" Criterion ", " Critère "));
    GroupBoxENDcriterion.SetCaption(t(" Criterion ", " Critère "));
    GroupBoxWarningOnset.SetCaption(t(" Warning ", " Attention "));
    GroupBoxWarningEnd.SetCaption(t(" Warning ", " Attention "));
    BoxSearchWindowONSET.SetCaption(t(" Time window ", " Fenêtre de temps "));
    BoxSearchWindowEND.SetCaption(t(" Time window ", " Fenêtre de temps "));
    LabelCycleCaption.SetCaption(t("Length of the crop cycle:", "Durée du cycle de la culture:"));
    LabelPr100.SetCaption(t("Onset:", "Début:"));
    LabelPr101.SetCaption(t("End:", "Fin:"));
    GroupBoxPr1Window.SetCaption(t(" Time window ", " Fenêtre de temps "));
    LabelPrN1.SetCaption(t("Restart:", "Redémarrage:"));
    LabelPrN2.SetCaption(t("End:", "Fin:"));
    PanelNoCalendarFile.SetCaption(t("No Calendar file", "Pas de fichier de calendrier"));
    PanelPr2NonSeeding.SetCaption(t("Not a seeding/Planting year", "Pas une année de semis/repiquage"));
    OkButton.SetCaption("OK");
    GrowingPeriod.SetCaptions();
    Climate.SetCaptions();
}

// Refills everything from the shared data, since crop, calendar, project or language may differ
// from the last time. It also resets the first month and the plot choice, so selections made by
// the user do not survive a new activation.
void TDisplayTheCalendar::FormActivate(ui::Control&) {
    SetDisplayCalendarLanguage();
    ShowDisplayFileNames();
    Climate.DescribeClimateForCalendar(Simulation.OnsetYear);
    DescribeCropForDisplay();

    // A single project and a multiple project are treated alike: either one replaces the mode page
    // by a project page.
    const bool project = FileInUse(ProjectFile) || FileInUse(MultipleProjectFile);
    // Panels and window boxes left open earlier are closed, as their contents may no longer apply
    // or their buttons may be about to be hidden or disabled.
    PanelDetailsOnset.Visible = false;
    PanelDetailsEnd.Visible = false;
    BoxSearchWindowONSET.Visible = false;
    BoxSearchWindowEND.Visible = false;
    if (!project) {
        TabSheetMode.TabVisible = true;
        TabProject1st.TabVisible = false;
        TabProjectN.TabVisible = false;
        ShowCalendarMode();
        PageControlCalendar.SetActivePage(&TabSheetMode);
    } else {
        // All three pages are hidden first and then one is shown, so that a page from an earlier
        // activation with another cultivation year does not stay beside it.
        TabSheetMode.TabVisible = false;
        TabProject1st.TabVisible = false;
        TabProjectN.TabVisible = false;
        if (Simulation.CultivationYear == 1) {
            ShowProjectCalendar();
            TabProject1st.TabVisible = true;
            PageControlCalendar.SetActivePage(&TabProject1st);
        } else {
            // After the first cultivation year a project page gives the dates and no onset
            // criterion, since the crop is not sown or planted in such a year.
            DateLabelONSETtris.SetCaption(DateText(Crop.FirstCropDay));
            DateLabelEndTris.SetCaption(DateText(Crop.LastCropDay));
            TabProjectN.TabVisible = true;
            PageControlCalendar.SetActivePage(&TabProjectN);
        }
    }
    // The month must be set before the bar is drawn, because DrawCycleBar takes the start of the
    // bar from this box. Index 0 is January, which matches the 1 passed to ShowMonthLabels.
    GrowingPeriod.ComboBoxM1.SetItemIndex(0);
    GrowingPeriod.ShowMonthLabels(1);
    ShowDisplayGrowingPeriod();
    // The choice has to be in place before the plot is drawn, because the plot routine reads it
    // from this box.
    GrowingPeriod.ComboBoxPlot.SetItemIndex(1);
    GrowingPeriod.PlotMeanClimateForCalendar();
    OkButton.SetFocus();
}

// Without a calendar file two notes appear: the group box on the description page and the label
// beside the calendar picture.
void TDisplayTheCalendar::ShowDisplayFileNames() {
    FileNameEdit.SetText(ShownFileName(CalendarFile));
    CalendarDescriptionEdit.SetText(CalendarDescription);
    GroupBoxNoFile.Visible = !FileInUse(CalendarFile);
    LabelNoCalendarFile1.Visible = !FileInUse(CalendarFile);
}

// Adapts the wording to the kind of crop. It needs the cultivation year as well, because a forage
// crop is sown in year 1 and restarts growth from year 2 on.
void TDisplayTheCalendar::DescribeCropForDisplay() {
    GrowingPeriod.DescribeCrop();
    // The last two arguments receive the kind of crop, so the two LabelPerennialOnset labels carry
    // that text and not a date.
    ShowCropCycle(Crop, LabelLengthCycle, LabelUnitsLengthCycle, LabelPerennialOnset1, LabelPerennialOnset2);
    const bool restart = Forage() && Simulation.CultivationYear > 1;
    GroupBoxOnset.SetCaption(restart ? LangText(" Restart of growth ", " Redémarrage de la croissance ")
                                     : LangText(" Onset of growing period (planting/sowing) ",
                                                " Début de la période de croissance (semis/repiquage) "));
    // Unlike the onset caption, this one does not depend on the cultivation year: a forage crop
    // ends its growth in year 1 too.
    GroupBoxEnd.SetCaption(Forage()
                               ? LangText(" End of growth ", " Fin de la croissance ")
                               : LangText(" End of growing period ", " Fin de la période de croissance "));
    GrowingPeriod.LabelOnset.SetCaption(restart ? LangText("Restart", "Redémarrage")
                                                : LangText("Onset", "Début"));
}

// Fills the mode page from three facts: whether this is the planting year, whether a calendar file
// is in use and whether the crop is forage. The planting year takes its onset from the calendar
// file or the user; a later year of a forage crop takes it from the crop file.
void TDisplayTheCalendar::ShowCalendarMode() {
    DateLabelONSET.SetCaption(DateText(Crop.FirstCropDay));
    DateLabelEnd.SetCaption(DateText(Crop.LastCropDay));
    const bool plantingYear = Simulation.CultivationYear == 1;
    LabelNot1stYear.Visible = plantingYear || Forage();
    if (plantingYear) {
        LabelNot1stYear.Font.Color = ui::clNavy;
        LabelNot1stYear.SetCaption(LangText("Sowing/Planting year", "Année de Semis/Repiquage"));
    } else {
        LabelNot1stYear.Font.Color = ui::clRed;
        LabelNot1stYear.SetCaption(
            LangText("Not a Sowing/Planting year", "Pas une année de Semis/Repiquage"));
    }
    // Both panels occupy the same place, so exactly one of them may be visible.
    PanelOnsetCalendar.Visible = plantingYear;
    PanelOnsetPerennial.Visible = !plantingYear;
    // An onset given by the user has no criterion, window or warning, so their labels are emptied
    // and the details button is disabled. The routines for generated onsets enable it again.
    if (plantingYear && !FileInUse(CalendarFile)) {
        LabelTypeOnsetCriterion.SetCaption(LangText("Onset day: NOT GENERATED, but specified by the user",
                                                    "Le jour de début: N' EST PAS GÉNÉRÉ, mais spécifié par "
                                                    "l'utilisateur"));
        LabelCriterionOnset.SetCaption(std::string());
        LabelOnsetSince.SetCaption(std::string());
        BoxSearchWindowONSET.Visible = false;
        ButtonSearchOnset.Visible = false;
        GroupBoxWarningOnset.Visible = false;
        DetailsOnsetButton.Enabled = false;
    }
    // The cycle length and the end criterion exclude each other: the length is for crops that end
    // at maturity, the criterion for forage crops.
    PanelLengthCropfile.Visible = !Forage();
    GroupBoxENDcriterion.Visible = Forage();
    LabelTypeENDCriterion.Visible = Forage();
    DetailsEndButton.Visible = Forage();
    if (!Forage()) GroupBoxWarningEnd.Visible = false;
    if (plantingYear && FileInUse(CalendarFile)) {
        DescribeOnsetOfCalendar();
        // The picture is switched on again here because the restart branch below hides it, and the
        // form is reused between activations.
        PanelImageCalendar.Visible = true;
    }
    if (Forage() && !plantingYear) {
        DescribeRestartOfGrowth();
        PanelImageCrop.Visible = true;
        PanelImageCalendar.Visible = false;
    }
    if (Forage()) DescribeEndOfGrowth();
    // The detail panel repeats the criterion line. The copy must come last, after the branches
    // above have written the original.
    LabelTypeOnsetCriterionBis.SetCaption(LabelTypeOnsetCriterion.Caption());
}

// Describes the onset according to the calendar file. It fills the labels of the mode page and,
// for a generated onset, also the LabelPr labels of the first project page, so both
// ShowCalendarMode and ShowProjectCalendar rely on it.
void TDisplayTheCalendar::DescribeOnsetOfCalendar() {
    const bool fr = Language == 1;
    // A fixed date leaves nothing to detail. The routine stops before the file is read, and the
    // project labels stay untouched.
    if (!Onset.OnsetGenerated) {
        LabelTypeOnsetCriterion.SetCaption(LangText("Calendar file: The onset date is fixed",
                                                    "Ficher de calendrier: La date du début est fixée") +
                                           std::string(" (") + DayMonth(Crop.FirstCropDay) + ")");
        LabelCriterionOnset.SetCaption(std::string());
        LabelOnsetSince.SetCaption(std::string());
        GroupBoxWarningOnset.Visible = false;
        ButtonSearchOnset.Visible = false;
        DetailsOnsetButton.Enabled = false;
        return;
    }
    // The criterion and its window come from the file itself, which is read again at every call;
    // the shared Onset record decides no more than whether the onset is generated.
    const rep_CalendarFileContents file = ReadCalendarFile(CalendarFileFull);
    int start = file.WindowFirstDay;
    const int length = file.WindowLength;
    const int nr = file.CriterionNr;
    const double value = file.Value;
    const int days = file.SuccessiveDays;
    const int occurrences = file.Occurrences;

    // An onset year below YearNotLinked is raised to it, so the conversions below start from a
    // year that can be used.
    int year = std::max(Simulation.OnsetYear, YearNotLinked);
    // The window includes both its first and last day, hence the minus 1. A start on day 340 with
    // 40 days ends on day 379, which is past the year and is shown as day 14, 14 January.
    int end = start + length - 1;
    LabelPr106.SetCaption(DayMonth(start));
    LabelPr108.SetCaption(DayMonth(end > 365 ? end - 365 : end));
    // For a linked year the first day is moved to that year, keeping day and month, and the end is
    // counted from there. It is not folded back at 365, as the window may run into the next year.
    // The project labels above are written before this step, because they show day and month
    // without a year.
    if (!WithoutYears(year)) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(start, d, m, y);
        start = DateToDayNumber(d, m, year);
        end = start + length - 1;
    } else if (end > 365) {
        end -= 365;
    }
    DetailsOnsetButton.Enabled = true;
    ButtonSearchOnset.Visible = true;
    LabelSearchStartOnset.SetCaption(DateText(start));
    const std::string lengthText = std::to_string(length) + LangText(" days", " jours");
    LabelSearchLengthOnset.SetCaption(lengthText);
    LabelSearchEndOnset.SetCaption(DateText(end));
    LabelPr107.SetCaption(lengthText);

    // The rainfall criteria, numbers 1 to 4, show a whole number, the others one decimal: a value
    // of 25 reads "25" under criterion 1 and "25.0" under criterion 13.
    const std::string v = nr <= 4 ? std::to_string(rt::Round(value)) : Decimal1(value);
    const std::string n = std::to_string(days);
    std::string phrase, shortText, periodText;
    const std::string period =
        fr ? " dans une période de " + n + " jours," : " in a period of " + n + " days,";
    // Each criterion gets two texts. The phrase starts with a space because it follows the
    // occurrence text, and ends with a comma because the "since" label continues the sentence. The
    // short text is for the project page, where occurrence and period have lines of their own.
    switch (nr) {
    case 1:
        phrase =
            fr ? " d' une pluie cumulée de " + v + " mm, " : " of a cumulative rainfall of " + v + " mm,";
        shortText = (fr ? "d' une pluie cumulée de " : "cumulative rainfall of ") + v + " mm";
        break;
    case 2:
        phrase = fr ? " d' une pluie cumulée de " + v + " mm" + period
                    : " of a cumulative rainfall of " + v + " mm" + period;
        shortText = (fr ? "d' une pluie cumulée de " : "cumulative rainfall of ") + v + " mm";
        break;
    case 3:
        phrase = fr ? " d' une pluie décadaire de " + v + " mm," : " of a 10-day rainfall of " + v + " mm,";
        shortText = (fr ? "d' une pluie décadaire de " : "10-day rainfall of ") + v + " mm";
        break;
    case 4:
        phrase = fr ? " lorsque la pluie décadaire dépasse " + v + " % de l'ETo décadaire,"
                    : " when the 10-day rainfall exceeds " + v + " % of the 10-day ETo,";
        shortText = phrase.substr(1);
        break;
    case 11:
    case 12: {
        const std::string kind = nr == 11 ? (fr ? "minimale" : "minimum") : (fr ? "moyenne" : "mean");
        phrase =
            fr ? " lorsque la Température " + kind + " journalière est égale ou supérieure à " + v + " °C" +
                     period
               : " when the daily " + kind + " air temperature is equal to or exceeds " + v + " °C" + period;
        shortText =
            fr ? "lorsque la Température " + kind + " journalière est égale ou supérieure à " + v + " °C"
               : "when the daily " + kind + " air temperature is equal to or exceeds " + v + " °C";
        break;
    }
    case 13:
        phrase = fr ? " lorsque la somme de GDD est égale ou supérieure à " + v + " degrés-jours" + period
                    : " when the sum of GDD is equal to or exceeds " + v + " degree-days" + period;
        shortText = fr ? "lorsque la somme de GDD est égale ou supérieure à " + v + " degrés-jours"
                       : "when the sum of GDD is equal to or exceeds " + v + " degree-days";
        break;
    case 14:
        phrase = fr ? " lorsque les GDD cumulés est égale ou supérieure à " + v + " degrés-jours,"
                    : " when the cumulative GDD is equal to or exceeds " + v + " degree-days,";
        shortText = fr ? "lorsque les GDD cumulés est égale ou supérieure à " + v + " degrés-jours"
                       : "when the cumulative GDD is equal to or exceeds " + v + " degree-days";
        break;
    case 15:
        if (!fr) {
            phrase = " when the average cold stress is maximum " + v + " % in a period of " + n + " days,";
            shortText = "when the average cold stress is maximum " + v + " %";
        }
        break;
    case 19:
        if (!fr) {
            phrase = " when the 10-day ETo is equal to or exceeds " + v + " mm/day,";
            shortText = "when the 10-day ETo is equal to or exceeds " + v + " mm/day";
        }
        break;
    // An unknown criterion number leaves both texts empty, so the criterion label shows the
    // occurrence alone.
    default:
        break;
    }
    // Criteria without a French text leave the criterion labels as they were.
    const bool described = !(fr && (nr == 15 || nr == 19));
    if (described) {
        LabelCriterionOnset.SetCaption(OccurrenceText(occurrences, false) + phrase);
        LabelPr109.SetCaption(OccurrenceText(occurrences, false));
        LabelPr110.SetCaption(shortText);
        // These are the criteria whose phrase above names a period of days. A new criterion with a
        // period must be added here as well, or the project page will leave the period out.
        const bool withDays = nr == 2 || nr == 11 || nr == 12 || nr == 13 || nr == 15;
        LabelPr111.SetCaption(
            withDays ? (fr ? "dans une période de " + n + " jours" : "in a period of " + n + " days")
                     : std::string());
    }
    const bool temperature = nr > 10;
    LabelTypeOnsetCriterion.SetCaption(
        temperature ? LangText("Calendar file: The onset is generated by a temperature criterion",
                               "Fichier de calendrier: Le début est généré par un critère de température")
                    : LangText("Calendar file: The onset is generated by a rainfall criterion",
                               "Fichier de calendrier: Le début est généré par un critère de précipitation"));
    GroupBoxPr1Criterion.SetCaption(temperature
                                        ? LangText(" Temperature criterion ", " Critère de température ")
                                        : LangText(" Rainfall criterion ", " Critère de précipitation "));
    // The start has been moved to the linked year by now, so the date here matches the one in the
    // time window box.
    LabelOnsetSince.SetCaption(LangText("since ", "depuis le ") + DateText(start));
}

// The counterpart of DescribeOnsetOfCalendar for later years of a forage crop. Its criterion comes
// from PerennialPeriod and not from a calendar file, and it writes to the same onset labels.
void TDisplayTheCalendar::DescribeRestartOfGrowth() {
    const rep_PerennialPeriod& p = PerennialPeriod;
    const int year = std::max(Simulation.OnsetYear, YearNotLinked);
    // The crop stores the restart as day and month; the year is added here. The result is the
    // fixed restart date or, when the restart is generated, the first day of the search window.
    const int start = DateToDayNumber(p.RestartDay, p.RestartMonth, year);
    if (!p.GenerateRestart) {
        LabelTypeOnsetCriterion.SetCaption(
            LangText("Crop file: The restart of growth is fixed",
                     "Fichier de culture: Le redémarrage de la croissance est fixé") +
            std::string(" (") + DayMonth(start) + ")");
        LabelCriterionOnset.SetCaption(std::string());
        LabelOnsetSince.SetCaption(std::string());
        BoxSearchWindowONSET.Visible = false;
        ButtonSearchOnset.Visible = false;
        DetailsOnsetButton.Enabled = false;
        return;
    }
    const bool fr = Language == 1;
    LabelTypeOnsetCriterion.SetCaption(LangText(
        "Crop file: The restart of growth is generated by a temperature criterion",
        "Fichier de culture: Le redémarrage de la croissance est généré par un critère de température"));
    const std::string v = Decimal1(p.RestartThreshold);
    const std::string period = (fr ? " dans une période de " : " in a period of ") +
                               std::to_string(p.RestartSuccessiveDays) + (fr ? " jours," : " days,");
    std::string phrase;
    // Criterion 1 is the daily mean temperature; every other value is described as a sum of
    // degree-days.
    if (p.RestartCriterion == 1)
        phrase = (fr ? " lorsque la température moyenne journalière est égale ou supérieure à "
                     : " when the daily mean air temperature is equal to or exceeds ") +
                 v + " °C" + period;
    else
        phrase = (fr ? " lorsque la somme des GDD est égale ou supérieure à "
                     : " when the sum of GDD is equal to or exceeds ") +
                 v + (fr ? " degrés-jours" : " degree-days") + period;
    LabelCriterionOnset.SetCaption(OccurrenceText(p.RestartOccurrences, false) + phrase);
    DetailsOnsetButton.Enabled = true;
    ButtonSearchOnset.Visible = true;
    LabelSearchStartOnset.SetCaption(DateText(start));
    LabelSearchLengthOnset.SetCaption(std::to_string(p.RestartWindow) + LangText(" days", " jours"));
    // First and last day both count: a window of 10 days from day 60 ends on day 69.
    LabelSearchEndOnset.SetCaption(DateText(start + p.RestartWindow - 1));
    LabelOnsetSince.SetCaption(LangText("since ", "depuis le ") + DateText(start));
}

// Describes the end of growth of a forage crop, in any cultivation year. It mirrors the restart,
// except that the stored date is the last day of the search window and not the first.
void TDisplayTheCalendar::DescribeEndOfGrowth() {
    const rep_PerennialPeriod& p = PerennialPeriod;
    const int year = std::max(Simulation.OnsetYear, YearNotLinked);
    int last = DateToDayNumber(p.EndDay, p.EndMonth, PerennialEndYear(p, year));
    // The end may fall in the year after the onset. Without a linked year that gives a number
    // above 365, which is folded back: day 400 becomes day 35, 4 February.
    if (WithoutYears(year) && last > 365) last -= 365;
    if (!p.GenerateEnd) {
        LabelTypeENDCriterion.SetCaption(
            LangText("Crop file: The end date is fixed", "Fichier de culture: La date de la fin est fixée") +
            std::string(" (") + DayMonth(last) + ")");
        LabelCriterionEND.SetCaption(std::string());
        LabelEndSince.SetCaption(std::string());
        BoxSearchWindowEND.Visible = false;
        ButtonSearchEnd.Visible = false;
        DetailsEndButton.Enabled = false;
        return;
    }
    const bool fr = Language == 1;
    LabelTypeENDCriterion.SetCaption(
        LangText("Crop file: The end is generated by a temperature criterion",
                 "Fichier de culture: La fin est générée par un critère de température"));
    const std::string v = Decimal1(p.EndThreshold);
    const std::string period = (fr ? " dans une période de " : " in a period of ") +
                               std::to_string(p.EndSuccessiveDays) + (fr ? " jours," : " days,");
    // Growth ends when it becomes too cold, so the texts say below or less than the threshold,
    // where those of the restart say equal to or above it.
    std::string phrase;
    if (p.EndCriterion == 1)
        phrase = (fr ? " lorsque la température moyenne journalière est inférieure à "
                     : " when the daily mean air temperature is below ") +
                 v + " °C" + period;
    else
        phrase = (fr ? " lorsque la somme des GDD est inférieure à " : " when the sum of GDD is less than ") +
                 v + (fr ? " degrés-jours" : " degree-days") + period;
    LabelCriterionEND.SetCaption(OccurrenceText(p.EndOccurrences, true) + phrase);
    DetailsEndButton.Enabled = true;
    ButtonSearchEnd.Visible = true;
    // The window is counted back from its last day, that day included: with last day 300 and 30
    // days it starts on day 271.
    LabelSearchStartEnd.SetCaption(DateText(last - p.EndWindow + 1));
    LabelSearchLengthEnd.SetCaption(std::to_string(p.EndWindow) + LangText(" days", " jours"));
    LabelSearchEndEnd.SetCaption(DateText(last));
    LabelEndSince.SetCaption(LangText("before the ", "avant le ") + DateText(last));
}

// Fills the page for the first cultivation year of a project. The onset is one of three cases:
// generated by the calendar file, fixed in that file, or specified by the user when no file is in
// use.
void TDisplayTheCalendar::ShowProjectCalendar() {
    DateLabelONSETbis.SetCaption(DateText(Crop.FirstCropDay));
    DateLabelEndBis.SetCaption(DateText(Crop.LastCropDay));
    bool generated = false;
    if (FileInUse(CalendarFile)) {
        // The file is asked directly whether the onset is generated. Without a file the answer
        // stays false, which hides the window and criterion boxes.
        generated = ReadCalendarFile(CalendarFileFull).Generated;
    }
    GroupBoxPr1Window.Visible = generated;
    GroupBoxPr1Criterion.Visible = generated;
    PanelNoCalendarFile.Visible = !FileInUse(CalendarFile);
    // Emptied first, because only the fixed case below fills it and a date from an earlier
    // activation would otherwise remain.
    LabelOnsetdate.SetCaption(std::string());
    if (generated) {
        // DescribeOnsetOfCalendar returns early unless this flag is set, and the project labels
        // would then not be filled. The flag belongs to the shared Onset record, so it stays set
        // after this window has been filled.
        Onset.OnsetGenerated = true;
        LabelPr102.SetCaption(std::string());
        DescribeOnsetOfCalendar();
    } else if (FileInUse(CalendarFile)) {
        LabelPr102.SetCaption(LangText(" Fixed at", " Fixé à"));
        LabelOnsetdate.SetCaption(DayMonth(Crop.FirstCropDay));
    } else {
        LabelPr102.SetCaption(LangText(" Specified by the user", " Spécifié par l'utilisateur"));
    }
    // A forage crop has an end that is either generated or fixed; for other crops the end date is
    // maturity and the second label stays empty.
    if (Forage()) {
        LabelPr112.SetCaption(LangText("End", "Fin"));
        LabelPr113.SetCaption(PerennialPeriod.GenerateEnd ? LangText("generated", "générée")
                                                          : LangText("fixed", "fixée"));
    } else {
        LabelPr112.SetCaption(LangText("Maturity", "Maturité"));
        LabelPr113.SetCaption(std::string());
    }
}

// Draws the cycle on the month bar and writes its dates and length. It runs at activation and
// again when the first month changes, as the position on the bar depends on that month.
void TDisplayTheCalendar::ShowDisplayGrowingPeriod() {
    const int length = Crop.DaysToMaturity;
    // Without a positive length or a valid first day the bar is not drawn anew and keeps what it
    // showed; the texts below are written all the same.
    if (length > 0 && Crop.FirstCropDay >= 1) GrowingPeriod.DrawCycleBar(Crop.FirstCropDay, length);
    GrowingPeriod.LabelGrowingSeason.SetCaption(DateText(Crop.FirstCropDay) + " - " +
                                                DateText(Crop.LastCropDay) + " " + "(" +
                                                std::to_string(length) + LangText(" days)", " jours)"));
    // A cycle expressed in degree-days gets its length in days added in brackets. In calendar-day
    // mode the length label already gives days, so the addition is left empty.
    LabelExtraInfoL.SetCaption(Crop.CalendarDaysMode
                                   ? std::string()
                                   : " (" + std::to_string(length) + LangText(" days)", " jours)"));
}

// The month names, the bar and the plot all start at the chosen month, so the three are renewed
// together; renewing one alone would leave the cycle or the curves under the wrong months.
void TDisplayTheCalendar::ComboBoxM1Change(ui::Control&) {
    GrowingPeriod.ShowMonthLabels(GrowingPeriod.FirstMonth());
    ShowDisplayGrowingPeriod();
    GrowingPeriod.PlotMeanClimateForCalendar();
}

// The choice of plot does not affect the month names or the bar, so the plot alone is drawn again.
void TDisplayTheCalendar::ComboBoxPlotChange(ui::Control&) {
    GrowingPeriod.PlotMeanClimateForCalendar();
}
