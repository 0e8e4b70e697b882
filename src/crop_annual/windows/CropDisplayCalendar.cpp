// The calendar page of the crop characteristics displays: the date of every stage of the cycle, the cycle
// as a bar over a year that starts in a month the user picks, the corresponding ZEM-56 stages, and for a
// perennial crop the way to its internal calendar.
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
#include <vector>

using namespace crop_display;

using namespace crop_display_window;

namespace {

// Where the columns of the date list stand: the days (right-aligned to the end of their column) and the
// date in its frame; the rows from the top of the page.
constexpr int DaysLeft = 380, DaysRight = 440, DateLeft = 470, DateFrameWidth = 150;
// Row n stands at 40 + 24 * n, so all nine rows together end at 40 + 9 * 24 = 256, above the month
// picker at 286. A taller row or several more rows would run into it.
constexpr int FirstRowTop = 40, RowHeight = 24;

// One row of the date list; the first row has no days and the row of the end of the cycle starts with
// "to " before the name of the end.
struct DateRow {
    // The members refer to controls of the display and own nothing, so a row must not outlive the
    // display it was made from. DaysTaken is a pointer because the first row has no days, and
    // users of a row must test it for null.
    ui::Label& Caption;
    ui::Label& Dots;
    ui::Label* DaysTaken;
    ui::Label& Date;
    ui::Bevel& Frame;
};

// The order of this list is the order of the rows on the page. LabelTub is left out on purpose: it
// shares the row of LabelFlor, and PlaceDateRows puts it there when flowering is hidden.
// PlaceDateRows also recognises the special rows by the address of their caption, so replacing a
// label here means changing the comparisons there too.
std::vector<DateRow> DateRows(TCropDisplayBase& d) {
    return {{d.LabelIniCrop, d.LabelIniCropDot, nullptr, d.SowingDateLabel, d.BevelSowing},
            {d.LabelAppear, d.LabelAppearDot, &d.LGerminationLabel, d.EmergenceDateLabel, d.BevelEmergence},
            {d.LabelToCCx, d.LabelToCCxDot, &d.LMaxCanopyLabel, d.MaxCoverDateLabel, d.BevelL12},
            {d.LabelCalendarZr, d.LabelCalendarZrDot, &d.LZmaxLabel, d.ZmaxDateLabel, d.BevelZmax},
            {d.LabelCalSen, d.LabelCalSenDot, &d.LSenescenceLabel, d.StartSenesenceDateLabel, d.BevelSen},
            {d.LabelMH3, d.LabelMH3Dot, &d.LSeasonLabel, d.HarvestDateLabel, d.BevelHarvest},
            {d.LabelFlor, d.LabelTubFlorDot, &d.LFlorTubLabel, d.FlorTubLabel, d.BevelFlorTub},
            {d.LabelLFlo, d.LabelLFloDot, &d.LFloweringLabel, d.EndFloDateLabel, d.BevelLFor},
            {d.LabelLYield, d.LabelLYieldDot, &d.LMaturityLabel, d.MaturityDateLabel, d.BevelLYF}};
}

} // namespace

// Columns and texts are settled here once, but the heights of the rows are not: they depend on
// which stages the crop has, and PlaceDateRows sets them each time the dates are shown.
void TCropDisplayBase::LayoutCalendar() {
    Say(TabGrowingPeriod, " Calendar ", "Calendrier ");
    LabelCal8.SetBounds(DaysLeft + 8, 16, 0, 0);
    LabelCal8.Font.Style = ui::fsBold;
    Say(LabelCal8, "days", "jours");
    Title(TabGrowingPeriod, DateLeft + 4, 16, "date", "date").Font.Style = ui::fsBold;
    LabelDurFlor.SetBounds(DateLeft + DateFrameWidth + 8, FirstRowTop, 0, 0);
    LabelDurFlor.Font.Color = ui::clGray;
    Say(LabelDurFlor, "(end of flowering)", "(fin de la floraison)");
    for (ui::Label* l : {&Label185, &Label237}) {
        l->SetBounds(LabelDurFlor.Left, FirstRowTop, 0, 0);
        l->Font.Color = ui::clGray;
    }
    Say(Label185, "(canopy cover CCo)", "(couverture CCo)");
    Say(Label237, "(canopy cover CCx)", "(couverture CCx)");
    LabelCalDay1.SetBounds(16, FirstRowTop, 0, 0);
    Say(LabelCalDay1, "Day 1 ", "Jour 1 ");
    Say(LabelCalTo, "to ", "à la ");
    // All rows are piled on the first one for now. The left side of the date and its frame is
    // final, while the caption, dots and days get their place from PlaceDateRows, which needs the
    // widths of the texts.
    for (const DateRow& r : DateRows(*this)) {
        r.Caption.SetBounds(40, FirstRowTop, 0, 0);
        r.Dots.SetBounds(40, FirstRowTop, 0, 0);
        r.Dots.Font.Color = ui::clGray;
        if (r.DaysTaken) r.DaysTaken->SetBounds(DaysLeft, FirstRowTop, 0, 0);
        r.Date.SetBounds(DateLeft + 6, FirstRowTop, 0, 0);
        r.Frame.SetBounds(DateLeft, FirstRowTop - 3, DateFrameWidth, 22);
    }
    LabelTub.SetBounds(40, FirstRowTop, 0, 0);
    LabelCalTo.SetBounds(40, FirstRowTop, 0, 0);
    // The panel starts where the date frame of the rooting depth row starts and is 60 pixels
    // wider, so it covers that frame when it shows. PlaceDateRows keeps it on the same height as
    // that row.
    PanelCtZrbis.SetBounds(DateLeft, FirstRowTop - 3, DateFrameWidth + 60, 22);
    PanelCtZrbis.BevelOuter = ui::bvNone;
    LabelCtZrbis.SetBounds(6, 3, 0, 0);
    LabelCtZrbis.Font.Color = ui::clNavy;
    Say(LabelCtZrbis, "constant depth", "profondeur constante");
    Say(LabelToCCx, "to maximum canopy cover ", "à la couverture maximale ");
    Say(LabelCalendarZr, "to maximum rooting depth ", "à la profondeur maximale d'enracinement ");
    Say(LabelCalSen, "to start of canopy senescence ", "au début de la sénescence ");
    Say(LabelFlor, "to flowering ", "à la floraison ");
    Say(LabelTub, "to start of yield formation ", "au début de la formation du rendement ");
    Say(LabelLFlo, "length of flowering ", "durée de la floraison ");
    Say(LabelLYield, "building up of the harvest index ", "construction de l'indice de récolte ");
    Title(TabGrowingPeriod, 16, 290, "Calendar starting in:", "Calendrier commençant en:");
    ComboBoxM1.SetBounds(220, 286, 80, 22);
    ComboBoxM1.Style = ui::csDropDownList;
    ComboBoxM1.Items = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // DrawCalendarBar reads the left side and width from this image, but ShapeDL2 and the two
    // extra lines keep the 16 and 900 written out below. Moving or resizing the image means
    // changing those as well.
    ImageCalendarBar.SetBounds(16, 320, 900, 60);
    ShapeDNr1.SetBounds(16, 316, 2, 68);
    Mark(ShapeDNr1, ui::clBlack);
    // Two shapes are needed because a cycle that runs over the end of the drawn year continues at
    // its left edge. They have no width until DrawCalendarBar gives them one.
    for (ui::Shape* bar : {&Shape1Cycle, &Shape2Cycle}) {
        bar->SetBounds(16, 350, 0, 26);
        Mark(*bar, ui::clLime);
        bar->Pen.Color = ui::clGreen;
    }
    ShapeDL2.SetBounds(16 + 900 - 2, 346, 2, 34);
    Mark(ShapeDL2, ui::clGreen);
    // The white line runs from 344 to 349 and the red one from 345 to 348, which leaves a white
    // edge of one pixel above and below the red. The white one must lie behind for that to be
    // seen.
    ShapeExtraLineBack.SetBounds(16, 344, 900, 5);
    Mark(ShapeExtraLineBack, ui::clWhite);
    ShapeExtraLine.SetBounds(16, 345, 900, 3);
    Mark(ShapeExtraLine, ui::clRed);
    for (ui::Label& m : LabelM) {
        m.SetBounds(16, 324, 0, 0);
        m.Font.Size = 8;
    }
    // The marks begin at 380, the bottom of the image (320 + 60), and their names follow at 388.
    // LabelC2 has a line of its own at 404.
    for (ui::Shape* mark : {&ShapeC1, &ShapeCN}) {
        mark->SetBounds(16, 380, 2, 6);
        Mark(*mark, ui::clBlack);
    }
    LabelC1.SetBounds(16, 388, 0, 0);
    Say(LabelC1, "Day 1", "Jour 1");
    LabelC2.SetBounds(16, 404, 0, 0);
    LabelMH5.SetBounds(16, 388, 0, 0);
    BitBtnStages.SetBounds(16, 436, 300, 28);
    GSPanel3.SetBounds(340, 426, 560, 150);
    LabelCal3.SetBounds(12, 8, 0, 0);
    LabelCal3.Font.Style = ui::fsBold;
    const char* stageEn[] = {"Initial:", "Crop development:", "Mid-season:", "Late season:"};
    const char* stageFr[] = {"Initiale:", "Développement:", "Mi-saison:", "Fin de saison:"};
    // The labels stand in the order of the names above, which is also the order in which
    // ShowStageLengths fills them from DisplayStageLengths 0 to 3.
    ui::Label* stage[] = {&LabelIni3, &LabelDev3, &LabelMid3, &LabelEnd3};
    for (int i = 0; i < 4; ++i) {
        Title(GSPanel3, 12, 34 + 22 * i, stageEn[i], stageFr[i]);
        stage[i]->SetBounds(200, 34 + 22 * i, 0, 0);
    }
    ClosePanel3Button.SetBounds(440, 110, 100, 28);
    GroupBoxGPCalendar.SetBounds(16, 482, 300, 70);
    Say(GroupBoxGPCalendar, " Internal crop calendar ", " Calendrier interne ");
    DisplayButtonGP.SetBounds(16, 28, 260, 28);
    Say(LabelCal3, "Corresponding ZEM-56 stages", "Phases correspondantes ZEM-56");
    Say(DisplayButtonGP, "Display the internal calendar", "Afficher le calendrier interne");
}

void TCropDisplayBase::WireCalendar() {
    // Another first month changes the bar alone; the dates in the list do not depend on it, so
    // nothing else is refreshed.
    OnChangeDo(ComboBoxM1, [this] { DrawCalendarBar(); });
    OnClickDo(DisplayButtonGP, [] { OpenGrowingPeriodDisplay(); });
}

// Each date is the first crop day plus the length of the stage. Captions and visibility are set
// first, because PlaceDateRows measures the one and skips rows by the other; the grey notes then
// take their height from the placed rows. ShowStageLengths has to run before this method, since it
// fills the day counts and decides whether the senescence row shows.
void TCropDisplayBase::ShowStageDates() {
    const rep_Crop& c = crop_;
    const int D1 = c.FirstCropDay, E = c.DaysToEmergence, S = c.DaysToSenescenceStart, M = c.DaysToMaturity;
    const int F = c.DaysToFloweringStart, L = c.FloweringDays, R_ = c.DaysToMaxRootDepth;
    int D = c.DaysToCCx;
    // For a regrowth the stored length counts from the planting of the seedling, so the part
    // already behind the regrown plant is taken off: 60 days to CCx, 7 to emergence and 10 from
    // seedling to regrowth cover leave 60 - (7 + 10) = 43. The value -9 means that there is no
    // such length and is passed on, which makes the date below fall back to that of day 1.
    if (c.PlantingMethod == PlantingRegrowth)
        D = c.DaysSeedlingToRegrowthCC == -9 ? -9 : c.DaysToCCx - (E + c.DaysSeedlingToRegrowthCC);
    auto text = [](int d) { return DayNumberToText(d); };
    SowingDateLabel.SetCaption(text(D1));
    // A length below one day borrows the caption of an earlier stage. Senescence and harvest
    // borrow that of emergence, so the emergence caption has to be set before them.
    EmergenceDateLabel.SetCaption(E >= 1 ? text(D1 + E) : SowingDateLabel.Caption());
    MaxCoverDateLabel.SetCaption(D >= 1 ? text(D1 + D) : SowingDateLabel.Caption());
    StartSenesenceDateLabel.SetCaption(S >= 1 ? text(D1 + S) : EmergenceDateLabel.Caption());
    // The last day belongs to the cycle, hence the - 1: a cycle of 120 days that starts on day 100
    // ends on day 219, not 220. The other stages give the day after their length has passed.
    HarvestDateLabel.SetCaption(M >= 1 ? text(D1 + M - 1) : EmergenceDateLabel.Caption());
    ZmaxDateLabel.SetCaption(R_ >= 1 ? text(D1 + R_) : "");
    // Yield formation is shown for annual fruit, grain, root and tuber crops; flowering and its
    // length need a fruit or grain crop on top of that.
    const bool yield = !perennial_ && (c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber);
    const bool fruit = yield && c.CropKind == CropKindFruitGrain;
    LabelFlor.Visible = fruit;
    LabelTub.Visible = yield && !fruit;
    for (ui::Control* ctl : std::initializer_list<ui::Control*>{
             &LabelTubFlorDot, &LFlorTubLabel, &FlorTubLabel, &BevelFlorTub, &LabelLYield, &LabelLYieldDot,
             &LMaturityLabel, &MaturityDateLabel, &BevelLYF})
        ctl->Visible = yield;
    for (ui::Control* ctl : std::initializer_list<ui::Control*>{&LabelLFlo, &LabelLFloDot, &LFloweringLabel,
                                                                &EndFloDateLabel, &BevelLFor})
        ctl->Visible = fruit;
    if (yield) {
        FlorTubLabel.SetCaption(F >= 1 ? text(D1 + F) : SowingDateLabel.Caption());
        // The build-up of the harvest index lasts as many days as the daily increase needs to
        // reach HIo: 48 at 1.2 a day gives 40 days. An increase of 0.001 or less would divide by
        // nearly nothing, so it counts as no build-up and the maturity date equals the start of
        // yield formation.
        const int build = c.HIDailyIncrease > 0.001 ? RoundInt(c.HIo / c.HIDailyIncrease) : 0;
        MaturityDateLabel.SetCaption(F >= 1 ? text(D1 + F + build) : SowingDateLabel.Caption());
        EndFloDateLabel.SetCaption(F >= 1 ? text(D1 + F + L) : SowingDateLabel.Caption());
    }
    PlaceDateRows();
    LabelDurFlor.Visible = fruit;
    // The notes beside the dates are not part of the rows, so they copy the new heights here;
    // before PlaceDateRows they would get the old ones.
    LabelDurFlor.Top = EndFloDateLabel.Top;
    Label185.Top = EmergenceDateLabel.Top;
    Label237.Top = MaxCoverDateLabel.Top;
    if (!c.CalendarDaysMode) ShowStageLengthsGDD();
    DrawCalendarBar();
}

// The rows that show, one under the other, each with dots from the end of its name to its days (or to
// its date when it has none); the start of yield formation stands in for flowering on the same row.
void TCropDisplayBase::PlaceDateRows() {
    ui::Driver& measure = ui::App().CurrentDriver();
    int top = FirstRowTop;
    LabelCalDay1.Top = top;
    for (const DateRow& r : DateRows(*this)) {
        // LabelFlor keeps the row even when it is hidden, and LabelTub then stands in for it. If
        // neither shows, the test below drops the row.
        ui::Label& caption = (&r.Caption == &LabelFlor && !LabelFlor.Visible) ? LabelTub : r.Caption;
        // A hidden row takes no height, so the rows below move up without a gap. A row whose
        // caption is merely disabled, such as emergence for a regrowth, keeps its place.
        if (!caption.Visible) continue;
        int left = 40;
        // Two captions follow a prefix on the same line, \"Day 1 \" here and \"to \" for the end
        // of the cycle. The caption starts where the prefix ends, so the prefix must have its text
        // in the current language by now.
        if (&caption == &LabelIniCrop) left = LabelCalDay1.Left + LabelCalDay1.Width;
        if (&caption == &LabelMH3) {
            LabelCalTo.Top = top;
            left = LabelCalTo.Left + LabelCalTo.Width;
        }
        caption.Left = left;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&caption, &r.Dots, r.DaysTaken, &r.Date})
            if (c) c->Top = top;
        r.Frame.Top = top - 3;
        if (&r.Date == &ZmaxDateLabel) PanelCtZrbis.Top = top - 3;
        // The days end where their column ends, and the dots reach them: as many dots as the font fits in
        // the gap (a dot may be a fraction of a pixel wider than it says).
        if (r.DaysTaken) r.DaysTaken->Left = DaysRight - r.DaysTaken->Width;
        const int from = caption.Left + caption.Width + 2;
        const int to = (r.DaysTaken ? r.DaysTaken->Left : DateLeft) - 2;
        // Two pixels a dot is a first guess that is then trimmed by measuring. With a caption
        // ending at 200 and days starting at 400, the gap runs from 202 to 398, so 196 pixels give
        // 98 dots to begin with. A negative gap must become 0 before the cast to size_t, or it
        // would turn into a huge length.
        std::string leader(static_cast<size_t>(std::max((to - from) / 2, 0)), '.');
        while (!leader.empty() && measure.TextWidth(r.Dots.Font, leader) > to - from)
            leader.pop_back();
        r.Dots.SetCaption(leader);
        r.Dots.Left = from;
        // The dots are greyed together with their caption, so a stage that does not apply looks
        // inactive along the whole line.
        r.Dots.Enabled = caption.Enabled;
        top += RowHeight;
    }
}

void TCropDisplayBase::DrawCalendarBar() {
    // A negative index, as when no month is selected, is taken as 0, so the bar then starts in
    // January.
    const int k = std::max(ComboBoxM1.ItemIndex(), 0);
    // The parts are counted in days from the start of the drawn year, not as dates, which is why
    // they can go straight through x below.
    const CalendarBarParts p = CalendarBar(k, crop_.FirstCropDay, crop_.DaysToMaturity);
    ui::Image& im = ImageCalendarBar;
    const int W = im.Width, H = im.Height;
    crop_plots::SilverBackground(im, W, H);
    ui::TCanvas& cv = im.Canvas;
    // Day 0 falls on the first pixel and day 365 on the last one: in a bar 900 wide, day 100 is at
    // 100 * 899 / 365 = 246. Boundaries, bars and marks all use this function, so that they line
    // up.
    auto x = [&](int day) { return RoundInt(day * (W - 1) / 365.0); };
    // Month boundaries, each month named from its boundary.
    const auto months = MonthAbbreviations(Language);
    int day = 0;
    for (int i = 0; i < 12; ++i) {
        // The months run on past December: starting in October (k = 9), the fourth month has (9 +
        // 3) % 12 = 0, January.
        const int m = (k + i) % 12;
        cv.Pen.Color = ui::clGray;
        cv.MoveTo(x(day), 0);
        cv.LineTo(x(day), H);
        LabelM[static_cast<size_t>(i)].SetCaption(months[m]);
        LabelM[static_cast<size_t>(i)].Left = im.Left + x(day) + 3;
        day += DaysInMonth[m];
    }
    ShapeDNr1.Left = im.Left;
    Shape1Cycle.Left = im.Left + x(p.Start);
    // The width is the distance between two rounded ends, so that the bar stops exactly where a
    // mark for the same day would. Start 1 and length 1 give 5 - 2 = 3 pixels, where rounding the
    // length alone would give 2. A very short cycle still gets one pixel.
    Shape1Cycle.Width = std::max(x(p.Start + p.Length1) - x(p.Start), 1);
    Shape2Cycle.Visible = ShapeDL2.Visible = p.Wraps;
    Shape2Cycle.Left = ShapeDNr1.Left;
    Shape2Cycle.Width = p.Wraps ? std::max(x(p.Length2), 1) : 0;
    ShapeExtraLine.Visible = ShapeExtraLineBack.Visible = p.Extra;
    // The marks of the first and last day, each name centred under its mark, kept under the bar and
    // clear of the other name.
    ShapeC1.Left = im.Left + x(p.Start);
    // The mark lies inside the end of the bar, so its own width is taken off. When the cycle
    // wraps, its end is that of the second piece, counted from the left edge.
    ShapeCN.Left = im.Left + std::max(x(p.Wraps ? p.Length2 : p.Start + p.Length1) - ShapeCN.Width, 0);
    const auto centre = [&im](ui::Label& l, const ui::Shape& mark) {
        // The label may not be wider than the image, because std::clamp needs its lower bound to
        // be no higher than its upper one.
        l.Left = std::clamp(mark.Left - l.Width / 2, im.Left, im.Left + im.Width - l.Width);
    };
    centre(LabelC1, ShapeC1);
    centre(LabelC2, ShapeC1);
    centre(LabelMH5, ShapeCN);
    const int gap = 8;
    // LabelC1 and LabelMH5 share a line and can collide when the cycle is short or nearly a full
    // year; LabelC2 is on the line below and needs no test.
    if (LabelMH5.Left < LabelC1.Left + LabelC1.Width + gap &&
        LabelC1.Left < LabelMH5.Left + LabelMH5.Width + gap) {
        // The name of the last day goes to the right of \"Day 1\" if it fits there, otherwise to
        // the left. With LabelC1 at 700 and 40 wide, the right place is 748; a name of 60 ends at
        // 808, within the image that ends at 916.
        const int right = LabelC1.Left + LabelC1.Width + gap;
        LabelMH5.Left =
            right + LabelMH5.Width <= im.Left + im.Width ? right : LabelC1.Left - gap - LabelMH5.Width;
    }
}
