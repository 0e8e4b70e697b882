// The calendar editor: activation, the onset search, the typed fields and the exits.
#include "calendar/windows/Calendar.h"
#include "core/RunDays.h"
#include "dialogs/DateControls.h"

#include "calendar/windows/DisplayCalendar.h"
#include "core/ClimateFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "core/SettingsFiles.h"
#include "core/TempProcessing.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/GeneratedDescription.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "environment/SaveEdited.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "environment/windows/EditorExit.h"
#include "environment/windows/SaveAsTaken.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

namespace {

int MoveIntoYear(int DayNr, int Year) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return DateToDayNumber(d, m, Year);
}

int DayOf1901(int DayNr) {
    return MoveIntoYear(DayNr, 1901);
}

// A fixed onset as its calendar file holds it, placed in Year: the file keeps a day of the year that every
// year has, so 29 February is the 1 March that follows, and the window shows the day the file gives.
int FixedOnsetInYear(int DayNr, int Year) {
    return MoveIntoYear(DayOf1901(DayNr), Year);
}

std::string Int6(int value) {
    return rt::FormatInt(value, 6);
}

std::string Real1(double value) {
    return rt::FormatReal(value, 8, 1);
}

std::string Decimal1(double value) {
    return rt::FormatReal(value, 0, 1);
}

void ShowDate(ui::ComboBox& day, ui::ComboBox& month, ui::Edit& year, int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    day.SetItemIndex(d - 1);
    month.SetItemIndex(m - 1);
    year.SetText(Int6(y));
}

void ShowEndDate(ui::Edit& day, ui::Edit& month, ui::Edit& year, int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    day.SetText(std::to_string(d));
    month.SetText("  " + MonthName(m));
    year.SetText(std::to_string(y));
}

// Vertical centre of a control placed beside `radio`.
int CentredOn(const ui::Control& radio, int height) {
    return radio.Top + radio.Height / 2 - height / 2;
}

} // namespace

bool TCalendarForm::Forage() const {
    return Crop.CropKind == CropKindForage;
}

// ---------------------------------------------------------------------------------------------------
// Activation
// ---------------------------------------------------------------------------------------------------
void TCalendarForm::FormShow(ui::Control&) {
    newShowing_ = true;
    GrowingPeriod.ForgetRefusedSeries();
}

void TCalendarForm::FormActivate(ui::Control&) {
    SetCalendarFormLanguage();
    // Back from a message box or a dialog opened here: what the user did so far stays.
    if (!newShowing_) return;
    newShowing_ = false;
    ready_ = false;
    activating_ = true;
    onsetShownWith_ = Onset;

    GroupBoxWarning.Visible = false;
    MainButton.Visible = true;
    BitBtnSaveAs.Visible = true;
    YearPanelBis.Visible = true;
    TabSheetDescription.TabVisible = true;
    TabSheetMode.TabVisible = true;
    TabSheetRainCriteriaOnset.TabVisible = false;
    TabSheetTempCriteriaOnset.TabVisible = false;
    GroupBoxMessageOnset.Visible = false;
    GroupBoxMessageRain.Visible = false;
    GroupBoxMessageTemp.Visible = false;
    ShowSaveButtons();

    // The year the window in force was placed in, which the main window settles on every road; never the
    // year of the onset it found, which for a window from December is the next one.
    year_ = Simulation.OnsetYear;
    // The one onset rule: a window that would start before the climate's first day is searched in the next
    // year, as the loader places it.
    if (year_ < 1901) year_ = OnsetWindowYearOfDay(Crop.FirstCropDay, Onset);
    const bool climate = Climate.DescribeClimateForCalendar(year_);
    ShowClimatePeriod();
    RangeRainOnset.Enabled = climate;
    RangeTempOnset.Enabled = climate;
    DescribeCropForCalendar();
    GrowingPeriod.ComboBoxM1.SetItemIndex(0);
    GrowingPeriod.ShowMonthLabels(1);

    const bool laterForageYear = Forage() && Simulation.CultivationYear >= 2;
    if (laterForageYear) {
        // The restart of a perennial crop after its first year is not the calendar's: show it only.
        GroupBoxWarning.Visible = true;
        YearPanelBis.Visible = false;
        TabSheetMode.TabVisible = false;
        MainButton.Visible = false;
        BitBtnSaveAs.Visible = false;
        onsetDay_ = Crop.FirstCropDay;
        lastDay_ = Crop.LastCropDay;
        gpLength_ = ShowGrowingPeriod(onsetDay_, lastDay_);
        presetsRead_ = values_;
    } else {
        ReadOnsetPAR(values_);
        const bool newCalendar = DialogAccepted;
        DialogAccepted = false;
        creating_ = newCalendar;
        if (newCalendar) {
            TabSheetDescription.TabVisible = false;
            ResetOnsetSettings(loaded_);
            loaded_.FixedOnsetDay = DayOf1901(Crop.FirstCropDay);
        } else {
            MainButton.SetCaption(LangText("Main menu", "Menu principal"));
            BitBtnSaveAs.Visible = true;
            if (!FileInUse(CalendarFile)) {
                ResetOnsetSettings(loaded_);
                loaded_.FixedOnsetDay = DayOf1901(Crop.FirstCropDay);
            } else {
                LoadCalendarFile(CalendarFileFull, loaded_, values_);
                CalendarDescriptionEdit.SetText(CalendarDescription);
            }
        }
        presetsRead_ = values_;
        window_ = Onset;
        criterionNr_ = loaded_.CriterionNr;
        occurrences_ = loaded_.Occurrences;
        onsetDay_ = Crop.FirstCropDay;
        fixedOnsetDay_ = criterionNr_ == -9 ? onsetDay_ : -9;
        ShowCriterionValues();
        ShowOnsetMode();
        PlaceOnsetWindowInYear(year_, true);
        ShowOnsetWindow();
        GrowingPeriod.ComboBoxM1.SetItemIndex(0);
        SearchOnsetAndDisplay();
    }

    GrowingPeriod.ComboBoxPlot.SetItemIndex(1);
    GrowingPeriod.PlotMeanClimateForCalendar();
    PanelClimRainOnset.Visible = false;
    PanelClimTempOnset.Visible = false;
    RangeRainOnset.Visible = true;
    RangeTempOnset.Visible = true;
    GroupBoxCrop.Visible = false;
    ButtonCropT.Visible = true;
    GrowingPeriod.GroupBoxCropBis.Visible = false;
    GrowingPeriod.ButtonCropGP.Visible = true;
    PageControlCalendar.SetActivePage(laterForageYear ? &TabSheetDescription : &TabSheetMode);
    BitBtnCancel.SetFocus();
    generatedDescription_ = DescribeOnsetCriterion();
    ready_ = true;
    activating_ = false;
}

void TCalendarForm::ShowSaveButtons() {
    FileNameEdit.SetText(ShownFileName(CalendarFile));
    CalendarDescriptionEdit.SetText(CalendarDescription);
    const bool named = FileInUse(CalendarFile);
    BitBtnSaveAs.SetCaption(named ? LangText("Save as", "Enregistrer sous")
                                  : LangText("Save on disk", "Enregistrer sur disque"));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDescription, &CalendarDescriptionEdit,
                                                              &FileImage, &MainButton})
        c->Visible = named;
}

void TCalendarForm::DescribeCropForCalendar() {
    LabelTbase.SetCaption(Decimal1(Crop.Tbase) + " °C");
    LabelTupper.SetCaption(Decimal1(Crop.Tupper) + " °C");
    LabelGDtransp.SetCaption(" GDD < " + Decimal1(Crop.TranspirationGDDMin));
    GrowingPeriod.DescribeCrop();
    ShowCropCycle(Crop, LabelLengthCycle, LabelUnitsLengthCycle, LabelPerennialEnd1, LabelPerennialEnd2);
}

void TCalendarForm::ShowClimatePeriod() {
    const std::string first = DateText(ClimRecord.PeriodStartDayNumber);
    const std::string last = DateText(ClimRecord.PeriodEndDayNumber);
    FromClimLabel.SetCaption(LangText("from: ", "du: ") + first);
    ToClimLabel.SetCaption(LangText("to: ", "au: ") + last);
    TopTempLabel.SetCaption(LangText("from: ", "du: ") + first);
    EndTempLabel.SetCaption(LangText("to: ", "au: ") + last);
}

void TCalendarForm::ShowCriterionValues() {
    EditTotRain1.SetText(Int6(values_.CumulRain));
    EditTotRain2.SetText(Int6(values_.RainSuccessive));
    EditTotDays.SetText(Int6(values_.RainSuccessiveDays));
    EditRainDec.SetText(Int6(values_.DecadeRain));
    EditProcETo.SetText(Int6(values_.PercentETo));
    EditTmin.SetText(Real1(values_.Tmin));
    EditDaysTmin.SetText(Int6(values_.TminDays));
    EditTmean.SetText(Real1(values_.Tmean));
    EditDaysTmean.SetText(Int6(values_.TmeanDays));
    EditGDDSum.SetText(Real1(values_.GDDSuccessive));
    EditDaysGDD.SetText(Int6(values_.GDDDays));
    EditGDDCumul.SetText(Real1(values_.CumulGDD));
    ComboBoxOccurenceRain.SetItemIndex(occurrences_ - 1);
    ComboBoxOccurenceTemp.SetItemIndex(occurrences_ - 1);
    ui::RadioButton* rain[] = {&CumulRainRadio, &RainPeriodRadio, &RainDecadeRadio, &RainVsEToRadio};
    ui::RadioButton* temp[] = {&RadioTmin, &RadioTmean, &RadioSumGDD, &RadioGDDcumul};
    busy_ = true;
    if (window_.Criterion >= 0 && window_.Criterion <= 3) rain[window_.Criterion]->SetChecked(true);
    if (window_.AirTCriterion >= 0 && window_.AirTCriterion <= 3)
        temp[window_.AirTCriterion]->SetChecked(true);
    busy_ = false;
}

void TCalendarForm::ShowOnsetMode() {
    TabSheetRainCriteriaOnset.TabVisible = false;
    TabSheetTempCriteriaOnset.TabVisible = false;
    ui::RadioButton* radio = &RadioOnsetDay;
    if (window_.OnsetGenerated) {
        if (window_.OnsetByTemperature) {
            TabSheetTempCriteriaOnset.TabVisible = true;
            radio = &RadioOnsetTemp;
        } else {
            TabSheetRainCriteriaOnset.TabVisible = true;
            radio = &RadioOnsetRain;
        }
    }
    busy_ = true;
    radio->SetChecked(true);
    busy_ = false;
    PanelCalendar.Top = std::max(14, CentredOn(*radio, PanelCalendar.Height));
    LabelCal1.SetCaption(window_.OnsetGenerated
                             ? LangText("Year (start time window)", "Année (début fenêtre de temps)")
                             : LangText("Year", "Année"));
}

void TCalendarForm::SelectCriterion(int Nr) {
    criterionNr_ = Nr;
    window_.OnsetGenerated = true;
    window_.OnsetByTemperature = Nr >= 10;
    ui::RadioButton* radio = nullptr;
    if (Nr < 10) {
        window_.Criterion = Nr - 1;
        ui::RadioButton* rain[] = {&CumulRainRadio, &RainPeriodRadio, &RainDecadeRadio, &RainVsEToRadio};
        radio = rain[Nr - 1];
    } else {
        window_.AirTCriterion = Nr - 11;
        ui::RadioButton* temp[] = {&RadioTmin, &RadioTmean, &RadioSumGDD, &RadioGDDcumul};
        radio = temp[Nr - 11];
    }
    busy_ = true;
    radio->SetChecked(true);
    busy_ = false;
}

// ---------------------------------------------------------------------------------------------------
// The time window
// ---------------------------------------------------------------------------------------------------
void TCalendarForm::PlaceOnsetWindowInYear(int Year, bool Activation) {
    if (onsetDay_ >= 1)
        onsetDay_ = criterionNr_ == -9 ? FixedOnsetInYear(onsetDay_, Year) : MoveIntoYear(onsetDay_, Year);
    if (window_.OnsetGenerated) {
        if (!WithoutYears(Year)) window_.WindowFirstDay = MoveIntoYear(window_.WindowFirstDay, Year);
    } else if (Activation) {
        window_.WindowFirstDay =
            Forage() ? DateToDayNumber(PerennialPeriod.RestartDay, PerennialPeriod.RestartMonth, Year)
                     : DateToDayNumber(1, 1, Year);
    } else {
        return;
    }
    // A window over the turn of a year without date runs on into the next year, as the loader places it:
    // an onset found after 31 December is a day of that next year, where the crop is then grown.
    window_.WindowLastDay = window_.WindowFirstDay + window_.WindowLength - 1;
}

void TCalendarForm::ShowOnsetWindow() {
    EditYearOnset.SetText(Int6(year_));
    ShowDate(ComboDay0, ComboMonth0, EditYear0, window_.WindowFirstDay);
    ShowDate(ComboDay0T, ComboMonth0T, EditYear0T, window_.WindowFirstDay);
    EditDays.SetText(Int6(window_.WindowLength));
    EditDaysTemp.SetText(Int6(window_.WindowLength));
    ShowEndDate(EditDayN, EditMonthN, EditYearN, window_.WindowLastDay);
    ShowEndDate(EditDayNT, EditMonthNT, EditYearNT, window_.WindowLastDay);
    const bool years = YearsShown();
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&EditYear0, &EditYearN, &EditYear0T, &EditYearNT, &YearPanel})
        c->Visible = years;
    LabelYearBis.SetCaption(LangText("Year: ", "Année: ") + std::to_string(year_));
}

void TCalendarForm::FitWindowToClimate() {
    int& start = window_.WindowFirstDay;
    int& end = window_.WindowLastDay;
    int& length = window_.WindowLength;
    if (YearsShown()) {
        const int first = ClimRecord.PeriodStartDayNumber;
        const int last = ClimRecord.PeriodEndDayNumber;
        if (start < first || start > last) {
            start = start < first ? first : last;
            end = start + length - 1;
            int d = 0, m = 0;
            DayNumberToDate(start, d, m, year_);
        }
        if (end > last) {
            end = last;
            length = end - start + 1;
        }
    }
    ShowOnsetWindow();
}

bool TCalendarForm::CheckOnsetWindowCovered(int OldYear, const rep_Onset& OldWindow) {
    const int start = window_.WindowFirstDay;
    const int end = Forage() ? DateToDayNumber(PerennialPeriod.EndDay, PerennialPeriod.EndMonth,
                                               year_ + PerennialPeriod.EndYearsToAdd)
                             : start + window_.WindowLength - 1;
    if (start >= ClimRecord.PeriodStartDayNumber && end <= ClimRecord.PeriodEndDayNumber) return true;
    std::string text = std::string(LangText(SErrorEN, SErrorFR)) + "\n";
    if (Forage())
        text += LangText("The end of the growing period is not covered by the available climatic data",
                         "La fin de la période de croissance n'est pas couverte par les données climatiques "
                         "disponibles");
    else
        text +=
            LangText("The ONSET search window is not covered by the available climatic data",
                     "La période indiquée du début du cycle n'est pas couverte par les données climatiques "
                     "disponibles");
    text += " (" + DateText(ClimRecord.PeriodStartDayNumber) + " - " +
            DateText(ClimRecord.PeriodEndDayNumber) + ")";
    year_ = OldYear;
    window_ = OldWindow;
    ShowOnsetWindow();
    ui::ShowMessage(text);
    return false;
}

bool TCalendarForm::CheckOnsetDayBeforeEnd(int Day) {
    if (!Forage() || Simulation.CultivationYear != 1 || Day < 1) return true;
    int limit = DateToDayNumber(PerennialPeriod.EndDay, PerennialPeriod.EndMonth,
                                year_ + PerennialPeriod.EndYearsToAdd);
    if (PerennialPeriod.GenerateEnd) limit -= PerennialPeriod.EndWindow - 1;
    if (Day <= limit - 20) return true;
    ui::ShowMessage(
        std::string(LangText(SErrorEN, SErrorFR)) + "\n" +
        LangText("Conflict:   Onset day <-> End of growing period (Perennial crop)\n",
                 "Conflit:   Jour de début <-> Fin de la période de croissance (Culture vivace)\n") +
        DateText(Day) +
        LangText(": the season would end less than 21 days after it starts; the calendar is not saved",
                 " : la saison finirait moins de 21 jours après son début ; le calendrier n'est pas "
                 "enregistré"));
    return false;
}

bool TCalendarForm::CheckWindowBeforeEnd(int Start, int Length) {
    int limit = DateToDayNumber(PerennialPeriod.EndDay, PerennialPeriod.EndMonth,
                                year_ + PerennialPeriod.EndYearsToAdd);
    if (PerennialPeriod.GenerateEnd) limit -= PerennialPeriod.EndWindow - 1;
    if (Start + Length <= limit - 20) return true;
    ui::ShowMessage(
        std::string(LangText(SErrorEN, SErrorFR)) + "\n" +
        LangText("Conflict:   Time window <-> End of growing period (Perennial crop)",
                 "Conflit:   Fenêtre de temps <-> Fin de la période de croissance (Culture vivace)"));
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Search and display of the onset, the end of the cycle and the growing period
// ---------------------------------------------------------------------------------------------------
void TCalendarForm::SearchOnsetAndDisplay() {
    for (ui::Label* l : {&LabelMessageRain1, &LabelMessageRain2, &LabelMessageTemp1, &LabelMessageTemp2,
                         &LabelMessageOnset1, &LabelMessageOnset2})
        l->SetCaption(std::string());
    GroupBoxMessageRain.Visible = false;
    GroupBoxMessageTemp.Visible = false;
    GroupBoxMessageOnset.Visible = false;

    if (criterionNr_ == -9 && onsetDay_ >= 1) onsetDay_ = FixedOnsetInYear(onsetDay_, year_);
    std::string message;
    OnsetDate(criterionNr_, occurrences_, values_, window_, Crop.Tbase, Crop.Tupper, onsetDay_, message);
    if (!message.empty()) {
        std::string second;
        if (onsetDay_ != -9) {
            second = OutOfWindowText(occurrences_);
        } else {
            onsetDay_ = window_.WindowLastDay;
            second =
                LangText("Onset day: The last day of time window is considered (",
                         "Le jour de début: Le dernier jour de la fenêtre de temps est pris en compte (") +
                DateText(onsetDay_) + ")";
        }
        const bool rain = criterionNr_ < 11;
        (rain ? LabelMessageRain1 : LabelMessageTemp1).SetCaption(message);
        (rain ? LabelMessageRain2 : LabelMessageTemp2).SetCaption(second);
        (rain ? GroupBoxMessageRain : GroupBoxMessageTemp).Visible = true;
        LabelMessageOnset1.SetCaption(message);
        LabelMessageOnset2.SetCaption(second);
        GroupBoxMessageOnset.Visible = true;
    }
    ShowOnsetDate();
    ShowCycleFromOnset();
}

void TCalendarForm::ShowCycleFromOnset() {
    lastDay_ = DetermineEndOfCycle(onsetDay_, year_);
    gpLength_ = ShowGrowingPeriod(onsetDay_, lastDay_);
    ShowCropCycle(CropOfCalendar(), LabelLengthCycle, LabelUnitsLengthCycle, LabelPerennialEnd1,
                  LabelPerennialEnd2);
    // A description the program gave follows the criterion, as the save writes it.
    if (activating_ || !GeneratedDescriptionReplaces(CalendarDescriptionEdit.Text(), generatedDescription_))
        return;
    generatedDescription_ = DescribeOnsetCriterion();
    CalendarDescriptionEdit.SetText(generatedDescription_);
}

rep_Crop TCalendarForm::CropOfCalendar() const {
    rep_Crop c = Crop;
    c.FirstCropDay = onsetDay_;
    // A cycle whose end could not be found keeps its previous last day rather than -9.
    if (lastDay_ >= 1) c.LastCropDay = lastDay_;
    if (Forage() && gpLength_ > 0) {
        // AdjustPerennialCycle: the cycle of a perennial crop is its growing period.
        c.DaysToMaturity = c.LastCropDay - c.FirstCropDay + 1;
        CycleGDDFromDay(CropCycleLengths, c.DaysToMaturity, c.FirstCropDay, c.Tbase, c.Tupper,
                        c.GDDToMaturity, c.GDDToSenescenceStart, c.DaysToMaturity, c.DaysToSenescenceStart,
                        c.CalendarDaysMode);
    }
    return c;
}

void TCalendarForm::ShowOnsetDate() {
    if (onsetDay_ >= 1) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(onsetDay_, d, m, y);
        ComboDay.SetItemIndex(d - 1);
        ComboMonth.SetItemIndex(m - 1);
    }
    // The onset a search found is shown beside its criterion only: no date of an earlier showing, in the
    // language it was shown in, stays on the other page.
    DateLabel.SetCaption(std::string());
    DateLabelTemp.SetCaption(std::string());
    if (criterionNr_ == -9) {
        DateLabelBis.SetCaption(std::string());
        SpecifyOnsetPanel.Visible = true;
    } else {
        SpecifyOnsetPanel.Visible = false;
        const std::string text = onsetDay_ >= 1 ? DateText(onsetDay_) : std::string();
        (window_.OnsetByTemperature ? DateLabelTemp : DateLabel).SetCaption(text);
        DateLabelBis.SetCaption(text);
        const ui::RadioButton& radio = window_.OnsetByTemperature ? RadioOnsetTemp : RadioOnsetRain;
        DateLabelBis.Top = CentredOn(radio, DateLabelBis.Height);
    }
    if (!FileInUse(CalendarFile)) onsetText_ = DescribeOnsetCriterion();
}

int TCalendarForm::DetermineEndOfCycle(int OnsetDay, int Year) {
    int last = -9;
    if (OnsetDay >= 1) {
        if (!Forage()) {
            if (Crop.CalendarDaysMode) {
                last = OnsetDay + Crop.DaysToMaturity - 1;
            } else {
                const int n = DaysToAccumulateGDD(Crop.GDDToMaturity, OnsetDay, Crop.Tbase, Crop.Tupper,
                                                  ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
                last = n > 0 ? OnsetDay + n - 1 : -9;
            }
        } else {
            std::string message, text;
            DetermineEndPeriodDay(Year, last, message, text, Crop.Tbase, Crop.Tupper);
        }
    }
    LabelNoClimateFileBis.Visible = WithoutYears(Year);
    if (last >= 1) {
        DateLabelEndBis.SetCaption(DateText(last));
        LabelErrorMessage.Visible = false;
    } else {
        DateLabelEndBis.SetCaption(std::string());
        LabelErrorMessage.Visible = true;
    }
    return last;
}

int TCalendarForm::ShowGrowingPeriod(int OnsetDay, int LastDay) {
    TCalendarGrowingPeriodPage& gp = GrowingPeriod;
    if (OnsetDay < 1 || LastDay < 1) {
        // No end of the cycle: nothing to draw.
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&gp.Shape1Cycle, &gp.Shape2Cycle, &gp.Shape2CycleBis,
                                                 &gp.ShapeExtraLine, &gp.ShapeExtraLineBack, &gp.ShapeC1})
            c->Visible = false;
        gp.LabelGrowingSeason.SetCaption(std::string());
        LabelExtraInfoL.SetCaption(std::string());
        return 0;
    }
    int length = 0;
    if (!FileInUse(ClimDataSetName)) {
        while (LastDay < OnsetDay)
            LastDay += 365;
        length = LastDay - OnsetDay + 1;
        if (length < rt::Round(0.4 * Crop.DaysToMaturity)) length += 365;
    } else {
        length = LastDay - OnsetDay + 1;
    }
    gp.DrawCycleBar(OnsetDay, length);
    gp.LabelGrowingSeason.SetCaption(DateText(OnsetDay) + " - " + DateText(LastDay) + " " + "(" +
                                     std::to_string(length) + LangText(" days)", " jours)"));
    LabelExtraInfoL.SetCaption(Crop.CalendarDaysMode
                                   ? std::string()
                                   : " (" + std::to_string(length) + LangText(" days)", " jours)"));
    return length;
}

std::string TCalendarForm::DescribeOnsetCriterion() const {
    const bool fr = Language == 1;
    if (criterionNr_ == -9) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(onsetDay_ >= 1 ? onsetDay_ : 1, d, m, y);
        return (fr ? "Début: " : "Onset: ") + std::to_string(d) + " " + MonthName(m);
    }
    static const char* const OccurrenceEN[] = {"1st occurrence ", "2nd occurrence ", "3th occurrence "};
    static const char* const OccurrenceFR[] = {"1ère occurrence ", "2ème occurrence ", "3ème occurrence "};
    const int o = std::clamp(occurrences_, 1, 3) - 1;
    std::string text = fr ? OccurrenceFR[o] : OccurrenceEN[o];
    const rep_OnsetCriteria& v = values_;
    auto in = [fr](int n) { return (fr ? " en " : " in ") + std::to_string(n) + (fr ? " jours" : " days"); };
    switch (criterionNr_) {
    case 1:
        text += std::to_string(v.CumulRain) + (fr ? " mm pluie cumulée" : " mm cumulative Rain");
        break;
    case 2:
        text += std::to_string(v.RainSuccessive) + (fr ? " mm Pluie" : " mm Rain") + in(v.RainSuccessiveDays);
        break;
    case 3:
        text += std::to_string(v.DecadeRain) + (fr ? " mm Pluie en décade" : " mm Rain in decade");
        break;
    case 4:
        text += (fr ? "Pluie > " : "Rain > ") + std::to_string(v.PercentETo) +
                (fr ? " % ETo en décade" : " % ETo in decade");
        break;
    case 11:
        text += Decimal1(v.Tmin) + (fr ? " °C Tmin" : " °C Tmin") + in(v.TminDays);
        break;
    case 12:
        text += Decimal1(v.Tmean) + (fr ? " °C Tmoyenne" : " °C Tmean") + in(v.TmeanDays);
        break;
    case 13:
        text += Decimal1(v.GDDSuccessive) + (fr ? " Degrés-jours" : " Growing-degrees") + in(v.GDDDays);
        break;
    case 14:
        text += Decimal1(v.CumulGDD) + (fr ? " Degrès-jours" : " Growing-degrees");
        break;
    case 15:
        text += std::to_string(rt::Round(loaded_.Value)) + (fr ? " % Stress froid" : " % Cold stress") +
                in(loaded_.SuccessiveDays);
        break;
    case 19:
        text += Decimal1(loaded_.Value) + (fr ? " mm/jour ETo en décade" : " mm/day ETo in decade");
        break;
    default:
        return text;
    }
    int d = 0, m = 0, y = 0;
    DayNumberToDate(window_.WindowFirstDay, d, m, y);
    return text + (fr ? " depuis " : " since ") + std::to_string(d) + "/" + std::to_string(m);
}

// ---------------------------------------------------------------------------------------------------
// User's choices
// ---------------------------------------------------------------------------------------------------
void TCalendarForm::CumulRainRadioClick(ui::Control& sender) {
    if (activating_ || busy_) return;
    const std::pair<const ui::Control*, int> radios[] = {
        {&CumulRainRadio, 1}, {&RainPeriodRadio, 2}, {&RainDecadeRadio, 3}, {&RainVsEToRadio, 4},
        {&RadioTmin, 11},     {&RadioTmean, 12},     {&RadioSumGDD, 13},    {&RadioGDDcumul, 14}};
    for (const auto& [radio, nr] : radios)
        if (radio == &sender) {
            SelectCriterion(nr);
            SearchOnsetAndDisplay();
            return;
        }
}

void TCalendarForm::RadioOnsetDayClick(ui::Control&) {
    if (activating_ || busy_) return;
    criterionNr_ = -9;
    window_.OnsetGenerated = false;
    window_.OnsetByTemperature = false;
    // The fixed onset comes back as the calendar had it, not as the onset a criterion found meanwhile.
    if (fixedOnsetDay_ >= 1) onsetDay_ = fixedOnsetDay_;
    if (onsetDay_ >= 1) onsetDay_ = FixedOnsetInYear(onsetDay_, year_);
    ShowOnsetMode();
    ShowOnsetDate();
    ShowCycleFromOnset();
    GroupBoxMessageOnset.Visible = false;
}

void TCalendarForm::RadioOnsetRainClick(ui::Control&) {
    if (activating_ || busy_) return;
    window_.OnsetByTemperature = false;
    SelectCriterion(std::clamp(window_.Criterion, 0, 3) + 1);
    ShowOnsetMode();
    ComboBoxOccurenceRain.SetItemIndex(occurrences_ - 1);
    SearchOnsetAndDisplay();
}

void TCalendarForm::RadioOnsetTempClick(ui::Control&) {
    if (activating_ || busy_) return;
    SelectCriterion(std::clamp(window_.AirTCriterion, 0, 3) + 11);
    ShowOnsetMode();
    ComboBoxOccurenceTemp.SetItemIndex(occurrences_ - 1);
    SearchOnsetAndDisplay();
}

void TCalendarForm::ComboDayChange(ui::Control&) {
    if (activating_ || busy_) return;
    int day = onsetDay_;
    DateControlsToDayNumber(ComboDay, ComboMonth, EditYearOnset, day);
    // A fixed onset too close to the end of the meadow's season is refused here, as a window is: the day
    // shown stays.
    if (!CheckOnsetDayBeforeEnd(FixedOnsetInYear(day, year_))) {
        ShowOnsetDate();
        return;
    }
    onsetDay_ = day;
    fixedOnsetDay_ = day;
    busy_ = true;
    RadioOnsetDay.SetChecked(true);
    busy_ = false;
    RadioOnsetDayClick(RadioOnsetDay);
}

void TCalendarForm::ReadIntegerField(ui::Edit& Edit, int& Value, int Minimum, int Maximum) {
    // Text that is not a number is refused by the range check, and the value stays.
    int v = Value;
    if (!rt::TryStrToInt(rt::Trim(Edit.Text()), v)) v = Value;
    if (!CheckIntegerRange(v, Minimum, Maximum, Edit, 6)) return;
    Value = v;
}

void TCalendarForm::ReadRealField(ui::Edit& Edit, double& Value, double Minimum, double Maximum) {
    double v = Value;
    if (!rt::TryStrToFloat(rt::Trim(Edit.Text()), v)) v = Value;
    if (!CheckRealRange(v, 8, 1, Minimum, Maximum, Edit)) return;
    Value = v;
}

void TCalendarForm::ValueFieldExit(ui::Control& sender) {
    if (activating_) return;
    rep_OnsetCriteria& v = values_;
    int nr = 0;
    if (&sender == &EditTotRain1) {
        ReadIntegerField(EditTotRain1, v.CumulRain, limits::OnsetRain.LowWhole(),
                         limits::OnsetRain.HighWhole()); // ReadRainThreshold
        nr = 1;
    } else if (&sender == &EditTotRain2) {
        ReadIntegerField(EditTotRain2, v.RainSuccessive, limits::OnsetRain.LowWhole(),
                         limits::OnsetRain.HighWhole());
        nr = 2;
    } else if (&sender == &EditTotDays) {
        ReadIntegerField(EditTotDays, v.RainSuccessiveDays, limits::OnsetSuccessiveDays.LowWhole(),
                         limits::OnsetSuccessiveDays.HighWhole()); // ReadSuccessiveDays
        nr = 2;
    } else if (&sender == &EditRainDec) {
        ReadIntegerField(EditRainDec, v.DecadeRain, limits::OnsetRain.LowWhole(),
                         limits::OnsetRain.HighWhole());
        nr = 3;
    } else if (&sender == &EditProcETo) {
        ReadIntegerField(EditProcETo, v.PercentETo, limits::OnsetPercentETo.LowWhole(),
                         limits::OnsetPercentETo.HighWhole()); // ReadPercentETo
        nr = 4;
    } else if (&sender == &EditTmin) {
        ReadRealField(EditTmin, v.Tmin, limits::OnsetAirTemperature.Low,
                      limits::OnsetAirTemperature.High); // ReadTemperatureThreshold
        nr = 11;
    } else if (&sender == &EditDaysTmin) {
        ReadIntegerField(EditDaysTmin, v.TminDays, limits::OnsetSuccessiveDays.LowWhole(),
                         limits::OnsetSuccessiveDays.HighWhole());
        nr = 11;
    } else if (&sender == &EditTmean) {
        ReadRealField(EditTmean, v.Tmean, limits::OnsetAirTemperature.Low, limits::OnsetAirTemperature.High);
        nr = 12;
    } else if (&sender == &EditDaysTmean) {
        ReadIntegerField(EditDaysTmean, v.TmeanDays, limits::OnsetSuccessiveDays.LowWhole(),
                         limits::OnsetSuccessiveDays.HighWhole());
        nr = 12;
    } else if (&sender == &EditGDDSum) {
        ReadRealField(EditGDDSum, v.GDDSuccessive, limits::OnsetGrowingDegrees.Low,
                      limits::OnsetGrowingDegrees.High); // ReadGDDThreshold
        nr = 13;
    } else if (&sender == &EditDaysGDD) {
        ReadIntegerField(EditDaysGDD, v.GDDDays, limits::OnsetSuccessiveDays.LowWhole(),
                         limits::OnsetSuccessiveDays.HighWhole());
        nr = 13;
    } else if (&sender == &EditGDDCumul) {
        ReadRealField(EditGDDCumul, v.CumulGDD, limits::OnsetGrowingDegrees.Low,
                      limits::OnsetGrowingDegrees.High);
        nr = 14;
    } else {
        return;
    }
    SelectCriterion(nr);
    SearchOnsetAndDisplay();
}

void TCalendarForm::ComboBoxOccurenceChange(ui::Control& sender) {
    if (activating_) return;
    const int index = static_cast<ui::ComboBox&>(sender).ItemIndex();
    if (index < 0) return;
    occurrences_ = index + 1;
    ComboBoxOccurenceRain.SetItemIndex(index);
    ComboBoxOccurenceTemp.SetItemIndex(index);
    SearchOnsetAndDisplay();
}

void TCalendarForm::ComboDay0Change(ui::Control& sender) {
    if (activating_ || busy_) return;
    const bool temp = &sender == &ComboDay0T || &sender == &ComboMonth0T;
    ui::ComboBox& day = temp ? ComboDay0T : ComboDay0;
    ui::ComboBox& month = temp ? ComboMonth0T : ComboMonth0;
    const int start = DateToDayNumber(day.ItemIndex() + 1, month.ItemIndex() + 1, year_);
    if (Forage() && !CheckWindowBeforeEnd(start, window_.WindowLength)) {
        ShowOnsetWindow();
        return;
    }
    const rep_Onset old = window_;
    window_.WindowFirstDay = start;
    // On dated climate data a window they do not cover is refused, not cut: the window shown stays.
    if (YearsShown() && !CheckOnsetWindowCovered(year_, old)) return;
    window_.WindowLastDay = start + window_.WindowLength - 1;
    FitWindowToClimate();
    SearchOnsetAndDisplay();
}

void TCalendarForm::EditDaysExit(ui::Control& sender) {
    if (activating_) return;
    int length = window_.WindowLength;
    ReadIntegerField(static_cast<ui::Edit&>(sender), length, limits::OnsetWindowLength.LowWhole(),
                     limits::OnsetWindowLength.HighWhole());
    if (Forage() && !CheckWindowBeforeEnd(window_.WindowFirstDay, length)) {
        ShowOnsetWindow();
        return;
    }
    const rep_Onset old = window_;
    window_.WindowLength = length;
    if (YearsShown() && !CheckOnsetWindowCovered(year_, old)) return;
    window_.WindowLastDay = window_.WindowFirstDay + length - 1;
    FitWindowToClimate();
    SearchOnsetAndDisplay();
}

void TCalendarForm::EditYear0Exit(ui::Control& sender) {
    if (activating_) return;
    int year = year_;
    ReadIntegerField(static_cast<ui::Edit&>(sender), year, 1902, 2099); // ReadYearField
    ChangeYear(year);
}

void TCalendarForm::ChangeYear(int NewYear) {
    const int oldYear = year_;
    const rep_Onset old = window_;
    year_ = NewYear;
    window_.WindowFirstDay = DateToDayNumber(ComboDay0.ItemIndex() + 1, ComboMonth0.ItemIndex() + 1, NewYear);
    if (!CheckOnsetWindowCovered(oldYear, old)) return;
    window_.WindowLastDay = window_.WindowFirstDay + window_.WindowLength - 1;
    FitWindowToClimate();
    SearchOnsetAndDisplay();
}

void TCalendarForm::SpinButtonYearUpClick(ui::Control&) {
    if (year_ < ClimRecord.PeriodEndYear) ChangeYear(year_ + 1);
}

void TCalendarForm::SpinButtonYearDownClick(ui::Control&) {
    if (year_ > ClimRecord.PeriodStartYear) ChangeYear(year_ - 1);
}

void TCalendarForm::ComboBoxM1Change(ui::Control&) {
    if (activating_) return;
    GrowingPeriod.ShowMonthLabels(GrowingPeriod.FirstMonth());
    if (gpLength_ > 0) GrowingPeriod.DrawCycleBar(onsetDay_, gpLength_);
    GrowingPeriod.PlotMeanClimateForCalendar();
}

void TCalendarForm::ComboBoxPlotChange(ui::Control&) {
    GrowingPeriod.PlotMeanClimateForCalendar();
}

void TCalendarForm::PageControlCalendarChange(ui::Control&) {
    if (PageControlCalendar.ActivePage() != &TabSheetCrop) return;
    // The plot follows the criterion; a rain criterion shows rain and ETo, a fixed onset keeps the choice.
    int item = GrowingPeriod.ComboBoxPlot.ItemIndex();
    if (criterionNr_ >= 1 && criterionNr_ <= 4)
        item = 1;
    else if (criterionNr_ == 11 || criterionNr_ == 12)
        item = 4;
    else if (criterionNr_ == 13 || criterionNr_ == 14)
        item = 5;
    else if (criterionNr_ == 15)
        item = 7;
    else if (criterionNr_ == 19)
        item = 2;
    if (item != GrowingPeriod.ComboBoxPlot.ItemIndex()) {
        GrowingPeriod.ComboBoxPlot.SetItemIndex(item);
        GrowingPeriod.PlotMeanClimateForCalendar();
    }
}

// ---------------------------------------------------------------------------------------------------
// Saving and the exits
// ---------------------------------------------------------------------------------------------------
bool TCalendarForm::CalendarChanged() const {
    if (rt::Trim(CalendarDescriptionEdit.Text()) != rt::Trim(CalendarDescription)) return true;
    if (!(values_ == presetsRead_)) return true;
    if (criterionNr_ == -9) return onsetDay_ < 1 || DayOf1901(onsetDay_) != loaded_.FixedOnsetDay;
    if (criterionNr_ != loaded_.CriterionNr || occurrences_ != loaded_.Occurrences) return true;
    // Criteria without a search keep the value and days they were loaded with.
    double value = 0.0;
    int days = 0;
    OnsetCriterionValue(criterionNr_, loaded_, values_, value, days);
    if (rt::Round(100.0 * value) != rt::Round(100.0 * loaded_.Value)) return true;
    const bool withDays = criterionNr_ == 2 || (criterionNr_ >= 11 && criterionNr_ <= 13);
    if (withDays && days != loaded_.SuccessiveDays) return true;
    return DayOf1901(window_.WindowFirstDay) != Onset.WindowFirstDay ||
           window_.WindowLength != Onset.WindowLength;
}

std::vector<EditorSave> TCalendarForm::CalendarSaves(const std::string& FileName) {
    const std::string description =
        DescriptionKept(CalendarDescriptionEdit.Text(), generatedDescription_, DescribeOnsetCriterion());
    rep_CalendarOnset settings = loaded_;
    settings.CriterionNr = criterionNr_;
    settings.FixedOnsetDay = onsetDay_;
    settings.Occurrences = occurrences_;
    const rep_OnsetCriteria values = values_;
    const rep_Onset window = window_;
    const EditorSave calendar =
        EditorSaveOf(EnvironmentKind::Calendar, FileName,
                     [description, settings, values, window](const std::string& Path) {
                         CalendarDescription = description;
                         SaveCalendarFile(Path, settings, values, window);
                     });
    const EditorSave presets{.FullName = OnsetPARFile(),
                             .Write = [values](const std::string& Path) { WriteOnsetPAR(values, Path); },
                             .ReadBack =
                                 [](const std::string& Path) {
                                     rep_OnsetCriteria read;
                                     ReadOnsetPAR(read, Path);
                                 },
                             .Take = {}};
    return {calendar, presets};
}

bool TCalendarForm::SaveCalendar(const std::string& FileName) {
    CalendarDescriptionEdit.SetText(
        DescriptionKept(CalendarDescriptionEdit.Text(), generatedDescription_, DescribeOnsetCriterion()));
    // Through the editors' one save step: the growing period is then fitted to the calendar by the road
    // that opened the editor, which puts the file back when the crop cannot start on its onset. The presets
    // of the criteria go in place with the calendar, or neither does.
    const std::vector<EditorSave> saves = CalendarSaves(FileName);
    const EnvironmentResult refused = SaveEditedFilesAsked(saves, saves.front().Take);
    if (refused) {
        ShowRefusal(*refused);
        return false;
    }
    // What was saved is what the calendar holds from now on.
    LoadCalendarFile(FileName, loaded_, values_);
    presetsRead_ = values_;
    generatedDescription_ = DescribeOnsetCriterion();
    Onset = window_;
    Onset.WindowFirstDay = DayOf1901(window_.WindowFirstDay);
    Onset.WindowLastDay = Onset.WindowFirstDay + Onset.WindowLength - 1;

    // The simulation period is left as it is: the step that follows the editor on every road fits it to
    // the onset found, as the choice of the same file does. Unlinked here on the search window's first
    // day, a day of 1901, it would hold no day of the crop.
    Crop = CropOfCalendar();
    Simulation.OnsetYear = year_;
    if (Forage() && gpLength_ > 0) DeriveCropTimings();
    if (DisplayTheCalendar) {
        const bool warning = criterionNr_ != -9 && !LabelMessageOnset1.Caption().empty();
        DisplayTheCalendar->GroupBoxWarningOnset.Visible = warning;
        DisplayTheCalendar->LabelMessageOnset.SetCaption(warning ? LabelMessageOnset1.Caption()
                                                                 : std::string());
        DisplayTheCalendar->LabelOnsetDay.SetCaption(warning ? LabelMessageOnset2.Caption() : std::string());
    }
    return true;
}

void TCalendarForm::KeepNewYear() {
    Crop.FirstCropDay = onsetDay_;
    Simulation.OnsetYear = year_;
}

bool TCalendarForm::OnsetFitsSeason() {
    return criterionNr_ != -9 || CheckOnsetDayBeforeEnd(onsetDay_);
}

// The one exit step of a calendar file in use, for Main Menu and the close box alike: the question
// first; the onset is checked by the save, before anything is written: a refused onset leaves the file and
// the state as they were, and No leaves it. `Saved` tells whether Yes saved.
bool TCalendarForm::LeaveCalendarFile(bool& Saved) {
    Saved = false;
    EditorExitStep exit{SaveTarget::Calendar, CalendarChanged(), [this, &Saved] {
                            Saved = OnsetFitsSeason() && SaveCalendar(CalendarFileFull);
                            return Saved;
                        }};
    exit.Written = [this] { return CalendarSaves(CalendarFileFull); };
    return LeaveEditor(exit) == EditorLeaving::Leave;
}

// Without a file, the one exit step of the editors without one: "Keep changes for the simulation ?" on
// the close box first (only when something changed), then on Yes the check of the onset and its take; No
// leaves with nothing taken, Cancel stays.
bool TCalendarForm::LeaveWithoutFile(bool ByCloseBox, bool& Kept) {
    Kept = false;
    EditorExitStep exit{SaveTarget::Calendar, CalendarChanged(), [this, &Kept] {
                            Kept = KeepWithoutFile();
                            return Kept;
                        }};
    exit.WithoutFile = true;
    exit.ByCloseBox = ByCloseBox;
    return LeaveEditor(exit) == EditorLeaving::Leave;
}

// A fixed onset is the crop's first day, which the state holds without a calendar file: taken as one
// transition, the growing period then fitted by the road that opened the editor. An onset a criterion
// generates lives in a calendar file only, and a new calendar is a file: those go to the save dialog, the
// name asked first, whose Cancel keeps the editor open.
bool TCalendarForm::KeepWithoutFile() {
    if (!OnsetFitsSeason()) return false;
    if (creating_ || criterionNr_ != -9) return OfferSaveAs(DescriptionToOffer());
    return ApplyAsTransition([this] {
        Crop = CropOfCalendar();
        Simulation.OnsetYear = year_;
        if (Forage() && gpLength_ > 0) DeriveCropTimings();
    });
}

void TCalendarForm::MainButtonClick(ui::Control&) {
    const bool changed = CalendarChanged();
    bool saved = false;
    if (!(FileInUse(CalendarFile) ? LeaveCalendarFile(saved) : LeaveWithoutFile(false, saved))) return;
    // A new year alone is taken without a question.
    if (!changed && year_ != Simulation.OnsetYear) KeepNewYear();
    ready_ = false;
    ModalResult = ui::mrOk;
}

bool TCalendarForm::OfferSaveAs(const std::string& Description) {
    // The name first; the onset is checked by the save, as on Main Menu.
    return SaveAsTaken(CalendarFile, "CAL", Description, [this] {
        if (!OnsetFitsSeason()) return false;
        CalendarDescriptionEdit.SetText(CalendarDescription);
        if (!SaveCalendar(CalendarFileFull)) return false;
        // The copy is taken as choosing it takes a calendar: from then on it is a file in use like any
        // other, and an edit of it by hand is read again before a run.
        TakeCalendarFile(CalendarFile, CalendarFileFull);
        return true;
    });
}

// What the editor shows: the description in its field (the one typed kept), or the criterion's where the
// program would write that; a calendar without a file shows none and offers the criterion's.
std::string TCalendarForm::DescriptionToOffer() const {
    return DescriptionOffered(FileInUse(CalendarFile), CalendarDescriptionEdit.Text(), generatedDescription_,
                              DescribeOnsetCriterion());
}

void TCalendarForm::BitBtnSaveAsClick(ui::Control&) {
    if (!OfferSaveAs(DescriptionToOffer())) return;
    ready_ = false;
    ModalResult = ui::mrOk;
}

void TCalendarForm::BitBtnCancelClick(ui::Control&) {
    Onset = onsetShownWith_;
    ready_ = false;
    ModalResult = ui::mrCancel;
}

void TCalendarForm::FormClose(ui::Control&, ui::TCloseAction& action) {
    if (!ready_) return;
    bool saved = false;
    if (FileInUse(CalendarFile)) {
        // Left unchanged, a new year is not kept: the close box is no Main Menu's intent to take it.
        if (!LeaveCalendarFile(saved)) {
            action = ui::caNone;
            return;
        }
    } else if (!LeaveWithoutFile(true, saved)) {
        action = ui::caNone;
        return;
    }
    // A calendar started afresh reset the onset; left unsaved, the onset is the one the window was shown
    // with, as after Cancel.
    if (!saved) Onset = onsetShownWith_;
    ready_ = false;
}
