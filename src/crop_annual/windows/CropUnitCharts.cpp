// The root water extraction per quarter of the root zone on the ET sheet: the shares with their gauges,
// the spin of the top quarter's share and the box that keeps the top/bottom ratio while a quarter is typed.
// Below them the charts and choices of the production, water stress and fertility sheets and the harvest
// index adjustment sheet, which the perennial editor shares where its crop has them.
#include "core/CropResponse.h"
#include "crop_annual/CropCanopyClasses.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/CropRootExtraction.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_tools/windows/CalibrationSF.h"
#include "crop_tools/windows/CropPlots.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <tuple>

// Lays out the box at the height the caller passes: four rows 26 pixels apart, a label and a gauge
// in each. Captions, percentages and gauge lengths are not set here; SetRootExtractionCaptions and
// ShowRootExtractionShares fill them, so the box stays blank until both have run.
void TCropNewMenu::BuildRootExtractionShares(int top) {
    GroupBoxShares.SetBounds(626, top, 364, 196);
    ui::Label* labels[] = {&LabelP1, &LabelP2, &LabelP3, &LabelP4};
    ui::Gauge* gauges[] = {&GaugeP1, &GaugeP2, &GaugeP3, &GaugeP4};
    for (int i = 0; i < 4; ++i) {
        labels[i]->SetBounds(12, 28 + 26 * i, 0, 0);
        gauges[i]->SetBounds(60, 26 + 26 * i, 220, 18);
        gauges[i]->ForeColor = ui::clNavy;
        gauges[i]->ShowText = false;
    }
    SpinButtonP1.SetBounds(288, 24, 16, 22);
    // A spin changes the distribution itself, so the box that would hold the ratio is cleared
    // before the sheet is redrawn. When SpinTopQuarterShare returns false, neither the box nor the
    // fields are touched.
    SpinButtonP1.OnUpClick = [this](ui::Control&) {
        if (!SpinTopQuarterShare(Work.c, 1)) return;
        CheckBoxProcent.SetChecked(false);
        ShowSheetFields();
    };
    SpinButtonP1.OnDownClick = [this](ui::Control&) {
        if (!SpinTopQuarterShare(Work.c, -1)) return;
        CheckBoxProcent.SetChecked(false);
        ShowSheetFields();
    };
    CheckBoxProcent.SetBounds(12, 134, 320, 20);
    LabelEToMax.SetBounds(12, 164, 0, 0);
}

void TCropNewMenu::SetRootExtractionCaptions() {
    GroupBoxShares.SetCaption(
        LangText(" Extraction per quarter of the root zone ", " Extraction par quart de la zone racinaire "));
    CheckBoxProcent.SetCaption(
        LangText("keep the distribution when typing", "garder la distribution à la saisie"));
}

// Redraws the box from Work and refreshes the remembered ratio on the way, so that ratio is the
// one of the values last shown.
void TCropNewMenu::ShowRootExtractionShares() {
    const rep_Crop& c = Work.c;
    const auto shares = RootExtractionShares(c);
    ui::Label* labels[] = {&LabelP1, &LabelP2, &LabelP3, &LabelP4};
    ui::Gauge* gauges[] = {&GaugeP1, &GaugeP2, &GaugeP3, &GaugeP4};
    for (int i = 0; i < 4; ++i) {
        // Each share is rounded on its own, so the four whole percentages need not add up to
        // exactly 100.
        const int p = static_cast<int>(rt::Round(shares[i]));
        labels[i]->SetCaption(rt::FormatInt(p, 2) + " %");
        // The gauge gets twice the percentage: a share of 40 % sets it to 80. The label keeps the
        // true figure, which is why the gauge's own text is switched off when the box is built.
        gauges[i]->SetProgress(2 * p);
    }
    // Top over bottom, for example 0.048 / 0.012 = 4. A bottom quarter of zero gives a ratio of 0
    // instead of a division by zero, so 0 has to be read as "no ratio to keep".
    keptExtractionRatio_ =
        c.ExtractionBottomQuarter > 0 ? c.ExtractionTopQuarter / c.ExtractionBottomQuarter : 0.0;
    // The mean of the top and bottom quarters stands for the whole root zone. With 0.048 and 0.012
    // it is 0.030, and a Zmax of 1.0 m, times 1000 for millimetres, gives 30.0 mm/day.
    const double mean = (c.ExtractionTopQuarter + c.ExtractionBottomQuarter) / 2.0;
    LabelEToMax.SetCaption(std::string(LangText("Maximum extraction of the root zone: ",
                                                "Extraction maximale de la zone racinaire : ")) +
                           rt::Trim(rt::FormatReal(c.Zmax * 1000.0 * mean, 6, 1)) +
                           LangText(" mm/day", " mm/jour"));
}

// ---- Water productivity over the cycle, the choices beside the stress and fertility fields, and the
// harvest index adjustment sheet ----

namespace {

int Rounded(double v) {
    return static_cast<int>(rt::Round(v));
}

std::string Trimmed(double v, int width, int decimals) {
    return rt::Trim(rt::FormatReal(v, width, decimals));
}

// Tells the crops whose yield forms in a phase of its own from those, such as leafy crops, whose
// harvest index builds up from the start of the cycle. Callers take the start of that phase as day
// 0 when this is false.
bool HasYieldFormation(const rep_Crop& c) {
    return c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
}

// The coefficients a and b of the classes none .. very strong.
constexpr double LeafCoefficients[5] = {-9.0, 4.0, 2.0, 1.0, 0.7};
// Both tables are indexed by the position in the combo boxes, so their order must stay that of the
// class names: entry 0, none, is -9. After it the coefficient falls as the effect grows, here from
// 10 for small to 1 for very strong.
constexpr double StomataCoefficients[5] = {-9.0, 10.0, 5.0, 3.0, 1.0};

// The text of the pollination class on the depletion scale; below 0.75 (no pollination stress) none.
const char* PollinationClassText(double p, bool french) {
    // The bounds must rise and stay parallel to both text tables, since the index of the last
    // bound reached picks the text.
    static const double bounds[] = {0.75, 0.78, 0.83, 0.87, 0.91, 0.94};
    static const char* en[] = {"........ very strong ........",     "........ strong ........",
                               "........ moderate strong ........", "........ moderate ........",
                               "........ small ........",           "........ minimal ........"};
    static const char* fr[] = {"......... très fort .........",     "......... fort .........",
                               ".......... fort modéré ..........", "......... modéré .........",
                               "........ petit ........",           "........ minimal ........"};
    int k = -1;
    // There is no early exit, so the highest bound reached wins: 0.85 passes 0.75, 0.78 and 0.83
    // and ends at k = 2, moderate strong. A value equal to a bound already belongs to the class
    // that starts there.
    for (int i = 0; i < 6; ++i)
        if (p >= bounds[i]) k = i;
    // Null tells ShowThresholdMarks to hide the label instead of showing an empty one.
    if (k < 0) return nullptr;
    return french ? fr[k] : en[k];
}

} // namespace

// Creates the layout and handlers once; the Show methods later move and size whatever depends on
// the crop. Positions are taken from the field rows, ImageStressPol and CalibrationSFButton, so
// those must be laid out before this runs.
void TCropNewMenu::BuildHarvestIndexSheet() {
    // Straight-line or shaped stress curves, beside their shape factors.
    const std::tuple<ui::Panel*, ui::RadioButton*, ui::RadioButton*, const char*> shapes[] = {
        {&PanelShapeLeaf, &RadioLinLeaf, &RadioShapeLeaf, "EditShapeLeaf"},
        {&PanelShapeStom, &RadioLinStom, &RadioShapeStom, "EditShapeStom"},
        {&PanelShapeSen, &RadioLinSen, &RadioShapeSen, "EditShapeSen"}};
    for (auto [panel, straight, shaped, field] : shapes) {
        const FieldRow* r = Row(field);
        panel->SetBounds(r->Unit->Left + 16, r->Edit->Top - 1, 300, 24);
        panel->BevelOuter = ui::bvNone;
        panel->Color = ui::clWhite; // as the sheet
        straight->SetBounds(4, 2, 120, 20);
        shaped->SetBounds(128, 2, 170, 20);
        // The handlers run long after the loop has ended, so they keep their own copy of the
        // pointer. It points to a string literal, which lives as long as the program.
        const char* name = field;
        straight->OnClick = [this, name](ui::Control&) { ShapeChoiceClick(name, true); };
        shaped->OnClick = [this, name](ui::Control&) { ShapeChoiceClick(name, false); };
    }
    // The strength of the pollination effect.
    LabelCP.AutoSize = false;
    LabelCP.Alignment = ui::taRightJustify;
    // The left edge is worked back from the right edge of ImageStressPol, so the right-aligned
    // text ends where the picture ends whatever its length.
    LabelCP.SetBounds(ImageStressPol.Left + ImageStressPol.Width - 230, 0, 230, 16); // under the scales

    // Soil fertility: whether the crop responds at all, above the fields.
    GroupBoxSF1.SetBounds(8, 2, 580, 66);
    RadioSFON.SetBounds(12, 20, 556, 20);
    RadioSFOff.SetBounds(12, 42, 556, 20);
    RadioSFON.OnClick = [this](ui::Control&) { RadioSFOnOffClick(true); };
    RadioSFOff.OnClick = [this](ui::Control&) { RadioSFOnOffClick(false); };
    // A red frame reaching 4 pixels beyond the button on each side, with a clear brush so that it
    // does not paint over its inside. ShowFertilitySwitch shows it only while the button can be
    // used.
    ShapeCalibrate1.SetBounds(CalibrationSFButton.Left - 4, CalibrationSFButton.Top - 4,
                              CalibrationSFButton.Width + 8, CalibrationSFButton.Height + 8);
    ShapeCalibrate1.Brush.Style = ui::bsClear;
    ShapeCalibrate1.Pen.Color = ui::clRed;
    ShapeCalibrate1.Pen.Width = 2;

    // The harvest index adjustment sheet.
    GroupBoxHIante.SetBounds(8, 6, 480, 278);
    LabelHIinc.SetBounds(12, 22, 0, 0);
    ChartHIante.SetBounds(12, 64, 400, 140);
    // The height of 1 is a placeholder: ShowHarvestIndexSheet sets top and height from the
    // possible increase.
    ShapeHIRange.SetBounds(420, 64, 14, 1);
    ShapeHIRange.Brush.Color = ui::clGreen;
    ShapeHIRange.Pen.Color = ui::clBlack;
    HIadjLabel.SetBounds(416, 44, 0, 0);
    ShapeRini.SetBounds(12, 206, 2, 6);
    ShapeRini.Brush.Color = ui::clRed;
    ShapeRini.Pen.Color = ui::clRed;
    LabelRini.SetBounds(12, 214, 0, 0);
    LabelHIanteAxis.AutoSize = false;
    LabelHIanteAxis.WordWrap = true;
    LabelHIanteAxis.SetBounds(12, 232, 456, 40);
    GroupBoxHIpost.SetBounds(496, 6, 488, 542);
    LabelHIleaf.SetBounds(12, 24, 0, 0);
    ComboBoxHIleaf.SetBounds(12, 42, 150, 22);
    LabelCAP.SetBounds(172, 46, 0, 0);
    LabelHIStomata.SetBounds(12, 74, 0, 0);
    ComboBoxHIStomata.SetBounds(12, 92, 150, 22);
    LabelCAM.SetBounds(172, 96, 0, 0);
    for (ui::ComboBox* k : {&ComboBoxHIleaf, &ComboBoxHIStomata}) {
        k->Style = ui::csDropDownList;
        // Reserves five empty entries, because SetHarvestIndexCaptions writes the names by index
        // and does not add items. The lists must therefore be built before the captions are set.
        k->Items.assign(5, "");
    }
    ComboBoxHIleaf.OnChange = [this](ui::Control&) {
        const int i = ComboBoxHIleaf.ItemIndex();
        // The index is -1 when nothing is selected, and the coefficient table has five entries, so
        // anything outside 0 to 4 is dropped before it is used as an index.
        if (i < 0 || i > 4) return;
        // PickedClassValue gets the class, its table coefficient (1.0 for entry 3, strong), the
        // coefficient from the file if one was loaded, and the function that sorts a coefficient
        // into a class. Its result goes into Work, and the redraw then selects the class that
        // follows from the value.
        Work.c.HIRestrictedGrowthCoeff =
            PickedClassValue(i, LeafCoefficients[i],
                             fileWork_ ? std::optional(fileWork_->c.HIRestrictedGrowthCoeff) : std::nullopt,
                             crop_display::HILeafExpansionClass);
        ShowSheetFields();
    };
    ComboBoxHIStomata.OnChange = [this](ui::Control&) {
        const int i = ComboBoxHIStomata.ItemIndex();
        if (i < 0 || i > 4) return;
        // The same path as for the leaf effect, with the stomatal table and its own class
        // function; the two coefficients must not share a classifier, as their class values
        // differ.
        Work.c.HIStomatalClosureCoeff =
            PickedClassValue(i, StomataCoefficients[i],
                             fileWork_ ? std::optional(fileWork_->c.HIStomatalClosureCoeff) : std::nullopt,
                             crop_display::HIStomatalClass);
        ShowSheetFields();
    };
    LabelHIadjChart.SetBounds(12, 128, 0, 0);
    ImageHIadj.SetBounds(12, 148, 380, 200);
    ShapeHIo.SetBounds(12, 148, 380, 2);
    ShapeHIo.Brush.Color = ui::clRed;
    ShapeHIo.Pen.Color = ui::clRed;
    LabelHImax.SetBounds(398, 148, 0, 0);
    LabelHIoNr.SetBounds(398, 240, 0, 0);
    LabelHIoNr.Font.Color = ui::clRed;
    LabelPotVeg.AutoSize = false;
    LabelPotVeg.WordWrap = true;
    LabelPotVeg.SetBounds(12, 362, 464, 34);
    // This bar and the ones below for the vegetative period and the flowering start 1 pixel wide;
    // their real widths come from the crop in ShowHarvestIndexSheet.
    ShapeFlowerVeg.SetBounds(12, 400, 1, 8);
    ShapeFlowerVeg.Brush.Color = ui::clYellow;
    ShapeFlowerVeg.Pen.Color = ui::clBlack;
    ShapePotVeg.SetBounds(12, 410, 1, 8);
    ShapePotVeg.Brush.Color = ui::clGreen;
    ShapePotVeg.Pen.Color = ui::clBlack;
    ChartHITimeAxis.SetBounds(12, 420, 464, 20);
    GroupBoxCCHI.SetBounds(8, 292, 480, 256);
    ChartCCHI.SetBounds(12, 24, 456, 180);
    ShapeDurFlor.SetBounds(12, 208, 1, 8);
    ShapeDurFlor.Brush.Color = ui::clYellow;
    ShapeDurFlor.Pen.Color = ui::clBlack;
    LabelDurFlor.AutoSize = false;
    LabelDurFlor.WordWrap = true;
    LabelDurFlor.SetBounds(12, 220, 456, 32);
    BuildExplanations();
}

// Sets the texts that depend on the language and, for several of them, on the kind of crop, so it
// has to run again when either changes. The kind is read from Crop, not from Work.
void TCropNewMenu::SetHarvestIndexCaptions() {
    ShowDeterminancy();
    ChartWP.Hint =
        LangText("Biomass (up) against the relative transpiration Sum(Tr/ETo) over the cycle: the crop "
                 "(navy), the ranges of C4 crops, WP* 30-35 g/m2 (green), and of C3 crops, WP* 15-20 g/m2 "
                 "(yellow)",
                 "Biomasse (vertical) selon la transpiration relative Somme(Tr/ETo) au cours du cycle : "
                 "la culture (bleu), les plages des cultures C4, WP* 30-35 g/m2 (vert), et des cultures "
                 "C3, WP* 15-20 g/m2 (jaune)");
    ImageHIadj.Hint =
        LangText("HI at the end of yield formation after water stress in it, against the depletion of "
                 "the root zone (0 to 1); the red line: HIo",
                 "IR à la fin de la formation du rendement après un stress hydrique, selon l'épuisement "
                 "de la zone racinaire (0 à 1); la ligne rouge : IRo");
    RadioTrB.SetCaption(
        LangText("Relationship Transpiration - Biomass", "Relation Transpiration - Biomasse"));
    RadioWPCO2.SetCaption(LangText("Relationship WP* - Atmospheric CO2 concentration",
                                   "Relation WP * - Concentration de CO2 atmosphérique"));
    for (ui::RadioButton* r : {&RadioLinLeaf, &RadioLinStom, &RadioLinSen})
        r->SetCaption(LangText("straight line", "ligne droite"));
    for (ui::RadioButton* r : {&RadioShapeLeaf, &RadioShapeStom, &RadioShapeSen})
        r->SetCaption(LangText("convex curve (shape)", "courbe convexe (forme)"));
    // The box's title says what is or is not considered; the choices read as the other switches of the
    // editor do.
    RadioSFON.SetCaption(LangText("Considered", "Considéré"));
    RadioSFOff.SetCaption(LangText("Not considered", "Pas considéré"));
    GroupBoxSF1.SetCaption(LangText(" Crop response ", " Réponse de la culture "));
    EffectButton.SetCaption(LangText("Effect", "Effet"));
    CloseESFPanel.SetCaption(LangText("close", "fermer"));
    HISheet.SetCaption(LangText(" Water stress and HI ", " Stress hydrique et IR "));
    // A root or tuber crop does not flower: its yield forms from a day on.
    const bool root = Crop.CropKind == CropKindRootTuber;
    // Three wordings: flowering for fruit and grain crops, root and tuber formation, and plain
    // yield formation for the rest. The group captions further down know only two, root or not, so
    // a leafy crop gets the flowering texts there.
    if (Crop.CropKind == CropKindFruitGrain)
        TabSheetFlower.SetCaption(
            LangText("  Flowering and Yield Formation  ", " Floraison et Formation rendement "));
    else if (root)
        TabSheetFlower.SetCaption(LangText(" Root/Tuber formation  ", " Formation racines/tubercules "));
    else
        TabSheetFlower.SetCaption(LangText(" Yield formation ", " Formation du rendement "));
    GroupBoxHIante.SetCaption(
        root ? LangText(" Before start yield formation  ", " Avant début formation de rendement ")
             : LangText(" Before flowering  ", " Avant floraison "));
    LabelHIanteAxis.SetCaption(
        root
            ? LangText("Increase of HI (1.0 to 1.2 x HI) against the biomass at the start of yield formation "
                       "(0 to 100 % of the potential); the green bar: the possible increase on a scale of 0 "
                       "to 20 %",
                       "Augmentation de l'IR (1.0 à 1.2 x IR) selon la biomasse au début de la formation du "
                       "rendement (0 à 100 % du potentiel); la barre verte : l'augmentation possible sur une "
                       "échelle de 0 à 20 %")
            : LangText("Increase of HI (1.0 to 1.2 x HI) against the biomass at flowering "
                       "(0 to 100 % of the potential); the green bar: the possible increase "
                       "on a scale of 0 to 20 %",
                       "Augmentation de l'IR (1.0 à 1.2 x IR) selon la biomasse à la floraison "
                       "(0 à 100 % du potentiel); la barre verte : l'augmentation possible "
                       "sur une échelle de 0 à 20 %"));
    GroupBoxHIpost.SetCaption(root ? LangText(" During yield formation: water stress after its start ",
                                              " Formation du rendement : stress hydrique après son début ")
                                   : LangText(" During yield formation: water stress after flowering ",
                                              " Formation du rendement : stress hydrique après floraison "));
    LabelHIleaf.SetCaption(LangText("Positive effect of restricted vegetative growth (a)",
                                    "Effet positif d'une croissance végétative réduite (a)"));
    LabelHIStomata.SetCaption(LangText("Negative effect of stomatal closure (b)",
                                       "Effet négatif de la fermeture des stomates (b)"));
    static const char* classEn[] = {"none", "small", "moderate", "strong", "very strong"};
    static const char* classFr[] = {"aucun", "petit", "modéré", "fort", "très fort"};
    // One assignment names the entry in both lists, which keeps position i the same class for a
    // and b, as the coefficient tables expect.
    for (int i = 0; i < 5; ++i)
        ComboBoxHIleaf.Items[i] = ComboBoxHIStomata.Items[i] = LangText(classEn[i], classFr[i]);
    LabelHIadjChart.SetCaption(LangText("Adjusted HI against the depletion of the root zone (0 to 1)",
                                        "IR ajusté selon l'épuisement de la zone racinaire (0 à 1)"));
    LabelPotVeg.SetCaption(
        root ? LangText(
                   "Start of yield formation (yellow) and the potential vegetative period after it (green)",
                   "Début de la formation du rendement (jaune) et la période végétative potentielle qui suit "
                   "(vert)")
             : LangText(
                   "Flowering (yellow) and the potential vegetative period after it (green) in the cycle",
                   "Floraison (jaune) et la période végétative potentielle qui suit (vert) dans le cycle"));
    GroupBoxCCHI.SetCaption(
        LangText(" Canopy cover during yield formation ", " Couverture pendant la formation du rendement "));
    LabelDurFlor.SetCaption(
        root ? LangText("From the start of yield formation to maturity",
                        "Du début de la formation du rendement à la maturité")
             : LangText("From the start of yield formation to maturity; the yellow bar: flowering",
                        "Du début de la formation du rendement à la maturité; la barre jaune : floraison"));
    LabelFileCli.SetCaption("");
    LabelCopyCC.SetCaption(LangText("Canopy cover over the cycle", "Couverture au cours du cycle"));
    SetExplanationCaptions();
}

// WP over the cycle, or WP against CO2 (the sink strength), in the same place; a crop with the largest
// WP* is given no sink strength.
void TCropNewMenu::ShowWaterProductivity() {
    // A crop opens on its WP over the cycle; the click of the radio shows it.
    if (CropFormActivating && !RadioTrB.Checked()) {
        // Returning leaves the drawing to that click, which finds the radio checked and passes the
        // test above. Going on here would draw everything a second time.
        RadioTrB.SetChecked(true);
        return;
    }
    // Draws from a local crop built from Work and the state of the controls, so choices held only
    // in the controls count too, and nothing below writes back to Work.
    const rep_Crop c = StoredCrop(Work, ControlStates());
    // WP in yield formation is a percentage of WP*: 60 % of 17 g/m2 shows 10.2 g/m2. At 100 % it
    // would only repeat WP*, so the label is hidden.
    LabelWPy.SetCaption(Trimmed(c.WPYieldFormation / 100.0 * c.WPStar, 6, 1) + " g/m2");
    LabelWPy.Visible = c.WPYieldFormation < 100;
    // The small tolerance lets a value that should be 40 but carries a rounding error count as 40,
    // and so as not adapted; 39.9 still counts as adapted.
    const bool adapted = c.WPStar < 40 - 1e-9;
    AdaptedButton.Visible = ShapePerf1.Visible = ShapePerf2.Visible = adapted;
    // The box is only closed here, never opened: a crop that becomes adapted shows the button
    // again, and the box waits for the user.
    if (!adapted) AdaptedBox.Visible = false;
    LabelProd12.SetCaption("- " + rt::Trim(rt::FormatInt(c.CO2SinkStrength, 6)) +
                           LangText(" % sink strength", " % force de puits"));
    LabelProd12.Visible = adapted;
    // The row may not exist, and a row may lack a label, spin or unit, hence both null checks.
    if (FieldRow* r = Row("EditWPadapted"))
        for (ui::Control* k : std::initializer_list<ui::Control*>{r->Label, r->Edit, r->Spin, r->Unit})
            if (k) k->Visible = adapted;
    const bool overCycle = RadioTrB.Checked();
    ChartWP.Visible = overCycle;
    PanelCO2.Visible = !overCycle;
    ShowCO2Axis();
    if (overCycle) PanelWarningCO2.Visible = false;
    // The chart is drawn even while the CO2 panel covers its place, so it is up to date when it
    // shows again. A crop without a yield formation phase passes 0 as the start of that phase.
    PlotWaterProductivity(ChartWP, CanopyCycleOf(c),
                          {.LF = HasYieldFormation(c) ? c.DaysToFloweringStart : 0,
                           .WPstar = c.WPStar,
                           .WPy = c.WPYieldFormation});
    ShowExplanationButtons();
}

// A shape factor that rounds to 0 at one decimal draws a straight line: its field and spin rest, the field
// at the usual shape the curve takes back.
void TCropNewMenu::ShowShapeChoices() {
    const std::tuple<ui::RadioButton*, ui::RadioButton*, const char*> pairs[] = {
        {&RadioLinLeaf, &RadioShapeLeaf, "EditShapeLeaf"},
        {&RadioLinStom, &RadioShapeStom, "EditShapeStom"},
        {&RadioLinSen, &RadioShapeSen, "EditShapeSen"}};
    // Setting a radio button fires its click handler, and ShapeChoiceClick does nothing while this
    // flag is up; without it, showing the state could change the crop. The former value is put
    // back, not false, because this can run while the form is already activating.
    const bool activating = CropFormActivating;
    CropFormActivating = true;
    for (auto [line, shaped, name] : pairs) {
        FieldRow* r = Row(name);
        // The test works on tenths: a shape of 0.04 gives 0.4, rounds to 0 and counts as straight,
        // while 0.06 gives 0.6, rounds to 1 and counts as a curve.
        const bool straight = rt::Round(10 * r->Spec->Get(Work)) == 0;
        (straight ? line : shaped)->SetChecked(true);
        // A shape its range check brought to 0 leaves the field it disables for the choice that shows it:
        // the field, left later, would take the shape it shows back.
        if (straight && r->Edit->Focused()) line->SetFocus();
        r->Edit->Enabled = r->Spin->Enabled = !straight;
        if (straight) r->Edit->SetText(CropFieldText(*r->Spec, 3.0));
    }
    CropFormActivating = activating;
    ShowThresholdMarks();
}

// Handles both radio buttons of a pair: line says which was clicked. Clicks caused by
// ShowShapeChoices are ignored through the flag.
void TCropNewMenu::ShapeChoiceClick(const char* field, bool line) {
    if (CropFormActivating) return;
    FieldRow* r = Row(field);
    const CropFieldSpec& f = *r->Spec;
    // Must stay the same test as in ShowShapeChoices, or a click could be judged against another
    // state than the one on screen.
    const bool wasLine = rt::Round(10 * f.Get(Work)) == 0;
    // A click on the choice already in force leaves the shape alone; otherwise clicking the
    // checked curve button would replace a typed shape such as 4.2 by the usual one.
    if (line == wasLine) return;
    // Back to a curve from a straight line: the usual shape, since a shape of 0 is the line itself.
    f.Set(Work, line ? 0.0 : f.NotANumber(Work));
    ShowSheetFields();
}

// Each curve's thresholds on its row of the depletion scale (0 to 1 over 361 pixels from pixel 120): a
// bar up to the threshold, a line at it, and p-sto (the readily available water) as a thin bar under it.
void TCropNewMenu::ShowThresholdMarks() {
    const rep_Crop& c = Work.c;
    constexpr int ScaleLeft = 120, ScaleWidth = 361;
    // Clamps first, so a threshold outside 0 to 1 stays on the scale. For 0.25 the result is 361 x
    // 0.25 = 90.25, rounded to 90 pixels.
    auto pixels = [](double p) { return Rounded(ScaleWidth * std::clamp(p, 0.0, 1.0)); };
    crop_plots::SilverBackground(ImageThresholdScale, ImageThresholdScale.Width, ImageThresholdScale.Height);
    // Pollination counts only for fruit and grain crops with a threshold of 0 or more; a negative
    // threshold is treated as not set, and the row's marks are hidden.
    const bool pollination = c.CropKind == CropKindFruitGrain && c.PPollinationUpper >= 0;
    struct Row {
        ui::Shape *Bar, *Raw;
        double P;
        ui::TColor Color;
        bool Shown;
    };
    // The order gives the row numbers that the line table below refers to. The stomata row has no
    // thin bar, as its own bar already is p-sto; its bar is 13 pixels high instead of 8 and takes
    // up the room the thin bar would need.
    const Row rows[] = {{&ShapeLeaf, &ShapeRAW1, c.PExpansionUpper, ui::clGreen, true},
                        {&ShapeRAW, nullptr, c.PStomataUpper, ui::clBlue, true},
                        {&ShapeSenes, &ShapeRAW3, c.PSenescenceUpper, ui::clOlive, true},
                        {&ShapePollination, &ShapeRAW4, c.PPollinationUpper, ui::clRed, pollination}};
    int top = ImageThresholdScale.Top;
    for (const Row& r : rows) {
        r.Bar->SetBounds(ScaleLeft, top + 3, pixels(r.P) + 1, r.Raw ? 8 : 13);
        r.Bar->Brush.Color = r.Bar->Pen.Color = r.Color;
        r.Bar->Visible = r.Shown && r.P >= 0;
        if (r.Raw) {
            r.Raw->SetBounds(ScaleLeft, top + 12, pixels(c.PStomataUpper) + 1, 4);
            r.Raw->Brush.Color = r.Raw->Pen.Color = ui::clBlue;
            r.Raw->Visible = r.Shown;
        }
        // The step of 20 pixels must match the 20 * row used for the threshold lines, or lines and
        // bars drift apart. It is taken for hidden rows too, so that no row depends on the one
        // before.
        top += 20;
    }
    LabelScalePol.Visible = pollination;
    // The number is the row the line stands in. Leaf expansion has two lines, for its upper and
    // lower threshold, on row 0; the others have one.
    const std::tuple<ui::Shape*, double, int, bool> lines[] = {
        {&ShapeLeafLineU, c.PExpansionUpper, 0, true},
        {&ShapeLeafLineL, c.PExpansionLower, 0, true},
        {&ShapeRAWLine, c.PStomataUpper, 1, true},
        {&ShapeSenesLine, c.PSenescenceUpper, 2, true},
        {&ShapePollinationLine, c.PPollinationUpper, 3, pollination}};
    for (auto [line, p, row, shown] : lines) {
        line->Visible = shown && p >= 0;
        line->Brush.Color = line->Pen.Color = ui::clBlack;
        // The scale's offset is added before rounding: for 0.25 the line stands at 90.25 + 120,
        // rounded to pixel 210, which is where the bar of that threshold ends.
        line->SetBounds(Rounded(ScaleWidth * std::clamp(p, 0.0, 1.0) + ScaleLeft),
                        ImageThresholdScale.Top + 20 * row, 2, 20);
    }
    const char* cp =
        c.CropKind == CropKindFruitGrain ? PollinationClassText(c.PPollinationUpper, Language == 1) : nullptr;
    LabelCP.Visible = cp != nullptr;
    if (cp) LabelCP.SetCaption(cp);
}

// Whether the crop responds to soil fertility stress; the calibration is opened only where the level
// shown is the calibrated one.
void TCropNewMenu::ShowFertilitySwitch() {
    const rep_Crop& c = Work.c;
    const bool on = crop_display::FertilityResponseConsidered(c);
    // Saved before the flag is raised, because the test for a newly opened crop needs the state in
    // which the method was called.
    const bool activating = CropFormActivating;
    // A crop opens on its calibrated level.
    if (activating) ComboBoxSoilFertility.SetItemIndex(4);
    // Keeps RadioSFOnOffClick from taking the radio button set here for a choice of the user.
    CropFormActivating = true;
    (on ? RadioSFON : RadioSFOff).SetChecked(true);
    CropFormActivating = activating;
    for (const char* name : {"EditSFStress", "EditFertCGC", "EditFertCCx", "EditFertWP", "EditFertDecline"})
        if (FieldRow* r = Row(name))
            for (ui::Control* k : std::initializer_list<ui::Control*>{r->Label, r->Edit, r->Spin, r->Unit})
                if (k) k->Visible = on;
    GroupBoxSF.Visible = on;
    LWP.Visible = on;
    // Entry 4 is the calibrated level. On another level, or with the response off, the button is
    // disabled and its red frame hidden.
    const bool calibrated = on && ComboBoxSoilFertility.ItemIndex() == 4;
    CalibrationSFButton.Enabled = calibrated;
    ShapeCalibrate1.Visible = calibrated;
}

void TCropNewMenu::RadioSFOnOffClick(bool on) {
    if (CropFormActivating) return;
    rep_Crop& c = Work.c;
    // A click on the choice already in force ends here; without this test, clicking the checked On
    // button would overwrite the calibration in Work.
    if (on == crop_display::FertilityResponseConsidered(c)) return;
    if (!on) {
        // Switching off gives the four shapes the same value and clears the flag. The calibration
        // stress is not written, so Work keeps it.
        c.FertilityShapeCGC = c.FertilityShapeCCx = c.FertilityShapeWP = c.FertilityShapeDecline = 25.0;
        c.FertilityResponseOn = false;
        ShowParameterSet();
        ShowSheetFields();
        ShowFertilityRelation();
        return;
    }
    // Switched on: the response is what the calibration makes of it, and so is the relation shown. Switched
    // back on where the file has a response, the file's calibration stands: the switch changes nothing.
    if (fileWork_ && crop_display::FertilityResponseConsidered(fileWork_->c)) {
        // All six values are taken from the file together, as a calibration is only consistent as
        // a set. A calibration made since loading is not brought back: off and on again returns to
        // the file's.
        const rep_Crop& f = fileWork_->c;
        c.FertilityCalibrationStress = f.FertilityCalibrationStress;
        c.FertilityShapeCGC = f.FertilityShapeCGC;
        c.FertilityShapeCCx = f.FertilityShapeCCx;
        c.FertilityShapeWP = f.FertilityShapeWP;
        c.FertilityShapeDecline = f.FertilityShapeDecline;
        c.FertilityResponseOn = f.FertilityResponseOn;
    } else {
        // With no file, or a file without a response, there are no values to go back to, so they
        // are calculated. The displays follow afterwards because they read the result from Work.
        Calibrate();
    }
    ShowParameterSet();
    ShowSheetFields();
    ShowFertilityRelation();
}

// Water stress and the harvest index: the increase before flowering over its biomass range, the classes
// of a and b with the HI they give against the depletion, and the canopy in which yield forms.
void TCropNewMenu::ShowHarvestIndexSheet() {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    const int inc = c.HIIncreaseBeforeFlowering;
    // The editor's French for no increase is "non" (the display's is "aucun").
    const std::string framed = inc < 1 && Language == 1 ? std::string("............ non ...........")
                                                        : crop_display::HIIncreaseFramed(inc);
    LabelHIinc.SetCaption(
        std::string(LangText("Possible increase of HI: ", "Augmentation possible de l'IR : ")) +
        std::to_string(inc) + " % " + framed);
    // With an increase of 5 % and an HIo of 48 the value handed on is 1.05 x 48 = 50.4, the
    // highest HI the increase before flowering allows.
    HIadjLabel.SetCaption(rt::FormatReal(HarvestIndexOfYield((inc / 100.0 + 1) * c.HIo), 3, 0) + " %");
    // The share of the biomass axis, counted from its right end, over which an increase is
    // possible. With r = 0.4 the label reads from 60 %, and the red bar covers the last 0.4 x 400
    // + 2 = 162 pixels of the chart.
    const double r = HIIncreaseRange(inc);
    ui::Image& im = ChartHIante;
    const int W = im.Width, H = im.Height;
    LabelRini.SetCaption(r >= 0.01 ? LangText("from ", "de ") +
                                         rt::Trim(rt::FormatInt(Rounded(100 - 100 * r), 6)) + " %"
                                   : std::string("none  "));
    // At least 2 pixels, so the bar can still be seen when the range is nothing, and never wider
    // than the chart. Left is set after the width because the bar is aligned to the right.
    ShapeRini.Width = std::clamp(Rounded(r * W) + 2, 2, W);
    ShapeRini.Left = im.Left + W - ShapeRini.Width;
    // Puts the label just left of the bar, but not beyond the chart's left edge when the range is
    // wide.
    LabelRini.Left = std::max(im.Left, ShapeRini.Left - LabelRini.Width - 5);
    // The possible increase on a scale of 0 to 20 % beside the chart, with the HI it allows above it.
    ShapeRange.SetBounds(ShapeRini.Left, im.Top, ShapeRini.Width, 2);
    // Marks the point two thirds into the range: with r = 0.4 it is 0.6 + 0.267 = 0.867 of the
    // width, 347 of 400 pixels.
    ShapeTop.Left = im.Left - 1 + Rounded(((1 - r) + r * 2.0 / 3.0) * W);
    ShapeRange.Visible = ShapeTop.Visible = inc > 0;
    // The scale runs down from 20 % at the top to 0 at the bottom. With 5 % and a height of 140
    // the line drops 105 pixels, and the green bar, which starts there, gets 35 + 1 pixels and so
    // reaches the bottom of the chart.
    ShapeLHItop.Top = im.Top - 1 + Rounded(H * (20.0 - inc) / 20.0);
    ShapeHIRange.Top = ShapeLHItop.Top;
    ShapeHIRange.Height = Rounded(H * inc / 20.0) + 1;
    HIadjLabel.Top = ShapeHIRange.Top - HIadjLabel.Height - 2;
    crop_plots::SilverBackground(im, W, H);
    // A fresh pen drops any width or style that earlier drawing left on this canvas; only the
    // colour is then set.
    im.Canvas.Pen = ui::TPen{};
    im.Canvas.Pen.Color = ui::clNavy;
    im.Canvas.Brush.Color = ui::clBlue;
    int x0 = 0;
    // One column for each percent of biomass, from the former right edge to the new one, so
    // rounding leaves no gaps between them.
    for (int i = 1; i <= 100; ++i) {
        const int x = Rounded(i * W / 100.0);
        const double f = HIFactorBeforeFlowering(inc, i / 100.0, r);
        // Maps a factor of 1.2 to the top and 1.0 to the bottom: 1.05 on a height of 140 gives
        // 105, a column of 35 pixels. A factor of 1.0 lands on the bottom, and no column is drawn.
        const int top = Rounded((1.2 - f) * H / 0.2);
        if (top < H) im.Canvas.Rectangle(x0, H, x, top);
        x0 = x;
    }
    // The classes are worked out from the coefficients, so a value between two table entries still
    // selects an entry in the lists.
    const int a = crop_display::HILeafExpansionClass(c.HIRestrictedGrowthCoeff);
    const int b = crop_display::HIStomatalClass(c.HIStomatalClosureCoeff);
    ComboBoxHIleaf.SetItemIndex(a);
    ComboBoxHIStomata.SetItemIndex(b);
    LabelCAP.SetCaption(crop_display::HIEffectFramed(a, false));
    // The editor frames "non" alike for a and b (the display frames b's one dot shorter).
    LabelCAM.SetCaption(crop_display::HIEffectFramed(b, false));
    const int build = std::max(c.HIBuildUpDays, 0);
    // Days after the start of flowering in which vegetative growth can go on: half the flowering
    // for a determinant crop, 14 days giving 7, and otherwise the time up to the start of
    // senescence, 0 if that comes first. The next step cuts it to the days in which the harvest
    // index builds up.
    int n = c.FloweringDeterminancy ? Rounded(c.FloweringDays / 2.0)
                                    : std::max(0, c.DaysToSenescenceStart - c.DaysToFloweringStart);
    n = std::min(n, build);
    // Comes back from the plot as the top of its HI scale. If it is still 0, there is no scale to
    // place HIo on, and the red line and its label are hidden; the test below also avoids dividing
    // by it.
    double top = 0;
    PlotHIAdjustment(ImageHIadj, n, build, c.PStomataUpper, c.PExpansionUpper, c.PExpansionLower,
                     c.ExpansionStressShape, c.StomataStressShape, c.HIo, c.HIRestrictedGrowthCoeff,
                     c.HIStomatalClosureCoeff, top);
    LabelHIoNr.SetCaption(Trimmed(c.HIo, 6, 1) + " % ");
    LabelHImax.SetCaption(Trimmed(top, 6, 1) + " % ");
    ShapeHIo.Visible = LabelHIoNr.Visible = top > 0;
    if (top > 0) {
        // With a top of 60, an HIo of 48 and a height of 200 the line lies 12 x 200 / 60 = 40
        // pixels below the top of the picture. The clamp keeps its full thickness inside the
        // picture.
        ShapeHIo.Top = ImageHIadj.Top + std::clamp(Rounded((top - c.HIo) * ImageHIadj.Height / top), 0,
                                                   ImageHIadj.Height - ShapeHIo.Height);
        LabelHIoNr.Top = ShapeHIo.Top - LabelHIoNr.Height / 2;
    }
    // HIo at or near the top of the scale names the top itself.
    LabelHImax.Visible = !LabelHIoNr.Visible || LabelHIoNr.Top >= LabelHImax.Top + LabelHImax.Height;
    // The cycle's time axis with flowering and the vegetative growth that can follow it.
    const int M = std::max(c.DaysToMaturity, 1), W2 = ChartHITimeAxis.Width;
    PlotTimeAxis(ChartHITimeAxis, c.DaysToMaturity);
    const int F = std::clamp(c.DaysToFloweringStart, 0, M);
    // The bar starts at the left end of the axis and ends where vegetative growth can end, cut off
    // at maturity. With flowering on day 60, n = 7 and 120 days on 464 pixels it is 259 wide.
    ShapePotVeg.Width = std::max(1, Rounded(W2 * std::min(F + n, M) / static_cast<double>(M)));
    // A crop without flowering gets one day, so the yellow mark still shows where yield formation
    // starts.
    const int flowerDays = c.CropKind == CropKindFruitGrain ? std::max(c.FloweringDays, 1) : 1;
    ShapeFlowerVeg.Left = ChartHITimeAxis.Left + Rounded(W2 * F / static_cast<double>(M));
    ShapeFlowerVeg.Width = std::max(2, Rounded(W2 * std::min(flowerDays, M - F) / static_cast<double>(M)));
    // The canopy from the start of yield formation to maturity, with flowering on its scale.
    const int Y = c.DaysToMaturity - F;
    bool drawn = false;
    // A temperature or climate file that cannot be read throws InOutError. It is caught here so
    // that the rest of the sheet still shows; other exceptions pass on to the caller.
    if (Y >= 1) try {
            PlotYieldFormationCanopy(ChartCCHI, CanopyCycleOf(c), Temperatures(c), F, rep_EffectStress{});
            drawn = true;
        } catch (const rt::InOutError&) {
            drawn = false;
        }
    // Blanks the chart when nothing could be drawn, so the canopy of a former crop does not stay
    // on screen.
    if (!drawn) crop_plots::SilverBackground(ChartCCHI, ChartCCHI.Width, ChartCCHI.Height);
    ShapeDurFlor.Visible = Y >= 1;
    if (Y >= 1) {
        const bool grain = c.CropKind == CropKindFruitGrain && c.FloweringDays >= 1;
        // A flowering of 15 days in a yield formation of 60 gives a bar of a quarter of the
        // chart's width plus 1 pixel. Without flowering days it is a circle of 8 pixels, centred
        // on the chart's left edge by the shift of 4.
        ShapeDurFlor.ShapeType = grain ? ui::stRectangle : ui::stCircle;
        ShapeDurFlor.Left = grain ? ChartCCHI.Left : ChartCCHI.Left - 4;
        ShapeDurFlor.Width =
            grain ? Rounded(std::min(1.0, static_cast<double>(c.FloweringDays) / Y) * ChartCCHI.Width) + 1
                  : 8;
    }
    ShowHIEffectPictures(c);
}

// A leafy crop builds its harvest index up from the start of its cycle: the share of the cycle that takes
// and the day it reaches HIo (at once for a crop that regrows).
void TCropNewMenu::ShowLeafyHIBuildUp() {
    const rep_Crop& c = Work.c;
    // The time yield forms in: to maturity after flowering, or to the harvest of a leafy crop.
    const bool fruits = HasYieldFormation(c);
    // Negative when maturity comes before the start of yield formation; the label then turns red
    // and says so. Exactly 0 still counts as a valid number of days.
    const int Y = c.DaysToMaturity - (fruits ? c.DaysToFloweringStart : 0);
    LabelHIharvest.Font.Color = Y < 0 ? ui::clRed : ui::clBlack;
    if (Y < 0)
        LabelHIharvest.SetCaption(
            c.CropKind == CropKindRootTuber
                ? LangText(" harvested before start yield formation ",
                           " récolté avant début formation de rendement ")
                : LangText(" harvested before flowering ", " récolté avant floraison "));
    else if (fruits)
        LabelHIharvest.SetCaption(" " + std::to_string(Y) +
                                  LangText(" days to maturity ", " jours jusqu'à la maturité "));
    else
        LabelHIharvest.SetCaption(" " +
                                  std::to_string(c.PlantingMethod == PlantingRegrowth
                                                     ? c.DaysToMaturity
                                                     : c.DaysToMaturity - c.DaysToEmergence) +
                                  LangText(" days to harvest ", " jours jusqu'à la récolte "));
    const FieldRow* r = Row("EditDaysToHIo");
    // Depends on the visibility of the field's row, so it must run after the rows have been shown
    // or hidden for this crop.
    const bool shown = c.CropKind == CropKindLeafy && r != nullptr && r->Edit->Visible;
    LabelPercCycle.Visible = LabelHIreached.Visible = shown;
    if (!shown) return;
    LabelPercCycle.SetCaption(LangText("(at ", "(à ") + rt::Trim(rt::FormatInt(HIBuildUpShareOfCycle(c), 6)) +
                              LangText(" % of the cycle)", " % du cycle)"));
    const int days = std::max(c.HIBuildUpDays, 0);
    std::string t;
    // Regrowth is tested first and wins whatever the number of days. For other crops 40 days in a
    // cycle of 60 reads as day 40, while 70 days reads as not reached before maturity.
    if (c.PlantingMethod == PlantingRegrowth)
        t = LangText("HIo is reached at once (regrowth)", "IRo atteint dès le départ (repousse)");
    else if (days <= c.DaysToMaturity)
        t = LangText("HIo is reached on day ", "IRo atteint au jour ") + std::to_string(days) +
            LangText(" of the cycle", " du cycle");
    else
        t = LangText("HIo is not reached before maturity", "IRo non atteint avant la maturité");
    LabelHIreached.SetCaption(t);
}

// Places everything from fixed columns and one common top and height, so the values, pictures and
// signs line up. The pictures at the bottom take their height from GroupBoxProduction, which must
// have its size before this runs.
void TCropNewMenu::BuildProductionFlowchart() {
    LabelFileCli.SetBounds(12, 22, 0, 0);
    LabelWPref.SetBounds(470, 22, 0, 0);
    // The boxes of one line, each with its value and its picture over it, and the operation between two
    // boxes; biomass and yield are named by their frames.
    const int top = 90, height = 64;
    const std::tuple<ui::Shape*, ui::Label*, int, int> boxes[] = {{&ShapeFlowTr, &LabelSumTr, 12, 150},
                                                                  {&ShapeFlowWP, &LabelWPadj, 184, 214},
                                                                  {&ShapeFlowHI, &LabelHItris, 602, 144}};
    for (auto [box, value, left, width] : boxes) {
        box->SetBounds(left, top, width, height);
        box->Brush.Style = ui::bsClear;
        box->Pen.Color = ui::clNavy;
        value->AutoSize = false;
        value->WordWrap = true;
        value->SetBounds(left + 6, top + 4, width - 12, height - 8);
    }
    // The two group boxes start 8 pixels above the plain boxes, which leaves room for the title in
    // their frame.
    GroupBoxBbis.SetBounds(420, top - 8, 160, height + 12);
    GroupBoxYbis.SetBounds(772, top - 8, 164, 196);
    for (auto [picture, left, width] : {std::tuple{&ImageFlowTr, 12, 150},
                                        {&ImageFlowWP, 184, 214},
                                        {&ImageFlowB, 420, 160},
                                        {&ImageFlowHI, 602, 144},
                                        {&ImageFlowY, 772, 164}})
        picture->SetBounds(left + (width - 36) / 2, top - 46, 36, 36);
    for (ui::Label* value : {&LabelBpot, &LabelYdry}) {
        value->AutoSize = false;
        value->WordWrap = true;
        // The widths are those of the frames, 160 and 164, less 8 pixels on either side; changing
        // a frame means changing its label too.
        value->SetBounds(8, 20, value == &LabelBpot ? 144 : 148, 52);
    }
    LabelFlowDivide.Font.Style = ui::fsBold;
    LabelFlowDivide.SetBounds(76, 76, 0, 0);
    LabelFlowDivide.SetCaption("/");
    LabelYfresh.AutoSize = false;
    LabelYfresh.WordWrap = true;
    LabelYfresh.SetBounds(8, 100, 148, 88);
    const std::tuple<ui::Label*, const char*, int> operations[] = {{&LabelFlowTimes1, "x", 168},
                                                                   {&LabelFlowGives1, "=", 402},
                                                                   {&LabelFlowTimes2, "x", 584},
                                                                   {&LabelFlowGives2, "=", 754}};
    for (auto [label, text, left] : operations) {
        label->Font.Style = ui::fsBold;
        label->SetBounds(left + 2, top + height / 2 - 8, 0, 0);
        label->SetCaption(text);
    }
    // Below the line: the drop of WP in yield formation and the cold stress on transpiration.
    LabelWPdrop.SetBounds(12, top + height + 10, 0, 0);
    LabelColdCycle.SetBounds(12, top + height + 30, 0, 0);
    // Takes what is left of the box below its top edge, less a margin of 10: with a box 500 high
    // the picture starts at 206 and is 284 high. The canopy picture beside it uses the same sum to
    // end level with it.
    ImageColdCycle.SetBounds(12, top + height + 52, 350, GroupBoxProduction.Height - top - height - 62);
    LabelCopyCC.SetBounds(380, top + height + 30, 0, 0);
    ImageCopyCC.SetBounds(380, top + height + 52, 376, GroupBoxProduction.Height - top - height - 62);
}

// Takes the state from the check box, not from Work, so the box must be set before this is called.
// SetHarvestIndexCaptions calls it as well, which brings the sentence into the current language.
void TCropNewMenu::ShowDeterminancy() {
    LabelDeterminancy.SetCaption(
        CheckBoxDeterminancy.Checked()
            ? LangText("Determinancy linked with flowering (determinant crop)",
                       "Croissance déterminée liée à la floraison (culture déterminante)")
            : LangText("Determinancy NOT linked with flowering (indeterminant crop)",
                       "Croissance déterminée NON liée à la floraison (culture non-déterminante)"));
}
