/*
 * Fills a modal, read-only window that shows how the yearly growing period of a perennial crop
 * restarts and ends. Both halves read the global PerennialPeriod and change nothing in it. The
 * constructor fixes the layout once, while each activation rewrites the captions in the current
 * language and then describes the restart and the end separately. Each half shows either a fixed
 * date or a temperature criterion with its search window, depending on its own generate flag, so
 * one side can be fixed while the other is generated.
 */
#include "calendar/windows/DisplayGrowingPeriod.h"

#include "calendar/windows/CalendarForms.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Numbers.h"

#include <initializer_list>

// Null until the calendar forms have been created, so OpenGrowingPeriodDisplay creates them before
// it uses this pointer.
TDisplayGPform* DisplayGPform = nullptr;

namespace {

void Place(ui::Control& c, int left, int top, int width = 0, int height = 0) {
    c.SetBounds(left, top, width, height);
}

std::string DayAndMonth(int day, int month) {
    return std::to_string(day) + " " + MonthName(month);
}

// Drops the year, so a day number that runs into the next year still reads as a plain day and
// month.
std::string DateOf(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return DayAndMonth(d, m);
}

std::string Threshold(double value) {
    return rt::Trim(rt::FormatReal(value, 0, 1));
}

// Any value other than 1 or 2 reads as the third occurrence.
std::string OccurrenceText(int occurrence) {
    if (occurrence == 1) return LangText("The first occurrence", "La première occurrence");
    if (occurrence == 2) return LangText("The second occurrence", "La deuxième occurrence");
    return LangText("The third occurrence", "La troisième occurrence");
}

void ShowAll(std::initializer_list<ui::Control*> controls, bool visible) {
    for (ui::Control* c : controls)
        c->Visible = visible;
}

} // namespace

TDisplayGPform::TDisplayGPform() : ui::Form("DisplayGPform") {
    SetBounds(0, 0, 640, 480);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    Place(Panel1, 8, 8, 624, 420);
    Place(PanelPr2NonSeeding, 8, 8, 300, 22);

    // The bar is a fixed sketch, not scaled to the dates. It spans 200 to 420, and the navy time
    // strips are centred on those two ends (140 to 260 and 360 to 480), so moving the bar means
    // moving the strips, circles and ticks with it.
    Place(Shape7, 200, 60, 220, 14);
    Shape7.Brush.Color = ui::clGreen;
    Place(LabelGP, 250, 30);
    Place(ShapeTimeStart, 140, 50, 120, 4);
    Place(ShapeCircelStart, 192, 58, 18, 18);
    ShapeCircelStart.ShapeType = ui::stCircle;
    Place(ShapeStart, 200, 44, 2, 36);
    Place(LabelStart, 186, 84);
    Place(ShapeTimeEnd, 360, 50, 120, 4);
    Place(ShapeCircelEnd, 410, 58, 18, 18);
    ShapeCircelEnd.ShapeType = ui::stCircle;
    Place(ShapeEnd, 418, 44, 2, 36);
    Place(LabelEnd, 412, 84);
    for (ui::Shape* s : {&ShapeTimeStart, &ShapeTimeEnd, &ShapeStart, &ShapeEnd}) {
        s->Brush.Color = ui::clNavy;
        s->Pen.Color = ui::clNavy;
    }
    for (ui::Shape* s : {&ShapeCircelStart, &ShapeCircelEnd})
        s->Brush.Color = ui::clRed;

    Place(PanelFixedStart, 8, 110, 608, 40);
    Place(LabelFixedStart, 10, 12);
    Place(LabelStartDate, 130, 12);
    LabelStartDate.Font.Style = ui::fsBold;
    // Takes the same place as PanelFixedStart. The two may overlap because
    // DescribeRestartCriterion shows only one of them at a time; the end panel and its criterion
    // box share a place in the same way.
    Place(GroupBoxStartCriterion, 8, 110, 608, 80);
    Place(LabelOccurenceStart, 10, 20);
    Place(LabelValueStart, 10, 38);
    Place(LabelPeriodStart, 10, 56);
    Place(GroupBoxTimeStart, 8, 194, 608, 50);
    Place(PanelFixedEnd, 8, 260, 608, 40);
    Place(LabelFixedEnd, 10, 12);
    Place(LabelEndDate, 130, 12);
    LabelEndDate.Font.Style = ui::fsBold;
    Place(GroupBoxEndCriterion, 8, 260, 608, 80);
    Place(LabelOccurenceEnd, 10, 20);
    Place(LabelValueEnd, 10, 38);
    Place(LabelPeriodEnd, 10, 56);
    Place(GroupBoxTimeEnd, 8, 344, 608, 50);
    // In these names a trailing digit marks a caption and a digit in the middle marks its value:
    // LabelStart1 is the text beside Label1Start. Digit 1 belongs to the restart window and digit
    // 2 to the end window.
    for (ui::Label* l : {&LabelStart1, &LabelStart2})
        Place(*l, 10, 22);
    for (ui::Label* l : {&Label1Start, &Label2Start})
        Place(*l, 128, 22);
    for (ui::Label* l : {&LabelLength1, &LabelLength2})
        Place(*l, 220, 22);
    for (ui::Label* l : {&Label1Length, &Label2Length})
        Place(*l, 360, 22);
    for (ui::Label* l : {&LabelEnd1, &LabelEnd2})
        Place(*l, 420, 22);
    for (ui::Label* l : {&Label1End, &Label2End})
        Place(*l, 516, 22);
    for (ui::Label* l : {&Label1Start, &Label1Length, &Label1End, &Label2Start, &Label2Length, &Label2End})
        l->Font.Color = ui::clNavy;

    Place(BitBtnOK, 532, 440, 100, 30);
    BitBtnOK.ModalResult = ui::mrOk;
    BitBtnOK.Default = true;
    BitBtnOK.Cancel = true;
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
}

// Runs at every activation, so a change of language or of PerennialPeriod since the last showing
// is picked up.
void TDisplayGPform::FormActivate(ui::Control&) {
    SetDisplayGPCaptions();
    DescribeRestartCriterion();
    DescribeEndCriterion();
}

void TDisplayGPform::SetDisplayGPCaptions() {
    const bool fr = Language == 1;
    SetCaption(fr ? "  Affichage des caractéristiques du calendrier interne d'une culture vivace"
                  : "  Display of the characteristics of the internal calendar of a perennial crop");
    LabelGP.SetCaption(fr ? "période de croissance" : "growing period");
    LabelStart.SetCaption(fr ? "Début" : "Start");
    LabelEnd.SetCaption(fr ? "Fin" : "End");
    PanelPr2NonSeeding.SetCaption(fr ? "Pas une année de Semis/Plantation" : "Not a Seeding/Planting year");
    LabelFixedStart.SetCaption(fr ? "Fixé à" : "Fixed at");
    LabelFixedEnd.SetCaption(fr ? "Fixée à" : "Fixed at");
    GroupBoxStartCriterion.SetCaption(fr ? " Critère de température " : " Temperature criterion ");
    GroupBoxTimeStart.SetCaption(fr ? " Fenêtre de temps " : " Time window ");
    LabelStart1.SetCaption(fr ? "Première date: " : "Start search date: ");
    LabelLength1.SetCaption(fr ? "Durée de la période:" : "Length search period:");
    LabelEnd1.SetCaption(fr ? "Dernière date:" : "End search date:");
    // The end captions are copied from the start captions, so they must come after those have been
    // set for the current language.
    GroupBoxEndCriterion.SetCaption(GroupBoxStartCriterion.Caption());
    GroupBoxTimeEnd.SetCaption(GroupBoxTimeStart.Caption());
    LabelStart2.SetCaption(LabelStart1.Caption());
    LabelLength2.SetCaption(LabelLength1.Caption());
    LabelEnd2.SetCaption(LabelEnd1.Caption());
    BitBtnOK.SetCaption("OK");
}

// Shows the restart either as a fixed date or as a criterion. RestartDay and RestartMonth have two
// meanings: the restart date itself when it is fixed, and the first day of the search window when
// it is generated.
void TDisplayGPform::DescribeRestartCriterion() {
    const rep_PerennialPeriod& p = PerennialPeriod;
    ShowAll({&GroupBoxStartCriterion, &ShapeStart, &GroupBoxTimeStart, &ShapeTimeStart, &ShapeCircelStart},
            p.GenerateRestart);
    PanelFixedStart.Visible = !p.GenerateRestart;
    if (!p.GenerateRestart) {
        LabelStartDate.SetCaption(DayAndMonth(p.RestartDay, p.RestartMonth));
        // The criterion and window labels keep their old text here, which does not show because
        // their boxes were hidden above.
        return;
    }
    LabelOccurenceStart.SetCaption(OccurrenceText(p.RestartOccurrences));
    if (p.RestartCriterion == 1 || p.RestartCriterion == 2) {
        if (p.RestartCriterion == 1)
            LabelValueStart.SetCaption(LangText("when the daily mean air temperature is equal to or exceeds ",
                                                "lorsque la Température moyenne journalière est égale ou "
                                                "supérieure à ") +
                                       Threshold(p.RestartThreshold) + " °C");
        else
            LabelValueStart.SetCaption(LangText("when the sum of GDD is equal to or exceeds ",
                                                "lorsque la somme de GDD est égale ou supérieure à ") +
                                       Threshold(p.RestartThreshold) +
                                       LangText(" degree-days", " degrés-jours"));
        LabelPeriodStart.SetCaption(LangText("in a period of ", "dans une période de ") +
                                    std::to_string(p.RestartSuccessiveDays) + LangText(" days", " jours"));
    }
    Label1Start.SetCaption(DayAndMonth(p.RestartDay, p.RestartMonth));
    Label1Length.SetCaption(std::to_string(p.RestartWindow) + LangText(" days", " jours"));
    // The first day counts as part of the window, hence the minus 1: from 1 April with 30 days,
    // day 91 + 30 - 1 = 120, which is 30 April. A window that passes 31 December gives a day
    // number in 1902, and DateOf leaves that year out.
    Label1End.SetCaption(DateOf(DateToDayNumber(p.RestartDay, p.RestartMonth, 1901) + p.RestartWindow - 1));
}

// Mirrors the restart, except that a generated end stores the last day of its search window in
// EndDay and EndMonth, so the first day has to be counted back.
void TDisplayGPform::DescribeEndCriterion() {
    const rep_PerennialPeriod& p = PerennialPeriod;
    ShowAll({&GroupBoxEndCriterion, &ShapeEnd, &GroupBoxTimeEnd, &ShapeTimeEnd, &ShapeCircelEnd},
            p.GenerateEnd);
    PanelFixedEnd.Visible = !p.GenerateEnd;
    if (!p.GenerateEnd) {
        LabelEndDate.SetCaption(DayAndMonth(p.EndDay, p.EndMonth));
        return;
    }
    LabelOccurenceEnd.SetCaption(OccurrenceText(p.EndOccurrences));
    if (p.EndCriterion == 1 || p.EndCriterion == 2) {
        if (p.EndCriterion == 1)
            LabelValueEnd.SetCaption(
                LangText("when the daily mean air temperature is less than ",
                         "lorsque la Température moyenne journalière est inférieure à ") +
                Threshold(p.EndThreshold) + " °C");
        else
            LabelValueEnd.SetCaption(
                LangText("when the sum of GDD is less than ", "lorsque la somme de GDD est inférieure à ") +
                Threshold(p.EndThreshold) + LangText(" degree-days", " degrés-jours"));
        LabelPeriodEnd.SetCaption(LangText("in a period of ", "dans une période de ") +
                                  std::to_string(p.EndSuccessiveDays) + LangText(" days", " jours,"));
    }
    Label2End.SetCaption(DayAndMonth(p.EndDay, p.EndMonth));
    Label2Length.SetCaption(std::to_string(p.EndWindow) + LangText(" days", " jours"));
    int first = DateToDayNumber(p.EndDay, p.EndMonth, 1901) - p.EndWindow + 1;
    // Day 1 is 1 January 1901, so a window that begins in the previous year gives a number below 1
    // and is moved on by one 365-day year. With an end on 31 January and 60 days, 31 - 60 + 1 =
    // -28, which becomes 337, or 3 December.
    if (first < 1) first += 365;
    Label2Start.SetCaption(DateOf(first));
}

void OpenGrowingPeriodDisplay() {
    // Must come first, since DisplayGPform is dereferenced on the next line.
    CreateCalendarForms();
    DisplayGPform->ShowModal();
}
