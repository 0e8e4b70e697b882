// The calendar editor: layout, wiring and captions.
#include "calendar/windows/Calendar.h"

#include "core/Global.h"
#include "dialogs/DateControls.h"
#include "dialogs/Pictures.h"
#include "dialogs/ValidatedInput.h"

// Builds the calendar editor window and opens it. The constructor places the controls and binds
// their events but leaves nearly all texts empty; SetCalendarFormLanguage fills them in, so it has
// to run before the window can be read. The rain and temperature tabs are laid out by the same
// local helpers, and a change in a helper moves both. OpenCalendarForm works through the
// CalendarForm pointer, which starts as null, and shows nothing as long as it is null.
TCalendarForm* CalendarForm = nullptr;

namespace {

// Labels are placed by position alone and pass on a width and height of 0; the other controls give
// all four numbers. Positions count from the box, panel or tab that holds the control, which is
// why small values such as 12, 20 come back in every box.
void Place(ui::Control& c, int left, int top, int width = 0, int height = 0) {
    c.SetBounds(left, top, width, height);
}

} // namespace

// Works through the tabs in order, then the button panel, and binds the events last. Three
// lambdas, windowBox, climPanel and criteriaFoot, place the groups that the rain and temperature
// tabs have in common; a control that belongs to one tab only is placed by itself.
TCalendarForm::TCalendarForm() : ui::Form("CalendarForm") {
    CloseWhenOpeningFails = true; // a file it cannot read leaves nothing to edit
    SetBounds(0, 0, 790, 560);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    // The tabs take the top 500 of the window's 560 pixels and PanelButtons, placed near the end,
    // starts at 500 and fills the other 60. The three heights have to change together.
    PageControlCalendar.SetBounds(0, 0, 790, 500);

    // Description
    Place(LabelFileName, 24, 28);
    Place(FileNameEdit, 200, 24, 250, 21);
    // The name is shown here and not typed: the field takes no input and the Tab key passes over
    // it.
    FileNameEdit.ReadOnly = true;
    FileNameEdit.TabStop = false;
    Place(FileImage, 460, 18, 32, 32);
    DrawKindPicture(FileImage, "CAL");
    Place(LabelDescription, 24, 68);
    Place(CalendarDescriptionEdit, 200, 64, 550, 21);
    Place(GroupBoxWarning, 24, 120, 726, 80);
    Place(LabelWarning1, 16, 24);
    Place(LabelWarning2, 16, 46);
    LabelWarning1.Font.Color = ui::clRed;
    LabelWarning2.Font.Color = ui::clRed;

    // Mode: three choices on the left, the fixed day and the year beside the checked one.
    Place(GroupBoxMode, 16, 12, 750, 170);
    Place(RadioOnsetDay, 16, 28, 300, 20);
    Place(RadioOnsetRain, 16, 78, 300, 20);
    Place(RadioOnsetTemp, 16, 128, 300, 20);
    Place(DateLabelBis, 330, 80);
    // The labels that show a date, here, in GroupBoxEnd and on both criteria tabs, are bold navy,
    // while warnings and messages are red. A new label of either sort should follow suit.
    DateLabelBis.Font.Style = ui::fsBold;
    DateLabelBis.Font.Color = ui::clNavy;
    Place(PanelCalendar, 330, 14, 400, 48);
    PanelCalendar.BevelOuter = ui::bvNone;
    // The day and month take 0 to 190 and the year panel 196 to 396, so both fit side by side in
    // the 400 of PanelCalendar. Without bevels the panels show no frame and only hold their
    // contents together.
    Place(SpecifyOnsetPanel, 0, 0, 190, 48);
    SpecifyOnsetPanel.BevelOuter = ui::bvNone;
    Place(ComboDay, 4, 14, 50, 21);
    // Day numbers are the same in each language, so this list is filled once here. The month lists
    // wait for SetCalendarFormLanguage, because their names are not.
    DayItems(ComboDay);
    Place(ComboMonth, 60, 14, 120, 21);
    Place(YearPanel, 196, 0, 200, 48);
    YearPanel.BevelOuter = ui::bvNone;
    Place(LabelCal1, 4, 2);
    Place(EditYearOnset, 4, 20, 60, 21);
    // The boxes of this tab are stacked: the mode box ends at 12 + 170 = 182, this one runs from
    // 190 to 252 and GroupBoxEnd from 262 to 382. Making one taller means moving those below it.
    Place(GroupBoxMessageOnset, 16, 190, 750, 62);
    Place(LabelMessageOnset1, 12, 18);
    Place(LabelMessageOnset2, 12, 38);
    LabelMessageOnset1.Font.Color = ui::clRed;
    LabelMessageOnset2.Font.Color = ui::clRed;
    Place(GroupBoxEnd, 16, 262, 750, 120);
    Place(LabelPerennialEnd1, 12, 20);
    Place(LabelPerennialEnd2, 12, 36);
    Place(LabelCycleCaption, 120, 20);
    Place(LabelLengthCycle, 330, 20);
    Place(LabelUnitsLengthCycle, 400, 20);
    Place(LabelEndCaption, 120, 50);
    Place(DateLabelEndBis, 330, 50);
    DateLabelEndBis.Font.Style = ui::fsBold;
    DateLabelEndBis.Font.Color = ui::clNavy;
    Place(LabelExtraInfoL, 480, 50);
    Place(LabelNoClimateFileBis, 330, 70);
    Place(LabelErrorMessage, 120, 90);
    LabelErrorMessage.Font.Color = ui::clRed;

    // Rain criteria: the window on top, the criteria below it, occurrences and result at the bottom.
    auto windowBox = [](ui::GroupBox& box, ui::Label& start, ui::ComboBox& day0, ui::ComboBox& month0,
                        ui::Edit& year0, ui::Label& length, ui::Edit& days, ui::Label& daysUnit,
                        ui::Label& end, ui::Edit& dayN, ui::Edit& monthN, ui::Edit& yearN,
                        ui::Button& range) {
        // Three rows, with their fields at 20, 48 and 76, hold the start date, the length in days
        // and the end date. Both boxes can take the same place because they lie on different tabs.
        Place(box, 16, 8, 750, 110);
        Place(start, 12, 24);
        Place(day0, 200, 20, 50, 21);
        DayItems(day0);
        Place(month0, 256, 20, 120, 21);
        Place(year0, 382, 20, 60, 21);
        Place(length, 12, 52);
        Place(days, 200, 48, 60, 21);
        Place(daysUnit, 266, 52);
        Place(end, 12, 80);
        Place(dayN, 200, 76, 50, 21);
        Place(monthN, 256, 76, 120, 21);
        Place(yearN, 382, 76, 60, 21);
        // The end of the window is for display: the user gives a start and a length, so these
        // three fields refuse typing and are left out of the Tab order.
        for (ui::Edit* e : {&dayN, &monthN, &yearN}) {
            e->ReadOnly = true;
            e->TabStop = false;
        }
        Place(range, 470, 20, 260, 25);
    };
    windowBox(GroupBoxWindowRain, LabelStartRain, ComboDay0, ComboMonth0, EditYear0, LabelLengthRain,
              EditDays, LabelDaysRain, LabelEndRain, EditDayN, EditMonthN, EditYearN, RangeRainOnset);
    windowBox(GroupBoxWindowTemp, LabelStartTemp, ComboDay0T, ComboMonth0T, EditYear0T, LabelLengthTemp,
              EditDaysTemp, LabelDaysTemp, LabelEndTemp, EditDayNT, EditMonthNT, EditYearNT, RangeTempOnset);
    auto climPanel = [](ui::Panel& panel, ui::Label& caption, ui::Label& from, ui::Label& to,
                        ui::Button& close) {
        // The panel opens right under its button. The button lies in the window box, so on the tab
        // it starts at 16 + 470 = 486 and ends at 8 + 20 + 25 = 53, and the panel begins at 486,
        // 54. It ends at 114, clear of the criteria box at 126.
        Place(panel, 486, 54, 270, 60);
        // Hidden at first, while its button is visible; the toggle wiring below relies on that
        // start state.
        panel.Visible = false;
        Place(caption, 8, 6);
        Place(from, 8, 24);
        Place(to, 8, 40);
        Place(close, 196, 32, 66, 22);
    };
    climPanel(PanelClimRainOnset, LabelClimRain, FromClimLabel, ToClimLabel, CloseR);
    climPanel(PanelClimTempOnset, LabelClimTemp, TopTempLabel, EndTempLabel, CloseT);

    Place(GroupBoxRainCriteria, 16, 126, 750, 150);
    // The radio buttons start at 12, so a width of 340 ends them at 352, just short of the value
    // fields at 360. A wider button would lie under the field and take part of its clicks.
    const int radioWidth = 340;
    // Each criterion is a row 30 below the last, at 24, 54, 84 and 114, with its field 2 higher
    // and its unit label 2 lower so that the texts line up. The temperature criteria use the same
    // grid.
    Place(CumulRainRadio, 12, 24, radioWidth, 20);
    Place(EditTotRain1, 360, 22, 60, 21);
    Place(LabelUnitRain1, 426, 26);
    Place(RainPeriodRadio, 12, 54, radioWidth, 20);
    Place(EditTotRain2, 360, 52, 60, 21);
    Place(LabelUnitRain2, 426, 56);
    Place(EditTotDays, 500, 52, 60, 21);
    Place(LabelUnitTotDays, 566, 56);
    Place(RainDecadeRadio, 12, 84, radioWidth, 20);
    Place(EditRainDec, 360, 82, 60, 21);
    Place(LabelUnitRainDec, 426, 86);
    Place(RainVsEToRadio, 12, 114, radioWidth, 20);
    Place(EditProcETo, 360, 112, 60, 21);
    Place(LabelUnitProcETo, 426, 116);
    // Below the criteria: the occurrence, the onset found and the message of the search.
    auto criteriaFoot = [](ui::Label& occurrence, ui::ComboBox& occurrences, ui::Label& onset,
                           ui::Label& date, ui::GroupBox& message, ui::Label& message1, ui::Label& message2) {
        // The criteria boxes end at 126 + 150 = 276, so the list at 286 clears them, and the
        // message box ends at 350 + 62 = 412, inside the 500 of the page control.
        Place(occurrence, 28, 290);
        Place(occurrences, 336, 286, 70, 21);
        Place(onset, 28, 322);
        Place(date, 336, 322);
        date.Font.Style = ui::fsBold;
        date.Font.Color = ui::clNavy;
        Place(message, 16, 350, 750, 62);
        Place(message1, 12, 18);
        Place(message2, 12, 38);
        message1.Font.Color = ui::clRed;
        message2.Font.Color = ui::clRed;
    };
    criteriaFoot(LabelOccurenceRain, ComboBoxOccurenceRain, LabelOnsetRain, DateLabel, GroupBoxMessageRain,
                 LabelMessageRain1, LabelMessageRain2);

    Place(GroupBoxTempCriteria, 16, 126, 750, 150);
    Place(RadioTmin, 12, 24, radioWidth, 20);
    Place(EditTmin, 360, 22, 60, 21);
    Place(LabelUnitTmin, 426, 26);
    Place(EditDaysTmin, 500, 22, 60, 21);
    Place(LabelUnitDaysTmin, 566, 26);
    Place(RadioTmean, 12, 54, radioWidth, 20);
    Place(EditTmean, 360, 52, 60, 21);
    Place(LabelUnitTmean, 426, 56);
    Place(EditDaysTmean, 500, 52, 60, 21);
    Place(LabelUnitDaysTmean, 566, 56);
    Place(RadioSumGDD, 12, 84, radioWidth, 20);
    Place(EditGDDSum, 360, 82, 60, 21);
    Place(LabelUnitGDDSum, 426, 86);
    Place(EditDaysGDD, 500, 82, 60, 21);
    Place(LabelUnitDaysGDD, 566, 86);
    Place(RadioGDDcumul, 12, 114, radioWidth, 20);
    Place(EditGDDCumul, 360, 112, 60, 21);
    Place(LabelUnitGDDCumul, 426, 116);
    criteriaFoot(LabelOccurenceTemp, ComboBoxOccurenceTemp, LabelOnsetTemp, DateLabelTemp,
                 GroupBoxMessageTemp, LabelMessageTemp1, LabelMessageTemp2);
    Place(ButtonCropT, 560, 286, 200, 25);
    Place(GroupBoxCrop, 486, 280, 280, 130);
    // The crop box covers 486 to 766 across and 280 to 410 down, and so lies over the button at
    // 560, 286 that opens it. The two must not show together: the box starts hidden, and toggle
    // swaps them from then on.
    GroupBoxCrop.Visible = false;
    Place(LabelTbaseCaption, 10, 20);
    Place(LabelTbase, 200, 20);
    Place(LabelTupperCaption, 10, 42);
    Place(LabelTupper, 200, 42);
    Place(LabelGDtranspCaption, 10, 64);
    Place(LabelGDtransp, 200, 64);
    Place(CloseCropT, 200, 96, 70, 22);
    for (ui::ComboBox* box : {&ComboBoxOccurenceRain, &ComboBoxOccurenceTemp}) {
        // Only entries of the list can be picked, with no free text, so the choice can be kept as
        // an index: 0, 1 or 2 for the first, second or third occurrence.
        box->Style = ui::csDropDownList;
        box->Items = {"  1st", "  2nd", "  3th"};
    }

    Place(YearPanelBis, 230, 6, 200, 28);
    Place(LabelYearBis, 8, 6);
    Place(SpinButtonYear, 150, 2, 20, 24);

    Place(PanelButtons, 0, 500, 790, 60);
    Place(BitBtnCancel, 340, 14, 130, 32);
    BitBtnCancel.Cancel = true;
    Place(MainButton, 480, 14, 130, 32);
    Place(BitBtnSaveAs, 620, 14, 150, 32);

    // Events
    OnShow = [this](ui::Control& s) { FormShow(s); };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    // The close action comes by reference, so FormClose can change what closing the window does.
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    // The four rain and four temperature criteria share one handler, although its name mentions
    // only the first. It is passed the clicked control, and a new criterion has to be added to
    // this list to reach it.
    for (ui::RadioButton* r : {&CumulRainRadio, &RainPeriodRadio, &RainDecadeRadio, &RainVsEToRadio,
                               &RadioTmin, &RadioTmean, &RadioSumGDD, &RadioGDDcumul})
        r->OnClick = [this](ui::Control& s) { CumulRainRadioClick(s); };
    RadioOnsetDay.OnClick = [this](ui::Control& s) { RadioOnsetDayClick(s); };
    RadioOnsetRain.OnClick = [this](ui::Control& s) { RadioOnsetRainClick(s); };
    RadioOnsetTemp.OnClick = [this](ui::Control& s) { RadioOnsetTempClick(s); };
    ComboDay.OnChange = [this](ui::Control& s) { ComboDayChange(s); };
    // Day and month are two parts of one onset date, so a change in either goes through the same
    // handler.
    ComboMonth.OnChange = [this](ui::Control& s) { ComboDayChange(s); };
    // The start of the window is likewise one date in two lists, and the rain and temperature tabs
    // share the handler too.
    for (ui::ComboBox* box : {&ComboDay0, &ComboMonth0, &ComboDay0T, &ComboMonth0T})
        box->OnChange = [this](ui::Control& s) { ComboDay0Change(s); };

    // Typed fields are read when left or on Enter; a click selects their whole text.
    auto onLeave = [this](ui::Edit& edit, void (TCalendarForm::*handler)(ui::Control&)) {
        // The handler is a pointer to a member function, so it is captured by value together with
        // the form and called through this. That lets one helper wire fields with different
        // handlers.
        edit.OnExit = [this, handler](ui::Control& s) { (this->*handler)(s); };
        edit.OnKeyDown = [this, handler](ui::Control& s, int& key) {
            // Enter reads the field without leaving it, and leaving it later runs the handler
            // again. A handler passed to onLeave therefore has to accept the same text twice.
            if (key == ui::VK_RETURN) (this->*handler)(s);
        };
        // The field is captured by reference and used long after the constructor has returned.
        // That holds because the fields passed in are members of the form; a local control would
        // leave a dangling reference.
        edit.OnClick = [&edit](ui::Control&) { edit.SelectAll(); };
    };
    // These are the values of the criteria, amounts as well as numbers of days. The length of the
    // time window and the years have handlers of their own and are wired separately below.
    for (ui::Edit* e : {&EditTotRain1, &EditTotRain2, &EditTotDays, &EditRainDec, &EditProcETo, &EditTmin,
                        &EditDaysTmin, &EditTmean, &EditDaysTmean, &EditGDDSum, &EditDaysGDD, &EditGDDCumul})
        onLeave(*e, &TCalendarForm::ValueFieldExit);
    onLeave(EditDays, &TCalendarForm::EditDaysExit);
    onLeave(EditDaysTemp, &TCalendarForm::EditDaysExit);
    // The year of a fixed onset goes through the same handler as the two start years of the search
    // windows.
    for (ui::Edit* e : {&EditYear0, &EditYear0T, &EditYearOnset})
        onLeave(*e, &TCalendarForm::EditYear0Exit);
    ComboBoxOccurenceRain.OnChange = [this](ui::Control& s) { ComboBoxOccurenceChange(s); };
    ComboBoxOccurenceTemp.OnChange = [this](ui::Control& s) { ComboBoxOccurenceChange(s); };
    SpinButtonYear.OnUpClick = [this](ui::Control& s) { SpinButtonYearUpClick(s); };
    SpinButtonYear.OnDownClick = [this](ui::Control& s) { SpinButtonYearDownClick(s); };
    // GrowingPeriod brings its own controls, but changes in these two lists are passed to the
    // form, which handles them itself.
    GrowingPeriod.ComboBoxM1.OnChange = [this](ui::Control& s) { ComboBoxM1Change(s); };
    GrowingPeriod.ComboBoxPlot.OnChange = [this](ui::Control& s) { ComboBoxPlotChange(s); };
    PageControlCalendar.OnChange = [this](ui::Control& s) { PageControlCalendarChange(s); };

    auto toggle = [](ui::Button& open, ui::Control& box, ui::Button& close) {
        // After a click on either button exactly one of the opening button and the box is visible.
        // Both are captured by reference, so they have to be controls that live as long as the
        // form.
        open.OnClick = [&open, &box](ui::Control&) {
            box.Visible = true;
            open.Visible = false;
        };
        close.OnClick = [&open, &box](ui::Control&) {
            box.Visible = false;
            open.Visible = true;
        };
    };
    toggle(RangeRainOnset, PanelClimRainOnset, CloseR);
    toggle(RangeTempOnset, PanelClimTempOnset, CloseT);
    toggle(ButtonCropT, GroupBoxCrop, CloseCropT);

    MainButton.OnClick = [this](ui::Control& s) { MainButtonClick(s); };
    BitBtnSaveAs.OnClick = [this](ui::Control& s) { BitBtnSaveAsClick(s); };
    BitBtnCancel.OnClick = [this](ui::Control& s) { BitBtnCancelClick(s); };
}

// Language is compared once at the top: 1 gives French and any other value English. The method
// sets each text outright and puts the chosen occurrence back, so it can run again after the
// language has changed.
void TCalendarForm::SetCalendarFormLanguage() {
    const bool fr = Language == 1;
    // Takes the English text first and the French second, and returns a string of its own. Keeping
    // both in one call makes it hard to change one language and forget the other.
    auto t = [fr](const char* en, const char* french) { return std::string(fr ? french : en); };
    SetCaption(t("  Crop calendar characteristics", "  Caractéristiques du calendrier de la culture"));
    TabSheetDescription.SetCaption(t(" Description ", " Description "));
    TabSheetMode.SetCaption(t(" Onset ", " Début "));
    TabSheetRainCriteriaOnset.SetCaption(t(" Rainfall criterion ", " Critère de précipitation "));
    TabSheetTempCriteriaOnset.SetCaption(t(" Temperature criterion ", " Critère de température "));
    TabSheetCrop.SetCaption(t(" Growing period ", " Période de croissance "));
    TabSheetClim.SetCaption(t(" Climate ", " Climat "));

    LabelFileName.SetCaption(t("Calendar file:", "Fichier de calendrier:"));
    LabelDescription.SetCaption(t("Description:", "Description:"));
    GroupBoxWarning.SetCaption(t(" Warning ", " Attention "));
    // The warning is one sentence over two labels: this one ends in a colon and LabelWarning2
    // gives the reason, so the two have to be reworded together.
    LabelWarning1.SetCaption(t("The onset of the growing period cannot be generated:",
                               "Le début de la période de croissance ne peut pas être généré:"));
    LabelWarning2.SetCaption(t("the perennial crop is not in its sowing or planting year",
                               "la culture vivace n'est pas dans son année de semis ou de repiquage"));

    GroupBoxMode.SetCaption(t(" Onset of the growing period ", " Début de la période de croissance "));
    RadioOnsetDay.SetCaption(t("Fixed on a specific day", "Fixé à un jour spécifique"));
    RadioOnsetRain.SetCaption(
        t("Generated by a rainfall criterion", "Généré par un critère de précipitation"));
    RadioOnsetTemp.SetCaption(
        t("Generated by an air temperature criterion", "Généré par un critère de température de l'air"));
    MonthItems(ComboMonth);
    GroupBoxMessageOnset.SetCaption(t(" Onset ", " Début "));
    GroupBoxEnd.SetCaption(t(" End of the crop cycle ", " Fin du cycle de la culture "));
    LabelCycleCaption.SetCaption(t("Length of the crop cycle:", "Durée du cycle de la culture:"));
    LabelEndCaption.SetCaption(t("Last day of the crop cycle:", "Dernier jour du cycle de la culture:"));
    LabelNoClimateFileBis.SetCaption(
        t("(not linked to a specific year)", "(non lié à une année spécifique)"));
    LabelErrorMessage.SetCaption(
        t("Unsufficient remaining degree-days (air temperature file is too short)",
          "Degrés-jours restants insuffisants (le fichier de température de l'air est trop court)"));

    // Controls that appear on both criteria tabs get their text in one loop, which keeps the
    // wording of the rain and temperature tabs the same.
    for (ui::GroupBox* box : {&GroupBoxWindowRain, &GroupBoxWindowTemp})
        box->SetCaption(
            t(" Time window for the onset search ", " Fenêtre de temps pour la recherche du début "));
    for (ui::Label* l : {&LabelStartRain, &LabelStartTemp})
        l->SetCaption(t("Start of the time window:", "Début de la fenêtre de temps:"));
    for (ui::Label* l : {&LabelLengthRain, &LabelLengthTemp})
        l->SetCaption(t("Length of the time window:", "Durée de la fenêtre de temps:"));
    for (ui::Label* l : {&LabelDaysRain, &LabelDaysTemp, &LabelUnitTotDays, &LabelUnitDaysTmin,
                         &LabelUnitDaysTmean, &LabelUnitDaysGDD})
        l->SetCaption(t("days", "jours"));
    for (ui::Label* l : {&LabelEndRain, &LabelEndTemp})
        l->SetCaption(t("End of the time window:", "Fin de la fenêtre de temps:"));
    for (ui::ComboBox* box : {&ComboMonth0, &ComboMonth0T})
        MonthItems(*box);
    for (ui::Button* b : {&RangeRainOnset, &RangeTempOnset})
        b->SetCaption(t("Available climatic data", "Données climatiques disponibles"));
    for (ui::Label* l : {&LabelClimRain, &LabelClimTemp})
        l->SetCaption(t("Climatic data available:", "Données climatiques disponibles:"));
    for (ui::Button* b : {&CloseR, &CloseT, &CloseCropT})
        b->SetCaption(t("Close", "Fermer"));

    GroupBoxRainCriteria.SetCaption(t(" Rainfall criterion ", " Critère de précipitation "));
    CumulRainRadio.SetCaption(
        t("Cumulative rainfall since start of time window", "Pluie cumulée depuis le début de la fenêtre"));
    RainPeriodRadio.SetCaption(
        t("Rainfall in a number of successive days", "Pluie sur un nombre de jours successifs"));
    RainDecadeRadio.SetCaption(t("10-day rainfall", "Pluie sur 10 jours"));
    RainVsEToRadio.SetCaption(
        t("10-day rainfall as a percentage of 10-day ETo", "Pluie sur 10 jours en % de l'ETo"));
    // The unit is written the same way in both languages, so it needs no pair of texts.
    for (ui::Label* l : {&LabelUnitRain1, &LabelUnitRainDec})
        l->SetCaption("mm");
    // This label stands between two fields and the row is read as a sentence: with 20 and 5 filled
    // in it says "20 mm in 5 days". The temperature rows with a number of days are built the same
    // way.
    LabelUnitRain2.SetCaption(t("mm in", "mm en"));
    LabelUnitProcETo.SetCaption(t("% of ETo", "% de l'ETo"));

    GroupBoxTempCriteria.SetCaption(t(" Air temperature criterion ", " Critère de température de l'air "));
    RadioTmin.SetCaption(t("Daily minimum air temperature", "Température minimale journalière"));
    RadioTmean.SetCaption(t("Daily average air temperature", "Température moyenne journalière"));
    RadioSumGDD.SetCaption(t("Growing degrees in successive days", "Degrés-jours sur des jours successifs"));
    RadioGDDcumul.SetCaption(t("Cumulative growing degrees since start of time window",
                               "Degrés-jours cumulés depuis le début de la fenêtre"));
    for (ui::Label* l : {&LabelUnitTmin, &LabelUnitTmean})
        l->SetCaption(t("°C in", "°C en"));
    LabelUnitGDDSum.SetCaption(t("°C-day in", "°C-jour en"));
    LabelUnitGDDCumul.SetCaption(t("°C-day", "°C-jour"));

    for (ui::Label* l : {&LabelOccurenceRain, &LabelOccurenceTemp})
        l->SetCaption(t("Occurrence of the criterion that gives the onset:",
                        "Occurrence du critère qui donne le début:"));
    for (ui::ComboBox* box : {&ComboBoxOccurenceRain, &ComboBoxOccurenceTemp}) {
        // Replacing the items can lose the selection, so the index is taken first and set again
        // once the new list is in place.
        const int chosen = box->ItemIndex();
        box->Items = fr ? std::vector<std::string>{" 1ère", " 2ème", " 3ème"}
                        : std::vector<std::string>{"  1st", "  2nd", "  3th"};
        // The index still means the same occurrence, because both languages list the three in the
        // same order: 1 is the second in either.
        box->SetItemIndex(chosen);
    }
    for (ui::Label* l : {&LabelOnsetRain, &LabelOnsetTemp})
        l->SetCaption(t("Onset of the growing period:", "Début de la période de croissance:"));
    for (ui::GroupBox* box : {&GroupBoxMessageRain, &GroupBoxMessageTemp})
        box->SetCaption(t(" Onset ", " Début "));
    ButtonCropT.SetCaption(t("Crop temperatures", "Températures de la culture"));
    GroupBoxCrop.SetCaption(t(" Crop ", " Culture "));
    LabelTbaseCaption.SetCaption(t("Base temperature (Tbase):", "Température de base (Tbase):"));
    LabelTupperCaption.SetCaption(t("Upper temperature (Tupper):", "Température supérieure (Tupper):"));
    LabelGDtranspCaption.SetCaption(t("Cold stress for transpiration:", "Stress du froid (transpiration):"));

    // The year is part of the caption, so a new language means building the whole text again from
    // year_: for 2005 it reads "Year: 2005". Code that changes year_ has to renew this caption as
    // well.
    LabelYearBis.SetCaption(LangText("Year: ", "Année: ") + std::to_string(year_));
    // GrowingPeriod and Climate hold controls of their own and set those texts themselves; without
    // these two calls their tabs would keep the earlier texts.
    GrowingPeriod.SetCaptions();
    Climate.SetCaptions();

    BitBtnCancel.SetCaption(t("Cancel", "Annuler"));
    MainButton.SetCaption(t("Main menu", "Menu principal"));
}

// DialogAccepted gets its starting value before the window opens: true for Create, false for other
// ways of opening. The order matters, since ShowModal returns only when the window closes, and
// setting the flag afterwards would overwrite what the window's handlers stored in it. While
// CalendarForm is null, only the flag is set.
void OpenCalendarForm(CalendarOpening opening) {
    DialogAccepted = opening == CalendarOpening::Create;
    if (CalendarForm) CalendarForm->ShowModal();
}
