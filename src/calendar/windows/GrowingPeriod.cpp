// The internal calendar of a perennial crop: layout, captions, activation, handlers and storing.
#include "calendar/windows/GrowingPeriod.h"

#include "core/ClimateFile.h"
#include "core/CropLimits.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DateControls.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <utility>

// Lets the user set when a perennial crop restarts and stops growing, on a calendar date or by a
// temperature criterion sought in a time window. EditPerennialCalendar writes its inputs into
// edits of the single window and shows it; activation parses them and fills edit_, the working
// copy. A change handler takes its control's value into edit_, has the day numbers recalculated,
// then redraws from edit_ through the Show methods. The flag activating_ keeps guarded handlers
// quiet while code sets the controls. The closing handler copies the result to PerennialPeriod and
// stored_ after the user answers Yes.
TGrowingPeriodForm* GrowingPeriodForm = nullptr;

namespace {

// The default size is 0 by 0, used here for controls that only carry a text. A frame, panel or
// input field needs its width and height passed.
void Place(ui::Control& c, int left, int top, int width = 0, int height = 0) {
    c.SetBounds(left, top, width, height);
}

// The selected index is read before the list is replaced and put back afterwards, so a change of
// language keeps the choice. Index 0 stands for the first occurrence; the handlers and
// ShowCriterionValues add or subtract 1 accordingly, so the order of the entries matters.
void OccurrenceItems(ui::ComboBox& box) {
    const int chosen = box.ItemIndex();
    box.Style = ui::csDropDownList;
    if (Language == 1)
        box.Items = {" 1ère", " 2ème", " 3ème"};
    else
        box.Items = {"  1st", "  2nd", "  3th"};
    box.SetItemIndex(chosen);
}

// The index of each entry equals the number it shows, and the handlers use ItemIndex directly as
// the number of years. ShowEndWindow also relies on 3 being the highest entry, so a longer list
// needs its limit changed too.
void YearsToAddItems(ui::ComboBox& box) {
    const int chosen = box.ItemIndex();
    box.Style = ui::csDropDownList;
    box.Items = {"0", "1", "2", "3"};
    box.SetItemIndex(chosen);
}

std::string Fixed(double value, int width, int decimals) {
    return rt::FormatReal(value, width, decimals);
}

std::string Whole(int value, int width) {
    return rt::FormatInt(value, width);
}

// For values placed inside a sentence: 5 is formatted to six characters as "   5.0" and trimmed to
// "5.0", so that the padding does not show in the caption.
std::string Stripped(double value) {
    return rt::Trim(rt::FormatReal(value, 6, 1));
}

// The boxes count from 0 while dates count from 1: 15 March selects index 14 in the day box and
// index 2 in the month box. Year may be null, for a date whose year is shown in a field of its
// own.
void ShowDate(int DayNr, ui::ComboBox& Day, ui::ComboBox& Month, ui::Edit* Year) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    Day.SetItemIndex(d - 1);
    Month.SetItemIndex(m - 1);
    if (Year) Year->SetText(Whole(y, 6));
}

// For fields that show a derived value. The user cannot type in them or reach them with Tab, and
// the grey colour tells them apart from the fields that are read back.
void ReadOnly(ui::Edit& e) {
    e.ReadOnly = true;
    e.TabStop = false;
    e.Color = ui::clBtnFace;
}

// First line of a refusal message. The callers append the reason, which the coverage check has
// written into their text variable.
std::string ErrorLine() {
    return std::string(Language == 1 ? SErrorFR : SErrorEN) + "\n";
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// One generated side
// ---------------------------------------------------------------------------------------------------
TGrowingPeriodCriterionControls::TGrowingPeriodCriterionControls(ui::TabSheet* page, bool end)
    : GroupBoxCriterion(page, end ? "GroupBoxCriterionEnd" : "GroupBoxCriterion"),
      RadioTmean(&GroupBoxCriterion, end ? "RadioTmeanEnd" : "RadioTmean"),
      EditTmean(&GroupBoxCriterion, end ? "EditTmeanEnd" : "EditTmean"),
      LabelTmeanUnit(&GroupBoxCriterion, end ? "LabelTmeanUnitEnd" : "LabelTmeanUnit"),
      EditDaysTmean(&GroupBoxCriterion, end ? "EditDaysTmeanEnd" : "EditDaysTmean"),
      LabelTmeanDays(&GroupBoxCriterion, end ? "LabelTmeanDaysEnd" : "LabelTmeanDays"),
      RadioSumGDD(&GroupBoxCriterion, end ? "RadioSumGDDEnd" : "RadioSumGDD"),
      EditGDDSum(&GroupBoxCriterion, end ? "EditGDDSumEnd" : "EditGDDSum"),
      LabelGDDUnit(&GroupBoxCriterion, end ? "LabelGDDUnitEnd" : "LabelGDDUnit"),
      EditDaysGDD(&GroupBoxCriterion, end ? "EditDaysGDDEnd" : "EditDaysGDD"),
      LabelGDDDays(&GroupBoxCriterion, end ? "LabelGDDDaysEnd" : "LabelGDDDays"),
      LabelOccurrence(&GroupBoxCriterion, end ? "LabelOccurrenceEnd" : "LabelOccurrence"),
      ComboBoxOccurenceTemp(&GroupBoxCriterion, end ? "ComboBoxOccurenceTempEnd" : "ComboBoxOccurenceTemp"),
      GroupBoxWindow(page, end ? "GroupBoxWindowEnd" : "GroupBoxWindow"),
      LabelWindowFirst(&GroupBoxWindow, end ? "LabelWindowFirstEnd" : "LabelWindowFirst"),
      LabelWindowLength(&GroupBoxWindow, end ? "LabelWindowLengthEnd" : "LabelWindowLength"),
      LabelWindowDays(&GroupBoxWindow, end ? "LabelWindowDaysEnd" : "LabelWindowDays"),
      LabelWindowLast(&GroupBoxWindow, end ? "LabelWindowLastEnd" : "LabelWindowLast"),
      LabelResult(page, end ? "LabelResultEnd" : "LabelResult"),
      DateLabelTemp(page, end ? "DateLabelTempEnd" : "DateLabelTemp"),
      GroupBoxMessageTemp(page, end ? "GroupBoxMessageTempEnd" : "GroupBoxMessageTemp"),
      LabelMessageTemp1(&GroupBoxMessageTemp, end ? "LabelMessageTempEnd1" : "LabelMessageTemp1"),
      LabelMessageTemp2(&GroupBoxMessageTemp, end ? "LabelMessageTempEnd2" : "LabelMessageTemp2"),
      RangeTemp(page, end ? "RangeTempEnd" : "RangeTempOnset"),
      PanelClimTemp(page, end ? "PanelClimTempEnd" : "PanelClimTempOnset"),
      LabelClimPeriod(&PanelClimTemp, end ? "LabelClimPeriodEnd" : "LabelClimPeriod"),
      TopTempLabel(&PanelClimTemp, end ? "TopTempEndLabel" : "TopTempLabel"),
      EndTempLabel(&PanelClimTemp, end ? "EndTempEndLabel" : "EndTempLabel"),
      CloseT(&PanelClimTemp, end ? "CloseTe" : "CloseT"),
      ButtonCrop(page, end ? "ButtonCropTe" : "ButtonCropT"),
      GroupBoxCrop(page, end ? "GroupBoxCropTris" : "GroupBoxCrop"),
      LabelTbaseCaption(&GroupBoxCrop, end ? "LabelTbaseCaptionTris" : "LabelTbaseCaption"),
      LabelTbase(&GroupBoxCrop, end ? "LabelTbaseTris" : "LabelTbase"),
      LabelTupperCaption(&GroupBoxCrop, end ? "LabelTupperCaptionTris" : "LabelTupperCaption"),
      LabelTupper(&GroupBoxCrop, end ? "LabelTupperTris" : "LabelTupper"),
      LabelGDtranspCaption(&GroupBoxCrop, end ? "LabelGDtranspCaptionTris" : "LabelGDtranspCaption"),
      LabelGDtransp(&GroupBoxCrop, end ? "LabelGDtranspTris" : "LabelGDtransp"),
      CloseCropT(&GroupBoxCrop, end ? "CloseCropTe" : "CloseCropT") {
    // Both sides get the same places; only the control names and, later, the captions differ. The
    // time window box receives just its labels here, because on the restart side the first day is
    // typed and the last derived, while on the end side it is the other way round. The form
    // therefore places those date fields itself.
    Place(GroupBoxCriterion, 16, 8, 750, 150);
    Place(RadioTmean, 16, 26, 370, 20);
    Place(EditTmean, 400, 24, 60, 21);
    Place(LabelTmeanUnit, 466, 28);
    Place(EditDaysTmean, 580, 24, 50, 21);
    Place(LabelTmeanDays, 636, 28);
    Place(RadioSumGDD, 16, 60, 370, 20);
    Place(EditGDDSum, 400, 58, 60, 21);
    Place(LabelGDDUnit, 466, 62);
    Place(EditDaysGDD, 580, 58, 50, 21);
    Place(LabelGDDDays, 636, 62);
    Place(LabelOccurrence, 16, 108);
    Place(ComboBoxOccurenceTemp, 400, 104, 70, 21);
    Place(GroupBoxWindow, 16, 166, 750, 100);
    Place(LabelWindowFirst, 16, 28);
    Place(LabelWindowLength, 16, 70);
    Place(LabelWindowDays, 240, 70);
    Place(LabelWindowLast, 410, 28);
    Place(LabelResult, 32, 282);
    Place(DateLabelTemp, 240, 282);
    DateLabelTemp.Font.Style = ui::fsBold;
    DateLabelTemp.Font.Color = ui::clNavy;
    Place(GroupBoxMessageTemp, 16, 306, 750, 62);
    Place(LabelMessageTemp1, 12, 22);
    Place(LabelMessageTemp2, 12, 40);
    LabelMessageTemp1.Font.Color = ui::clRed;
    LabelMessageTemp2.Font.Color = ui::clRed;
    Place(RangeTemp, 16, 384, 220, 25);
    Place(PanelClimTemp, 16, 378, 370, 84);
    Place(LabelClimPeriod, 10, 8);
    Place(TopTempLabel, 10, 30);
    Place(EndTempLabel, 10, 50);
    Place(CloseT, 290, 54, 70, 22);
    Place(ButtonCrop, 420, 384, 220, 25);
    Place(GroupBoxCrop, 420, 378, 346, 84);
    Place(LabelTbaseCaption, 10, 18);
    Place(LabelTbase, 190, 18);
    Place(LabelTupperCaption, 10, 36);
    Place(LabelTupper, 190, 36);
    Place(LabelGDtranspCaption, 10, 54);
    Place(LabelGDtransp, 190, 54);
    Place(CloseCropT, 266, 54, 70, 22);
    for (ui::Panel* p : {&PanelClimTemp})
        p->BevelOuter = ui::bvLowered;
    // Each button lies inside the area of the panel it opens: RangeTemp at 16, 384 falls within
    // PanelClimTemp, which starts at 16, 378 and is 370 by 84. So one of the two must be hidden
    // whenever the other is visible. The four click handlers below swap them, and activation
    // returns both pairs to the closed state.
    PanelClimTemp.Visible = false;
    GroupBoxCrop.Visible = false;
    OccurrenceItems(ComboBoxOccurenceTemp);
    RangeTemp.OnClick = [this](ui::Control&) {
        PanelClimTemp.Visible = true;
        RangeTemp.Visible = false;
    };
    CloseT.OnClick = [this](ui::Control&) {
        PanelClimTemp.Visible = false;
        RangeTemp.Visible = true;
    };
    ButtonCrop.OnClick = [this](ui::Control&) {
        GroupBoxCrop.Visible = true;
        ButtonCrop.Visible = false;
    };
    CloseCropT.OnClick = [this](ui::Control&) {
        GroupBoxCrop.Visible = false;
        ButtonCrop.Visible = true;
    };
}

// Runs at each showing, so the texts follow the current Language. The two sides test in opposite
// directions: a restart needs a temperature or sum equal to or above the threshold, an end needs
// it below. With a threshold of 5.0, a value of exactly 5.0 counts for the restart and not for the
// end.
void TGrowingPeriodCriterionControls::SetCaptions(bool end) {
    const bool fr = Language == 1;
    GroupBoxCriterion.SetCaption(
        end ? LangText(" End of growth when ", " Fin de la croissance lorsque ")
            : LangText(" Restart of growth when ", " Redémarrage de la croissance lorsque "));
    if (end) {
        RadioTmean.SetCaption(fr ? "la température moyenne journalière est inférieure à"
                                 : "the daily mean air temperature is less than");
        RadioSumGDD.SetCaption(fr ? "la somme de GDD est inférieure à" : "the sum of GDD is less than");
    } else {
        RadioTmean.SetCaption(fr ? "la température moyenne journalière est égale ou supérieure à"
                                 : "the daily mean air temperature is equal to or exceeds");
        RadioSumGDD.SetCaption(fr ? "la somme de GDD est égale ou supérieure à"
                                  : "the sum of GDD is equal to or exceeds");
    }
    LabelTmeanUnit.SetCaption(fr ? "°C  pendant" : "°C  during");
    LabelTmeanDays.SetCaption(fr ? "jours successifs" : "successive days");
    LabelGDDUnit.SetCaption(fr ? "degrés-jours  en" : "degree-days  in");
    LabelGDDDays.SetCaption(fr ? "jours successifs" : "successive days");
    LabelOccurrence.SetCaption(fr ? "Occurrence recherchée:" : "Occurrence sought:");
    OccurrenceItems(ComboBoxOccurenceTemp);
    GroupBoxWindow.SetCaption(fr ? " Fenêtre de temps " : " Time window ");
    LabelWindowFirst.SetCaption(fr ? "Première date:" : "Start search date:");
    LabelWindowLength.SetCaption(fr ? "Durée de la période:" : "Length search period:");
    LabelWindowDays.SetCaption(fr ? "jours" : "days");
    LabelWindowLast.SetCaption(fr ? "Dernière date:" : "End search date:");
    LabelResult.SetCaption(end ? (fr ? "Fin de la croissance:" : "End of growth:")
                               : (fr ? "Redémarrage de la croissance:" : "Restart of growth:"));
    GroupBoxMessageTemp.SetCaption(fr ? " Avertissement " : " Warning ");
    RangeTemp.SetCaption(fr ? "Période des données climatiques" : "Period of the climatic data");
    LabelClimPeriod.SetCaption(fr ? "Données climatiques disponibles:" : "Available climatic data:");
    CloseT.SetCaption(fr ? "Fermer" : "Close");
    ButtonCrop.SetCaption(fr ? "Températures de la culture" : "Temperatures of the crop");
    GroupBoxCrop.SetCaption(fr ? " Culture " : " Crop ");
    LabelTbaseCaption.SetCaption(fr ? "Température de base:......" : "Base temperature:.........");
    LabelTupperCaption.SetCaption(fr ? "Température supérieure:......." : "Upper temperature:.........");
    LabelGDtranspCaption.SetCaption(fr ? "Stress du froid: ............." : "Cold stress: ..............");
    CloseCropT.SetCaption(fr ? "Fermer" : "Close");
}

// ---------------------------------------------------------------------------------------------------
// Layout and wiring
// ---------------------------------------------------------------------------------------------------
TGrowingPeriodForm::TGrowingPeriodForm() : ui::Form("GrowingPeriodForm") {
    CloseBoxButton = &ReturnButton; // the close box asks about unsaved edits as the exit button does
    SetBounds(0, 0, 790, 560);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    PageControlGrowingPeriod.SetBounds(0, 0, 790, 500);
    TabSheetImportExport.TabVisible = false;
    // Each page gets what the tab row and the borders leave of the control: 790 - 8 = 782 wide and
    // 500 - 28 = 472 high.
    for (int i = 0; i < PageControlGrowingPeriod.PageCount(); ++i)
        PageControlGrowingPeriod.Pages(i).SetBounds(4, 24, PageControlGrowingPeriod.Width - 8,
                                                    PageControlGrowingPeriod.Height - 28);

    // Dates page: the restart above, the end below; the date or window year beside the radio buttons.
    Place(GroupBoxOnset, 16, 8, 750, 200);
    Place(RadioOnsetDay, 16, 30, 300, 20);
    Place(SpecifyOnsetPanel, 330, 22, 200, 32);
    SpecifyOnsetPanel.BevelOuter = ui::bvNone;
    Place(ComboDay, 4, 4, 50, 21);
    DayItems(ComboDay);
    Place(ComboMonth, 60, 4, 130, 21);
    Place(RadioOnsetTemp, 16, 70, 300, 20);
    Place(LabelCal1X, 36, 92);
    Place(DateLabelBis, 330, 72);
    DateLabelBis.Font.Style = ui::fsBold;
    DateLabelBis.Font.Color = ui::clNavy;
    Place(YearPanel, 560, 18, 180, 50);
    YearPanel.BevelOuter = ui::bvNone;
    Place(LabelCal1bis, 4, 2);
    Place(EditYearOnset, 4, 22, 60, 21);
    Place(GroupBoxMessageOnset, 16, 112, 718, 58);
    Place(LabelMessageOnset1, 12, 20);
    Place(LabelMessageOnset2, 12, 38);
    LabelMessageOnset1.Font.Color = ui::clRed;
    LabelMessageOnset2.Font.Color = ui::clRed;
    Place(LabelNoClimateFile, 16, 176);
    LabelNoClimateFile.Font.Color = ui::clRed;
    Place(LabelM13, 480, 176);
    LabelM13.Font.Color = ui::clGray;

    Place(GroupBoxEnd, 16, 216, 750, 244);
    Place(RadioEndDay, 16, 30, 300, 20);
    Place(PanelRadioEndDay, 330, 22, 410, 62);
    PanelRadioEndDay.BevelOuter = ui::bvNone;
    Place(ComboDayEnd, 4, 4, 50, 21);
    DayItems(ComboDayEnd);
    Place(ComboMonthEnd, 60, 4, 130, 21);
    Place(EditYearEnd, 196, 4, 60, 21);
    Place(PanelCalculEndYearBis, 0, 32, 400, 28);
    PanelCalculEndYearBis.BevelOuter = ui::bvNone;
    // Repeats the year of restart so that the row reads as a sum, such as 2010 + 1 years.
    // ShowRestartWindow fills it together with the other fields holding that year.
    Place(EditYearOnset4, 4, 2, 60, 21);
    ReadOnly(EditYearOnset4);
    Place(LabelPlusBis, 70, 5);
    // Shares its place with EditExtraYbis. The box offers 0 to 3 years; a larger number cannot be
    // selected in it and is shown in the read-only field instead.
    Place(ComboBoxExtraYbis, 90, 2, 50, 21);
    YearsToAddItems(ComboBoxExtraYbis);
    Place(EditExtraYbis, 90, 2, 50, 21);
    EditExtraYbis.Visible = false; // activation shows the box or the field, never both
    ReadOnly(EditExtraYbis);
    Place(LabelYearsBis, 146, 5);
    Place(RadioEndTemp, 16, 100, 300, 20);
    Place(DateLabelEndBis, 330, 102);
    DateLabelEndBis.Font.Style = ui::fsBold;
    DateLabelEndBis.Font.Color = ui::clNavy;
    Place(GroupBoxMessageEnd, 16, 132, 718, 58);
    Place(LabelMessageEnd1, 12, 20);
    Place(LabelMessageEnd2, 12, 38);
    LabelMessageEnd1.Font.Color = ui::clRed;
    LabelMessageEnd2.Font.Color = ui::clRed;
    Place(LabelNoClimateFileBis, 16, 200);
    LabelNoClimateFileBis.Font.Color = ui::clRed;
    // Holds only a text that the window always empties: it takes no room.
    Place(YearPanelEnd, 330, 196, 400, 0);
    YearPanelEnd.BevelOuter = ui::bvNone;
    Place(LabelEndAdjusted, 0, 0);
    LabelEndAdjusted.Visible = false;

    // Generated restart: the window's first day and length are typed; its last day follows.
    Place(ComboDay0T, 170, 24, 50, 21);
    DayItems(ComboDay0T);
    Place(ComboMonth0T, 226, 24, 110, 21);
    Place(EditYear0T, 342, 24, 50, 21);
    Place(EditDaysTemp, 170, 66, 60, 21);
    Place(EditDayNT, 520, 24, 40, 21);
    ReadOnly(EditDayNT);
    Place(EditMonthNT, 566, 24, 110, 21);
    ReadOnly(EditMonthNT);
    Place(EditYearNT, 682, 24, 50, 21);
    ReadOnly(EditYearNT);

    // Generated end: the window's last day and length are typed; its first day follows.
    Place(EditDayEnd0T, 170, 24, 40, 21);
    ReadOnly(EditDayEnd0T);
    Place(EditMonthEnd0T, 216, 24, 110, 21);
    ReadOnly(EditMonthEnd0T);
    Place(EditYearEnd0T, 332, 24, 50, 21);
    ReadOnly(EditYearEnd0T);
    Place(EditDaysEndTemp, 170, 66, 60, 21);
    Place(ComboDayEndNT, 520, 24, 50, 21);
    DayItems(ComboDayEndNT);
    Place(ComboMonthEndNT, 576, 24, 100, 21);
    Place(EditYearEndNT, 682, 24, 50, 21);
    Place(PanelCalculEndYear, 400, 272, 366, 30);
    PanelCalculEndYear.BevelOuter = ui::bvNone;
    Place(LabelYearOfRestart, 4, 8);
    Place(EditYearOnsetTris, 150, 4, 60, 21);
    ReadOnly(EditYearOnsetTris);
    Place(LabelPlus, 216, 8);
    // Same arrangement as on the dates page: EditExtraY lies at this very place and takes over
    // when the number of years is above 3.
    Place(ComboBoxExtraY, 236, 4, 50, 21);
    YearsToAddItems(ComboBoxExtraY);
    Place(EditExtraY, 236, 4, 50, 21);
    EditExtraY.Visible = false;
    ReadOnly(EditExtraY);
    Place(LabelYears, 292, 8);

    // Growing period: the mean climate plot in a frame of its own under the bar, the plot's choice beside
    // its caption.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &GrowingPeriod.LabelTitelPlot, &GrowingPeriod.LabelNrYears, &GrowingPeriod.LabelIncompleteYears,
             &GrowingPeriod.PanelPlot, &GrowingPeriod.GroupBoxLegend, &GrowingPeriod.ButtonCropGP,
             &GrowingPeriod.GroupBoxCropBis})
        c->Top += 24;
    Place(BevelClimatePlot, 4, 148, 774, 296);
    BevelClimatePlot.Shape = ui::bsFrame;
    // Seven units above the top edge of the frame, which lies at 148, so that the bold caption
    // sits across the edge like the title of a group box.
    Place(GroupBoxRainEToTmpPlot, 14, 141);
    GroupBoxRainEToTmpPlot.Font.Style = ui::fsBold;
    Place(LabelGP1, 470, 14);
    GrowingPeriod.ComboBoxPlot.Left = 540;
    // Growing period: the year can be stepped through the climate's years.
    Place(YearPanelBis, 220, 6, 220, 28);
    YearPanelBis.BevelOuter = ui::bvNone;
    Place(LabelYearBis, 4, 6);
    Place(SpinButtonYear, 176, 2, 20, 24);

    // The edits below carry the caller's values into the window rather than serving as input
    // fields: EditPerennialCalendar fills them before the showing and activation parses the
    // temperatures and the year from them. They are stacked 30 apart, at 10, 40, 70, 100 and 130.
    int hiddenTop = 10;
    for (ui::Edit* e :
         {&EditTbase, &EditTupper, &EditGDtranspLow, &EditModeCycle, &EditLocalYearStartCropCycle}) {
        Place(*e, 10, hiddenTop, 80, 21);
        hiddenTop += 30;
    }

    Place(BitBtnCancel, 540, 512, 100, 30);
    // Closes without a question. Nothing is copied out of edit_ and stored_ stays empty, so the
    // caller of EditPerennialCalendar receives no value.
    BitBtnCancel.ModalResult = ui::mrCancel;
    BitBtnCancel.Cancel = true;
    Place(ReturnButton, 660, 512, 100, 30);

    // ---- Wiring --------------------------------------------------------------------------------
    // Filled once per showing: the confirm dialog and the message boxes re-activate the window, which
    // must keep what the user typed.
    OnShow = [this](ui::Control& s) { FormActivate(s); };
    ReturnButton.OnClick = [this](ui::Control& s) { ReturnButtonClick(s); };
    RadioOnsetDay.OnClick = [this](ui::Control&) { RadioOnsetDayClick(); };
    RadioOnsetTemp.OnClick = [this](ui::Control&) { RadioOnsetTempClick(); };
    RadioEndDay.OnClick = [this](ui::Control&) { RadioEndDayClick(); };
    RadioEndTemp.OnClick = [this](ui::Control&) { RadioEndTempClick(); };
    ComboDay.OnChange = [this](ui::Control&) { ComboDayChange(); };
    ComboMonth.OnChange = [this](ui::Control&) { ComboDayChange(); };
    // The numbers are the stored values of RestartCriterion and EndCriterion: 1 for the daily mean
    // temperature, 2 for the sum of GDD.
    Restart.RadioTmean.OnClick = [this](ui::Control&) { RestartCriterionClick(1); };
    Restart.RadioSumGDD.OnClick = [this](ui::Control&) { RestartCriterionClick(2); };
    End.RadioTmean.OnClick = [this](ui::Control&) { EndCriterionClick(1); };
    End.RadioSumGDD.OnClick = [this](ui::Control&) { EndCriterionClick(2); };
    // Describes one criterion edit for the wiring loop. End selects the side, Threshold tells a
    // real threshold from a whole number of days, and Criterion is the 1 or 2 that becomes the
    // chosen criterion when the field is left.
    struct Field {
        ui::Edit& Edit;
        bool End, Threshold;
        int Criterion;
    };
    for (const Field& f :
         {Field{Restart.EditTmean, false, true, 1}, Field{Restart.EditDaysTmean, false, false, 1},
          Field{Restart.EditGDDSum, false, true, 2}, Field{Restart.EditDaysGDD, false, false, 2},
          Field{End.EditTmean, true, true, 1}, Field{End.EditDaysTmean, true, false, 1},
          Field{End.EditGDDSum, true, true, 2}, Field{End.EditDaysGDD, true, false, 2}}) {
        // The Field entries live in a temporary list that is gone after the loop, so the handler
        // must not capture f. It captures copies of the values and a pointer to the edit, which is
        // a member of the window and lives as long as the handler does.
        ui::Edit* edit = &f.Edit;
        const bool end = f.End, threshold = f.Threshold;
        const int criterion = f.Criterion;
        edit->OnExit = [this, edit, end, threshold, criterion](ui::Control&) {
            ReadCriterionEdit(end, *edit, threshold, criterion);
        };
    }
    Restart.ComboBoxOccurenceTemp.OnChange = [this](ui::Control&) { ComboBoxOccurenceTempChange(false); };
    End.ComboBoxOccurenceTemp.OnChange = [this](ui::Control&) { ComboBoxOccurenceTempChange(true); };
    ComboDay0T.OnChange = [this](ui::Control&) { ComboDay0TChange(); };
    ComboMonth0T.OnChange = [this](ui::Control&) { ComboDay0TChange(); };
    EditDaysTemp.OnExit = [this](ui::Control&) { EditDaysTempExit(); };
    // Both fields show the same year of restart, one on the dates page and one on the generated
    // restart page. The handler receives the field that was left, reads it, and lets
    // ShowRestartWindow bring the other into line.
    EditYearOnset.OnExit = [this](ui::Control&) { YearOnsetExit(EditYearOnset); };
    EditYear0T.OnExit = [this](ui::Control&) { YearOnsetExit(EditYear0T); };
    SpinButtonYear.OnDownClick = [this](ui::Control&) { SpinYear(-1); };
    SpinButtonYear.OnUpClick = [this](ui::Control&) { SpinYear(1); };
    ComboDayEndNT.OnChange = [this](ui::Control&) { ComboDayEndNTChange(); };
    ComboMonthEndNT.OnChange = [this](ui::Control&) { ComboDayEndNTChange(); };
    EditYearEndNT.OnExit = [this](ui::Control&) { EditYearEndNTExit(); };
    EditDaysEndTemp.OnExit = [this](ui::Control&) { EditDaysEndTempExit(); };
    ComboBoxExtraY.OnChange = [this](ui::Control&) { ComboBoxExtraYChange(); };
    ComboDayEnd.OnChange = [this](ui::Control&) { ComboDayEndChange(); };
    ComboMonthEnd.OnChange = [this](ui::Control&) { ComboDayEndChange(); };
    EditYearEnd.OnExit = [this](ui::Control&) { EditYearEndExit(); };
    ComboBoxExtraYbis.OnChange = [this](ui::Control&) { ComboBoxExtraYbisChange(); };
    GrowingPeriod.ComboBoxM1.OnChange = [this](ui::Control&) { ComboBoxM1Change(); };
    GrowingPeriod.ComboBoxPlot.OnChange = [this](ui::Control&) { PlotMeanClimateForPerennial(); };
    // Enter in an edit does what leaving it does.
    for (ui::Edit* e : {&Restart.EditTmean, &Restart.EditDaysTmean, &Restart.EditGDDSum, &Restart.EditDaysGDD,
                        &End.EditTmean, &End.EditDaysTmean, &End.EditGDDSum, &End.EditDaysGDD, &EditDaysTemp,
                        &EditYearOnset, &EditYear0T, &EditYearEndNT, &EditDaysEndTemp, &EditYearEnd}) {
        // The pointer is captured by value because the loop variable no longer exists when a key
        // arrives. Key 13 is Enter. The field still has the focus afterwards, so its exit handler
        // runs again when the user moves on; exit handlers must therefore bear being run twice on
        // the same text.
        e->OnKeyDown = [e](ui::Control& s, int& key) {
            if (key == 13 && e->OnExit) e->OnExit(s);
        };
        e->OnEnter = [e](ui::Control&) { e->SelectAll(); };
    }
}

// Runs first at each showing, so a change of language or of climate file since the last opening is
// picked up. The texts that depend on the state are the notice about the climate file and the hint
// on the sowing year.
void TGrowingPeriodForm::SetGrowingPeriodCaptions() {
    const bool fr = Language == 1;
    SetCaption(fr ? "  Calendrier interne (Cultures vivaces)" : "  Internal crop calendar (Perennial crops)");
    TabSheetMode.SetCaption(fr ? " Définition " : " Definition ");
    TabSheetTempCriteriaOnset.SetCaption(fr ? " Redémarrage généré  " : " Generated restart  ");
    TabSheetTempCriteriaEnd.SetCaption(fr ? " Fin générée  " : " Generated End ");
    TabSheetCrop.SetCaption(fr ? " Période de la croissance  " : " Growing period  ");
    GroupBoxRainEToTmpPlot.SetCaption(fr ? " Conditions climatiques moyennes "
                                         : " Mean climatic conditions ");
    LabelGP1.SetCaption(fr ? "Graphique" : "Plot");
    TabSheetClim.SetCaption(fr ? " Climat  " : " Climate  ");
    GroupBoxOnset.SetCaption(fr ? " Redémarrage de la croissance " : " Restart of growth ");
    GroupBoxEnd.SetCaption(fr ? " Fin de la croissance " : " End of growth ");
    RadioOnsetDay.SetCaption(fr ? "Spécifié par un jour calendaire" : "Specified by a calendar day");
    RadioOnsetTemp.SetCaption(fr ? "Généré par un critère de température"
                                 : "Generated by a temperature criterion");
    // Copied from the restart radio buttons, whose captions must therefore be set before these two
    // lines.
    RadioEndDay.SetCaption(RadioOnsetDay.Caption());
    RadioEndTemp.SetCaption(RadioOnsetTemp.Caption());
    LabelCal1bis.SetCaption(fr ? "Année de redémarrage" : "Year of restart");
    GroupBoxMessageOnset.SetCaption(fr ? " Avertissement " : " Warning ");
    GroupBoxMessageEnd.SetCaption(GroupBoxMessageOnset.Caption());
    LabelNoClimateFile.SetCaption(
        PerennialHasClimateData()
            ? std::string()
            : (fr ? "Aucun fichier climatique n'est sélectionné" : "No climate file is selected"));
    LabelM13.SetCaption(fr ? "Pas une année de semis/plantation" : "Not a planting/sowing year");
    // sowingYear_ is set by EditPerennialCalendar before the window is shown; the hint appears
    // when the caller passed false.
    LabelM13.Visible = !sowingYear_;
    LabelPlusBis.SetCaption(" + ");
    LabelPlus.SetCaption(" + ");
    LabelYearsBis.SetCaption(fr ? " années" : " years");
    LabelYears.SetCaption(fr ? " année" : " year");
    LabelYearOfRestart.SetCaption(fr ? "Année de redémarrage" : "Year of restart");
    for (ui::ComboBox* b : {&ComboMonth, &ComboMonthEnd, &ComboMonth0T, &ComboMonthEndNT})
        MonthItems(*b);
    Restart.SetCaptions(false);
    End.SetCaptions(true);
    GrowingPeriod.SetCaptions();
    Climate.SetCaptions();
    BitBtnCancel.SetCaption(fr ? "Annuler" : "Cancel");
    ReturnButton.SetCaption(fr ? "fermer" : "close");
}

// The values were written with one decimal, so that is the precision used here: a base temperature
// of 7.26 arrives as 7.3. The captions are made from the parsed numbers, which keeps the crop
// panels of the three pages in agreement with what edit_ holds.
void TGrowingPeriodForm::ReadCropTemperatureInputs() {
    edit_.Tbase = rt::StrToFloat(rt::Trim(EditTbase.Text()));
    edit_.Tupper = rt::StrToFloat(rt::Trim(EditTupper.Text()));
    gdTranspLow_ = rt::StrToFloat(rt::Trim(EditGDtranspLow.Text()));
    for (TGrowingPeriodCriterionControls* c : {&Restart, &End}) {
        c->LabelTbase.SetCaption(" " + Stripped(edit_.Tbase) + " °C");
        c->LabelTupper.SetCaption(" " + Stripped(edit_.Tupper) + " °C");
        c->LabelGDtransp.SetCaption(" GDD < " + Stripped(gdTranspLow_));
    }
    GrowingPeriod.LabelTbaseBis.SetCaption(" " + Stripped(edit_.Tbase) + " °C");
    GrowingPeriod.LabelTupperBis.SetCaption(" " + Stripped(edit_.Tupper) + " °C");
    GrowingPeriod.LabelGDtranspBis.SetCaption(" GDD < " + Stripped(gdTranspLow_));
}

// ---------------------------------------------------------------------------------------------------
// Activation
// ---------------------------------------------------------------------------------------------------
void TGrowingPeriodForm::FormActivate(ui::Control&) {
    // Stays set until the last line, so that a guarded handler triggered by setting a control
    // returns at once instead of writing half-filled controls back into edit_.
    activating_ = true;
    GrowingPeriod.ForgetRefusedSeries();
    // Must precede the Show calls: it fills the month lists in which ShowDate selects by index,
    // and it sets the caption of LabelNoClimateFile, which ShowEnd copies to the end side.
    SetGrowingPeriodCaptions();
    const int year = rt::StrToInt(rt::Trim(EditLocalYearStartCropCycle.Text()));
    // Starts the working copy afresh for this opening. Everything shown below is read from edit_,
    // so no Show method may run before this call.
    StartPerennialCalendarEdit(edit_, year, rt::StrToFloat(rt::Trim(EditTbase.Text())),
                               rt::StrToFloat(rt::Trim(EditTupper.Text())));
    ReadCropTemperatureInputs();
    ShowClimateFiles();
    ShowCriterionValues();
    const rep_PerennialPeriod& p = edit_.Period;
    RadioOnsetTemp.SetChecked(p.GenerateRestart);
    RadioOnsetDay.SetChecked(!p.GenerateRestart);
    RadioEndTemp.SetChecked(p.GenerateEnd);
    RadioEndDay.SetChecked(!p.GenerateEnd);
    // Any criterion other than 1 is shown as the sum of GDD, so one of the two buttons is always
    // checked.
    Restart.RadioTmean.SetChecked(p.RestartCriterion == 1);
    Restart.RadioSumGDD.SetChecked(p.RestartCriterion != 1);
    End.RadioTmean.SetChecked(p.EndCriterion == 1);
    End.RadioSumGDD.SetChecked(p.EndCriterion != 1);
    ShowPages();
    // The bar of the growing period starts at January on each opening. Index 0 of the box goes
    // with month 1 of the labels, and both are set before ShowPeriod draws the bar.
    GrowingPeriod.ComboBoxM1.SetItemIndex(0);
    GrowingPeriod.ShowMonthLabels(1);
    ShowRestartWindow();
    ShowEndWindow();
    ShowRestart();
    ShowEnd();
    ShowPeriod();
    GrowingPeriod.ComboBoxPlot.SetItemIndex(6);
    PlotMeanClimateForPerennial();
    // The window object is kept between openings, so information panels that were left open the
    // last time are closed here and their buttons brought back.
    for (TGrowingPeriodCriterionControls* c : {&Restart, &End}) {
        c->PanelClimTemp.Visible = false;
        c->RangeTemp.Visible = true;
        c->GroupBoxCrop.Visible = false;
        c->ButtonCrop.Visible = true;
    }
    GrowingPeriod.GroupBoxCropBis.Visible = false;
    GrowingPeriod.ButtonCropGP.Visible = true;
    PageControlGrowingPeriod.SetActivePage(&TabSheetMode);
    BitBtnCancel.SetFocus();
    activating_ = false;
}

// The result of DescribeClimateForCalendar decides whether the controls for the year, the years to
// add and the climate period are offered. ShowEndWindow later sets PanelCalculEndYearBis again
// with a condition that also looks at the year of restart, so in FormActivate this method has to
// run before it.
void TGrowingPeriodForm::ShowClimateFiles() {
    const bool climate = Climate.DescribeClimateForCalendar(edit_.StartYear);
    YearPanel.Visible = climate;
    YearPanelBis.Visible = climate;
    // Without climate data the page names the missing data set instead of a description.
    Climate.ClimDescriptionEdit.Visible = climate;
    Climate.ClimLabel.Visible = !climate;
    PanelCalculEndYearBis.Visible = climate;
    Restart.RangeTemp.Enabled = climate;
    End.RangeTemp.Enabled = climate;
    for (TGrowingPeriodCriterionControls* c : {&Restart, &End}) {
        c->TopTempLabel.SetCaption(RecordDateText(ClimRecord.PeriodStartText));
        c->EndTempLabel.SetCaption(RecordDateText(ClimRecord.PeriodEndText));
    }
}

// The caption follows the visibility of the plot box as it stands after the plot call, so the two
// lines must stay in this order. Handlers should call this method rather than the page's own, or
// the caption may no longer match.
void TGrowingPeriodForm::PlotMeanClimateForPerennial() {
    GrowingPeriod.PlotMeanClimateForCalendar();
    LabelGP1.Visible = GrowingPeriod.ComboBoxPlot.Visible;
}

// Fills the values of both criteria on both sides, whichever criterion is chosen, so that the user
// finds the other values ready when switching.
void TGrowingPeriodForm::ShowCriterionValues() {
    struct Side {
        TGrowingPeriodCriterionControls& Controls;
        const PerennialCriterionValues& Values;
    };
    for (const Side& s : {Side{Restart, edit_.Restart}, Side{End, edit_.End}}) {
        s.Controls.EditTmean.SetText(Fixed(s.Values.Tmean, 8, 1));
        s.Controls.EditGDDSum.SetText(Fixed(s.Values.GDD, 8, 1));
        s.Controls.EditDaysTmean.SetText(Whole(s.Values.TmeanDays, 6));
        s.Controls.EditDaysGDD.SetText(Whole(s.Values.GDDDays, 6));
        // Occurrences counts from 1 and the box from 0: the second occurrence selects index 1.
        s.Controls.ComboBoxOccurenceTemp.SetItemIndex(s.Values.Occurrences - 1);
    }
}

// Makes the controls follow GenerateRestart and GenerateEnd. On each side either the page of the
// generated date or the panel with the fixed date is visible, so a handler that changes one of the
// flags through a radio button calls this before showing the dates.
void TGrowingPeriodForm::ShowPages() {
    const rep_PerennialPeriod& p = edit_.Period;
    TabSheetTempCriteriaOnset.TabVisible = p.GenerateRestart;
    TabSheetTempCriteriaEnd.TabVisible = p.GenerateEnd;
    LabelCal1X.SetCaption(p.GenerateRestart ? LangText("(start time window)", "(début fenêtre de temps)")
                                            : "");
    SpecifyOnsetPanel.Visible = !p.GenerateRestart;
    PanelRadioEndDay.Visible = !p.GenerateEnd;
}

// Displays the window as it stands in edit_ and calculates no day numbers. A caller that changes
// the first day or the length must first bring OnsetStopSearchDayNr up to date. The year fields of
// the window are hidden when WithoutYears holds for the year of restart, since the years would
// then mean nothing to the user.
void TGrowingPeriodForm::ShowRestartWindow() {
    const rep_PerennialPeriod& p = edit_.Period;
    const std::string year = Whole(edit_.StartYear, 6);
    for (ui::Edit* e : {&EditYearOnset, &EditYearOnsetTris, &EditYearOnset4})
        e->SetText(year);
    LabelYearBis.SetCaption(LangText("Year of restart: ", "Année de redémarrage: ") + rt::Trim(year));
    ShowDate(p.OnsetStartSearchDayNr, ComboDay0T, ComboMonth0T, &EditYear0T);
    EditDaysTemp.SetText(Whole(p.RestartWindow, 6));
    int d = 0, m = 0, y = 0;
    DayNumberToDate(p.OnsetStopSearchDayNr, d, m, y);
    EditDayNT.SetText(Whole(d, 6));
    EditMonthNT.SetText("  " + MonthName(m));
    EditYearNT.SetText(Whole(y, 6));
    EditYear0T.Visible = !WithoutYears(edit_.StartYear);
    EditYearNT.Visible = !WithoutYears(edit_.StartYear);
}

// Counterpart of ShowRestartWindow with the roles exchanged: the first day goes to read-only
// fields and the last day to the boxes that can be changed. Both day numbers must already be
// correct in edit_.
void TGrowingPeriodForm::ShowEndWindow() {
    const rep_PerennialPeriod& p = edit_.Period;
    int d = 0, m = 0, y = 0;
    DayNumberToDate(p.EndStartSearchDayNr, d, m, y);
    EditDayEnd0T.SetText(Whole(d, 6));
    EditMonthEnd0T.SetText("  " + MonthName(m));
    EditYearEnd0T.SetText(Whole(y, 6));
    EditDaysEndTemp.SetText(Whole(p.EndWindow, 6));
    ShowDate(p.EndStopSearchDayNr, ComboDayEndNT, ComboMonthEndNT, &EditYearEndNT);
    // End years and years to add are offered only with climate data and a real year of restart.
    // The visibility of the boxes and fields for the years to add below builds on this value.
    const bool years = PerennialHasClimateData() && !WithoutYears(edit_.StartYear);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &PanelCalculEndYear, &EditYearEnd0T, &EditYearEndNT, &EditYearEnd, &PanelCalculEndYearBis})
        c->Visible = years;
    PanelRadioEndDay.Height = years ? 62 : 30; // no room for the years to add without climate years
    const std::string extra = Whole(p.EndYearsToAdd, 4);
    EditExtraY.SetText(extra);
    EditExtraYbis.SetText(extra);
    // The box can select 0 to 3. With 2 years the box shows index 2 and the field is hidden; with
    // 5 years the field shows 5 and the index is left alone, as the box has no such entry.
    const bool inBoxes = p.EndYearsToAdd <= 3;
    ComboBoxExtraY.Visible = years && inBoxes;
    ComboBoxExtraYbis.Visible = years && inBoxes;
    EditExtraY.Visible = years && !inBoxes;
    EditExtraYbis.Visible = years && !inBoxes;
    if (inBoxes) {
        ComboBoxExtraY.SetItemIndex(p.EndYearsToAdd);
        ComboBoxExtraYbis.SetItemIndex(p.EndYearsToAdd);
    }
}

// Shows the restart day and its warning on both the dates page and the generated restart page. An
// empty RestartMessage means that there is nothing to warn about, and both message boxes are then
// hidden. It reads results only, so GenerateRestartDay must have run after the last change.
void TGrowingPeriodForm::ShowRestart() {
    const bool warn = !edit_.RestartMessage.empty();
    Restart.GroupBoxMessageTemp.Visible = warn;
    GroupBoxMessageOnset.Visible = warn;
    Restart.LabelMessageTemp1.SetCaption(edit_.RestartMessage);
    Restart.LabelMessageTemp2.SetCaption(edit_.RestartDayText);
    LabelMessageOnset1.SetCaption(edit_.RestartMessage);
    LabelMessageOnset2.SetCaption(edit_.RestartDayText);
    const std::string date = rt::Trim(DayNumberToText(edit_.RestartDayNr));
    if (edit_.Period.GenerateRestart) {
        SpecifyOnsetPanel.Visible = false;
        DateLabelBis.SetCaption(date);
        DateLabelBis.Top = RadioOnsetTemp.Top + 2;
        Restart.DateLabelTemp.SetCaption(date);
    } else {
        // No year is passed: the year of restart has its own field, EditYearOnset, which
        // ShowRestartWindow fills.
        ShowDate(edit_.RestartDayNr, ComboDay, ComboMonth, nullptr);
        DateLabelBis.SetCaption("");
        Restart.DateLabelTemp.SetCaption(""); // no generated day: none left from an earlier opening
        SpecifyOnsetPanel.Visible = true;
    }
}

// Shows the end day and its warning on the dates page and on the generated end page, as
// ShowRestart does for the restart. The date label beside the radio button is visible only for a
// generated end; a fixed end is shown in the boxes instead.
void TGrowingPeriodForm::ShowEnd() {
    const bool warn = !edit_.EndMessage.empty();
    End.GroupBoxMessageTemp.Visible = warn;
    GroupBoxMessageEnd.Visible = warn;
    End.LabelMessageTemp1.SetCaption(edit_.EndMessage);
    End.LabelMessageTemp2.SetCaption(edit_.EndDayText);
    LabelMessageEnd1.SetCaption(edit_.EndMessage);
    LabelMessageEnd2.SetCaption(edit_.EndDayText);
    LabelNoClimateFileBis.SetCaption(LabelNoClimateFile.Caption());
    YearPanelEnd.Visible = !WithoutYears(edit_.StartYear);
    DateLabelEndBis.Visible = edit_.Period.GenerateEnd;
    // Only a positive day number is turned into a date; for 0 or less the date controls are left
    // as they are.
    if (edit_.EndDayNr > 0) {
        const std::string date = rt::Trim(DayNumberToText(edit_.EndDayNr));
        DateLabelEndBis.SetCaption(date);
        End.DateLabelTemp.SetCaption(date);
        if (!edit_.Period.GenerateEnd) ShowDate(edit_.EndDayNr, ComboDayEnd, ComboMonthEnd, &EditYearEnd);
    }
}

// Draws the bar and the text from the restart day, the end day and the length in edit_. The length
// is not worked out here, so it has to be current before the call.
void TGrowingPeriodForm::ShowPeriod() {
    LabelEndAdjusted.SetCaption("");
    GrowingPeriod.DrawCycleBar(edit_.RestartDayNr, edit_.Length);
    GrowingPeriod.LabelGrowingSeason.SetCaption(rt::Trim(DayNumberToText(edit_.RestartDayNr)) + " - " +
                                                rt::Trim(DayNumberToText(edit_.EndDayNr)) + " (" +
                                                std::to_string(edit_.Length) + LangText(" days)", " jours)"));
}

// Last step of the handlers that change the restart. The new mode, date, window or criterion must
// already be in edit_, because GenerateRestartDay works from that alone. The end and the period
// are shown again as well, since the period starts at the restart day.
void TGrowingPeriodForm::AfterRestartChange() {
    GenerateRestartDay(edit_);
    ShowRestart();
    ShowEnd();
    ShowPeriod();
}

// Last step of the handlers that change the end, for a fixed date as well as for a generated one.
// The length is calculated after GenerateEndDay because it depends on the end day, and it must be
// ready before ShowPeriod reads it.
void TGrowingPeriodForm::AfterEndChange() {
    GenerateEndDay(edit_);
    ComputeGrowingPeriodLength(edit_);
    ShowEnd();
    ShowPeriod();
}

// ---------------------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------------------
void TGrowingPeriodForm::RadioOnsetDayClick() {
    // Reacts only to a choice by the user: code that sets the button does so under activating_,
    // and a button that is not checked has no choice to carry out.
    if (activating_ || !RadioOnsetDay.Checked()) return;
    rep_PerennialPeriod& p = edit_.Period;
    p.GenerateRestart = false;
    // The restart day last shown becomes the fixed date.
    if (edit_.RestartDayNr > 0) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(edit_.RestartDayNr, d, m, y);
        p.RestartDay = d;
        p.RestartMonth = m;
    }
    ShowPages();
    AfterRestartChange();
    // Has to come last, because ShowRestart, called through AfterRestartChange, sets the
    // visibility of this box again from the message.
    GroupBoxMessageOnset.Visible = false;
}

void TGrowingPeriodForm::RadioOnsetTempClick() {
    if (activating_ || !RadioOnsetTemp.Checked()) return;
    rep_PerennialPeriod& p = edit_.Period;
    // Coming from a fixed date, the search starts with the sum of GDD; if the restart was already
    // generated, the chosen criterion is kept. The test needs the old flag, so it must precede the
    // next line.
    if (!p.GenerateRestart) p.RestartCriterion = 2;
    p.GenerateRestart = true;
    ComputeCalendarDayNumbers(edit_);
    // Without the flag, checking a criterion button could run RestartCriterionClick and
    // recalculate before the window has been shown again. AfterRestartChange at the end does that
    // work once.
    activating_ = true;
    Restart.RadioTmean.SetChecked(p.RestartCriterion == 1);
    Restart.RadioSumGDD.SetChecked(p.RestartCriterion != 1);
    activating_ = false;
    Restart.ComboBoxOccurenceTemp.SetItemIndex(edit_.Restart.Occurrences - 1);
    ShowPages();
    ShowRestartWindow();
    AfterRestartChange();
}

void TGrowingPeriodForm::RadioEndDayClick() {
    if (activating_ || !RadioEndDay.Checked()) return;
    // The end day last shown is taken over as the fixed date, by day and month only. The year is
    // not stored with it: it remains expressed as the year of restart plus EndYearsToAdd.
    edit_.Period.GenerateEnd = false;
    if (edit_.EndDayNr > 0) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(edit_.EndDayNr, d, m, y);
        edit_.Period.EndDay = d;
        edit_.Period.EndMonth = m;
    }
    ShowPages();
    AfterEndChange();
}

// Mirrors RadioOnsetTempClick for the end: a switch from a fixed date selects the sum of GDD, the
// window is dated before ShowEndWindow displays it, and the criterion buttons are set under
// activating_ so that the end is generated once.
void TGrowingPeriodForm::RadioEndTempClick() {
    if (activating_ || !RadioEndTemp.Checked()) return;
    rep_PerennialPeriod& p = edit_.Period;
    if (!p.GenerateEnd) p.EndCriterion = 2;
    p.GenerateEnd = true;
    RedateEndWindow(edit_);
    activating_ = true;
    End.RadioTmean.SetChecked(p.EndCriterion == 1);
    End.RadioSumGDD.SetChecked(p.EndCriterion != 1);
    activating_ = false;
    End.ComboBoxOccurenceTemp.SetItemIndex(edit_.End.Occurrences - 1);
    ShowPages();
    ShowEndWindow();
    AfterEndChange();
}

void TGrowingPeriodForm::ComboDayChange() {
    if (activating_) return;
    int day = 0;
    // The conversion below takes its year from this field, so the accepted year is put back first;
    // a year that was typed but not yet accepted does not enter the date.
    EditYearOnset.SetText(Whole(edit_.StartYear, 6));
    DateControlsToDayNumber(ComboDay, ComboMonth, EditYearOnset, day);
    rep_PerennialPeriod& p = edit_.Period;
    p.GenerateRestart = false;
    // The boxes are read after DateControlsToDayNumber has worked on them, so the day and month it
    // leaves there are the ones stored. ComputeCalendarDayNumbers then derives the day numbers
    // from edit_, which is why both fields must be set before it.
    p.RestartDay = ComboDay.ItemIndex() + 1;
    p.RestartMonth = ComboMonth.ItemIndex() + 1;
    ComputeCalendarDayNumbers(edit_);
    AfterRestartChange();
    // Choosing a date implies the fixed restart. The button is checked under the flag because
    // RadioOnsetDayClick would otherwise repeat the work just done.
    activating_ = true;
    RadioOnsetDay.SetChecked(true);
    activating_ = false;
}

// Choosing a criterion also makes the restart a generated one. The thresholds and numbers of days
// of both criteria stay in edit_, so switching back and forth loses nothing.
void TGrowingPeriodForm::RestartCriterionClick(int Criterion) {
    if (activating_) return;
    edit_.Period.GenerateRestart = true;
    edit_.Period.RestartCriterion = Criterion;
    AfterRestartChange();
}

void TGrowingPeriodForm::EndCriterionClick(int Criterion) {
    if (activating_) return;
    edit_.Period.GenerateEnd = true;
    edit_.Period.EndCriterion = Criterion;
    AfterEndChange();
}

// Shared exit handler of the eight criterion edits. It reads one value into the chosen side, makes
// that field's criterion the active one and generates the day again. This happens whenever the
// field is left, even with its text unchanged: leaving the GDD threshold while the mean
// temperature is chosen switches the criterion to 2.
void TGrowingPeriodForm::ReadCriterionEdit(bool IsEnd, ui::Edit& Field, bool Threshold, int Criterion) {
    if (activating_) return;
    PerennialCriterionValues& v = IsEnd ? edit_.End : edit_.Restart;
    if (Threshold) {
        double value = 5.0;
        // Text that is not a number counts as 5.0. The value is assigned again on failure, so the
        // result does not depend on what the parse left in it. The range check comes next and is
        // given the field as well as the value, before anything is stored.
        if (!rt::TryStrToFloat(rt::Trim(Field.Text()), value)) value = 5.0;
        if (Criterion == 1)
            CheckRealRange(value, 8, 1, limits::CalendarTemperature.Low, limits::CalendarTemperature.High,
                           Field);
        else
            CheckRealRange(value, 8, 1, limits::CalendarGDD.Low, limits::CalendarGDD.High, Field);
        (Criterion == 1 ? v.Tmean : v.GDD) = value;
    } else {
        int value = 5;
        if (!rt::TryStrToInt(rt::Trim(Field.Text()), value)) value = 5;
        CheckIntegerRange(value, limits::CalendarSuccessiveDays.LowWhole(),
                          limits::CalendarSuccessiveDays.HighWhole(), Field, 6);
        (Criterion == 1 ? v.TmeanDays : v.GDDDays) = value;
    }
    TGrowingPeriodCriterionControls& c = IsEnd ? End : Restart;
    // Checks the button of the criterion without running its click handler; the branch below
    // stores the same choice and recalculates once.
    activating_ = true;
    (Criterion == 1 ? c.RadioTmean : c.RadioSumGDD).SetChecked(true);
    activating_ = false;
    if (IsEnd) {
        edit_.Period.GenerateEnd = true;
        edit_.Period.EndCriterion = Criterion;
        AfterEndChange();
    } else {
        edit_.Period.GenerateRestart = true;
        edit_.Period.RestartCriterion = Criterion;
        AfterRestartChange();
    }
}

// Index 0 is the first occurrence, so the third entry stores 3. The mode and the criterion are
// left as they are; only the date sought again can move.
void TGrowingPeriodForm::ComboBoxOccurenceTempChange(bool IsEnd) {
    if (IsEnd) {
        edit_.End.Occurrences = End.ComboBoxOccurenceTemp.ItemIndex() + 1;
        AfterEndChange();
    } else {
        edit_.Restart.Occurrences = Restart.ComboBoxOccurenceTemp.ItemIndex() + 1;
        AfterRestartChange();
    }
}

void TGrowingPeriodForm::ComboDay0TChange() {
    rep_PerennialPeriod& p = edit_.Period;
    EditYear0T.SetText(Whole(edit_.StartYear, 6));
    DateControlsToDayNumber(ComboDay0T, ComboMonth0T, EditYear0T, p.OnsetStartSearchDayNr);
    // The first day of the window is also kept as day and month. YearOnsetExit needs them in this
    // form to date the same window in another year.
    p.RestartDay = ComboDay0T.ItemIndex() + 1;
    p.RestartMonth = ComboMonth0T.ItemIndex() + 1;
    // Both ends belong to the window: a first day of 100 and a length of 30 give a last day of
    // 129. The fit to the climate data follows before anything is displayed, so the fields show
    // the window as that step leaves it.
    p.OnsetStopSearchDayNr = p.OnsetStartSearchDayNr + p.RestartWindow - 1;
    FitRestartWindowToClimate(edit_);
    ShowRestartWindow();
    ShowEndWindow();
    AfterRestartChange();
}

// A new length keeps the first day and moves the last one. Text that is not a whole number counts
// as 5, and the range check runs before the length is stored.
void TGrowingPeriodForm::EditDaysTempExit() {
    rep_PerennialPeriod& p = edit_.Period;
    int value = 5;
    if (!rt::TryStrToInt(rt::Trim(EditDaysTemp.Text()), value)) value = 5;
    CheckIntegerRange(value, limits::CalendarWindow.LowWhole(), limits::CalendarWindow.HighWhole(),
                      EditDaysTemp, 6);
    p.RestartWindow = value;
    p.OnsetStopSearchDayNr = p.OnsetStartSearchDayNr + p.RestartWindow - 1;
    FitRestartWindowToClimate(edit_);
    ShowRestartWindow();
    ShowEndWindow();
    AfterRestartChange();
}

// Unreadable text gives back the previous year; anything else is checked against 1902 to 2099.
// Callers first exclude the case without years, so a calendar that is not linked to a year never
// comes here.
int TGrowingPeriodForm::ReadYear(ui::Edit& Field, int Previous) {
    int year = Previous;
    if (!rt::TryStrToInt(rt::Trim(Field.Text()), year)) year = Previous;
    CheckIntegerRange(year, 1902, 2099, Field, 6);
    return year;
}

// Changes the year of restart for the whole calendar. The new first day is worked out and tested
// against the climate data while edit_ still holds the old year, so a refusal only has to put the
// old year back into the four fields that show it.
void TGrowingPeriodForm::YearOnsetExit(ui::Edit& YearEdit) {
    if (WithoutYears(edit_.StartYear)) return; // no year to change in the any-year
    const int previousYear = edit_.StartYear;
    const int year = ReadYear(YearEdit, previousYear);
    // Covers the second run of this handler, when Enter has already accepted the year and the
    // field is left afterwards.
    if (year == previousYear) return;
    rep_PerennialPeriod& p = edit_.Period;
    const int start = DateToDayNumber(p.RestartDay, p.RestartMonth, year);
    std::string text;
    if (!RestartYearCovered(edit_, year, start, text)) {
        ui::ShowMessage(ErrorLine() + text);
        for (ui::Edit* e : {&EditYearOnset, &EditYearOnsetTris, &EditYearOnset4, &EditYear0T})
            e->SetText(Whole(previousYear, 6));
        return;
    }
    edit_.StartYear = year;
    p.OnsetStartSearchDayNr = start;
    p.OnsetStopSearchDayNr = start + p.RestartWindow - 1;
    FitRestartWindowToClimate(edit_);
    // A fixed end keeps its distance in years from the restart: with 1 year to add, moving the
    // restart from 2010 to 2012 moves the end to 2013. StartYear must already hold the new year
    // here.
    if (!p.GenerateEnd) {
        p.EndStopSearchDayNr = DateToDayNumber(p.EndDay, p.EndMonth, edit_.StartYear + p.EndYearsToAdd);
        FitFixedEndToClimate(edit_);
    }
    ShowRestartWindow();
    ShowEndWindow();
    AfterRestartChange();
}

// Steps only within the years of the climate data: with data to 2010 and a restart in 2010, a step
// up does nothing. An allowed step is written into the year field and handed to YearOnsetExit, so
// it passes the same coverage test as a typed year.
void TGrowingPeriodForm::SpinYear(int Step) {
    const int year = edit_.StartYear + Step;
    if (WithoutYears(edit_.StartYear)) return;
    if (Step < 0 && ClimRecord.PeriodStartYear >= edit_.StartYear) return;
    if (Step > 0 && ClimRecord.PeriodEndYear <= edit_.StartYear) return;
    EditYearOnset.SetText(Whole(year, 6));
    YearOnsetExit(EditYearOnset);
}

void TGrowingPeriodForm::ComboDayEndNTChange() {
    rep_PerennialPeriod& p = edit_.Period;
    // The conversion reads its year from this field, so the field first receives the end year that
    // follows from edit_, or YearNotLinked when the calendar has no years.
    EditYearEndNT.SetText(
        Whole(WithoutYears(edit_.StartYear) ? YearNotLinked : PerennialEndYear(p, edit_.StartYear), 6));
    int stop = 0;
    DateControlsToDayNumber(ComboDayEndNT, ComboMonthEndNT, EditYearEndNT, stop);
    p.EndDay = ComboDayEndNT.ItemIndex() + 1;
    p.EndMonth = ComboMonthEndNT.ItemIndex() + 1;
    // Dates the window from the day and month just stored, so it must follow them and come before
    // ShowEndWindow.
    RedateEndWindow(edit_);
    ShowEndWindow();
    AfterEndChange();
}

// The end year is stored as a distance from the restart, not as a year. With a restart in 2010,
// typing 2012 gives 2 years to add; 2008 lies before the restart and is taken as 2010, which gives
// 0.
void TGrowingPeriodForm::EditYearEndNTExit() {
    rep_PerennialPeriod& p = edit_.Period;
    if (WithoutYears(edit_.StartYear)) return;
    const int previous = p.EndYearsToAdd;
    int year = ReadYear(EditYearEndNT, edit_.StartYear + previous);
    int extra = year - edit_.StartYear;
    if (extra < 0) {
        extra = 0;
        year = edit_.StartYear;
    }
    const int stop = DateToDayNumber(p.EndDay, p.EndMonth, year);
    std::string text;
    // Tested before edit_ is touched, so after a refusal the previous end year can be put back
    // from the unchanged number of years.
    if (!EndWindowCovered(stop, p.EndWindow, text)) {
        ui::ShowMessage(ErrorLine() + text);
        EditYearEndNT.SetText(Whole(edit_.StartYear + previous, 6));
        return;
    }
    p.EndYearsToAdd = extra;
    RedateEndWindow(edit_);
    ShowEndWindow();
    AfterEndChange();
}

// On this side the length moves the first day of the window and the last day stays. The text is
// read as for the restart window, with 5 for anything that is not a whole number.
void TGrowingPeriodForm::EditDaysEndTempExit() {
    rep_PerennialPeriod& p = edit_.Period;
    int value = 5;
    if (!rt::TryStrToInt(rt::Trim(EditDaysEndTemp.Text()), value)) value = 5;
    CheckIntegerRange(value, limits::CalendarWindow.LowWhole(), limits::CalendarWindow.HighWhole(),
                      EditDaysEndTemp, 6);
    p.EndWindow = value;
    RedateEndWindow(edit_);
    ShowEndWindow();
    AfterEndChange();
}

// The index is itself the number of years to add. It is tested before it is stored; on refusal the
// box returns to the number still held in edit_.
void TGrowingPeriodForm::ComboBoxExtraYChange() {
    const int n = ComboBoxExtraY.ItemIndex();
    std::string text;
    if (!ExtraYearsCovered(edit_, n, text)) {
        ui::ShowMessage(ErrorLine() + text);
        ComboBoxExtraY.SetItemIndex(edit_.Period.EndYearsToAdd);
        return;
    }
    edit_.Period.EndYearsToAdd = n;
    RedateEndWindow(edit_);
    ShowEndWindow();
    AfterEndChange();
}

void TGrowingPeriodForm::ComboDayEndChange() {
    rep_PerennialPeriod& p = edit_.Period;
    // A calendar without years hides the year field, but the conversion still reads it, so it must
    // hold YearNotLinked.
    if (WithoutYears(edit_.StartYear)) EditYearEnd.SetText(Whole(YearNotLinked, 6));
    DateControlsToDayNumber(ComboDayEnd, ComboMonthEnd, EditYearEnd, p.EndStopSearchDayNr);
    FitFixedEndToClimate(edit_);
    // Counted back from the last day with both ends included: a last day of 300 and a length of 30
    // give a first day of 271. It follows the fit to the climate data because that step receives
    // edit_ and may move the last day.
    p.EndStartSearchDayNr = p.EndStopSearchDayNr - p.EndWindow + 1;
    ShowEndWindow();
    AfterEndChange();
}

// The year is passed on through the text of the field, which ComboDayEndChange reads. An end
// before the year of restart is raised to that year: with a restart in 2010, typing 2008 gives
// 2010.
void TGrowingPeriodForm::EditYearEndExit() {
    if (WithoutYears(edit_.StartYear)) return;
    const int year = ReadYear(EditYearEnd, edit_.StartYear + edit_.Period.EndYearsToAdd);
    EditYearEnd.SetText(Whole(std::max(year, edit_.StartYear), 6));
    ComboDayEndChange();
}

// The index is added to the year of restart to date the fixed end: 2010 and index 2 give the
// stored day and month in 2012. As in ComboDayEndChange, the first day of the window is derived
// after the fit.
void TGrowingPeriodForm::ComboBoxExtraYbisChange() {
    rep_PerennialPeriod& p = edit_.Period;
    p.EndStopSearchDayNr =
        DateToDayNumber(p.EndDay, p.EndMonth, edit_.StartYear + ComboBoxExtraYbis.ItemIndex());
    FitFixedEndToClimate(edit_);
    p.EndStartSearchDayNr = p.EndStopSearchDayNr - p.EndWindow + 1;
    ShowEndWindow();
    AfterEndChange();
}

// Changes only the view. The month labels, the bar and the plot are drawn again from the new first
// month, while edit_ keeps its dates and length.
void TGrowingPeriodForm::ComboBoxM1Change() {
    if (activating_) return;
    GrowingPeriod.ShowMonthLabels(GrowingPeriod.FirstMonth());
    GrowingPeriod.DrawCycleBar(edit_.RestartDayNr, edit_.Length);
    PlotMeanClimateForPerennial();
}

// ---------------------------------------------------------------------------------------------------
// Storing
// ---------------------------------------------------------------------------------------------------
void TGrowingPeriodForm::ReturnButtonClick(ui::Control&) {
    // Without changes the window closes at once and stored_ stays empty. A result of mrOk
    // therefore does not mean that a calendar was stored; the caller has to look at the returned
    // value.
    if (!PerennialCalendarChanged(edit_, PerennialPeriod)) {
        ModalResult = ui::mrOk;
        return;
    }
    const ConfirmAnswer answer = AskSaveChanges(SaveTarget::GrowingPeriod);
    // ModalResult is not set, so the window stays open with everything the user entered. The
    // answer No goes on to close it, with stored_ empty and PerennialPeriod unchanged.
    if (answer == ConfirmAnswer::Cancel) return;
    if (answer == ConfirmAnswer::Yes) {
        // The editor's value: written with the crop file by the editor's save, put back by its Cancel.
        stored_ = StoredPerennialCalendar(edit_);
        PerennialPeriod = stored_->Period;
    }
    ModalResult = ui::mrOk;
}

// Opens the window and returns the accepted calendar, or no value if the user cancelled, changed
// nothing or declined to save. The window is made on the first call and used again afterwards, so
// each input must be set anew before ShowModal, whose OnShow handler reads them.
std::optional<PerennialCalendarStore> EditPerennialCalendar(double Tbase, double Tupper, double GDtranspLow,
                                                            bool CalendarDays, int Year, bool SowingYear) {
    if (!GrowingPeriodForm) GrowingPeriodForm = new TGrowingPeriodForm;
    TGrowingPeriodForm& f = *GrowingPeriodForm;
    // The temperatures pass through text with one decimal, which is the form activation parses
    // them from.
    f.EditTbase.SetText(rt::FormatReal(Tbase, 5, 1));
    f.EditTupper.SetText(rt::FormatReal(Tupper, 5, 1));
    f.EditGDtranspLow.SetText(rt::FormatReal(GDtranspLow, 5, 1));
    f.EditModeCycle.SetText(CalendarDays ? "0" : "1");
    f.EditLocalYearStartCropCycle.SetText(Whole(Year, 6));
    f.sowingYear_ = SowingYear;
    // Removes a result from an earlier opening, which would otherwise be returned when this one is
    // cancelled.
    f.stored_.reset();
    f.ShowModal();
    // Moves the result out and leaves stored_ empty, so the window keeps no copy once the caller
    // has it.
    return std::exchange(f.stored_, std::nullopt);
}
