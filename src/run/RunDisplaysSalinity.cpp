// The run window's soil salinity page: the ECe or ECsw of every compartment as gauges or as a list, the
// crop's salinity thresholds over the gauges, the salinity of the root zone beside those thresholds, and the
// salt balance of the day and of the season.
#include "run/RunDisplays.h"

#include "core/Compartments.h"
#include "engine/DailyBudget.h"
#include "engine/Simul.h"
#include "run/RunDisplaysCommon.h"

#include <algorithm>
#include <cmath>

using namespace run_displays;

namespace {

// An arrow down (salt into or out of the profile) or up (salt that rises with the capillary water).
void DrawSaltArrow(ui::Image& image, bool up) {
    ui::TCanvas& c = image.Canvas;
    const int w = image.Width, h = image.Height;
    c.Brush.Color = ui::clBtnFace;
    c.Pen.Color = ui::clBtnFace;
    // The whole picture is first wiped with the button face colour, so that just the arrow stands
    // out.
    c.FillRect({0, 0, w, h});
    c.Pen.Color = ui::clMaroon;
    c.Brush.Color = ui::clMaroon;
    // In a picture 20 wide and 21 high the arrow down has mid 10, tip 18, base 2 and head 11: the
    // shaft runs from 2 to 11 and the triangle from 11 to 18. The arrow up mirrors it, with tip 2,
    // base 18 and head 9.
    const int mid = w / 2, tip = up ? 2 : h - 3, base = up ? h - 3 : 2, head = up ? tip + 7 : tip - 7;
    // The base lies below the head for an arrow up and above it for an arrow down, so min and max
    // put the top of the shaft first in both cases.
    c.Rectangle(mid - 1, std::min(base, head), mid + 2, std::max(base, head));
    c.Polygon({{mid - 5, head}, {mid + 5, head}, {mid, tip}});
}

} // namespace

// Places the controls in three columns: the profile at the left, the thresholds and the salt
// balance in the middle, the root zone at the right. What depends on the state of the run starts
// hidden and is shown by the Show methods.
void TRunDisplays::BuildSalinity() {
    LabelSaltProf.SetBounds(8, 8, 0, 0);
    LabelSaltProf.Font.Style = ui::fsBold;
    ComboBoxEC.SetBounds(160, 4, 80, 21);
    ComboBoxEC.Style = ui::csDropDownList;
    ComboBoxEC.Items = {"  ECe", "  ECsw"};
    // Position 0 is ECe and 1 is ECsw; the other methods test for these positions, so the order of
    // the items matters.
    ComboBoxEC.SetItemIndex(0);
    BitBtnSalt.SetBounds(248, 3, 90, 24);
    ButtonOpenPanelSC.SetBounds(346, 3, 200, 24);
    PanelPlotSalt.SetBounds(4, 32, 420, 322);
    PanelPlotSalt.BevelOuter = ui::bvNone;
    LabelSoilD.SetBounds(4, 4, 0, 0);
    LabelECZero.SetBounds(100, 4, 0, 0);
    LabelECZero.SetCaption("0");
    LabelECx.SetBounds(370, 4, 40, 14);
    LabelECx.AutoSize = false;
    LabelECx.Alignment = ui::taRightJustify;
    // There are twelve fixed rows, 24 pixels apart. The loops that fill them use the same limit of
    // 12, and the rows beyond the last compartment are left blank.
    for (int i = 0; i < 12; ++i) {
        const std::string n = Two(i + 1);
        SaltDepthLabel[i] = std::make_unique<ui::Label>(&PanelPlotSalt, "SaltDepthLabel" + n);
        SaltDepthLabel[i]->SetBounds(4, 26 + 24 * i, 90, 14);
        SaltDepthLabel[i]->AutoSize = false;
        SaltDepthLabel[i]->Alignment = ui::taRightJustify;
        GaugeS[i] = std::make_unique<ui::Gauge>(&PanelPlotSalt, "GaugeS" + n);
        GaugeS[i]->SetBounds(100, 24 + 24 * i, 310, 18);
        GaugeS[i]->ForeColor = ui::clMaroon;
        GaugeS[i]->ShowText = false;
    }
    LabelProfX.SetBounds(4, 304, 90, 14);
    LabelProfX.AutoSize = false;
    LabelProfX.Alignment = ui::taRightJustify;
    LabelProfX.Font.Style = ui::fsBold;
    ShapeECeThres.Brush.Color = ui::clRed;
    ShapeECeThres.Brush.Style = ui::bsBDiagonal;
    ShapeECeThres.Pen.Color = ui::clRed;
    // The hatching and the two threshold lines get their place in ShowSalinityThresholds, because
    // it depends on the scale of the gauges.
    ShapeECeThres.Visible = false;
    for (ui::Shape* s : {&ShapeSC1, &ShapeSC2}) {
        s->Brush.Color = ui::clRed;
        s->Pen.Color = ui::clRed;
        s->Visible = false;
    }
    // The list covers the same rectangle as the plot panel, so one of the two must be hidden. It
    // has a title row and twelve rows for compartments.
    StringGridECe.SetBounds(4, 32, 420, 322);
    StringGridECe.SetColCount(3);
    StringGridECe.SetRowCount(13);
    StringGridECe.FixedCols = 0;
    StringGridECe.ColWidths(0) = 180;
    StringGridECe.ColWidths(1) = 110;
    StringGridECe.ColWidths(2) = 110;
    StringGridECe.Visible = false;
    SaltCropPanel.SetBounds(440, 32, 370, 60);
    // Whether this panel is open also decides if the thresholds are drawn over the gauges.
    Popup(SaltCropPanel);
    LabelECe.SetBounds(10, 8, 0, 0);
    ButtonCloseSC.SetBounds(280, 30, 80, 24);
    PanelCropThresholds.SetBounds(440, 96, 370, 24);
    PanelCropThresholds.BevelOuter = ui::bvNone;
    PanelCropThresholds.Visible = false;
    LabelCropThresholds.SetBounds(10, 4, 0, 0);
    LabelCropThresholds.Font.Color = ui::clRed;
    LabelSaltBal.SetBounds(440, 124, 370, 230);
    LabelSaltDay.SetBounds(190, 20, 0, 0);
    LabelSaltSeason.SetBounds(280, 20, 0, 0);
    GroupBoxSaltTop.SetBounds(10, 0, 0, 0);
    // The salt balance controls get their column and width here with a top of 0;
    // LaySaltBalanceRows sets the real top from saltRows_.
    ReadOnly(EditSaltStore, 190, 0, 80);
    LabelSaltIn.SetBounds(10, 0, 0, 0);
    ReadOnly(EditSaltIn, 190, 0, 80);
    ReadOnly(EditSumIN, 280, 0, 80);
    LabelSaltOut.SetBounds(10, 0, 0, 0);
    ReadOnly(EditSaltOut, 190, 0, 80);
    ReadOnly(EditSumOUT, 280, 0, 80);
    GroupBoxSaltCR.SetBounds(10, 0, 0, 0);
    ReadOnly(EditSaltCR, 190, 0, 80);
    ReadOnly(EditSumCR, 280, 0, 80);
    LabelSaltInProfile.SetBounds(10, 0, 0, 0);
    ReadOnly(EditSaltProf, 190, 0, 80);
    BoxSaltZr.SetBounds(10, 0, 0, 0);
    ReadOnly(EditSaltZr, 190, 0, 80);
    Labeltpha1.SetBounds(280, 0, 0, 0);
    // Each entry holds a control, its row and an offset within the row. Texts have an offset of 3
    // to line up with the edits, which have 0. A control added to the balance needs an entry here,
    // or it stays at the top it was given above.
    saltRows_ = {
        {&GroupBoxSaltTop, 0, 3}, {&EditSaltStore, 0, 0}, {&LabelSaltIn, 1, 3},        {&EditSaltIn, 1, 0},
        {&EditSumIN, 1, 0},       {&ImageSaltIN, 1, 0},   {&LabelSaltOut, 2, 3},       {&EditSaltOut, 2, 0},
        {&EditSumOUT, 2, 0},      {&ImageSaltOUT, 2, 0},  {&GroupBoxSaltCR, 3, 3},     {&EditSaltCR, 3, 0},
        {&EditSumCR, 3, 0},       {&ImageSaltCR, 3, 0},   {&LabelSaltInProfile, 4, 3}, {&EditSaltProf, 4, 0},
        {&BoxSaltZr, 5, 3},       {&EditSaltZr, 5, 0},    {&Labeltpha1, 6, 3}};
    // The pictures of the flows of the day, between their titles and their values.
    const struct {
        ui::Image& image;
        int row;
        bool up;
    } flows[3] = {{ImageSaltIN, 1, false}, {ImageSaltOUT, 2, false}, {ImageSaltCR, 3, true}};
    for (const auto& f : flows) {
        // The size must be set before drawing, because DrawSaltArrow takes its coordinates from
        // the width and height of the picture.
        f.image.SetBounds(164, 0, 20, 21);
        DrawSaltArrow(f.image, f.up);
        f.image.Visible = false;
    }
    // Must come after saltRows_ is filled and the pictures have their size, since it moves the
    // controls in that list and keeps their left, width and height.
    LaySaltBalanceRows(true);
    // The salinity shown is that at the end of this day.
    DayOUT4.SetBounds(556, 8, 0, 0);
    DayOUT4.Font.Style = ui::fsBold;
    DayOUT4.Font.Color = ui::clNavy;
    DayOUT4.MeasureLater = true; // a date of every simulated day
    PanelSaltZr.SetBounds(830, 32, 182, 134);
    LabelZrECe.SetBounds(10, 25, 0, 0);
    ReadOnly(EditZrECe, 60, 22, 76);
    LabelZrECsw.SetBounds(10, 51, 0, 0);
    ReadOnly(EditZrECsw, 60, 48, 76);
    LabelZrUnit.SetBounds(142, 38, 0, 0);
    LabelECeThresholds.SetBounds(10, 80, 0, 0);
    LabelECeThresholds.Font.Color = ui::clRed;
    ReadOnly(EditECeMin, 10, 100, 60);
    LabelECeDash.SetBounds(76, 103, 0, 0);
    LabelECeDash.SetCaption("-");
    ReadOnly(EditECeMax, 86, 100, 60);
    PanelSaltZr.Visible = false;
    BitBtnSalt.OnClick = [this](ui::Control& s) { BitBtnSaltClick(s); };
    ComboBoxEC.OnChange = [this](ui::Control& s) { ComboBoxECChange(s); };
    ButtonOpenPanelSC.OnClick = [this](ui::Control& s) { ButtonOpenPanelSCClick(s); };
    ButtonCloseSC.OnClick = [this](ui::Control& s) { ButtonCloseSCClick(s); };
}

void TRunDisplays::SetSalinityCaptions() {
    TabSheetSalt.SetCaption(LangText(" Soil salinity ", " Salinité "));
    LabelSaltProf.SetCaption(LangText("Salinity of the soil", "Salinité du sol"));
    LabelSoilD.SetCaption(LangText("depth (m)", "prof. (m)"));
    // The thresholds are written into the caption as numbers, so a change of crop shows here after
    // the captions are set again.
    LabelECe.SetCaption(rt::Trim(LangText("Crop ECe thresholds: ", "Seuils ECe de la culture: ") +
                                 rt::IntToStr(Crop.ECeLower) + " - " + rt::IntToStr(Crop.ECeUpper) +
                                 " dS/m"));
    LabelECe.Hint = LangText("Electrical conductivity of the saturated soil-paste extract",
                             "Conductivité électrique de l'extrait saturé du sol");
    ButtonOpenPanelSC.SetCaption(LangText("Crop salinity thresholds", "Seuils de salinité culture"));
    ButtonCloseSC.SetCaption(LangText("Close", "Fermer"));
    LabelCropThresholds.SetCaption(LangText("hatched: beyond the crop's lower threshold",
                                            "hachuré: au-delà du seuil inférieur de la culture"));
    LabelSaltBal.SetCaption(LangText(" Salt balance ", " Bilan de sel "));
    LabelSaltDay.SetCaption(LangText("day", "jour"));
    LabelSaltSeason.SetCaption(LangText("season", "saison"));
    GroupBoxSaltTop.SetCaption(LangText("between bunds", "entre diguettes"));
    LabelSaltIn.SetCaption(LangText("in (infiltration)", "entrée (infiltration)"));
    LabelSaltOut.SetCaption(LangText("out (drainage)", "sortie (drainage)"));
    // All the salt the groundwater gives: what capillary rise carries up and what a water table inside the
    // profile gives the compartments below it.
    GroupBoxSaltCR.SetCaption(LangText("up (from groundwater)", "remontée de la nappe"));
    LabelSaltInProfile.SetCaption(LangText("in the soil profile", "dans le profil de sol"));
    BoxSaltZr.SetCaption(LangText("in the root zone", "dans la zone racinaire"));
    Labeltpha1.SetCaption(LangText("ton/ha", "tonne/ha"));
    PanelSaltZr.SetCaption(LangText(" Root zone ", " Zone racinaire "));
    LabelZrECe.SetCaption("ECe");
    LabelZrECsw.SetCaption("ECsw");
    LabelZrUnit.SetCaption("dS/m");
    LabelECeThresholds.SetCaption(LangText("crop ECe thresholds", "seuils ECe culture"));
    StringGridECe.Cells(0, 0) = (LangText("  depth (m)", "  profondeur (m)"));
    StringGridECe.Cells(1, 0) = ("  ECe (dS/m)");
    StringGridECe.Cells(2, 0) = ("  ECsw (dS/m)");
    // The button names the view it switches to, not the one on show, as in BitBtnSaltClick.
    BitBtnSalt.SetCaption(PanelPlotSalt.Visible ? LangText("List", "Valeurs")
                                                : LangText("Plot", "Graphique"));
}

// Rounds up to the next even whole number, at least 2: 0 gives 2, 4.0 stays 4 and 4.1 gives 6. The
// result is never zero, so the gauges can be divided by it.
double EvenSalinityScale(double Largest) {
    int k = 1;
    while (2.0 * k < Largest)
        ++k;
    return 2.0 * k;
}

void TRunDisplays::SetUpSalinityProfile() {
    double z = 0.0;
    for (int i = 0; i < 12; ++i) {
        // Stays empty for a row without a compartment, which wipes the depth left there by an
        // earlier profile.
        std::string text;
        if (i < NrCompartments) {
            // The upper edge has to be taken before the thickness is added to z.
            const double top = z;
            z += SoilCompartments[i].Thickness;
            text = Real(z, 0, 2);
            GaugeS[i]->BackColor = ui::clSilver;
            StringGridECe.Cells(0, i + 1) = ("   " + Real(top, 0, 2) + " - " + text);
        } else {
            GaugeS[i]->BackColor = ui::clWhite;
            StringGridECe.Cells(0, i + 1) = ("");
        }
        SaltDepthLabel[i]->SetCaption(text);
        // The gauges stay empty until ShowSoilSalinity has values and a scale for them.
        GaugeS[i]->SetProgress(0);
    }
    // After the loop z is the sum of the thicknesses, the depth of the profile down to the last
    // row shown.
    LabelProfX.SetCaption(Real(z, 0, 2) + " m");
}

// Fills the page in a fixed order: first the values and the largest of them, then the scale, then
// the gauges and thresholds that depend on it, and last the salt balance. Without a valid previous
// day the profile and the season sums are still shown, but the flows of the day are blanked.
void TRunDisplays::ShowSoilSalinity(bool previousDayValid) {
    ShowGroundwater(); // the salt that rises needs a water table
    // Anything but position 1 counts as ECe, also when nothing is selected.
    const bool ece = ComboBoxEC.ItemIndex() != 1;
    double largest = 0.0;
    std::array<double, 12> shown{};
    for (int i = 0; i < 12; ++i) {
        if (i >= NrCompartments) {
            StringGridECe.Cells(1, i + 1) = ("");
            StringGridECe.Cells(2, i + 1) = ("");
            continue;
        }
        const double e = CompartmentECe(SoilCompartments[i]);
        const double sw = CompartmentECsw(SoilCompartments[i], false);
        StringGridECe.Cells(1, i + 1) = (Real(e, 9, 2));
        StringGridECe.Cells(2, i + 1) = (Real(sw, 9, 2));
        // The list gets both quantities, but the gauges and their scale follow just the chosen
        // one.
        shown[i] = ece ? e : sw;
        largest = std::max(largest, shown[i]);
    }
    // Kept in a member because ShowSalinityThresholds places its marks on the same scale; it must
    // be set before that call.
    salinityScale_ = EvenSalinityScale(largest);
    LabelECx.SetCaption(rt::Trim(Real(salinityScale_, 5, 0)));
    // A gauge shows a percentage of the scale: 3 dS/m on a scale of 4 fills it to 75.
    for (int i = 0; i < NrCompartments && i < 12; ++i)
        GaugeS[i]->SetProgress(R(100.0 * shown[i] / salinityScale_));
    ShowSalinityThresholds();

    // The depth of water times its EC times 0.64 / 100 gives the salt in the ton/ha of this
    // column: 50 mm with an EC of 2 gives 0.640. Less than 0.1 mm is shown as zero.
    EditSaltStore.SetText(SurfaceWater >= 0.1 ? Real(SurfaceWater * SurfaceWaterEC * 0.64 / 100.0, 6, 3)
                                              : " 0.000");
    // Salt enters with the infiltrating water and, on the day a pond dries, with what the pond leaves in
    // the top compartment: the day's salt in is the one the soil salinity file writes.
    const bool saltEntered = DayInfiltration > 0.01 || SaltLeftByPond > 0.0;
    EditSaltIn.SetText(saltEntered ? Real(DaySaltInflow, 11, 3) : "      0.000");
    ImageSaltIN.Visible = previousDayValid && saltEntered;
    ImageSaltOUT.Visible = previousDayValid && DayDrainage > 0.01;
    // Salt up is all the groundwater gave: capillary rise and a water table inside the profile.
    const double saltUp = DaySaltUp();
    // The arrow needs a positive amount, while the value below is tested on its absolute size. A
    // negative amount is therefore shown as a number without an arrow.
    ImageSaltCR.Visible = previousDayValid && saltUp > 0.0001 && GroundWaterDepth >= 0;
    EditSumIN.SetText(Real(SeasonTotals[SeasonSum::SaltIn], 11, 3));
    // Same conversion as for the water between the bunds: 10 mm of drainage with an EC of 5 gives
    // 0.320.
    EditSaltOut.SetText(DayDrainage > 0.01 ? Real(DayDrainage * DrainageEC * 0.64 / 100.0, 11, 3)
                                           : "      0.000");
    EditSumOUT.SetText(Real(SeasonTotals[SeasonSum::SaltOut], 11, 3));
    EditSaltCR.SetText(std::abs(saltUp) > 0.0001 ? Real(saltUp, 11, 3) : "      0.000");
    EditSumCR.SetText(Real(SeasonTotals[SeasonSum::SaltUp], 11, 3));
    EditSaltProf.SetText(Real(SaltTotals.TotalEnd, 11, 3));
    EditSaltZr.SetText(Real(SaltAboveDepth(RootingDepth), 11, 3));
    // Runs after the texts are set, so that it overrides them. The water between the bunds, the
    // salt in the profile and the season sums keep their values.
    if (!previousDayValid)
        for (ui::Edit* e : {&EditSaltIn, &EditSaltZr, &EditSaltOut, &EditSaltCR})
            e->SetText("");
    ShowSalinityLabels();
}

// Shows the root zone values when there are roots and the ECe is above -9. A second panel repeats
// the two values and follows the first in visibility.
void TRunDisplays::ShowSalinityLabels() {
    PanelSaltZr.Visible = RootingDepth > 0.0 && RootZoneSalt.ECe > -9.0;
    PanelSaltZrBis.Visible = PanelSaltZr.Visible;
    // The texts are left as they were, since both panels are hidden by now.
    if (!PanelSaltZr.Visible) return;
    EditECeMin.SetText(rt::FormatInt(Crop.ECeLower, 6));
    EditECeMax.SetText(rt::FormatInt(Crop.ECeUpper, 6));
    EditZrECe.SetText(Real(RootZoneSalt.ECe, 9, 2));
    EditZrECsw.SetText(Real(RootZoneSalt.ECsw, 9, 2));
    // Copied from the first panel's text, so the two cannot differ in rounding.
    EditZrECeBis.SetText(EditZrECe.Text());
    EditZrECswBis.SetText(EditZrECsw.Text());
}

// Hides all the marks first and then shows those that apply, so that each early return leaves none
// behind from an earlier scale or crop.
void TRunDisplays::ShowSalinityThresholds() {
    ShapeECeThres.Visible = false;
    PanelCropThresholds.Visible = false;
    ShapeSC1.Visible = false;
    ShapeSC2.Visible = false;
    // The thresholds are ECe values and have no meaning on gauges that show ECsw, nor without the
    // plot.
    if (!SaltCropPanel.Visible || ComboBoxEC.ItemIndex() == 1 || !PanelPlotSalt.Visible) return;
    // A lower threshold at or beyond the end of the scale leaves nothing to hatch, and the width
    // below would be zero or negative.
    if (Crop.ECeLower >= salinityScale_) return;
    const ui::Gauge& g = *GaugeS[0];
    // The marks end at the last gauge in use. With 5 compartments that is GaugeS[4], with its top
    // at 120 and its bottom at 138. The clamp keeps the index valid for none or more than 12.
    const int bottom = GaugeS[std::clamp(NrCompartments, 1, 12) - 1]->Top + g.Height;
    // With a gauge at 100 that is 310 wide, a lower threshold of 2 and a scale of 10, left is 100
    // + 62 = 162. The hatching is then 248 wide and ends at 410, the right edge of the gauge.
    const int left = g.Left + R(g.Width * Crop.ECeLower / salinityScale_);
    ShapeECeThres.SetBounds(left, g.Top, R((salinityScale_ - Crop.ECeLower) * g.Width / salinityScale_),
                            bottom - g.Top);
    ShapeECeThres.Visible = true;
    PanelCropThresholds.Visible = true;
    ShapeSC1.SetBounds(left - 1, g.Top - 6, 3, bottom - g.Top + 6);
    ShapeSC1.Visible = true;
    // The upper threshold can lie off the scale while the lower one is on it; then just the lower
    // line is drawn.
    if (Crop.ECeUpper < salinityScale_) {
        ShapeSC2.SetBounds(g.Left + R(g.Width * Crop.ECeUpper / salinityScale_) - 1, g.Top - 6, 3,
                           bottom - g.Top + 6);
        ShapeSC2.Visible = true;
    }
}

void TRunDisplays::BitBtnSaltClick(ui::Control&) {
    if (PanelPlotSalt.Visible) {
        BitBtnSalt.SetCaption(LangText("Plot", "Graphique"));
        PanelPlotSalt.Visible = false;
        // The note explains the hatching, so it goes when the plot goes.
        PanelCropThresholds.Visible = false;
        StringGridECe.Visible = true;
    } else {
        BitBtnSalt.SetCaption(LangText("List", "Valeurs"));
        PanelPlotSalt.Visible = true;
        StringGridECe.Visible = false;
        // While the list was on show the thresholds were not drawn, so they are placed anew on the
        // present scale. The panel must be visible before this call, or it returns at once.
        ShowSalinityThresholds();
    }
}

void TRunDisplays::ComboBoxECChange(ui::Control&) {
    // The other quantity has another maximum, so the scale, gauges and thresholds are all redone.
    // The stored flag keeps the flows of the day blank where they were.
    ShowSoilSalinity(previousDayValid_);
}

void TRunDisplays::ButtonOpenPanelSCClick(ui::Control&) {
    SaltCropPanel.Visible = true;
    // Must follow the change of visibility, which ShowSalinityThresholds reads to decide whether
    // to draw.
    ShowSalinityThresholds();
}

void TRunDisplays::ButtonCloseSCClick(ui::Control&) {
    SaltCropPanel.Visible = false;
    ShowSalinityThresholds();
}

// Sets the tops of the balance rows, 28 pixels apart, and leaves their left and size alone.
// Without bunds the rows move up by one row, so row 1 takes the place of row 0 at 40. A text in
// row 3 goes from 40 + 84 + 3 = 127 to 99. The visibility of row 0 is not changed here.
void TRunDisplays::LaySaltBalanceRows(bool bunds) {
    const int first = bunds ? 40 : 12;
    // The frame loses 28 pixels, the height of the one row that is not needed.
    LabelSaltBal.SetBounds(LabelSaltBal.Left, LabelSaltBal.Top, LabelSaltBal.Width, bunds ? 230 : 202);
    for (const SaltRowControl& c : saltRows_)
        c.control->SetBounds(c.control->Left, first + 28 * c.row + c.dy, c.control->Width, c.control->Height);
}
