// The self-thinning page of the perennial crop display: the decline of CCx over the seasons, as the canopy
// of each season or as the relative biomass the model gives each season, and the season in which the
// biomass falls to a chosen share.
#include "core/Global.h"
#include "core/SelfThinning.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_annual/windows/CropDisplayShared.h"
#include "crop_tools/windows/CropPlots.h"

#include <algorithm>

using namespace crop_display;

using namespace crop_display_window;

// Shows the decline on one of two charts that share the same place, and keeps season axis, labels
// and marks in step with it. FillSelfThinning sets the controls for a crop and draws; the wired
// controls redraw through ShowSelfThinningDecline, which reads the radio buttons, the item of
// ComboBoxny and BiomassDeclinePercent, and leaves the season it finds in BiomassDeclineYear.
// WidenSelfThinningYears takes that season, so it has to come after. Item k of ComboBoxny stands
// for 4k + 5 seasons throughout, and LabelSelfThinningYears must write its captions before they
// are centred.
void TCropDisplayBase::LayoutSelfThinning() {
    Say(TabSelfThinning, " Self-thinning ", " Auto-éclaircissement ");
    Row(TabSelfThinning, 16,
        "Decline of CCx by self-thinning:", "Déclin de CCx par auto-éclaircissement:", LabelSelfThinning,
        380);
    Row(TabSelfThinning, 40,
        "Years to reach 90 % of CCx:", "Années pour atteindre 90 % de CCx:", LabelYearCCx, 380);
    Row(TabSelfThinning, 64, "Shape of the decline:", "Forme du déclin:", LabelClassCCxRoot, 380);
    RadioPlotCC.SetBounds(560, 16, 300, 20);
    RadioPlotBrel.SetBounds(560, 40, 300, 20);
    Title(TabSelfThinning, 560, 68, "Seasons:", "Saisons:");
    ComboBoxny.SetBounds(680, 64, 70, 22);
    ComboBoxny.Style = ui::csDropDownList;
    // The items run from 5 to 101 seasons in steps of 4, so n - 1 divides by 4 and the quarter
    // points of the axis fall on whole seasons.
    for (int i = 0; i < 25; ++i)
        ComboBoxny.Items.push_back(rt::FormatInt(4 * i + 5, 5));
    PanelCCrel.SetBounds(16, 100, 900, 270);
    PanelCCrel.Visible = false;
    ImageCCrel.SetBounds(8, 8, 884, 254);
    // Same bounds as PanelCCrel: the two charts lie on top of each other and
    // ShowSelfThinningDecline shows one of them.
    PanelBrel.SetBounds(16, 100, 900, 270);
    ImageBthin.SetBounds(8, 8, 884, 254);
    ShapeCCxhalf.SetBounds(8, 8, 3, 254);
    Mark(ShapeCCxhalf, ui::clRed);
    for (ui::Shape& tick : ShapeY) {
        tick.SetBounds(8, 262, 2, 6);
        Mark(tick, ui::clBlack);
    }
    LabelRef.SetBounds(24, 374, 0, 0);
    LabelY1.SetBounds(240, 374, 0, 0);
    LabelY2.SetBounds(460, 374, 0, 0);
    LabelY3.SetBounds(680, 374, 0, 0);
    PanelST1.SetBounds(16, 440, 900, 24);
    PanelST1.BevelOuter = ui::bvNone;
    ShapePresent.SetBounds(8, 8, 20, 8);
    Mark(ShapePresent, ui::clRed);
    LabelST1Caption.SetBounds(36, 4, 0, 0);
    Say(LabelST1Caption, "the season in which CCx has declined to 90 %; decline:",
        "la saison où CCx est réduit à 90 %; déclin:");
    LabelClassCCxRootBis.SetBounds(420, 4, 0, 0);
    PanelDeclinePresentBrel.SetBounds(16, 400, 900, 40);
    Title(PanelDeclinePresentBrel, 8, 10, "Relative biomass (%) reached", "Biomasse relative (%) atteinte");
    ComboProcentBrel.SetBounds(260, 8, 70, 22);
    ComboProcentBrel.Style = ui::csDropDownList;
    // Item i is 95 - 5 * i, from 95 down to 50 %. The handler of the box and the preset in
    // FillSelfThinning rely on the same formula.
    for (int i = 0; i < 10; ++i)
        ComboProcentBrel.Items.push_back(rt::FormatInt(95 - 5 * i, 4));
    Title(PanelDeclinePresentBrel, 350, 10, "in season", "à la saison");
    LabelYearBrel.SetBounds(460, 10, 0, 0);
    PanelDeclinePresent.SetBounds(16, 400, 900, 40);
    PanelDeclinePresent.Visible = false;
    LabelCCxHalf.SetBounds(8, 10, 0, 0);
    Say(RadioPlotCC, "Canopy decline", "Déclin de la couverture");
    Say(RadioPlotBrel, "Relative Biomass", "Biomasse relative");
}

void TCropDisplayBase::WireSelfThinning() {
    // The captions change first, because ShowSelfThinningDecline centres the labels by their
    // width. The axis is not widened here, so the user can choose a span shorter than the decline.
    OnChangeDo(ComboBoxny, [this] {
        LabelSelfThinningYears(ComboBoxny.ItemIndex());
        ShowSelfThinningDecline();
    });
    OnChangeDo(ComboProcentBrel, [this] {
        BiomassDeclinePercent = 95 - 5 * ComboProcentBrel.ItemIndex();
        ShowSelfThinningDecline();
        WidenSelfThinningYears(BiomassDeclineYear, crop_.SelfThinningYears);
    });
    // The two decline panels share one place, so one is hidden as the other appears. A
    // SelfThinningYears of -9 means the crop has no self-thinning, and then neither shows.
    OnClickDo(RadioPlotCC, [this] {
        PanelDeclinePresentBrel.Visible = false;
        PanelDeclinePresent.Visible = crop_.SelfThinningYears != -9;
        ShowSelfThinningDecline();
        WidenSelfThinningYears(BiomassDeclineYear, crop_.SelfThinningYears);
    });
    OnClickDo(RadioPlotBrel, [this] {
        if (DisplayActivating) return;
        PanelDeclinePresentBrel.Visible = crop_.SelfThinningYears != -9;
        PanelDeclinePresent.Visible = false;
        ShowSelfThinningDecline();
        WidenSelfThinningYears(BiomassDeclineYear, crop_.SelfThinningYears);
    });
}

// Captions for the quarter points of an axis of 4k + 5 seasons. For k = 4 the axis has 21 seasons
// and the labels read 6, 11 and 16.
void TCropDisplayBase::LabelSelfThinningYears(int k) {
    LabelY1.SetCaption(N(k + 2));
    LabelY2.SetCaption(N(2 * (k + 1) + 1));
    LabelY3.SetCaption(N(3 * (k + 1) + 1));
}

void TCropDisplayBase::ShowSelfThinningDecline() {
    const rep_Crop& c = crop_;
    const int Y = c.SelfThinningYears;
    LabelYearCCx.SetCaption(N(Y));
    // With nothing selected the index is negative; it then counts as the first item, 5 seasons.
    const int k = std::max(ComboBoxny.ItemIndex(), 0);
    const int n = 4 * k + 5;
    const bool canopyChart = RadioPlotCC.Checked();
    PanelCCrel.Visible = canopyChart;
    PanelBrel.Visible = !canopyChart;
    if (Y < 1) {
        PanelDeclinePresent.Visible = false;
        PanelDeclinePresentBrel.Visible = false;
    }
    PanelST1.Visible = Y >= 1 && canopyChart;
    // Season labels under the chart: centred on their columns, or spread over a continuous axis.
    ui::Image& chart = canopyChart ? ImageCCrel : ImageBthin;
    // The labels stand on the page, not in the chart panel, so the panel's offset is added.
    // PanelBrel serves for both charts because both panels have the same Left.
    const int left = PanelBrel.Left + chart.Left, width = chart.Width;
    auto place = [&](ui::Label& l, double x) { l.Left = left + RoundInt(x) - l.Width / 2; };
    LabelRef.SetCaption("1");
    // On the canopy chart season 1 lies at the left edge and season n at the right edge, so the
    // labels sit at exact quarters of the width.
    if (canopyChart) {
        place(LabelRef, 0);
        place(LabelY1, width / 4.0);
        place(LabelY2, width / 2.0);
        place(LabelY3, 3 * width / 4.0);
    } else {
        // Each season owns a column of width / n, and this is its middle: with n = 5 and 884
        // pixels, season 1 is centred at 88.4 and season 2 at 265.2.
        auto centre = [&](int j) { return (2.0 * j - 1) / (2.0 * n) * width; };
        place(LabelRef, centre(1));
        place(LabelY1, centre(k + 2));
        place(LabelY2, centre(2 * k + 3));
        place(LabelY3, centre(3 * k + 4));
        // Five seasons spaced k + 1 apart, the last being n. Their ticks lie inside the chart
        // panel, so they take the chart's Left alone, and the minimum keeps a tick of 2 pixels
        // within the width.
        const int seasons[] = {1, k + 2, 2 * k + 3, 3 * k + 4, n};
        for (int i = 0; i < 5; ++i)
            ShapeY[i].Left = ImageBthin.Left + std::min(RoundInt(centre(seasons[i])), width - 2);
    }
    // The season in which CCx is down to 90 %, on the continuous axis of the canopy chart.
    ShapeCCxhalf.Visible = canopyChart && Y >= 1 && n >= Y;
    // With n = 21 and Y = 11 the fraction is 10 / 20, pixel 442 of 884; one pixel less centres the
    // mark, which is 3 wide. The clamp holds it inside at both ends.
    if (ShapeCCxhalf.Visible)
        ShapeCCxhalf.Left = ImageCCrel.Left + std::clamp(RoundInt((Y - 1.0) / (n - 1) * width) - 1, 0,
                                                         width - ShapeCCxhalf.Width);
    if (canopyChart) {
        PlotSelfThinningCanopy(ImageCCrel, n, Y, c.SelfThinningShape);
    } else {
        // The bars are the relative biomass the model gives each year, against year 2, as in the editor.
        Guarded([&] {
            std::vector<double> ratios = RelativeBiomassOfYears(c, n, Y, c.SelfThinningShape, cycle_);
            // The ratios come as percentages and are plotted as fractions, while
            // BiomassDeclinePercent is passed on as a percentage.
            for (double& r : ratios)
                r /= 100.0;
            PlotRelativeBiomassBars(ImageBthin, ratios, BiomassDeclinePercent);
        });
    }
    // The first season whose biomass, relative to season 2, has fallen to the target.
    BiomassDeclineYear = MaxSelfThinningYear;
    // Without self-thinning, or if the search ends before its assignment, BiomassDeclineYear keeps
    // MaxSelfThinningYear.
    if (Y >= 1)
        Guarded([&] {
            BiomassDeclineYear =
                FindYearOfRelativeBiomass(c, BiomassDeclinePercent, Y, c.SelfThinningShape, cycle_);
        });
    LabelYearBrel.SetCaption(N(BiomassDeclineYear));
}

// Lengthens the axis to take in the later of two seasons and does not shorten it; -9 loses to any
// real season in the maximum. The arguments are copies, so the redraw may set BiomassDeclineYear
// again without disturbing them.
void TCropDisplayBase::WidenSelfThinningYears(int a, int b) {
    const int m = std::max(a, b);
    const int k = std::min(SeasonsItemToShow(m), 24);
    if (k > ComboBoxny.ItemIndex()) {
        ComboBoxny.SetItemIndex(k);
        LabelSelfThinningYears(k);
        ShowSelfThinningDecline();
    }
}

void TCropDisplayBase::FillSelfThinning() {
    const rep_Crop& c = crop_;
    const int Y = c.SelfThinningYears;
    const int k = Y == -9 ? 0 : SeasonsItemForYears(Y);
    ComboBoxny.SetItemIndex(k);
    LabelSelfThinningYears(k);
    // Set before the drawing, which picks its chart from the radio buttons.
    RadioPlotBrel.SetChecked(true);
    const bool present = Y != -9;
    LabelSelfThinning.SetCaption(present ? LangText("Present", "Présent") : LangText("None", "Aucun"));
    PanelDeclinePresentBrel.Visible = present;
    PanelDeclinePresent.Visible = false;
    // Must agree with the item selected on the next line: 95 - 5 * 2 = 85.
    BiomassDeclinePercent = 85;
    ComboProcentBrel.SetItemIndex(2);
    LabelClassCCxRoot.SetCaption(SelfThinningShapeClass(c.SelfThinningShape));
    LabelClassCCxRootBis.SetCaption(LabelClassCCxRoot.Caption());
    ShowSelfThinningDecline();
    WidenSelfThinningYears(BiomassDeclineYear, Y);
}
