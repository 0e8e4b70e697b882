// The calendar page of the crop characteristics displays: the date of every stage of the cycle, the cycle
// as a bar over a year that starts in a month the user picks, the corresponding ZEM-56 stages, and for a
// perennial crop the way to its internal calendar.
#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/DisplayGrowingPeriod.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_annual/windows/CropDisplayShared.h"
#include "crop_tools/windows/CropPlots.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace crop_display;

using namespace crop_display_window;

void TCropDisplayBase::LayoutCalendar() {
    Say(TabGrowingPeriod, " Calendar ", "Calendrier ");
    Row(TabGrowingPeriod, 16, "Sowing or planting:", "Semis ou plantation:", SowingDateLabel, 330);
    Row(TabGrowingPeriod, 40, "Emergence:", "Émergence:", EmergenceDateLabel, 330);
    Row(TabGrowingPeriod, 64, "Maximum canopy cover:", "Couverture maximale:", MaxCoverDateLabel, 330);
    Row(TabGrowingPeriod, 88, "Maximum rooting depth:", "Profondeur d'enracinement maximale:", ZmaxDateLabel,
        330);
    PanelCtZrbis.SetBounds(326, 84, 200, 22);
    LabelCtZrbis.SetBounds(4, 3, 0, 0);
    Say(LabelCtZrbis, "constant depth", "profondeur constante");
    Row(TabGrowingPeriod, 112,
        "Start of canopy senescence:", "Début de la sénescence:", StartSenesenceDateLabel, 330);
    Row(TabGrowingPeriod, 136, "Maturity or harvest:", "Maturité ou récolte:", HarvestDateLabel, 330);
    // The dates of yield formation, one row each: caption, dots, the date in its frame.
    const struct {
        ui::Label& Caption;
        ui::Label& Dots;
        ui::Label& Date;
        ui::Bevel& Frame;
        int Top;
    } yieldRows[] = {{LFlorTubLabel, LabelTubFlorDot, FlorTubLabel, BevelFlorTub, 16},
                     {LFloweringLabel, LabelLFloDot, EndFloDateLabel, BevelLFor, 40},
                     {LMaturityLabel, LabelLYieldDot, MaturityDateLabel, BevelLYF, 64}};
    for (const auto& r : yieldRows) {
        r.Caption.SetBounds(500, r.Top, 0, 0);
        r.Dots.SetBounds(500, r.Top, 0, 0);
        r.Dots.Font.Color = ui::clGray;
        r.Date.SetBounds(YieldDateLeft, r.Top, 0, 0);
        r.Frame.SetBounds(YieldDateLeft - 4, r.Top - 3, 150, 20);
    }
    Say(LFlorTubLabel, "Flowering (start yield formation):", "Floraison (début formation):");
    Say(LFloweringLabel, "End of flowering:", "Fin de floraison:");
    Say(LMaturityLabel, "End of the harvest index build-up:", "Fin de l'augmentation de HI:");
    Title(TabGrowingPeriod, 16, 180, "Calendar starting in:", "Calendrier commençant en:");
    ComboBoxM1.SetBounds(220, 176, 80, 22);
    ComboBoxM1.Style = ui::csDropDownList;
    ComboBoxM1.Items = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    ImageCalendarBar.SetBounds(16, 210, 900, 60);
    for (ui::Shape* mark : {&ShapeC1, &ShapeCN}) {
        mark->SetBounds(16, 270, 2, 6);
        Mark(*mark, ui::clBlack);
    }
    LabelC1.SetBounds(16, 278, 0, 0);
    Say(LabelC1, "Day 1", "Jour 1");
    LabelC2.SetBounds(16, 294, 0, 0);
    LabelMH5.SetBounds(16, 278, 0, 0);
    BitBtnStages.SetBounds(16, 326, 300, 28);
    GSPanel3.SetBounds(340, 316, 560, 150);
    LabelCal3.SetBounds(12, 8, 0, 0);
    LabelCal3.Font.Style = ui::fsBold;
    const char* stageEn[] = {"Initial:", "Crop development:", "Mid-season:", "Late season:"};
    const char* stageFr[] = {"Initiale:", "Développement:", "Mi-saison:", "Fin de saison:"};
    ui::Label* stage[] = {&LabelIni3, &LabelDev3, &LabelMid3, &LabelEnd3};
    for (int i = 0; i < 4; ++i) {
        Title(GSPanel3, 12, 34 + 22 * i, stageEn[i], stageFr[i]);
        stage[i]->SetBounds(200, 34 + 22 * i, 0, 0);
    }
    ClosePanel3Button.SetBounds(440, 110, 100, 28);
    GroupBoxGPCalendar.SetBounds(16, 372, 300, 70);
    Say(GroupBoxGPCalendar, " Internal crop calendar ", " Calendrier interne ");
    DisplayButtonGP.SetBounds(16, 28, 260, 28);
    Say(LabelCal3, "Corresponding ZEM-56 stages", "Phases correspondantes ZEM-56");
    Say(DisplayButtonGP, "Display the internal calendar", "Afficher le calendrier interne");
}

void TCropDisplayBase::WireCalendar() {
    OnChangeDo(ComboBoxM1, [this] { DrawCalendarBar(); });
    OnClickDo(DisplayButtonGP, [] {
        CreateCalendarForms();
        DisplayGPform->ShowModal();
    });
}

void TCropDisplayBase::ShowStageDates() {
    const rep_Crop& c = Crop;
    const int D1 = c.FirstCropDay, E = c.DaysToEmergence, S = c.DaysToSenescenceStart, M = c.DaysToMaturity;
    const int F = c.DaysToFloweringStart, L = c.FloweringDays, R_ = c.DaysToMaxRootDepth;
    int D = c.DaysToCCx;
    if (c.PlantingMethod == PlantingRegrowth)
        D = c.DaysSeedlingToRegrowthCC == -9 ? -9 : c.DaysToCCx - (E + c.DaysSeedlingToRegrowthCC);
    auto text = [](int d) { return DayNumberToText(d); };
    SowingDateLabel.SetCaption(text(D1));
    EmergenceDateLabel.SetCaption(E >= 1 ? text(D1 + E) : SowingDateLabel.Caption());
    MaxCoverDateLabel.SetCaption(D >= 1 ? text(D1 + D) : SowingDateLabel.Caption());
    StartSenesenceDateLabel.SetCaption(S >= 1 ? text(D1 + S) : EmergenceDateLabel.Caption());
    HarvestDateLabel.SetCaption(M >= 1 ? text(D1 + M - 1) : EmergenceDateLabel.Caption());
    ZmaxDateLabel.SetCaption(R_ >= 1 ? text(D1 + R_) : "");
    const bool yield = !perennial_ && (c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber);
    const bool fruit = yield && c.CropKind == CropKindFruitGrain;
    for (ui::Control* ctl :
         std::initializer_list<ui::Control*>{&LFlorTubLabel, &FlorTubLabel, &LabelTubFlorDot, &BevelFlorTub,
                                             &LMaturityLabel, &MaturityDateLabel, &LabelLYieldDot, &BevelLYF})
        ctl->Visible = yield;
    for (ui::Control* ctl :
         std::initializer_list<ui::Control*>{&LFloweringLabel, &EndFloDateLabel, &LabelLFloDot, &BevelLFor})
        ctl->Visible = fruit;
    // Dots from the end of each caption to its date's frame.
    for (auto [caption, dots] : {std::pair{&LFlorTubLabel, &LabelTubFlorDot},
                                 {&LFloweringLabel, &LabelLFloDot},
                                 {&LMaturityLabel, &LabelLYieldDot}}) {
        const int left = caption->Left + caption->Width + 4, right = YieldDateLeft - 10;
        // As many dots as the font fits in the gap (a dot may be a fraction of a pixel wider than it says).
        ui::Driver& measure = ui::App().CurrentDriver();
        std::string leader(static_cast<size_t>(std::max((right - left) / 2, 0)), '.');
        while (!leader.empty() && measure.TextWidth(dots->Font, leader) > right - left)
            leader.pop_back();
        dots->SetCaption(leader);
        dots->Left = left;
    }
    if (yield) {
        FlorTubLabel.SetCaption(F >= 1 ? text(D1 + F) : SowingDateLabel.Caption());
        const int build = c.HIDailyIncrease > 0.001 ? RoundInt(c.HIo / c.HIDailyIncrease) : 0;
        MaturityDateLabel.SetCaption(F >= 1 ? text(D1 + F + build) : SowingDateLabel.Caption());
        EndFloDateLabel.SetCaption(F >= 1 ? text(D1 + F + L) : SowingDateLabel.Caption());
    }
    if (!c.CalendarDaysMode) ShowStageLengthsGDD();
    DrawCalendarBar();
}

void TCropDisplayBase::DrawCalendarBar() {
    const int k = std::max(ComboBoxM1.ItemIndex(), 0);
    const CalendarBarParts p = CalendarBar(k, Crop.FirstCropDay, Crop.DaysToMaturity);
    ui::Image& im = ImageCalendarBar;
    const int W = im.Width, H = im.Height;
    crop_plots::SilverBackground(im, W, H);
    ui::TCanvas& cv = im.Canvas;
    auto x = [&](int day) { return RoundInt(day * (W - 1) / 365.0); };
    // Month boundaries and their abbreviations.
    const auto months = MonthAbbreviations(Language);
    int day = 0;
    cv.Font.Size = 8;
    for (int i = 0; i < 12; ++i) {
        const int m = (k + i) % 12;
        cv.Pen.Color = ui::clGray;
        cv.MoveTo(x(day), 0);
        cv.LineTo(x(day), H);
        cv.Brush.Style = ui::bsClear;
        cv.TextOut(x(day) + 3, 2, months[m]);
        day += DaysInMonth[m];
    }
    cv.Pen.Color = ui::clGreen;
    cv.Brush.Style = ui::bsSolid;
    cv.Brush.Color = ui::clLime;
    const int top = H / 2, bottom = H - 4;
    cv.Rectangle(x(p.Start), top, x(p.Start + p.Length1), bottom);
    if (p.Wraps) cv.Rectangle(x(0), top, x(p.Length2), bottom);
    if (p.Extra) {
        cv.Pen.Color = ui::clRed;
        cv.MoveTo(0, top - 3);
        cv.LineTo(W, top - 3);
    }
    // The marks of the first and last day, each name centred under its mark, kept under the bar and
    // clear of the other name.
    ShapeC1.Left = im.Left + x(p.Start);
    ShapeCN.Left = im.Left + std::max(x(p.Wraps ? p.Length2 : p.Start + p.Length1) - ShapeCN.Width, 0);
    const auto centre = [&im](ui::Label& l, const ui::Shape& mark) {
        l.Left = std::clamp(mark.Left - l.Width / 2, im.Left, im.Left + im.Width - l.Width);
    };
    centre(LabelC1, ShapeC1);
    centre(LabelC2, ShapeC1);
    centre(LabelMH5, ShapeCN);
    const int gap = 8;
    if (LabelMH5.Left < LabelC1.Left + LabelC1.Width + gap &&
        LabelC1.Left < LabelMH5.Left + LabelMH5.Width + gap) {
        const int right = LabelC1.Left + LabelC1.Width + gap;
        LabelMH5.Left =
            right + LabelMH5.Width <= im.Left + im.Width ? right : LabelC1.Left - gap - LabelMH5.Width;
    }
}
