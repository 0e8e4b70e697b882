// The explanations of the annual crop editor that open on request (the production summary in detail, the
// legend of the water productivity chart, the excess of potential fruits), the pictures of the harvest
// index effects and the drop of WP on the canopy copy of the production summary.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/CropProduction.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_tools/windows/CropPlots.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::string Trimmed(double v, int width, int decimals) {
    return rt::Trim(rt::FormatReal(v, width, decimals));
}

std::string TrimmedInt(int v, int width) {
    return rt::Trim(rt::FormatInt(v, width));
}

void Swatch(ui::Shape& s, ui::TColor colour, int left, int top) {
    s.SetBounds(left, top, 22, 10);
    s.Brush.Color = s.Pen.Color = colour;
}

void Multiline(ui::Label& l, int left, int top, int width, int height) {
    l.AutoSize = false;
    l.WordWrap = true;
    l.SetBounds(left, top, width, height);
}

constexpr ui::TColor Leaf = ui::RGB(60, 150, 50);
constexpr ui::TColor DarkLeaf = ui::RGB(30, 100, 30);
constexpr ui::TColor Soil = ui::RGB(150, 100, 60);
constexpr ui::TColor Water = ui::RGB(40, 110, 220);
constexpr ui::TColor Grain = ui::RGB(230, 180, 40);
constexpr ui::TColor Sack = ui::RGB(200, 160, 100);

// What each step of the flowchart stands for, as a picture.
enum class FlowStep { Climate, Canopy, Transpiration, WaterProductivity, Biomass, HarvestIndex, Yield };

// Drawing in a 40 x 40 design grid, scaled to the image.
class FlowPen {
public:
    explicit FlowPen(ui::Image& image)
        : c_(image.Canvas), sx_(image.Width / 40.0), sy_(image.Height / 40.0) {}
    void Fill(ui::TColor brush, ui::TColor pen) {
        c_.Brush = {brush, ui::bsSolid};
        c_.Pen = {pen, 1, ui::psSolid};
    }
    void Line(ui::TColor colour, int width, std::vector<ui::TPoint> points) {
        c_.Pen = {colour, width, ui::psSolid};
        c_.Polyline(Scaled(std::move(points)));
    }
    void Rect(int x1, int y1, int x2, int y2) { c_.Rectangle(X(x1), Y(y1), X(x2), Y(y2)); }
    void Oval(int x1, int y1, int x2, int y2) { c_.Ellipse(X(x1), Y(y1), X(x2), Y(y2)); }
    void Poly(std::vector<ui::TPoint> points) { c_.Polygon(Scaled(std::move(points))); }
    // A drop of water with its tip up, centred on (x, y).
    void Drop(int x, int y, int size) {
        Fill(Water, Water);
        Poly({{x, y - size}, {x + size / 2, y}, {x - size / 2, y}});
        Oval(x - size / 2, y - size / 3, x + size / 2, y + size / 2 + 1);
    }
    // A stem from the ground with a pair of leaves every `step` up to `height`.
    void Plant(int x, int ground, int height, int step) {
        Line(DarkLeaf, 2, {{x, ground}, {x, ground - height}});
        Fill(Leaf, DarkLeaf);
        for (int y = ground - step; y > ground - height; y -= step) {
            Poly({{x, y}, {x - 9, y - 5}, {x - 2, y + 2}});
            Poly({{x, y - 2}, {x + 9, y - 7}, {x + 2, y}});
        }
    }
    void Ground() {
        Fill(Soil, Soil);
        Rect(0, 34, 40, 40);
    }

private:
    int X(int x) const { return static_cast<int>(std::lround(x * sx_)); }
    int Y(int y) const { return static_cast<int>(std::lround(y * sy_)); }
    std::vector<ui::TPoint> Scaled(std::vector<ui::TPoint> points) const {
        for (ui::TPoint& p : points)
            p = {X(p.X), Y(p.Y)};
        return points;
    }
    ui::TCanvas& c_;
    double sx_, sy_;
};

void DrawFlowStep(ui::Image& image, FlowStep step) {
    image.Picture.Ops.clear();
    FlowPen p(image);
    p.Fill(ui::clWhite, ui::clWhite);
    p.Rect(0, 0, 40, 40);
    switch (step) {
    case FlowStep::Climate: // sun, cloud and rain
        p.Fill(ui::RGB(255, 200, 40), ui::RGB(230, 150, 0));
        p.Oval(2, 2, 18, 18);
        p.Fill(ui::RGB(235, 240, 245), ui::clGray);
        p.Oval(10, 10, 26, 24);
        p.Oval(18, 6, 36, 22);
        p.Oval(14, 14, 38, 26);
        for (int x : {16, 24, 32})
            p.Line(Water, 2, {{x, 29}, {x - 3, 37}});
        break;
    case FlowStep::Canopy: // green cover over the soil
        p.Ground();
        p.Fill(Leaf, DarkLeaf);
        p.Oval(2, 16, 22, 38);
        p.Oval(18, 14, 38, 38);
        p.Line(DarkLeaf, 2, {{12, 34}, {12, 30}});
        p.Line(DarkLeaf, 2, {{28, 34}, {28, 30}});
        break;
    case FlowStep::Transpiration: // water rising from the leaves
        p.Ground();
        p.Plant(14, 34, 24, 8);
        p.Line(Water, 1, {{26, 26}, {30, 16}, {26, 8}});
        p.Line(Water, 1, {{33, 24}, {37, 14}, {33, 6}});
        p.Drop(28, 6, 6);
        break;
    case FlowStep::WaterProductivity: // water becoming dry matter
        p.Drop(9, 20, 12);
        p.Line(ui::clNavy, 2, {{17, 20}, {26, 20}});
        p.Fill(ui::clNavy, ui::clNavy);
        p.Poly({{26, 15}, {31, 20}, {26, 25}});
        p.Fill(Leaf, DarkLeaf);
        p.Poly({{30, 34}, {38, 10}, {39, 28}});
        break;
    case FlowStep::Biomass: // the whole plant above the ground
        p.Ground();
        p.Plant(20, 34, 32, 7);
        break;
    case FlowStep::HarvestIndex: // the ear on its stem: the part of the biomass harvested
        p.Line(DarkLeaf, 2, {{20, 39}, {20, 20}});
        p.Fill(Leaf, DarkLeaf);
        p.Poly({{20, 32}, {10, 24}, {19, 28}});
        p.Fill(Grain, ui::RGB(170, 120, 20));
        for (int y : {4, 9, 14}) {
            p.Oval(13, y, 20, y + 8);
            p.Oval(20, y, 27, y + 8);
        }
        p.Oval(17, 1, 23, 8);
        break;
    case FlowStep::Yield: // the harvest in its sack
        p.Fill(Sack, ui::RGB(120, 80, 40));
        p.Poly({{10, 12}, {30, 12}, {36, 38}, {4, 38}});
        p.Line(ui::RGB(120, 80, 40), 2, {{12, 14}, {28, 14}});
        p.Fill(Grain, ui::RGB(170, 120, 20));
        for (int x : {13, 19, 25})
            p.Oval(x, 4, x + 6, 12);
        break;
    }
}

} // namespace

void TCropNewMenu::BuildExplanations() {
    // The production summary in detail: the climate and the four steps of the flowchart side by side.
    BitBtnDetails.SetBounds(GroupBoxProduction.Width - 8 - 150, 18, 150, 22);
    // The details stand in the summary's place while they are open.
    BitBtnDetails.OnClick = [this](ui::Control&) {
        PanelDetails.Visible = true;
        GroupBoxProduction.Visible = false;
    };
    // As tall as its boxes and their close button, leaving no empty strip below them.
    PanelDetails.SetBounds(GroupBoxProduction.Left, GroupBoxProduction.Top, GroupBoxProduction.Width, 262);
    PanelDetails.Color = ui::clWhite;
    PanelDetails.Visible = false;
    // The widths share the panel out by what each box holds; each step's picture heads its box.
    int left = 8;
    for (auto [box, picture, text, width, step] :
         {std::tuple{&GroupBoxClim, &ImageDetClim, &LabelDetClim, 124, FlowStep::Climate},
          {&GroupBoxCC, &ImageDetCC, &LabelDetCC, 226, FlowStep::Canopy},
          {&GroupBoxTr, &ImageDetTr, &LabelDetTr, 184, FlowStep::Transpiration},
          {&GroupBoxB, &ImageDetB, &LabelDetB, 190, FlowStep::Biomass},
          {&GroupBoxY, &ImageDetY, &LabelDetY, 174, FlowStep::Yield}}) {
        box->SetBounds(left, 6, width, 218);
        picture->SetBounds((width - 40) / 2, 20, 40, 40);
        DrawFlowStep(*picture, step);
        Multiline(*text, 8, 66, width - 16, 146);
        left += width + 6;
    }
    BitBtnDetailsClose.SetBounds(PanelDetails.Width - 8 - 170, 230, 170, 24);
    BitBtnDetailsClose.OnClick = [this](ui::Control&) {
        PanelDetails.Visible = false;
        GroupBoxProduction.Visible = true;
    };
    // The days of yield formation, in which WP drops, framed on the canopy copy.
    ShapeWPdrop.Brush.Style = ui::bsClear;
    ShapeWPdrop.Pen.Color = ui::clRed;
    ShapeWPdrop.Pen.Width = 2;
    ShapeWPdrop.Visible = false;

    // The legend of ChartWP under it, in place of the button that opens it.
    BitBtnOpenLegend.SetBounds(ChartWP.Left + ChartWP.Width - 100, ChartWP.Top + ChartWP.Height + 3, 100, 22);
    BitBtnOpenLegend.OnClick = [this](ui::Control&) {
        PanelLegend.Visible = !PanelLegend.Visible;
        PanelExcess.Visible = false;
        ShowExplanationButtons();
    };
    // Pop-ups cannot lie over the field rows, made after them: the legend opens beside its chart, the
    // fruits under the harvest index's rows.
    const int popupLeft = 620;
    PanelLegend.SetBounds(ChartWP.Left + ChartWP.Width + 16, ChartWP.Top, 330, 80);
    GroupBoxLegend.SetBounds(0, 0, PanelLegend.Width, PanelLegend.Height);
    PanelLegend.Visible = false;
    const std::tuple<ui::Shape*, ui::Label*, ui::TColor> entries[] = {
        {&ShapeLegendCrop, &LabelLegendCrop, ui::clNavy},
        {&ShapeLegendC4, &LabelLegendC4, ui::clGreen},
        {&ShapeLegendC3, &LabelLegendC3, ui::clYellow}};
    int top = 20;
    for (auto [swatch, label, colour] : entries) {
        Swatch(*swatch, colour, 10, top + 2);
        label->SetBounds(38, top, 0, 0);
        top += 18;
    }
    BitBtnCloseLegend.SetBounds(GroupBoxLegend.Width - 90, GroupBoxLegend.Height - 32, 80, 24);
    BitBtnCloseLegend.OnClick = [this](ui::Control&) {
        PanelLegend.Visible = false;
        ShowExplanationButtons();
    };

    // The excess of potential fruits explained, from a button beside its class.
    if (FieldRow* r = Row("EditExcess"); r && r->Class) {
        r->Class->Width = 200;
        FruitButton.SetBounds(r->Class->Left + 206, r->Edit->Top - 1, 130, 24);
    }
    PanelExcess.SetBounds(popupLeft, HIadjustButton2.Top + HIadjustButton2.Height + 12, 364, 118);
    if (FieldRow* r = Row("EditTheat")) FruitButtonBis.SetBounds(530, r->Edit->Top - 1, 128, 24);
    PanelExcessBis.SetBounds(500, 384, 364, 118); // in the free space under the charts
    FruitButtonBis.OnClick = [this](ui::Control&) { FruitButton.OnClick(FruitButton); };
    PanelExcessBis.Visible = false;
    GroupBoxExcessBis.SetBounds(0, 0, PanelExcessBis.Width, PanelExcessBis.Height);
    Multiline(LabelExcessInfoBis, 10, 18, GroupBoxExcessBis.Width - 20, 66);
    ClosePotFruitBis.SetBounds(GroupBoxExcessBis.Width - 100, GroupBoxExcessBis.Height - 30, 90, 24);
    ClosePotFruitBis.OnClick = [this](ui::Control&) { PanelExcess.Visible = PanelExcessBis.Visible = false; };
    FruitButton.OnClick = [this](ui::Control&) {
        PanelExcess.Visible = PanelExcessBis.Visible = true;
        PanelLegend.Visible = false;
        ShowExplanationButtons();
    };
    PanelExcess.Visible = false;
    GroupBoxExcess.SetBounds(0, 0, PanelExcess.Width, PanelExcess.Height);
    Multiline(LabelExcessInfo, 10, 18, GroupBoxExcess.Width - 20, 66);
    ClosePotFruit.SetBounds(GroupBoxExcess.Width - 100, GroupBoxExcess.Height - 30, 90, 24);
    ClosePotFruit.OnClick = [this](ui::Control&) { PanelExcess.Visible = PanelExcessBis.Visible = false; };

    // A row a stress curve, each with the scale of the depletion from pixel 120 to 481.
    PanelThresholds.SetBounds(ImageStressPol.Left + ImageStressPol.Width - 484,
                              ImageStressLeaf.Top + ImageStressLeaf.Height + 18, 484, 84);
    for (ui::Panel* p : {&PanelLegend, &PanelExcess, &PanelExcessBis}) {
        p->BevelOuter = ui::bvNone;
        p->Color = ui::clWhite;
    }
    PanelThresholds.BevelOuter = ui::bvNone;
    PanelThresholds.Color = ui::clWhite; // as the sheet
    ImageThresholdScale.SetBounds(120, 2, 361, 80);
    top = 2;
    for (ui::Label* name : {&LabelScaleLeaf, &LabelScaleStom, &LabelScaleSen, &LabelScalePol}) {
        name->SetBounds(4, top + 3, 0, 0);
        top += 20;
    }
    LabelCP.SetBounds(LabelCP.Left, PanelThresholds.Top + PanelThresholds.Height + 2, LabelCP.Width,
                      LabelCP.Height);
    // The aeration note gives the scales their room.
    Multiline(LabelAeroNote, LabelAeroNote.Left, LabelAeroNote.Top,
              PanelThresholds.Left - LabelAeroNote.Left - 8, 84);

    // The effects of a and b: arrows or crosses before their classes, and HIo named at its line.
    for (auto [image, combo] : {std::pair{&ImageAA1, &ComboBoxHIleaf},
                                {&ImageXA1, &ComboBoxHIleaf},
                                {&ImageAA2, &ComboBoxHIStomata},
                                {&ImageXA2, &ComboBoxHIStomata}})
        image->SetBounds(combo->Left + combo->Width + 8, combo->Top + 1, 20, 20);
    LabelCAP.Left = LabelCAM.Left = ImageAA1.Left + ImageAA1.Width + 8;
    crop_plots::DrawEffectArrow(ImageAA1, true, ui::clGreen);
    crop_plots::DrawEffectArrow(ImageAA2, false, ui::clRed);
    crop_plots::DrawNotConsideredCross(ImageXA1);
    crop_plots::DrawNotConsideredCross(ImageXA2);
    for (ui::Image* image : {&ImageAB, &ImageXB})
        image->SetBounds(LabelHIinc.Left, LabelHIinc.Top - 3, 20, 20);
    LabelHIinc.Left += 28;
    crop_plots::DrawEffectArrow(ImageAB, true, ui::clGreen);
    crop_plots::DrawNotConsideredCross(ImageXB);
    // The line of the flowchart: each box's picture at its left, before its value.
    for (auto [picture, step] : {std::pair{&ImageFlowTr, FlowStep::Transpiration},
                                 {&ImageFlowWP, FlowStep::WaterProductivity},
                                 {&ImageFlowB, FlowStep::Biomass},
                                 {&ImageFlowHI, FlowStep::HarvestIndex},
                                 {&ImageFlowY, FlowStep::Yield}})
        DrawFlowStep(*picture, step);
    ShapeRedCH.SetBounds(ShapeFlowHI.Left - 3, ShapeFlowHI.Top - 3, ShapeFlowHI.Width + 6,
                         ShapeFlowHI.Height + 6);
    ShapeRedCH.Brush.Style = ui::bsClear;
    ShapeRedCH.Pen.Color = ui::clRed;
    ShapeRedCH.Pen.Width = 2;
    ShapeRedCH.Visible = false;
    {
        int left = ShapeFlowHI.Left + 8;
        for (ui::Shape* flower : {&ShapeCH1, &ShapeCH2, &ShapeCH3}) {
            flower->SetBounds(left, ShapeFlowHI.Top + ShapeFlowHI.Height - 14, 8, 8);
            flower->ShapeType = ui::stCircle;
            flower->Brush.Color = flower->Pen.Color = ui::clNavy;
            flower->Visible = false;
            left += 14;
        }
    }
    // The adjusted HI on the depletion scale of the water stress sheet, with p-sto under it.
    ImageHIadj.Width = ShapeHIo.Width = 361;
    ShapeRAW2.SetBounds(ImageHIadj.Left, ImageHIadj.Top + ImageHIadj.Height + 2, 1, 5);
    ShapeRAW2.Brush.Color = ShapeRAW2.Pen.Color = ui::clBlue;
    LabelHioText.SetBounds(LabelHIoNr.Left + 54, LabelHIoNr.Top, 0, 0);
    LabelHioText.Font.Color = ui::clRed;
}

void TCropNewMenu::SetExplanationCaptions() {
    BitBtnDetails.SetCaption(LangText("flowchart", "organigramme"));
    BitBtnDetailsClose.SetCaption(LangText("Close flowchart", "Fermer organigramme"));
    GroupBoxClim.SetCaption(LangText(" Climate ", " Climat "));
    GroupBoxCC.SetCaption(LangText(" 1. Green Canopy Cover (CC) ", " 1. Couverture végétale verte (CC) "));
    GroupBoxTr.SetCaption(LangText(" 2. Crop transpiration (Tr) ", " 2. Transpiration (Tr) "));
    GroupBoxB.SetCaption(LangText(" 3. dry Biomass (B) ", " 3. Biomasse sèche (B) "));
    GroupBoxY.SetCaption(LangText(" 4. Yield (Y) ", " 4. Rendement (Y) "));
    BitBtnOpenLegend.SetCaption(LangText("Legend", "Légende"));
    GroupBoxLegend.SetCaption(LangText(" Adjustment of WP* for [CO2] ", " Ajustement de WP* pour [CO2] "));
    LabelLegendC4.SetCaption(LangText("C4 crops: WP* 30 to 35 g/m2", "cultures C4 : WP* 30 à 35 g/m2"));
    LabelLegendC3.SetCaption(LangText("C3 crops: WP* 15 to 20 g/m2", "cultures C3 : WP* 15 à 20 g/m2"));
    for (ui::Button* b : {&FruitButton, &FruitButtonBis})
        b->SetCaption(LangText("potential fruits", "fruits potentiels"));
    for (ui::GroupBox* g : {&GroupBoxExcess, &GroupBoxExcessBis})
        g->SetCaption(LangText(" Excess ", " Excès "));
    for (ui::Button* b : {&BitBtnCloseLegend, &ClosePotFruit, &ClosePotFruitBis})
        b->SetCaption(LangText("close", "fermer"));
    LabelScaleLeaf.SetCaption(LangText("Expansion", "Expansion"));
    LabelScaleStom.SetCaption(LangText("Stomata", "Stomates"));
    LabelScaleSen.SetCaption(LangText("Senescence", "Sénescence"));
    LabelScalePol.SetCaption(LangText("Pollination", "Pollinisation"));
    ImageThresholdScale.Hint = LangText(
        "Depletion of the root zone (0 to 1): the bar of each curve reaches its threshold (expansion "
        "green, stomata blue, senescence olive, pollination red), the thin blue bar p-sto",
        "Épuisement de la zone racinaire (0 à 1) : la barre de chaque courbe atteint son seuil (expansion "
        "vert, stomates bleu, sénescence olive, pollinisation rouge), la fine barre bleue p-sto");
    LabelHioText.SetCaption(LangText("HIo", "IRo"));
}

// A new showing starts with its explanations closed.
void TCropNewMenu::CloseExplanations() {
    PanelDetails.Visible = PanelLegend.Visible = PanelExcess.Visible = PanelExcessBis.Visible = false;
    GroupBoxProduction.Visible = true;
    ShowExplanationButtons();
}

// The legend belongs to WP over the cycle, the fruits to a crop with an excess of potential fruits.
void TCropNewMenu::ShowExplanationButtons() {
    const rep_Crop& c = Work.c;
    if (!RadioTrB.Checked()) PanelLegend.Visible = false;
    BitBtnOpenLegend.Visible = RadioTrB.Checked() && !PanelLegend.Visible;
    LabelLegendCrop.SetCaption(LangText("this crop: WP* ", "cette culture : WP* ") + Trimmed(c.WPStar, 6, 1) +
                               " g/m2");
    const FieldRow* r = Row("EditExcess");
    const bool fruits = r != nullptr && r->Edit->Visible;
    FruitButton.Visible = FruitButtonBis.Visible = fruits;
    if (!fruits) PanelExcess.Visible = PanelExcessBis.Visible = false;
    const int excess = std::max(c.PotentialFruitExcess, 0);
    LabelExcessInfo.SetCaption(
        LangText(
            "The crop sets more flowers than it can fill with fruits: with an excess of potential fruits "
            "of ",
            "La culture forme plus de fleurs qu'elle ne peut remplir de fruits : avec un excès de fruits "
            "potentiels de ") +
        TrimmedInt(excess, 6) +
        LangText(" %, flowers that fail by water stress, cold or heat during flowering cost less of the "
                 "harvest index.",
                 " %, les fleurs perdues par stress hydrique, froid ou chaleur pendant la floraison coûtent "
                 "moins à l'indice de récolte."));
    LabelExcessInfoBis.SetCaption(LabelExcessInfo.Caption());
}

// Heat is named when both cold and heat lowered the harvest index.
static const char* PollinationText(const CropProductionSummary& s) {
    return s.HeatStress
               ? LangText(" heat stress affecting pollination ", " pollinisation affectée par la chaleur ")
           : s.ColdStress
               ? LangText(" cold stress affecting pollination ", " pollinisation affectée par le froid ")
               : LangText(" no temperature stress affecting pollination ",
                          " pollinisation pas affectée par la température");
}

// Under the flowchart, ending under the harvest index's box: red when the temperature lowered it.
void TCropNewMenu::ShowPollinationStress(const rep_Crop& c, const CropProductionSummary& s) {
    const bool grain = c.CropKind == CropKindFruitGrain;
    LabelCHStress.SetCaption(grain ? PollinationText(s) : "");
    LabelCHStress.Visible = grain;
    LabelCHStress.Font.Color = s.HeatStress || s.ColdStress ? ui::clRed : ui::clNavy;
    LabelCHStress.SetBounds(ShapeFlowHI.Left + ShapeFlowHI.Width - LabelCHStress.Width,
                            ShapeFlowHI.Top + ShapeFlowHI.Height + 10, LabelCHStress.Width,
                            LabelCHStress.Height);
}

// The steps of the production summary in detail, and the days of yield formation on the canopy copy.
void TCropNewMenu::ShowProductionDetails(const rep_Crop& c, const CropProductionSummary& s) {
    int d, m, year;
    DayNumberToDate(c.FirstCropDay, d, m, year);
    const int last = c.FirstCropDay + c.DaysToMaturity - 1;
    // Without a climate file the summary ran on the defaults: say so in the window's language.
    const std::string clim =
        rt::Trim(ClimFile) == NoFileName ? LangText("(None)", "(Aucun)") : rt::Trim(ClimFile);
    LabelDetClim.SetCaption(clim + "\n" + rt::Trim(DayNumberToText(c.FirstCropDay)) +
                            LangText(" to ", " au ") + rt::Trim(DayNumberToText(last)) + "\n" +
                            (!WithoutYears(year)
                                 ? LangText("adjusted to CO2 concentration (year: ",
                                            "ajustée à la concentration de CO2 (année: ") +
                                       TrimmedInt(year, 4) + ") "
                                 : std::string(LangText(" not adjusted to CO2 concentration ",
                                                        " pas ajustée à la concentration de CO2 "))));
    LabelDetCC.SetCaption(LangText("Length of the cycle:", "Durée du cycle :") + std::string(" ") +
                          TrimmedInt(c.DaysToMaturity, 6) + LangText(" days ", " jours ") + "\nCCo " +
                          Trimmed(100 * c.CCo, 6, 2) + " %\nCCx " + Trimmed(100 * c.CCx, 6, 0) + " %");
    LabelDetTr.SetCaption("KcTr,x = " + Trimmed(c.KcTrx, 5, 2) + "\n" +
                          LangText(" micro-advective effects", " effets micro-advectifs") + "\n" +
                          LangText("ageing (", "veillissement (") + Trimmed(c.KcAgeingDecline, 6, 2) +
                          LangText(" %/day) ", " %/jour) ") + "\n" +
                          LangText("Sum(Tr/ETo) =", "Somme(Tr/ETo) =") + " " + Trimmed(s.SumKcTr, 5, 2));
    std::string b = LangText(" Biomass water productivity (", " Productivité de l'eau de la biomasse (") +
                    Trimmed(s.WPAdjusted, 4, 1) + " g/m2) \n" +
                    LangText(" WP*(reference) = ", " WP*(de référence) = ") + Trimmed(c.WPStar, 4, 1) +
                    LangText(" g/m2 at year 2000", " g/m2 à l'an 2000");
    if (c.WPYieldFormation < 100)
        b += std::string("\n") + LangText(" During yield formation,", " Pendant formation du rendement,") +
             LangText(" WP drops ", " WP diminue ") + TrimmedInt(100 - c.WPYieldFormation, 4) + " % ";
    LabelDetB.SetCaption(b + "\nB = " + Trimmed(s.Biomass, 4, 1) + LangText(" ton/ha", " tonne/ha"));
    std::string y = LangText(" Reference Harvest Index (", " Indice de récolte de référence (") +
                    TrimmedInt(c.HIo, 4) + " %) \n";
    if (c.CropKind == CropKindFruitGrain) {
        y += std::string(PollinationText(s)) + "\n";
    }
    y += LangText(" Harvest Index (", " Indice de récolte (") + Trimmed(s.HI, 4, 1) +
         " %) \nY = " + Trimmed(s.DryYield, 4, 1) + LangText(" ton/ha", " tonne/ha") + "\n";
    if (c.FreshYieldDryMatter != -9)
        y += LangText(" Dry matter content (", " Teneur en matière sèche (") +
             TrimmedInt(c.FreshYieldDryMatter, 4) + " %) \n" + LangText("fresh: ", "frais : ") +
             Trimmed(s.FreshYield, 4, 1) + LangText(" ton/ha", " tonne/ha");
    else
        y += LangText(" Dry matter content (not specified) ", " Teneur en matière sèche (non précisée) ");
    LabelDetY.SetCaption(y);
    ShapeRedCH.Visible = c.CropKind == CropKindFruitGrain && rt::Round(1000 * s.HI) != 1000 * c.HIo;
    ShowPollinationStress(c, s);
    for (ui::Shape* flower : {&ShapeCH1, &ShapeCH2, &ShapeCH3})
        flower->Visible = c.CropKind == CropKindFruitGrain;
    // Yield forms from flowering (or its start for root and tuber crops) to maturity.
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    const int L = c.DaysToMaturity, F = std::clamp(c.DaysToFloweringStart, 0, std::max(L, 0));
    ShapeWPdrop.Visible = fruits && c.WPYieldFormation < 100 && L > 0 && F < L && ImageCopyCC.Visible;
    if (ShapeWPdrop.Visible) {
        const int x = crop_plots::Rnd(static_cast<double>(ImageCopyCC.Width) * F / L);
        ShapeWPdrop.SetBounds(ImageCopyCC.Left + x, ImageCopyCC.Top, ImageCopyCC.Width - x,
                              ImageCopyCC.Height);
    }
}

// a and b: the arrow of their effect, or the cross of an effect the crop does not consider; p-sto under the
// adjusted HI and HIo named beside its line.
void TCropNewMenu::ShowHIEffectPictures(const rep_Crop& c) {
    const bool noLeaf = rt::Round(c.HIRestrictedGrowthCoeff) == -9,
               noStomata = rt::Round(c.HIStomatalClosureCoeff) == -9;
    ImageAA1.Visible = !noLeaf;
    ImageXA1.Visible = noLeaf;
    ImageAA2.Visible = !noStomata;
    ImageXA2.Visible = noStomata;
    ImageXB.Visible = c.HIIncreaseBeforeFlowering < 1;
    ImageAB.Visible = !ImageXB.Visible;
    ShapeRAW2.Width = static_cast<int>(rt::Round(361 * std::clamp(c.PStomataUpper, 0.0, 1.0))) + 1;
    LabelHioText.Visible = LabelHIoNr.Visible;
    LabelHioText.Top = LabelHIoNr.Top;
}
