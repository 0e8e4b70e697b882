// The root sheet and the root water extraction on the ET sheet, as both crop editors show them: the depth
// scale of the root chart and the time to maximum rooting under it, the horizons of the soil profile that
// restrict the roots, how deep the roots can go there and how the maximum extraction is spread over the
// shallower zone so that it still takes up as much a day.
#include "core/CropFile.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "crop_annual/CropRootExtraction.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_tools/CropPlotValues.h"
#include "crop_tools/windows/CropPlots.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <string>

namespace {

std::string Metres(double z) {
    return rt::Trim(rt::FormatReal(z, 5, 2)) + " m";
}

// The depth the soil lets the roots reach; Zmax without horizons.
double SoilRootLimit(double Zmax) {
    double reach = Zmax;
    if (SoilProfile.HorizonCount > 0)
        RestrictedRootingDepth(SoilProfile.HorizonCount, SoilHorizons, reach, Zmax);
    return reach;
}

// A label that sizes itself to its caption is only moved.
void Place(ui::Label& l, int left, int top) {
    l.Left = left;
    l.Top = top;
}

bool RootsRestricted(double Zmax, double reach) {
    return reach > 0 && rt::Round(1000 * Zmax) > rt::Round(1000 * reach);
}

} // namespace

void TCropNewMenu::BuildRootSheetControls() {
    for (ui::Label* l : {&LabelZ1, &LabelZ2, &LabelZ3, &LabelZ4, &LabelD1, &LabelD2, &LabelD3, &LabelD4})
        l->Font.Size = 8;
    ShapeZmax.Pen.Color = ShapeZmax.Brush.Color = ui::clNavy;
    ShapeLZmax.Pen.Color = ShapeLZmax.Brush.Color = ui::clNavy;
    for (ui::Shape* s : {&ShapeSL1, &ShapeSL2, &ShapeSL3, &ShapeSL4, &ShapeSL5}) {
        s->Pen.Color = ui::clMaroon;
        s->Brush.Color = ui::clOlive;
        s->Visible = false;
    }
    PanelSLrestricted.Font.Color = ui::clOlive;
    LabelZrLimited.Font.Color = ui::clMaroon;
    PanelCtZr.Font.Color = ui::clNavy;
    LabelSxAdj.Font.Color = LabelSxTopQAdj.Font.Color = LabelSxBotQAdj.Font.Color = ui::clMaroon;
}

void TCropNewMenu::SetRootSheetCaptions() {
    PanelCtZr.SetCaption(LangText("constant rooting depth", "enracinement constante"));
    PanelSLrestricted.SetCaption(LangText("restrictive soil horizon", "horizon de sol restrictif"));
    LabelExtraction.SetCaption(
        LangText("Maximum extraction through the root zone", "Extraction maximale dans la zone racinaire"));
}

// Laid out where the sheets' fields end: the root chart and the ET sheet's share box are placed by then.
void TCropNewMenu::ShowRootZoneDeepening() {
    const rep_Crop& c = Work.c;
    const int H = ImageRoot.Height, T = ImageRoot.Top, right = ImageRoot.Left + ImageRoot.Width;
    // The chart reaches down to Zmax rounded up to a multiple of 20 cm: a quarter of that a mark.
    const double scale = RootZoneScale(c.Zmax);
    ui::Label* marks[] = {&LabelZ1, &LabelZ2, &LabelZ3, &LabelZ4};
    for (int i = 0; i < 4; ++i) {
        Place(*marks[i], right + 18, T + H * (i + 1) / 4 - 7);
        marks[i]->SetCaption(Metres(scale * (i + 1) / 4));
        marks[i]->Visible = ImageRoot.Visible;
    }
    // The time to maximum rooting under the chart, on the scale of the cycle.
    const int maturity = std::max(c.DaysToMaturity, 1);
    const int barWidth = c.DaysToMaxRootDepth < maturity
                             ? static_cast<int>(rt::Round(c.DaysToMaxRootDepth *
                                                          static_cast<double>(ImageRoot.Width) / maturity)) +
                                   1
                             : ImageRoot.Width;
    ShapeZmax.SetBounds(ImageRoot.Left, T + H + 4, std::max(barWidth, 1), 6);
    ShapeLZmax.SetBounds(ImageRoot.Left + ShapeZmax.Width - 1, T, 1, H + 10);
    LZmaxLabel.SetCaption(" " + rt::Trim(rt::FormatInt(c.DaysToMaxRootDepth, 6)) +
                          LangText(" days to maximum rooting ", " jours à l'enracinement maximal "));
    Place(LZmaxLabel, ImageRoot.Left + std::min(ShapeZmax.Width + 4, ImageRoot.Width - 200), T + H + 12);
    // The horizons that restrict root penetration, as marks at their depths beside the chart.
    ui::Shape* shapes[] = {&ShapeSL1, &ShapeSL2, &ShapeSL3, &ShapeSL4, &ShapeSL5};
    for (ui::Shape* s : shapes)
        s->Visible = false;
    PanelSLrestricted.Visible = false;
    double z = 0;
    const int count = std::clamp(SoilProfile.HorizonCount, 0, static_cast<int>(SoilHorizons.size()));
    for (int i = 0; i < count; ++i) {
        const rep_SoilHorizon& h = SoilHorizons[i];
        if (h.Penetrability < 100 && i < 5) {
            ui::Shape& s = *shapes[i];
            const int top = T + static_cast<int>(rt::Round(z / scale * H));
            if (T + H > top) {
                int height = i + 1 < count ? static_cast<int>(rt::Round(H * h.Thickness / scale)) : H;
                if (top + height > T + H) height = H - (top - T);
                s.SetBounds(right + 2, top, 12, std::max(height, 1));
                s.Visible = ImageRoot.Visible;
                PanelSLrestricted.Visible = ImageRoot.Visible;
            }
        }
        z += h.Thickness;
    }
    const int below = T + H + 30;
    Place(PanelSLrestricted, right + 18, T + H + 12);
    const double reach = SoilRootLimit(c.Zmax);
    const bool restricted = RootsRestricted(c.Zmax, reach);
    LabelZrLimited.Visible = restricted;
    if (restricted) {
        Place(LabelZrLimited, ImageRoot.Left, below + (LabelRootNote.Visible ? 40 : 0));
        LabelZrLimited.SetCaption(
            std::string(LangText("The soil profile limits the rooting depth to ",
                                 "Le profil du sol limite la profondeur racinaire à ")) +
            Metres(reach));
    }
    // A root zone that starts at its maximum depth (a regrowing crop, or Zmin = Zmax) does not deepen: no
    // time to maximum rooting, rate or shape of deepening to set.
    const double start = c.PlantingMethod == PlantingRegrowth ? c.Zmax : c.Zmin;
    const bool constant = rt::Round(100 * start) == rt::Round(100 * c.Zmax);
    PanelCtZr.Visible = constant;
    Place(PanelCtZr, LabelZrate.Left, LabelZrate.Top);
    LabelZrate.Visible = !constant;
    ShapeLZmax.Visible = ShapeZmax.Visible = LZmaxLabel.Visible = !constant && ImageRoot.Visible;
    if (constant) {
        for (const char* name : {"EditTZmax", "EditZrate", "EditZrN"})
            if (FieldRow* r = Row(name))
                for (ui::Control* k : std::initializer_list<ui::Control*>{r->Label, r->On, r->Edit, r->Spin,
                                                                          r->Unit, r->Class})
                    if (k) k->Visible = false;
        GDDZmaxLab.Visible = ZmaxDateLabel.Visible = LabelDateLZmax.Visible = SpinDateLZmax.Visible = false;
    }
}

// The maximum extraction from the top to the bottom of the root zone, with the depths of its quarters.
void TCropNewMenu::ShowRootExtraction() {
    const rep_Crop& c = Work.c;
    const int left = GroupBoxShares.Left, top = GroupBoxShares.Top + GroupBoxShares.Height + 8;
    Place(LabelExtraction, left, top);
    ImageExtraction.SetBounds(left, top + 20, 150, 120);
    ui::Label* depths[] = {&LabelD1, &LabelD2, &LabelD3, &LabelD4};
    for (int i = 0; i < 4; ++i) {
        Place(*depths[i], left + 154, top + 20 + 120 * (i + 1) / 4 - 7);
        depths[i]->SetCaption(Metres(c.Zmax * (i + 1) / 4.0));
    }
    double T = 0, B = 0;
    RootExtractionTopBottom(T, B, c.ExtractionTopQuarter, c.ExtractionBottomQuarter);
    PlotRootExtraction(ImageExtraction, T, B, 1.0, 1.0);
    ShowRestrictedRootExtraction();
}

// The extraction pattern of a root zone the soil cuts short pivots on its top, its bottom raised so that
// the shallower zone extracts as much a day as the whole one would.
void TCropNewMenu::ShowRestrictedRootExtraction() {
    const rep_Crop& c = Work.c;
    const double reach = SoilRootLimit(c.Zmax);
    const bool restricted = RootsRestricted(c.Zmax, reach);
    LabelSxAdj.Visible = ImageExtLim.Visible = LabelSxTopQAdj.Visible = LabelSxBotQAdj.Visible = restricted;
    if (!restricted) return;
    double T = 0, B = 0, factor = 1, topQuarter = 0, bottomQuarter = 0;
    RootExtractionTopBottom(T, B, c.ExtractionTopQuarter, c.ExtractionBottomQuarter);
    LimitedRootExtraction(T, B, c.Zmax, reach, factor, topQuarter, bottomQuarter);
    // Left of the whole zone's pattern, under the coefficients' chart.
    const int left = ImageExtraction.Left - 246, top = ImageExtraction.Top;
    Place(LabelSxAdj, left, top - 20);
    LabelSxAdj.SetCaption(std::string(LangText("Root zone limited to ", "Zone racinaire limitée à ")) +
                          Metres(reach) + LangText(" by the soil:", " par le sol :"));
    ImageExtLim.SetBounds(left, top, 120, 80);
    PlotRootExtraction(ImageExtLim, T, B, factor, reach / c.Zmax);
    const char* unit = LangText(" m3/m3.day", " m3/m3.jour");
    Place(LabelSxTopQAdj, left, top + 86);
    Place(LabelSxBotQAdj, left, top + 104);
    LabelSxTopQAdj.SetCaption(std::string(LangText("top quarter ", "quart supérieur ")) +
                              rt::Trim(rt::FormatReal(topQuarter, 8, 4)) + unit);
    LabelSxBotQAdj.SetCaption(std::string(LangText("bottom quarter ", "quart inférieur ")) +
                              rt::Trim(rt::FormatReal(bottomQuarter, 8, 4)) + unit);
}
