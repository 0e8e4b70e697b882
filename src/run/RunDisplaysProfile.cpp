// The run window's soil-water profile: a gauge per compartment filled to its water content, the water
// between the bunds, the rooting depth, and the threshold line chosen for the profile.
#include "run/RunDisplays.h"

#include "run/RunDisplaysCommon.h"

#include <algorithm>
#include <iterator>

using namespace run_displays;

namespace {

// Indexed by horizon number minus one. The table holds five entries, so SetUpWaterGauges clamps
// the number to 1..5 before it reads a colour.
const ui::TColor HorizonColours[5] = {ui::clTeal, ui::clOlive, ui::clMaroon, ui::clGray, ui::clGreen};
// Threshold lines of the soil-water profile, in the language of the window.
const char* const SWCItems[][2] = {{" Field Capacity (FC)", " Capacité au champ (CC)"},
                                   {"FC adjusted for watertable", "CC ajustée à la nappe"},
                                   {"Threshold deficient aeration", "Seuil d'aération déficiente"},
                                   {"Threshold canopy expansion", "Seuil d'expansion de la canopée"},
                                   {"Threshold stomatal closure", "Seuil de fermeture des stomates"},
                                   {"Threshold early senescence", "Seuil de sénescence précoce"},
                                   {"Permanent Wilting Point", "Point de flétrissement permanent"},
                                   {"    % TAW", "    % RU"},
                                   {"     no line", "     pas de ligne"}};

// Sums every compartment and gives 0 when there are none, so callers must guard before dividing by
// it.
double ProfileDepth() {
    double z = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        z += SoilCompartments[i].Thickness;
    return z;
}

} // namespace

// Creates the per-compartment controls, so it must run before the methods below that dereference
// WaterGauge, SoilGauge, SoilLabel, ShapeTAW and ShapeTAWStep. Their positions are left to
// SetUpWaterGauges, and the translated texts to SetProfileCaptions.
void TRunDisplays::BuildProfile() {
    LabelSWC10.SetBounds(ColumnLeft, 4, 0, 0);
    LabelSWC10.Font.Style = ui::fsBold;
    LabelWaterScale0.SetBounds(ColumnLeft, 22, 0, 0);
    LabelWaterScale0.SetCaption("0");
    LabelWaterScale60.SetBounds(ColumnLeft + ColumnWidth - 14, 22, 0, 0);
    // The column spans 0 to 60 vol%. The same 60 is the divisor in SetUpWaterGauges and
    // ShowWaterThresholdLines, so the three must change together.
    LabelWaterScale60.SetCaption("60");
    LabelSurface.SetBounds(8, ColumnTop + ColumnHeight + 8, 0, 0);
    // The width of this gauge is also the reference length for 60 vol%, read back by
    // SetUpWaterGauges and ShowWaterThresholdLines.
    WaterGauge0.SetBounds(ColumnLeft, ColumnTop + ColumnHeight + 8, ColumnWidth, 14);
    WaterGauge0.ForeColor = ui::clAqua;
    WaterGauge0.ShowText = false;
    for (ui::Shape* bund : {&ShapeBund1, &ShapeBund2}) {
        bund->Brush.Color = ui::clMaroon;
        bund->Pen.Color = ui::clMaroon;
    }
    ShapeBund1.SetBounds(ColumnLeft - 5, ColumnTop + ColumnHeight + 4, 4, 18);
    ShapeBund2.SetBounds(ColumnLeft + ColumnWidth + 1, ColumnTop + ColumnHeight + 4, 4, 18);
    // The day the drawn profile is of.
    DayOUTtris.SetBounds(ColumnLeft + ColumnWidth + 30, 4, 0, 0);
    DayOUTtris.Font.Style = ui::fsBold;
    DayOUTtris.Font.Color = ui::clNavy;
    DayOUTtris.MeasureLater = true; // a date of every simulated day
    for (int i = 0; i < 12; ++i) {
        const std::string n = Two(i + 1);
        WaterGauge[i] = std::make_unique<ui::Gauge>(&TabSheetProfile, "WaterGauge" + n);
        WaterGauge[i]->ForeColor = ui::clBlue;
        WaterGauge[i]->BackColor = ui::clWhite;
        WaterGauge[i]->ShowText = false;
        SoilGauge[i] = std::make_unique<ui::Gauge>(&TabSheetProfile, "SoilGauge" + n);
        SoilGauge[i]->ShowText = false;
        // Always full, so the bar serves as a plain swatch of the horizon colour.
        SoilGauge[i]->SetProgress(100);
        ShapeTAW[i] = std::make_unique<ui::Shape>(&TabSheetProfile, "ShapeTAW" + n);
        ShapeTAW[i]->Visible = false;
        SoilLabel[i] = std::make_unique<ui::Label>(&TabSheetProfile, "SoilLabel" + n);
        // A step joins a compartment to the one beneath it, so twelve compartments need only
        // eleven.
        if (i < 11) {
            ShapeTAWStep[i] = std::make_unique<ui::Shape>(&TabSheetProfile, "ShapeTAW" + n + Two(i + 2));
            ShapeTAWStep[i]->Visible = false;
        }
    }
    LabelRoots.SetBounds(ColumnLeft + ColumnWidth + 30, 22, 0, 0);
    RootFrame.SetBounds(ColumnLeft + ColumnWidth + 40, ColumnTop, 24, ColumnHeight);
    RootFrame.Brush.Color = ui::clWhite;
    RootFrame.Pen.Color = ui::clGray;
    RootGauge.SetBounds(ColumnLeft + ColumnWidth + 40, ColumnTop, 24, 0);
    RootGauge.Brush.Color = ui::clMaroon;
    RootGauge.Pen.Color = ui::clMaroon;
    LabelRootDepth.SetBounds(ColumnLeft + ColumnWidth + 70, ColumnTop, 0, 0);
    StaticTextZr.SetBounds(560, 20, 0, 0);
    ComboBoxSWC.SetBounds(560, 40, 220, 21);
    ComboBoxSWC.Style = ui::csDropDownList;
    // Blank entries fix the size of the list, because SetProfileCaptions assigns the texts by
    // index.
    ComboBoxSWC.Items.assign(std::size(SWCItems), std::string());
    ComboBoxSWC.SetItemIndex(0);
    ShapeLineColor.SetBounds(786, 44, 14, 14);
    PanelTAW.SetBounds(560, 68, 220, 32);
    PanelTAW.BevelOuter = ui::bvNone;
    LabelTAWsel.SetBounds(0, 8, 0, 0);
    EditTAW.SetBounds(120, 4, 50, 21);
    EditTAW.ReadOnly = true;
    EditTAW.SetText(" 100");
    SpinTAW.SetBounds(172, 2, 17, 25);
    SpinTAW.OnUpClick = [this](ui::Control& s) { SpinTAWUpClick(s); };
    SpinTAW.OnDownClick = [this](ui::Control& s) { SpinTAWDownClick(s); };
    // Attached last, so the SetItemIndex(0) above cannot reach the handler while the controls are
    // still being built.
    ComboBoxSWC.OnChange = [this](ui::Control& s) { ComboBoxSWCChange(s); };
}

void TRunDisplays::SetProfileCaptions() {
    TabSheetProfile.SetCaption(LangText(" Soil water profile  ", " Profil d'eau "));
    LabelSWC10.SetCaption(LangText("Soil water content (vol %)", "Teneur en eau du sol (vol %)"));
    LabelSurface.SetCaption(LangText("between bunds", "entre diguettes"));
    LabelRoots.SetCaption(LangText("Roots", "Racines"));
    StaticTextZr.SetCaption(LangText("Line in the profile:", "Ligne dans le profil:"));
    // Texts are replaced in place and in the order of SWCItems. ShowWaterThresholdLines goes by
    // the index, not the text, so the order matters and the language does not.
    for (size_t i = 0; i < std::size(SWCItems); ++i)
        ComboBoxSWC.Items[i] = LangText(SWCItems[i][0], SWCItems[i][1]);
    LabelTAWsel.SetCaption(LangText("% of TAW:", "% de l'eau totale:"));
    LabelTAWsel.Hint =
        LangText("Total available soil water (between FC and PWP)", "Eau totale disponible (entre CC et PF)");
}

void TRunDisplays::ShowRootingDepth() {
    const double P = ProfileDepth();
    const double Zr = std::max(RootingDepth, 0.0);
    // The bar is the rooted share of the profile: roots of 0.5 m in a 2.0 m profile take a quarter
    // of the column. Roots deeper than the profile stop at its bottom, while the label still shows
    // the real depth. Testing P first avoids a division by zero.
    const int h = P <= 0 || Zr >= P ? ColumnHeight : R(ColumnHeight * Zr / P);
    RootGauge.SetBounds(RootGauge.Left, ColumnTop, RootGauge.Width, h);
    LabelRootDepth.SetCaption(Real(Zr, 0, 2) + " m");
    // The label is raised 7 pixels to sit level with the tip of the roots, but never above the top
    // of the column.
    LabelRootDepth.SetBounds(LabelRootDepth.Left, ColumnTop + std::max(0, h - 7), LabelRootDepth.Width,
                             LabelRootDepth.Height);
}

// Lays out the column for the current soil. Run it before ShowWaterThresholdLines, which keeps the
// Top and Height that the threshold shapes are given here.
void TRunDisplays::SetUpWaterGauges() {
    // The small floor keeps the divisions below valid when the profile has no depth.
    const double Z = std::max(ProfileDepth(), 1e-6);
    const int reference = WaterGauge0.Width;
    int top = ColumnTop;
    double bottom = 0.0;
    for (int i = 0; i < 12; ++i) {
        const bool used = i < NrCompartments;
        WaterGauge[i]->Visible = used;
        SoilGauge[i]->Visible = used;
        SoilLabel[i]->Visible = used;
        if (!used) {
            ShapeTAW[i]->Visible = false;
            continue;
        }
        const rep_Compartment& comp = SoilCompartments[i];
        // HorizonNr counts from 1; the clamp maps a number out of range to the nearest valid
        // entry.
        const rep_SoilHorizon& hz = SoilHorizons[std::clamp(comp.HorizonNr, 1, MaxHorizons) - 1];
        // One pixel taller than the advance of top below, so neighbouring gauges overlap by a
        // pixel and leave no gap.
        const int h = R(ColumnHeight * comp.Thickness / Z) + 1;
        // The width stands for saturation on the 0 to 60 scale: a SAT of 45 vol% takes three
        // quarters of the reference width.
        WaterGauge[i]->SetBounds(ColumnLeft, top, R(reference * hz.SAT / 60.0), h);
        SoilGauge[i]->SetBounds(ColumnLeft - 16, top, 12, h);
        SoilGauge[i]->ForeColor = HorizonColours[(std::clamp(comp.HorizonNr, 1, 5) - 1)];
        ShapeTAW[i]->SetBounds(ShapeTAW[i]->Left, top, 2, h);
        bottom += comp.Thickness;
        top += R(ColumnHeight * comp.Thickness / Z);
        SoilLabel[i]->SetCaption(Real(bottom, 0, 2));
        // By now top is the lower edge of this compartment, so the cumulative depth is written
        // beside that boundary.
        SoilLabel[i]->SetBounds(ColumnLeft - 56, top - 8, SoilLabel[i]->Width, SoilLabel[i]->Height);
    }
    // This one test decides the visibility of everything tied to water between the bunds,
    // including the salt controls below.
    WaterGauge0.Visible = FieldManagement.BundHeight >= 0.01;
    LabelSurface.Visible = WaterGauge0.Visible;
    GroupBoxSaltTop.Visible = WaterGauge0.Visible;
    EditSaltStore.Visible = WaterGauge0.Visible;
    LaySaltBalanceRows(WaterGauge0.Visible);
    ShowSoilSalinity(previousDayValid_);
}

void TRunDisplays::ShowWaterGauges() {
    for (int i = 0; i < NrCompartments && i < 12; ++i) {
        const rep_SoilHorizon& hz =
            SoilHorizons[std::clamp(SoilCompartments[i].HorizonNr, 1, MaxHorizons) - 1];
        // WaterContent is a fraction and SAT a vol%, hence the inner factor 100. With 0.30 and a
        // SAT of 40 the gauge is 75% full; as its width is 40/60 of the reference, the fill ends
        // at 30/60, which reads as 30 vol% on the scale.
        WaterGauge[i]->SetProgress(hz.SAT > 0 ? R(100.0 * (100.0 * SoilCompartments[i].WaterContent) / hz.SAT)
                                              : 0);
    }
}

// Hides all lines first, so none stays from an earlier choice, then turns the chosen item into a
// percentage of TAW and that into a water content per compartment.
void TRunDisplays::ShowWaterThresholdLines() {
    for (auto& s : ShapeTAW)
        s->Visible = false;
    for (auto& s : ShapeTAWStep)
        s->Visible = false;
    const int item = ComboBoxSWC.ItemIndex();
    // Item 8 is "no line"; a negative index means nothing is selected.
    if (item == 8 || item < 0) {
        ShapeLineColor.Visible = false;
        PanelTAW.Visible = false;
        return;
    }
    ShapeLineColor.Visible = true;
    // Items 1 and 2 are not set by a percentage of TAW, so the panel has nothing to adjust.
    PanelTAW.Visible = item != 1 && item != 2;
    // The crop values are depleted fractions, while the line needs the share of TAW still left:
    // 0.25 becomes 75.
    const int exp = R((1.0 - Crop.PExpansionUpper) * 100.0);
    const int sto = R((1.0 - Crop.PStomataUpper) * 100.0);
    const int sen = R((1.0 - Crop.PSenescenceUpper) * 100.0);
    int t = 100;
    switch (item) {
    case 3:
        t = exp;
        break;
    case 4:
        t = sto;
        break;
    case 5:
        t = sen;
        break;
    case 6:
        t = 0;
        break;
    case 7:
        t = rt::ParseInt(rt::Trim(EditTAW.Text())).value_or(100);
        break;
    default:
        t = 100;
    }
    // Written back so that the spin buttons, which read this text, continue from the line just
    // chosen.
    EditTAW.SetText(item == 1 || item == 2 ? " 100" : rt::FormatInt(t, 4));
    // The colour follows the value rather than the item, so a hand-set percentage equal to a crop
    // threshold takes its colour. When thresholds coincide, the first match wins.
    const ui::TColor colour = item == 1 || item == 2 ? ui::clAqua
                              : t == exp             ? ui::clLime
                              : t == sto             ? ui::clRed
                              : t == sen             ? ui::clYellow
                                                     : ui::clAqua;
    const int reference = WaterGauge0.Width;
    for (int i = 0; i < NrCompartments && i < 12; ++i) {
        const rep_SoilHorizon& hz =
            SoilHorizons[std::clamp(SoilCompartments[i].HorizonNr, 1, MaxHorizons) - 1];
        // Interpolates between wilting point and field capacity: WP 10, FC 30 and t 50 give 20
        // vol%. Items 1 and 2 replace the result below.
        double v = hz.WP + (hz.FC - hz.WP) * t / 100.0;
        if (item == 1) v = SoilCompartments[i].FCAdjusted;
        if (item == 2) v = hz.SAT - Crop.AnaerobicPoint;
        ui::Shape& s = *ShapeTAW[i];
        s.Brush.Color = colour;
        s.Pen.Color = colour;
        // Subtracting 1 centres the two-pixel line on its value.
        s.SetBounds(ColumnLeft + R(v / 60.0 * reference) - 1, s.Top, 2, s.Height);
        s.Visible = true;
        // The soil limits belong to the horizon, so the line can jump where the horizon changes; a
        // horizontal step closes the jump.
        if (i > 0 && SoilCompartments[i].HorizonNr != SoilCompartments[i - 1].HorizonNr) {
            const ui::Shape& above = *ShapeTAW[i - 1];
            ui::Shape& step = *ShapeTAWStep[i - 1];
            step.Brush.Color = colour;
            step.Pen.Color = colour;
            const int left = std::min(above.Left, s.Left);
            // The extra 2 covers the width of the right-hand line: lines at 100 and 120 give a
            // step from 100, 22 pixels wide.
            step.SetBounds(left, s.Top - 1, std::max(above.Left, s.Left) + 2 - left, 2);
            step.Visible = true;
        }
    }
    ShapeLineColor.Brush.Color = colour;
    ShapeLineColor.Pen.Color = colour;
}

// Raises the percentage by one, up to 100. Reaching 100 selects field capacity, which is the same
// line; other values select "% TAW". The text must be set before the redraw, because item 7 reads
// its value from there.
void TRunDisplays::SpinTAWUpClick(ui::Control&) {
    const int t = rt::ParseInt(rt::Trim(EditTAW.Text())).value_or(100);
    if (t >= 100) return;
    EditTAW.SetText(rt::FormatInt(t + 1, 4));
    ComboBoxSWC.SetItemIndex(t + 1 == 100 ? 0 : 7);
    ShowWaterThresholdLines();
}

// Counterpart of SpinTAWUpClick: going from 1 to 0 selects the permanent wilting point, and
// stepping down from a crop threshold switches to "% TAW".
void TRunDisplays::SpinTAWDownClick(ui::Control&) {
    const int t = rt::ParseInt(rt::Trim(EditTAW.Text())).value_or(100);
    if (t <= 0) return;
    EditTAW.SetText(rt::FormatInt(t - 1, 4));
    ComboBoxSWC.SetItemIndex(t - 1 == 0 ? 6 : 7);
    ShowWaterThresholdLines();
}

void TRunDisplays::ComboBoxSWCChange(ui::Control&) {
    ShowWaterThresholdLines();
}
