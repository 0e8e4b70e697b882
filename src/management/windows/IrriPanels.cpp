/*
 * Lays out, captions and draws the crop panel, the thresholds panel and the reservoir of the net
 * requirement, with the global Crop as their source. The constructors fix the positions,
 * SetCaptions supplies the fixed texts in the language in use, and ShowCrop, DrawMarks and Show
 * add what depends on the crop. Captions have to come before DrawMarks and Show, which place
 * labels by their measured sizes. On both gauges depletion grows downward from field capacity, but
 * the thresholds panel spans all water down to the wilting point, while the reservoir spans only 0
 * to 100 % RAW.
 */
#include "management/windows/IrriPanels.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "crop_tools/windows/CropPlots.h"
#include "management/windows/FieldDrawings.h"
#include "management/windows/IrriDrawings.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <vector>

namespace {

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// Places a label so that its text is centred vertically on y.
void CentreOn(ui::Label& label, int y) {
    // Uses the height the label has at this moment, so a caption that changes the size has to be
    // set first.
    label.Top = y - label.Height / 2;
}

bool Overlap(const ui::Control& a, const ui::Control& b) {
    // The comparisons are strict, so labels that only touch do not overlap: one that ends at x =
    // 30 and one that starts there are clear of each other. DrawMarks relies on this when it sets
    // a label directly under another. Both controls must lie on the same parent, as the positions
    // are compared as they stand.
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

constexpr int TimeAxisHeight = 18;
constexpr int FloweringBarHeight = 12;

// The picture of a crop panel: the canopy chart on top, the flowering period below it (fruit or grain
// crops) and the time axis of the cycle at the bottom. The chart and the axis are drawn apart and copied
// in, as every plot paints the whole of its image.
void DrawCropPicture(ui::Image& image, const FertilityCanopy& s, bool flowering,
                     const GrowingTemperatures& temperatures) {
    const rep_Crop& c = Crop;
    const int w = image.Width;
    const int h = image.Height;
    // The strips for flowering and time axis take 30 pixels off the bottom whether or not the crop
    // flowers: an image 200 high leaves 170 for the chart, 12 for the bar and 18 for the axis. An
    // image too low for that still gets a chart of one pixel.
    const int chartHeight = std::max(h - TimeAxisHeight - FloweringBarHeight, 1);
    image.Picture.Clear();
    ui::TCanvas& canvas = image.Canvas;
    canvas.Pen.Style = ui::psSolid;
    canvas.Brush.Style = ui::bsSolid;
    // Painting the whole image first leaves the flowering strip in the panel's own colour when no
    // bar is drawn, with nothing left over from the crop shown before.
    canvas.Brush.Color = ui::clBtnFace;
    canvas.FillRect(ui::Rect(0, 0, w, h));

    // A working image without a parent, so it appears in no window; its picture is copied before
    // it goes out of scope. The bounds are set first because the plot fills whatever size it
    // finds.
    ui::Image chart(nullptr, "ChartCC");
    chart.SetBounds(0, 0, w, chartHeight);
    PlotFertilityCanopy(chart, s, temperatures);
    canvas.Draw(0, 0, chart.Picture);

    if (flowering) {
        // The division needs a cycle longer than 0 days, which ShowCrop checks before it passes
        // flowering as true. Flowering from day 60 for 20 days in a cycle of 120, on 480 pixels,
        // gives a bar from 240 to 320.
        const int x1 = RoundInt(static_cast<double>(c.DaysToFloweringStart) / c.DaysToMaturity * w);
        const int x2 = x1 + RoundInt(static_cast<double>(c.FloweringDays) / c.DaysToMaturity * w);
        canvas.Brush.Color = ui::clYellow;
        canvas.Pen.Color = ui::clOlive;
        // A very short flowering period still shows as a bar at least one pixel wide.
        canvas.Rectangle(x1, chartHeight, std::max(x2, x1 + 1), chartHeight + FloweringBarHeight);
    }

    ui::Image axis(nullptr, "ChartTime");
    axis.SetBounds(0, 0, w, TimeAxisHeight);
    PlotTimeAxis(axis, c.DaysToMaturity);
    canvas.Draw(0, h - TimeAxisHeight, axis.Picture);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Crop panels
// ---------------------------------------------------------------------------------------------------

TIrriCropPanel::TIrriCropPanel(ui::Control* page, const std::string& suffix, ui::TRect bounds)
    : ui::Panel(page, "CropPanel" + suffix), ImageCrop(this, "ImageCrop" + suffix),
      LabelPlanting(this, "LabelPlanting" + suffix), LabelFirstDay(this, "LabelFirstDay" + suffix),
      LabelMaturity(this, "LabelMaturity" + suffix), LabelLastDay(this, "LabelLastDay" + suffix),
      LabelFlowering(this, "LabelFlowering" + suffix), LabelFertility(this, "LabelFertility" + suffix),
      CloseButton(this, "CropP" + suffix + "Button") {
    const int width = bounds.Width();
    const int height = bounds.Height();
    SetBounds(bounds.Left, bounds.Top, width, height);
    // The 100 pixels left over are 36 above the image, for two rows of labels, and 64 below it,
    // for the legend row and the close button.
    const int imageHeight = height - 100;
    ImageCrop.SetBounds(8, 36, width - 16, imageHeight);
    LabelPlanting.SetBounds(8, 8, 0, 13);
    LabelFirstDay.SetBounds(8, 22, 0, 13);
    LabelMaturity.SetBounds(width - 116, 8, 0, 13);
    LabelLastDay.SetBounds(width - 116, 22, 0, 13);
    LabelFlowering.SetBounds(8, 36 + imageHeight + 8, 0, 13);
    LabelFertility.SetBounds(160, 36 + imageHeight + 8, 0, 13);
    CloseButton.SetBounds(width - 100, height - 34, 90, 25);
    Visible = false;
    // Closing only hides the panel, and its contents stay as they were last drawn. The handler
    // keeps a pointer to this panel, so the object must stay at the same address while the button
    // can be clicked.
    CloseButton.OnClick = [this](ui::Control&) { Visible = false; };
}

void TIrriCropPanel::SetCaptions() {
    // Only the texts that do not depend on the crop are set here. The planting word and the two
    // dates come from ShowCrop, which therefore has to run again after a change of language.
    LabelMaturity.SetCaption(LangText("maturity", "maturité"));
    LabelFlowering.SetCaption(LangText("flowering period", "période de floraison"));
    LabelFertility.SetCaption(
        LangText("unlimited / limited  soil fertility ", "non limitée / limitée  fertilité du sol "));
    CloseButton.SetCaption(LangText("Close", "Fermer"));
}

void TIrriCropPanel::ShowCrop(const GrowingTemperatures& Temperatures) {
    // Refreshes the contents but does not make the panel visible; that is up to the window that
    // owns it.
    LabelPlanting.SetCaption(PlantingWord());
    LabelFirstDay.SetCaption(rt::Trim(DayNumberToText(Crop.FirstCropDay)));
    LabelLastDay.SetCaption(rt::Trim(DayNumberToText(Crop.LastCropDay)));
    // The check on the cycle length also guards the divisions in DrawCropPicture.
    const bool flowering = Crop.CropKind == CropKindFruitGrain && Crop.DaysToMaturity > 0;
    LabelFlowering.Visible = flowering;
    // Without fertility stress there is no limited canopy to tell from the unlimited one, so the
    // legend goes.
    LabelFertility.Visible = FieldManagement.FertilityStress > 0;
    DrawCropPicture(ImageCrop, StoredFertilityCanopy(), flowering, Temperatures);
}

// ---------------------------------------------------------------------------------------------------
// Thresholds panel
// ---------------------------------------------------------------------------------------------------

TIrriThresholdPanel::TIrriThresholdPanel(ui::Control* page, int left, int top)
    : ui::Panel(page, "ThresholdPanel"), LabelThrSaturation(this, "LabelThrSaturation"),
      LabelThrFC(this, "LabelThrFC"), LabelThrTAW(this, "LabelThrTAW"), LabelThrPWP(this, "LabelThrPWP"),
      LabelThrAirDry(this, "LabelThrAirDry"), LabelThrReservoir(this, "LabelThrReservoir"),
      LabelThr0RAW(this, "LabelThr0RAW"), ThresholdGauge(this, "ThresholdGauge"),
      LabelMark2(this, "LabelMark2"), LabelMark2Scale(this, "LabelMark2Scale"),
      LabelMark1a(this, "LabelMark1a"), LabelMark1b(this, "LabelMark1b"), LabelMark3a(this, "LabelMark3a"),
      LabelMark50(this, "LabelMark50"), LabelMark150(this, "LabelMark150"),
      LabelThrLegend(this, "LabelThrLegend"), LabelThrLegend1(this, "LabelThrLegend1"),
      LabelThrLegend2(this, "LabelThrLegend2"), LabelThrLegend3(this, "LabelThrLegend3"),
      LabelThrLegendRAW(this, "LabelThrLegendRAW"), LabelThrLegendA(this, "LabelThrLegendA"),
      LabelThrLegendB(this, "LabelThrLegendB"), CloseThresholdButton(this, "CloseThresholdButton") {
    SetBounds(left, top, 586, 300);
    // The gauge stands for the water between field capacity (top) and the wilting point (bottom).
    ThresholdGauge.SetBounds(110, 40, 40, 200);
    ThresholdGauge.Kind = ui::gkVerticalBar;
    ThresholdGauge.ShowText = false;
    ThresholdGauge.ForeColor = ui::clBlue;
    LabelThrSaturation.SetBounds(8, 14, 0, 13);
    // The labels on the left line up with the gauge, which runs from y = 40 to 240: a label 13
    // pixels high has its middle about 6 below its top, so tops of 34, 134 and 234 mark the upper
    // end, the middle and the foot.
    LabelThrFC.SetBounds(8, 34, 0, 13);
    LabelThrTAW.SetBounds(8, 134, 0, 13);
    LabelThrPWP.SetBounds(8, 234, 0, 13);
    // Under the gauge, clear of the scale value at its foot; air-dry soil lies lower still.
    LabelThrReservoir.SetBounds(100, 252, 0, 13);
    LabelThrAirDry.SetBounds(8, 272, 0, 13);
    // All marks start at one spot, and only DrawMarks gives them their real places. The panel is
    // not ready to be shown before that has run.
    for (ui::Label* mark : {&LabelThr0RAW, &LabelMark2, &LabelMark2Scale, &LabelMark1a, &LabelMark1b,
                            &LabelMark3a, &LabelMark50, &LabelMark150})
        mark->SetBounds(156, 40, 0, 13);
    // The left edge of this title is also the limit that DrawMarks keeps the marks within, so
    // moving the legend changes the room they have.
    LabelThrLegend.SetBounds(340, 14, 0, 13);
    LabelThrLegend.Font.Style = ui::fsBold;
    LabelThrLegend1.SetBounds(340, 34, 0, 13);
    LabelThrLegend2.SetBounds(340, 52, 0, 13);
    LabelThrLegend3.SetBounds(340, 70, 0, 13);
    LabelThrLegendRAW.SetBounds(340, 100, 0, 13);
    LabelThrLegendA.SetBounds(340, 118, 0, 13);
    LabelThrLegendB.SetBounds(340, 136, 0, 13);
    CloseThresholdButton.SetBounds(486, 266, 90, 25);
    Visible = false;
    CloseThresholdButton.OnClick = [this](ui::Control&) { Visible = false; };
}

void TIrriThresholdPanel::SetCaptions() {
    const bool fr = Language == 1;
    // Language 1 selects French, and every other value gives English.
    auto t = [fr](const char* en, const char* f) { return fr ? f : en; };
    LabelThrSaturation.SetCaption(t("Saturation ", "Saturation "));
    LabelThrFC.SetCaption(t("FC", "CC"));
    LabelThrFC.Hint = t("Field Capacity", "Capacité au champ");
    LabelThrTAW.SetCaption(t("TAW", "RU"));
    LabelThrTAW.Hint = t("Total Available soil Water", "Eau du sol totale disponible");
    LabelThrPWP.SetCaption(t("PWP", "PFP"));
    LabelThrPWP.Hint = t("Permanent Wilting Point", "Point de flétrissement permanent");
    LabelThrAirDry.SetCaption(t("Air dry soil ", "Sol sec à l'air "));
    LabelThrAirDry.Hint = t("50% of Permanent Wilting Point", "50% du point de flétrissement permanent");
    LabelThrReservoir.SetCaption(t("root zone reservoir", "réservoir de la zone racinaire"));
    // This text is the same in both languages. DrawMarks places the label but does not caption it,
    // so its size is right there only if this has run before.
    LabelThr0RAW.SetCaption(" 0% RAW");
    LabelThrLegend.SetCaption(t(" Thresholds ", " Seuils "));
    LabelThrLegend1.SetCaption(t(" 1: Leaf expansion growth ", " 1: Croissance foliaire "));
    LabelThrLegend2.SetCaption(t(" 2: Stomatal closure ", " 2: Fermeture stomatique "));
    LabelThrLegend3.SetCaption(t(" 3: Canopy senescence ", " 3: Sénescence du couvert "));
    LabelThrLegendRAW.SetCaption(
        t("RAW (Readily Available soil Water)", "RAW (eau du sol facilement disponible)"));
    LabelThrLegendA.SetCaption(t("a: upper limit", "a: limite supérieure"));
    LabelThrLegendB.SetCaption(t("b: lower limit", "b: limite inférieure"));
    CloseThresholdButton.SetCaption(t("Close", "Fermer"));
}

void TIrriThresholdPanel::DrawMarks() {
    // The crop's thresholds are fractions of the total available water used up: 0 is field
    // capacity, 1 the wilting point. The stomatal threshold is also the whole of RAW, so every
    // percentage below is a share of it.
    const double pSto = Crop.PStomataUpper;
    const bool known = pSto > 0.0;
    // The fill shows the water left when RAW is used up. A threshold of 0.6 fills 40 %, so the
    // surface lies at the depth where mark 2a is placed.
    ThresholdGauge.SetProgress(RoundInt((1.0 - pSto) * 100.0));
    const int top = ThresholdGauge.Top;
    const int height = ThresholdGauge.Height;
    const int left = ThresholdGauge.Left + ThresholdGauge.Width + 6;
    // The marks keep to the left of the legend.
    const int right = LabelThrLegend.Left - 8;
    // Turns a fraction into a y on the panel: 0.6 on a gauge from 40 and 200 high gives 160.
    // Values above 1 fall below the foot of the gauge.
    auto depth = [&](double fraction) { return top + RoundInt(std::clamp(fraction, 0.0, 1.5) * height); };
    // A threshold of 0.3 with a stomatal threshold of 0.6 reads 50. When the latter is not above 0
    // there is nothing to divide by, and the text is a question mark.
    auto percentRAW = [&](double p) {
        return known ? rt::Trim(rt::FormatReal(100.0 * p / pSto, 4, 0)) : std::string("?");
    };

    // The ends of the scale first: 0 % RAW at field capacity and the wilting point's share of RAW.
    std::vector<ui::Label*> placed;
    LabelThr0RAW.Left = left;
    CentreOn(LabelThr0RAW, top);
    // The wilting point is fraction 1, so its share of RAW is the inverse of the stomatal
    // threshold: 0.6 gives 167 % RAW.
    LabelMark2Scale.SetCaption(
        " " + (known ? rt::Trim(rt::FormatReal(100.0 / pSto, 4, 0)) : std::string("?")) + "% RAW");
    LabelMark2Scale.Left = left;
    CentreOn(LabelMark2Scale, top + height);
    // Labels in this list keep their place, and later ones move around them.
    placed = {&LabelThr0RAW, &LabelMark2Scale};

    // Each threshold at its depth; one that meets a mark already there stands beside it (both name the
    // same depth), or below it when there is no room beside.
    auto place = [&](ui::Label& label, double fraction, const std::string& text) {
        // The caption goes first because the label's size decides both its centring and what it
        // overlaps.
        label.SetCaption(text);
        label.Left = left;
        CentreOn(label, depth(fraction));
        // A step to the right can run into a label that was already passed over, so the list is
        // searched again until a whole pass moves nothing. Each step puts the label beyond the
        // right edge of the one it met, so it moves only to the right and the search ends.
        for (bool moved = true; moved;) {
            moved = false;
            for (const ui::Label* other : placed)
                if (Overlap(label, *other)) {
                    label.Left = other->Left + other->Width + 4;
                    moved = true;
                }
        }
        // The row is full up to the legend, so the label returns to the first column and looks for
        // a gap downward instead. Here each step only lowers it, which ends the search in the same
        // way.
        if (label.Left + label.Width > right) {
            label.Left = left;
            for (bool moved = true; moved;) {
                moved = false;
                for (const ui::Label* other : placed)
                    if (Overlap(label, *other)) {
                        label.Top = other->Top + other->Height;
                        moved = true;
                    }
            }
        }
        placed.push_back(&label);
    };
    // The order sets the priority: 2a is placed before the others and holds its depth unless an
    // end of the scale is in the way, and each later mark gives way to those before it.
    place(LabelMark2, pSto, "2a: (100% RAW) ");
    place(LabelMark1a, Crop.PExpansionUpper, " 1a: (" + percentRAW(Crop.PExpansionUpper) + "% RAW)");
    place(LabelMark1b, Crop.PExpansionLower, " 1b: (" + percentRAW(Crop.PExpansionLower) + "% RAW)");
    place(LabelMark3a, Crop.PSenescenceUpper, " 3a: (" + percentRAW(Crop.PSenescenceUpper) + "% RAW)");

    // The scale values between, where no threshold already names the depth.
    auto scale = [&](ui::Label& label, double fraction, const std::string& text, bool shown) {
        label.SetCaption(text);
        label.Left = left;
        CentreOn(label, depth(fraction));
        // Visibility is worked out on every call, so a value hidden for one crop can return for
        // the next. With a stomatal threshold of 0.5 and mark 1a at 0.25, 50 % RAW falls on the
        // same depth as 1a and is hidden.
        label.Visible = shown && std::none_of(placed.begin(), placed.end(),
                                              [&](const ui::Label* other) { return Overlap(label, *other); });
    };
    scale(LabelMark50, 0.5 * pSto, " 50% RAW", true);
    // 150 % RAW lies on the gauge only if the wilting point is further down than that. A threshold
    // of 0.6 puts it at fraction 0.9 and it may show; 0.7 would put it at 1.05, below the foot, so
    // it stays hidden.
    scale(LabelMark150, 1.5 * pSto, " 150% RAW", known && 1.0 / pSto > 1.5);
}

// ---------------------------------------------------------------------------------------------------
// Root zone reservoir of the net requirement
// ---------------------------------------------------------------------------------------------------

TIrriReservoir::TIrriReservoir(ui::Control* page)
    : LabelInetSaturation(page, "LabelInetSaturation"), LabelInetFC(page, "LabelInetFC"),
      LabelInetFCText(page, "LabelInetFCText"), LabelInetRAW(page, "LabelInetRAW"),
      LabelInetTAW(page, "LabelInetTAW"), LabelInetPWP(page, "LabelInetPWP"),
      LabelInetThreshold(page, "LabelInetThreshold"), LabelInet0RAW(page, "LabelInet0RAW"),
      LabelInet0(page, "LabelInet0"), LabelInet100(page, "LabelInet100"),
      LabelInetReservoir(page, "LabelInetReservoir"), InetGauge(page, "InetGauge"),
      LabelLeafExpansion(page, "LabelLeafExpansion"), ShapeLeafExpansion(page, "ShapeLeafExpansion"),
      LabelRemaining1(page, "LabelRemaining1"), LabelRemaining2(page, "LabelRemaining2") {
    LabelInetReservoir.SetBounds(440, 70, 0, 13);
    LabelInetSaturation.SetBounds(300, 90, 0, 13);
    LabelInetFCText.SetBounds(560, 104, 0, 13);
    LabelInetFC.SetBounds(370, 110, 0, 13);
    // The gauge runs from y = 110 to 360, and its foot is 100 % RAW rather than the wilting point,
    // whose label lies lower at 380. The captions at 104 and 354 are centred on its two ends.
    InetGauge.SetBounds(420, 110, 60, 250);
    InetGauge.Kind = ui::gkVerticalBar;
    InetGauge.ShowText = false;
    InetGauge.ForeColor = ui::clBlue;
    InetGauge.BackColor = ui::clWhite;
    LabelInetRAW.SetBounds(370, 230, 0, 13);
    LabelInetTAW.SetBounds(330, 300, 0, 13);
    LabelInetPWP.SetBounds(370, 380, 0, 13);
    LabelInetThreshold.SetBounds(560, 354, 0, 13);
    LabelInet0RAW.SetBounds(486, 104, 0, 13);
    LabelInet100.SetBounds(486, 354, 0, 13);
    LabelInet0.SetBounds(486, 380, 0, 13);
    // A line two pixels thick beside the gauge; its height here is provisional, as Show moves it
    // to the threshold.
    ShapeLeafExpansion.SetBounds(486, 160, 60, 2);
    // On two lines, so that it stays clear of the remaining water beside it wherever the markers meet.
    LabelLeafExpansion.AutoSize = false;
    LabelLeafExpansion.WordWrap = true;
    // The box ends at x = 692, 8 pixels before the column of the remaining water at 700.
    LabelLeafExpansion.SetBounds(560, 150, 132, 32);
    LabelRemaining1.SetBounds(700, 200, 0, 13);
    LabelRemaining2.SetBounds(700, 214, 0, 13);
}

void TIrriReservoir::SetCaptions() {
    // Call this before Show, which places some labels by the heights of others.
    const bool fr = Language == 1;
    auto t = [fr](const char* en, const char* f) { return fr ? f : en; };
    LabelInetSaturation.SetCaption(" Saturation");
    LabelInetFC.SetCaption(t("FC ", "CC "));
    LabelInetFCText.SetCaption(t(" Field Capacity", " Capacité au champ"));
    LabelInetRAW.SetCaption("RAW");
    LabelInetTAW.SetCaption(t("TAW", "RU"));
    LabelInetPWP.SetCaption(t("PWP ", "PFP "));
    LabelInetThreshold.SetCaption(
        t(" threshold stomatal closure 100 % RAW", " seuil de fermeture stomatique 100 % RAW"));
    LabelInet0RAW.SetCaption(" 0 % RAW");
    LabelInet0.SetCaption(" 0 % ");
    LabelInet100.SetCaption(" 100 % ");
    LabelInetReservoir.SetCaption(t("Root zone reservoir", "Réservoir de la zone racinaire"));
    LabelLeafExpansion.SetCaption(
        t(" threshold leaf      expansion growth", " seuil de croissance foliaire"));
    LabelRemaining1.SetCaption(t(" remaining water ", " eau restante "));
    LabelRemaining2.SetCaption(t(" in root zone ", " dans la zone racinaire "));
}

void TIrriReservoir::Show(int Depletion) {
    // The fill is the water that remains: a depletion of 30 fills 70 %. Depletion is expected
    // within 0 to 100, as it is not limited here.
    InetGauge.SetProgress(100 - Depletion);
    const int top = InetGauge.Top;
    const int height = InetGauge.Height;
    const double pSto = Crop.PStomataUpper;
    // The scale is RAW, so the threshold for leaf expansion is divided by the stomatal one: 0.25
    // over 0.5 gives 0.5 and a line at 110 + 125 = 235. A larger leaf threshold is held at the
    // foot, and without a stomatal threshold the line stays at the top.
    const double fraction = pSto > 0.0 ? std::clamp(Crop.PExpansionUpper / pSto, 0.0, 1.0) : 0.0;
    ShapeLeafExpansion.Top = top + RoundInt(fraction * height);
    // The words follow the mark, but at either end of the reservoir they step aside for its captions.
    const int highest = LabelInetFCText.Top + LabelInetFCText.Height + 1;
    const int lowest = LabelInetThreshold.Top - LabelLeafExpansion.Height - 1;
    // The words start 7 pixels above the line, so a line at 235 puts them at 228. With captions 13
    // pixels high they are kept between 118 and 321, which leaves both end captions readable.
    LabelLeafExpansion.Top = std::max(std::min(ShapeLeafExpansion.Top - 7, lowest), highest);
    // The words are centred on the water surface: a depletion of 50 gives y = 235. This has to
    // come before the second line is placed, which takes its position from the first.
    CentreOn(LabelRemaining1, top + RoundInt(Depletion / 100.0 * height));
    LabelRemaining2.Top =
        std::min(LabelRemaining1.Top + LabelRemaining1.Height, top + height - LabelRemaining2.Height);
}
