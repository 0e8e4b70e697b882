/*
 * Calibrates a crop's response to soil fertility stress so that a trial season reproduces the
 * relative biomass observed in a stressed field. OpenCalibrateSFMenu passes the crop in and the
 * result out as text in the form's edit controls. FormActivate parses that text into in_ and
 * calibration_, CalibrateFertilityStress fits from the observations, and TuneEffect refits after a
 * manual step. A stored calibration is shown by ShowCurrentCalibration, which derives the effects
 * from the shapes again. Each effect exists as a reduction and as the curve shape giving it at the
 * calibration level, and the two must change together.
 */
#include "crop_tools/windows/CalibrationSF.h"

#include "core/CropLimits.h"
#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "crop_tools/windows/CropPlots.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Must point to a created form before OpenCalibrateSFMenu is called, which dereferences it.
TCalibrateSFMenu* CalibrateSFMenu = nullptr;

namespace {

// Values a class of the observation lists stands for.
constexpr int BiomassClassValue[] = {85, 60, 50, 40, 25};
// Indexed like the items of ComboBoxCCx. Each value lies in the class of its own index, for
// example CCxReductionClass(35) is 2, so picking an item and then stepping the value starts from
// the same item.
constexpr int CCxClassValue[] = {5, 20, 35, 50, 60};

// Limits of the observations (the spin buttons and the typed values alike).
constexpr int MinRelativeBiomass = 20;
// The stress level of a calibration is 100 minus the relative biomass, so these limits keep the
// level between 5 and 80 %.
constexpr int MaxRelativeBiomass = 95;
constexpr int MinObservedCCxReduction = 5;
constexpr int MaxObservedCCxReduction = 80;
// What a typed observation that is not a number stands for: the values a new calibration starts from.
constexpr int DefaultRelativeBiomass = 50;
// Must agree with the texts and list items that ResetFieldObservations sets, or an unreadable
// entry would stand for something else than a new form shows.
constexpr int DefaultCCxReduction = 40;

// A fit moves one unit per pass. When one unit carries the biomass from above the target to below
// it, the fit would swing between the two without end; this limit stops it.
constexpr int MaxFitPasses = 99;
// Each of these passes tries another CCx reduction and may run several fits, so the two limits
// multiply in the worst case.
constexpr int MaxCalibrationPasses = 100;

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// Reduction (whole %) of a stress coefficient curve with the given shape at Level %.
int ReductionAtLevel(int Level, double Shape) {
    // The level is the position on a curve running from 0 to 1, and the reduction is what the
    // coefficient there lacks to 1. The result is rounded because effects are compared and stored
    // in whole percent.
    return RoundInt(100.0 * (1.0 - StressCoefficient(Level / 100.0, 0.0, 1.0, Shape)));
}

// The shape a crop file holds for a reduction of Reduction % at Level %. A reduction no such shape reaches
// is brought to the one the shape at the end of the file's limits gives, so that the effects a fit works
// with are those of the shapes it hands back.
double HeldShape(int Level, int& Reduction) {
    // Reduction is both input and output. A shape strictly inside the limits leaves it alone; a
    // shape at an end replaces it by the reduction that this end gives, and callers compare before
    // and after to see whether their wish was met.
    const double shape = FindShapeFactor(Level, Reduction);
    if (shape <= limits::FertilityShape.Low || shape >= limits::FertilityShape.High)
        Reduction = ReductionAtLevel(Level, shape);
    return shape;
}

// The opener always writes numbers; a text that is not one names the control it came from.
int HiddenInt(const ui::Edit& e) {
    int v = 0;
    // Throws instead of falling back to 0, because a zero cycle length or coefficient would go on
    // into the trial seasons unnoticed.
    if (!rt::TryStrToInt(e.Text(), v)) throw rt::ConvertError(e.Name + " = " + e.Text());
    return v;
}

double HiddenReal(const ui::Edit& e) {
    double v = 0.0;
    if (!rt::TryStrToFloat(e.Text(), v)) throw rt::ConvertError(e.Name + " = " + e.Text());
    return v;
}

// A typed whole number, or the fallback for a text that is not one.
int TypedInt(const ui::Edit& e, int fallback) {
    int v = 0;
    // Only the syntax is checked here; the range of the number is left to the caller.
    return rt::TryStrToInt(e.Text(), v) ? v : fallback;
}

std::string Percent(int value) {
    // Padded to four characters, as in "  50", and without a percent sign, so the text can be
    // parsed again.
    return rt::FormatInt(value, 4);
}

} // namespace

double FindShapeFactor(int Level, int Target) {
    // A reduction equal to the stress level is the straight line, shape 0, which neither of the
    // search intervals below contains.
    if (Level == Target) return 0.0;
    // Negative shapes reduce more than in proportion to the stress, positive ones less.
    double a = (Target > Level) ? -0.01 : 50.0;
    // The ends are ordered so that a gives a reduction not above the target and b one not below
    // it. For positive shapes that puts the large value in a, since a larger shape reduces less;
    // for negative ones the value near zero goes there.
    double b = (Target > Level) ? -50.0 : 0.01;
    double shape = 0.0;
    int r = 0;
    do {
        shape = (a + b) / 2.0;
        // Bisection on the rounded reduction: it ends at the first shape that rounds to the
        // target, not at an exact solution. The interval starts 49.99 wide and is halved each
        // time, so 13 passes bring it below 0.01 when no shape matches.
        r = ReductionAtLevel(Level, shape);
        if (r <= Target)
            a = shape;
        else
            b = shape;
    } while (r != Target && std::fabs(b - a) > 0.01);
    // The crop file holds a shape within its limits only: a target beyond them gets the nearest it holds.
    return std::clamp(shape, limits::FertilityShape.Low, limits::FertilityShape.High);
}

int RelativeBiomassClass(int B) {
    // The bounds enclose the values in BiomassClassValue: 85, 60, 50, 40 and 25 give the classes 0
    // to 4. The result is used directly as the item index of ComboBoxbREL.
    if (B > 80) return 0;
    if (B >= 56) return 1;
    if (B >= 45) return 2;
    if (B >= 35) return 3;
    return 4;
}

int CCxReductionClass(int R) {
    // The result is an item index of ComboBoxCCx. The last bound is inclusive, so 55 is still
    // class 3 while 45 has already left class 2.
    if (R < 10) return 0;
    if (R < 30) return 1;
    if (R < 45) return 2;
    if (R <= 55) return 3;
    return 4;
}

// ---------------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------------
TCalibrateSFMenu::TCalibrateSFMenu() : ui::Form("CalibrateSFMenu") {
    // The constructor only places controls, connects events and sets captions. Crop values arrive
    // later, when the form is activated.
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 760, 534);

    PanelInput.SetBounds(8, 500, 200, 24);
    // Hidden because the crop values are carried by code and are not for the user to edit.
    PanelInput.Visible = false;
    // The copies and the results are written and read by code only.
    for (ui::Edit* e :
         {&CopyEditSFStress, &CopyEditShapeCGC, &CopyEditShapeCCx, &CopyEditShapeWP, &CopyEditShapeCDecline})
        e->SetBounds(0, 0, 60, 21);

    PageControlCalibrationSF.SetBounds(8, 8, 744, 474);
    for (ui::TabSheet* t : {&TabSheetFieldData, &TabSheetFineTuningSF, &TabSheetFull})
        t->SetBounds(4, 24, 736, 446);

    RestartButton.SetBounds(12, 494, 130, 28);
    CloseButton.SetBounds(540, 494, 100, 28);
    // The modal result does the closing, which is why CloseButtonClick has nothing left to do.
    CloseButton.ModalResult = ui::mrOk;
    CancelButton.SetBounds(648, 494, 100, 28);
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Cancel = true;

    // Field observations: a column for the reference field and one for the stressed field.
    constexpr int refX = 270, stressX = 440;
    LabelRefField.SetBounds(refX, 12, 0, 0);
    LabelStressField.SetBounds(stressX, 12, 0, 0);
    for (ui::Label* l : {&LabelRefField, &LabelStressField})
        l->Font.Style = ui::fsBold;
    LabelBiomass.SetBounds(12, 44, 0, 0);
    Edit1.SetBounds(refX, 40, 50, 21);
    Edit1.ReadOnly = true;
    // The reference field is the yardstick, so its relative biomass is fixed at 100 %.
    Edit1.SetText("  100");
    EditBrel.SetBounds(stressX, 40, 50, 21);
    SpinButtonBrel.SetBounds(stressX + 52, 40, 16, 21);
    ComboBoxbREL.SetBounds(stressX + 76, 40, 218, 21);
    ComboBoxbREL.Style = ui::csDropDownList;
    LabelCCxField.SetBounds(12, 80, 0, 0);
    EditCCxUnlim.SetBounds(refX, 76, 50, 21);
    EditCCxUnlim.ReadOnly = true;
    EditCCxstress.SetBounds(stressX, 76, 50, 21);
    EditCCxstress.ReadOnly = true;
    LabelRedCCx.SetBounds(12, 116, 0, 0);
    EditRedCCx.SetBounds(stressX, 112, 50, 21);
    SpinButtonCCxrel.SetBounds(stressX + 52, 112, 16, 21);
    ComboBoxCCx.SetBounds(stressX + 76, 112, 218, 21);
    ComboBoxCCx.Style = ui::csDropDownList;
    LabelDecline.SetBounds(12, 152, 0, 0);
    LabelDeclineRef.SetBounds(refX, 152, 0, 0);
    ComboBoxDecline.SetBounds(stressX, 148, 120, 21);
    ComboBoxDecline.Style = ui::csDropDownList;
    Step1Button.SetBounds(stressX, 200, 120, 28);

    // Fine-tuning: the stressed canopy and the WP* response on the left, the four effects on the right.
    ChartCCSFbis.SetBounds(12, 12, 420, 190);
    ChartGSSFbis.SetBounds(12, 202, 420, 20);
    LabelWPChartFT.SetBounds(12, 228, 0, 0);
    ImageWPSFbis.SetBounds(12, 246, 420, 148);
    LabelBrelFT.SetBounds(12, 410, 0, 0);
    EditBrelFT.SetBounds(240, 406, 50, 21);
    EditBrelFT.ReadOnly = true;
    LabelTrialFT.SetBounds(300, 410, 0, 0);
    // Groups the controls of one effect so that a single loop can place the rows at the same
    // offsets.
    struct EffectRow {
        ui::Label* head;
        ui::Shape* marker;
        ui::Edit* value;
        ui::SpinButton* spin;
        ui::CheckBox* box;
    };
    const EffectRow rows[] = {
        {&LabelCGCFT, &ShapeCGC, &EditCGCredFT, &SpinButtonCGCFT, &CheckBoxCGC},
        {&LabelCCxFT, &ShapeCCx, &EditCCxRedFT, &SpinButtonCCxFT, &CheckBoxCCx},
        {&LabelCdecFT, &ShapeCdecl, &EditSFCDeclineFT, &SpinButtonCdecFT, &CheckBoxCDecl},
        {&LabelWPFT, &ShapeWP, &EditWPRedFT, &SpinButtonWPFT, &CheckBoxWP},
    };
    for (int i = 0; i < 4; ++i) {
        // The rows start at y 12, 116, 220 and 324. The order of the table decides which effect
        // gets which place.
        const int y = 12 + 104 * i;
        rows[i].head->SetBounds(450, y, 0, 0);
        rows[i].marker->SetBounds(450, y + 22, 16, 21);
        rows[i].marker->ShapeType = ui::stCircle;
        rows[i].value->SetBounds(472, y + 22, 60, 21);
        rows[i].value->ReadOnly = true;
        rows[i].spin->SetBounds(534, y + 22, 16, 21);
        rows[i].box->SetBounds(472, y + 52, 230, 17);
    }
    // These offsets repeat those of the second row, 12 + 104, so the stressed CCx stands beside
    // its reduction. Moving the CCx entry in the table means moving these as well.
    LabelCCxStressBis.SetBounds(566, 12 + 104 + 26, 0, 0);
    LabelCCxStressBis.SetCaption("CCx (%)");
    EditCCxStressBis.SetBounds(616, 12 + 104 + 22, 50, 21);
    EditCCxStressBis.ReadOnly = true;

    // Crop parameters: the level and its reductions on the left, the charts on the right.
    LabelSF1.SetBounds(12, 12, 0, 0);
    EditSF1.SetBounds(180, 8, 50, 21);
    LabelBrefHead.SetBounds(12, 40, 0, 0);
    LabelBref.SetBounds(180, 40, 0, 0);
    // Starts at y 204, below PanelHide, which ends at 192, so the message stays readable while the
    // reductions are covered.
    LabelTrialFull.SetBounds(12, 204, 228, 60);
    LabelTrialFull.AutoSize = false;
    LabelTrialFull.WordWrap = true;
    LabelTrialFull.Font.Color = ui::clRed;
    const std::pair<ui::Label*, ui::Edit*> reductions[] = {{&LabelSFCGC, &EditSFCGC},
                                                           {&LabelSFCCx, &EditSFCCx},
                                                           {&LabelSFCDecline, &EditSFCDecline},
                                                           {&LabelSFWP, &EditSFWP}};
    for (int i = 0; i < 4; ++i) {
        reductions[i].first->SetBounds(12, 80 + 30 * i, 0, 0);
        reductions[i].second->SetBounds(180, 76 + 30 * i, 50, 21);
    }
    for (ui::Edit* e : {&EditSF1, &EditSFCGC, &EditSFCCx, &EditSFCDecline, &EditSFWP})
        e->ReadOnly = true;
    // Covers the four reduction rows, which run from y 76 to 187. It is shown only while the
    // biomass page is open.
    PanelHide.SetBounds(4, 70, 236, 122);
    PanelHide.Visible = false;
    SFPageControl.SetBounds(248, 4, 484, 438);
    for (ui::TabSheet* t : {&TabSFCC, &TabSFWP, &TabSheetB, &TabSFKs, &TabSheetParam})
        t->SetBounds(4, 24, 476, 410);

    LabelCCxNs.SetBounds(8, 8, 0, 0);
    LabelCCxSF.SetBounds(200, 8, 0, 0);
    LabelCCxSF.Font.Color = ui::clGreen;
    ChartCCSF.SetBounds(8, 30, 440, 220);
    // Drawn over the canopy chart with the same top and height. Only its left edge changes later,
    // in ShowTimeToFullCanopy.
    ShapeL12SF.SetBounds(8, 30, 2, 220);
    ShapeL12SF.Brush.Color = ui::clRed;
    ShapeL12SF.Pen.Color = ui::clRed;
    ChartGSSF.SetBounds(8, 250, 440, 20);
    LabelL12Head.SetBounds(8, 290, 0, 0);
    LabelL12.SetBounds(300, 290, 0, 0);
    LabelL12SFHead.SetBounds(8, 314, 0, 0);
    LabelL12SF.SetBounds(300, 314, 0, 0);

    LabelWPChart.SetBounds(8, 8, 0, 0);
    ImageWPSF.SetBounds(8, 28, 440, 220);
    LWP2.SetBounds(8, 260, 0, 0);
    LWPOut2.SetBounds(8, 282, 0, 0);
    LWPOut2.Font.Color = ui::clNavy;

    GaugeB.SetBounds(8, 8, 60, 300);
    GaugeB.Kind = ui::gkVerticalBar;
    GaugeB.ForeColor = ui::clGreen;
    LabelBHead.SetBounds(84, 8, 0, 0);
    LabelStressLevel.SetBounds(84, 28, 0, 0);
    LabelDropHead.SetBounds(84, 64, 0, 0);
    LabelDropB.SetBounds(84, 84, 0, 0);

    ComboBoxKsSF.SetBounds(8, 8, 220, 21);
    ComboBoxKsSF.Style = ui::csDropDownList;
    // The order of these panels must match ShowKsCurvePanel and the items of ComboBoxKsSF.
    for (ui::Panel* p : {&PanelKsCGCSF, &PanelKsCCxSF, &PanelKsCdecSF, &PanelKsWPSF})
        p->SetBounds(8, 38, 440, 260);
    // The four charts share one place; only the one chosen in the list is shown.
    PanelKsCCxSF.Visible = PanelKsCdecSF.Visible = PanelKsWPSF.Visible = false;
    for (ui::Image* i : {&ImageKsCGCSF, &ImageKsCCxSF, &ImageKsCdecSF, &ImageKsWPSF})
        i->SetBounds(8, 8, 420, 240);
    // The stress level as a bar under the Ks charts, with a marker at its end.
    ShapeSFStressLevel1.SetBounds(16, 306, 1, 8);
    // The bar starts at x 16, the same x as the images inside their panels (8 + 8), so its length
    // can be read against the horizontal axis of the chart.
    ShapeSFStressLevel1.Brush.Color = ui::clRed;
    ShapeSFStressLevel1.Pen.Color = ui::clRed;
    ShapeSFStressLevel2.SetBounds(16, 300, 3, 20);
    ShapeSFStressLevel2.Brush.Color = ui::clBlack;

    const std::pair<ui::Label*, std::vector<ui::Label*>> groups[] = {
        {&LabelParCGC, {&LCGC, &LCGCout}},
        {&LabelParCCx, {&LCCx, &LCCxOut}},
        {&LabelParDecline, {&LKcAg, &LKcAgOut, &LabelGDDCD}},
        {&LabelParWP, {&LWP, &LWPOut}},
    };
    // A running position: 20 for a heading, 18 for each value and 12 between groups. The first
    // group starts at 8 and has two values, so the second starts at 76.
    int y = 8;
    for (const auto& [head, values] : groups) {
        head->SetBounds(8, y, 0, 0);
        head->Font.Style = ui::fsBold;
        y += 20;
        for (ui::Label* l : values) {
            l->SetBounds(20, y, 0, 0);
            y += 18;
        }
        y += 12;
    }
    for (ui::Label* l : {&LCGCout, &LCCxOut, &LKcAgOut, &LabelGDDCD, &LWPOut})
        l->Font.Color = ui::clNavy;

    // The handlers capture this, so the form must stay at the same address for as long as its
    // controls can raise events.
    OnShow = [this](ui::Control& s) { FormShow(s); };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    Step1Button.OnClick = [this](ui::Control& s) { Step1ButtonClick(s); };
    RestartButton.OnClick = [this](ui::Control& s) { RestartButtonClick(s); };
    CloseButton.OnClick = [this](ui::Control& s) { CloseButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    SpinButtonBrel.OnDownClick = [this](ui::Control& s) { SpinButtonBrelDownClick(s); };
    SpinButtonBrel.OnUpClick = [this](ui::Control& s) { SpinButtonBrelUpClick(s); };
    SpinButtonCCxrel.OnDownClick = [this](ui::Control& s) { SpinButtonCCxrelDownClick(s); };
    SpinButtonCCxrel.OnUpClick = [this](ui::Control& s) { SpinButtonCCxrelUpClick(s); };
    EditBrel.OnExit = [this](ui::Control& s) { EditBrelExit(s); };
    EditRedCCx.OnExit = [this](ui::Control& s) { EditRedCCxExit(s); };
    ComboBoxbREL.OnChange = [this](ui::Control& s) { ComboBoxbRELChange(s); };
    ComboBoxCCx.OnChange = [this](ui::Control& s) { ComboBoxCCxChange(s); };
    SpinButtonCCxFT.OnDownClick = [this](ui::Control& s) { SpinButtonCCxFTDownClick(s); };
    SpinButtonCCxFT.OnUpClick = [this](ui::Control& s) { SpinButtonCCxFTUpClick(s); };
    SpinButtonCdecFT.OnDownClick = [this](ui::Control& s) { SpinButtonCdecFTDownClick(s); };
    SpinButtonCdecFT.OnUpClick = [this](ui::Control& s) { SpinButtonCdecFTUpClick(s); };
    SpinButtonCGCFT.OnDownClick = [this](ui::Control& s) { SpinButtonCGCFTDownClick(s); };
    SpinButtonCGCFT.OnUpClick = [this](ui::Control& s) { SpinButtonCGCFTUpClick(s); };
    SpinButtonWPFT.OnDownClick = [this](ui::Control& s) { SpinButtonWPFTDownClick(s); };
    SpinButtonWPFT.OnUpClick = [this](ui::Control& s) { SpinButtonWPFTUpClick(s); };
    CheckBoxCCx.OnClick = [this](ui::Control& s) { CheckBoxCCxClick(s); };
    CheckBoxCGC.OnClick = [this](ui::Control& s) { CheckBoxCGCClick(s); };
    CheckBoxCDecl.OnClick = [this](ui::Control& s) { CheckBoxCDeclClick(s); };
    CheckBoxWP.OnClick = [this](ui::Control& s) { CheckBoxWPClick(s); };
    ComboBoxKsSF.OnChange = [this](ui::Control& s) { ComboBoxKsSFChange(s); };
    EditSFStress.OnClick = [this](ui::Control& s) { EditSFStressClick(s); };
    PageControlCalibrationSF.OnChange = [this](ui::Control& s) { PageControlCalibrationSFChange(s); };
    SFPageControl.OnChange = [this](ui::Control& s) { SFPageControlChange(s); };

    // Called last in the constructor and again on each activation, so that a change of language
    // shows without building the form anew.
    SetCalibrationCaptions();
}

void TCalibrateSFMenu::SetCalibrationCaptions() {
    const bool fr = LanguageIsFrench();
    auto setItems = [](ui::ComboBox& box, std::vector<std::string> items) {
        const int index = box.ItemIndex();
        // The selected index is saved before the items are replaced and set again afterwards, so
        // changing the language keeps the user's choice. This works because both languages list
        // the classes in the same order.
        box.Items = std::move(items);
        box.SetItemIndex(index);
    };
    SetCaption(fr ? " Calibrage du stress de fertilité du sol" : " Calibration soil fertility stress");
    TabSheetFieldData.SetCaption(fr ? " Observations sur le terrain " : " Field observations ");
    TabSheetFineTuningSF.SetCaption(fr ? " Réponse de la culture au stress de la fertilité du sol "
                                       : " Crop response to soil fertility stress ");
    TabSheetFull.SetCaption(fr ? " Paramètres de culture " : " Crop parameters ");
    TabSFCC.SetCaption(fr ? " Couverture" : " Canopy");
    TabSFWP.SetCaption(fr ? " Productivité" : " Water Productivity");
    TabSheetB.SetCaption(fr ? " Biomasse" : " Biomass");
    TabSFKs.SetCaption(fr ? " Courbes Ks" : " Ks curves");
    TabSheetParam.SetCaption(fr ? " Paramètres" : " Crop parameters");

    setItems(ComboBoxbREL,
             fr ? std::vector<std::string>{"presque optimale", "modérée", "environ la moitié", "faible",
                                           "très faible"}
                : std::vector<std::string>{"near optimal", "moderate", "about half", "poor", "very poor"});
    setItems(ComboBoxCCx,
             fr ? std::vector<std::string>{"près de la référence", "légèrement réduite", "fortement réduite",
                                           "environ la moitié de référence", "très fort réduite"}
                : std::vector<std::string>{"close to reference", "slightly reduced", "strongly reduced",
                                           "about half of reference", "very strong reduced"});
    setItems(ComboBoxDecline, fr ? std::vector<std::string>{" petit", " moyen", " fort"}
                                 : std::vector<std::string>{" small", " medium", " strong"});
    setItems(ComboBoxKsSF, fr ? std::vector<std::string>{"L'expansion des feuilles", "Couverture maximale",
                                                         "Déclin de la couverture", "Productivité de l'eau"}
                              : std::vector<std::string>{"Leaf expansion growth", "Maximum canopy cover",
                                                         "Decline canopy cover", "Crop water productivity"});
    LabelDeclineRef.SetCaption(" absent ");
    Step1Button.SetCaption(fr ? "Démarrer" : "Start");
    for (ui::CheckBox* b : {&CheckBoxCGC, &CheckBoxCCx, &CheckBoxCDecl, &CheckBoxWP})
        b->SetCaption(fr ? " cocher pour fixer la valeur " : " check to fix value ");

    LabelRefField.SetCaption(fr ? "Champ de référence" : "Reference field");
    LabelStressField.SetCaption(fr ? "Champ stressé" : "Stressed field");
    LabelBiomass.SetCaption(fr ? "Biomasse relative (%)" : "Relative biomass (%)");
    LabelCCxField.SetCaption(fr ? "Couverture maximale CCx (%)" : "Maximum canopy cover CCx (%)");
    LabelRedCCx.SetCaption(fr ? "Réduction de CCx (%)" : "Reduction of CCx (%)");
    LabelDecline.SetCaption(fr ? "Déclin de la couverture en saison" : "Decline of canopy cover in season");
    LabelBrelFT.SetCaption(fr ? "Biomasse relative observée (%)" : "Observed relative biomass (%)");
    LabelCGCFT.SetCaption(fr ? "Réduction de CGC (%)" : "Reduction of CGC (%)");
    LabelCCxFT.SetCaption(fr ? "Réduction de CCx (%)" : "Reduction of CCx (%)");
    LabelCdecFT.SetCaption(fr ? "Déclin moyen de CC (% par jour)" : "Average decline of CC (% per day)");
    LabelWPFT.SetCaption(fr ? "Réduction de WP* (%)" : "Reduction of WP* (%)");
    // The WP* charts hold the lower water productivity alone, not the trial season's relative biomass, which
    // the smaller canopy lowers too.
    const char* wpChart = fr ? "Biomasse avec la seule réduction du WP* (bleu) et sans (gris)"
                             : "Biomass with the WP* reduction alone (navy) and without (grey)";
    LabelWPChartFT.SetCaption(wpChart);
    LabelWPChart.SetCaption(wpChart);
    LabelSF1.SetCaption(fr ? "Stress de fertilité (%)" : "Soil fertility stress (%)");
    LabelBrefHead.SetCaption(fr ? "Biomasse relative" : "Relative biomass");
    LabelSFCGC.SetCaption(fr ? "Réduction CGC (%)" : "Reduction CGC (%)");
    LabelSFCCx.SetCaption(fr ? "Réduction CCx (%)" : "Reduction CCx (%)");
    LabelSFCDecline.SetCaption(fr ? "Déclin CC (%/jour)" : "Decline CC (%/day)");
    LabelSFWP.SetCaption(fr ? "Réduction WP* (%)" : "Reduction WP* (%)");
    LabelL12Head.SetCaption(fr ? "Jours jusqu'à CCx sans stress:" : "Days to CCx without stress:");
    LabelL12SFHead.SetCaption(fr ? "Jours jusqu'à CCx avec stress:" : "Days to CCx with stress:");
    LabelBHead.SetCaption(fr ? "Biomasse relative" : "Relative biomass");
    LabelDropHead.SetCaption(fr ? "Perte de biomasse" : "Drop in biomass");
    LabelParCGC.SetCaption(fr ? "Coefficient de croissance de la canopée (CGC)"
                              : "Canopy growth coefficient (CGC)");
    LabelParCCx.SetCaption(fr ? "Couverture maximale (CCx)" : "Maximum canopy cover (CCx)");
    LabelParDecline.SetCaption(fr ? "Déclin de la couverture en saison"
                                  : "Decline of canopy cover in season");
    LabelParWP.SetCaption(fr ? "Productivité de l'eau (WP*)" : "Water productivity (WP*)");
    RestartButton.SetCaption(fr ? "Recommencer" : "Restart");
    CloseButton.SetCaption(fr ? "Fermer" : "Close");
    CancelButton.SetCaption(fr ? "Annuler" : "Cancel");
}

// ---------------------------------------------------------------------------------------------------
// Activation and the pages
// ---------------------------------------------------------------------------------------------------
void TCalibrateSFMenu::FormShow(ui::Control&) {
    // Only marks the showing as new; the work waits for FormActivate, which can then tell a first
    // activation from a return after a message box.
    newShowing_ = true;
}

void TCalibrateSFMenu::FormActivate(ui::Control&) {
    SetCalibrationCaptions();
    // Activation comes back after every message box (a typed observation out of range); starting over
    // then would throw away the calibration on the screen.
    if (!newShowing_) return;
    newShowing_ = false;
    // Comes before the copies and the pages, since in_.Calibrated decides below which page opens
    // and the displays take their crop from in_.
    ReadHiddenInputs();
    // The texts are copied as they stand, not as parsed numbers, so that Cancel hands back exactly
    // what the opener wrote.
    CopyEditSFStress.SetText(EditSFStress.Text());
    CopyEditShapeCGC.SetText(EditShapeCGC.Text());
    CopyEditShapeCCx.SetText(EditShapeCCx.Text());
    CopyEditShapeWP.SetText(EditShapeWP.Text());
    CopyEditShapeCDecline.SetText(EditShapeCDecline.Text());
    SFPageControl.SetActivePage(&TabSFCC);
    ComboBoxKsSF.SetItemIndex(0);
    if (in_.Calibrated != 0) {
        ShowCalibrationPages(true);
        // A crop that is already calibrated goes straight to its results. No fit runs here, so
        // opening the form does not alter the stored shapes.
        ShowCurrentCalibration();
    } else {
        ShowCalibrationPages(false);
        ResetFieldObservations();
    }
    // The fixed marks belong to one session of tuning and are not stored with the crop, so each
    // new showing starts with all four effects free.
    SetEffectFixed(false, CheckBoxCCx, EditCCxStressBis, ShapeCCx);
    SetEffectFixed(false, CheckBoxCGC, EditCGCredFT, ShapeCGC);
    SetEffectFixed(false, CheckBoxCDecl, EditSFCDeclineFT, ShapeCdecl);
    SetEffectFixed(false, CheckBoxWP, EditWPRedFT, ShapeWP);
}

void TCalibrateSFMenu::ReadHiddenInputs() {
    // Collected in a local first: a text that is not a number throws before in_ is assigned, so
    // in_ never holds half of a new crop.
    CropInputs c;
    c.Calibrated = HiddenInt(EditCalibrated);
    calibration_.CalibrationStress = HiddenInt(EditSFStress);
    calibration_.ShapeCGC = HiddenReal(EditShapeCGC);
    calibration_.ShapeCCx = HiddenReal(EditShapeCCx);
    calibration_.ShapeWP = HiddenReal(EditShapeWP);
    calibration_.ShapeCDecline = HiddenReal(EditShapeCDecline);
    c.CCo = HiddenReal(EditCCo);
    c.CGC = HiddenReal(EditCGC);
    c.GDDCGC = HiddenReal(EditGDDCGC);
    c.CCx = HiddenReal(EditCCx);
    c.CDC = HiddenReal(EditCDC);
    c.GDDCDC = HiddenReal(EditGDDCDC);
    c.DaysToCCini = HiddenInt(EditDaysToCCini);
    c.GDDaysToCCini = HiddenInt(EditGDDaysToCCini);
    c.L0 = HiddenInt(EditL0);
    c.L12 = HiddenInt(EditL12);
    c.LFlower = HiddenInt(EditLFlower);
    c.LengthFlowering = HiddenInt(EditLengthFlowering);
    c.L123 = HiddenInt(EditL123);
    c.LHarvest = HiddenInt(EditLHarvest);
    c.GDDL0 = HiddenInt(EditGDDL0);
    c.GDDL12 = HiddenInt(EditGDDL12);
    c.GDDLFlower = HiddenInt(EditGDDLFlower);
    c.GDDL123 = HiddenInt(EditGDDL123);
    c.GDDLHarvest = HiddenInt(EditGDDLHarvest);
    c.LGS = {HiddenInt(EditLGS1), HiddenInt(EditLGS2), HiddenInt(EditLGS3), HiddenInt(EditLGS4)};
    c.pSto = HiddenReal(EditpSto);
    c.KsStoShape = HiddenReal(EditKsStoShape);
    c.CropDay1 = HiddenInt(EditCropDay1);
    c.Tbase = HiddenReal(EditTbase);
    c.Tupper = HiddenReal(EditTupper);
    c.Tmin = HiddenReal(EditTmin);
    c.Tmax = HiddenReal(EditTmax);
    c.CCeffect = HiddenInt(EditCCeffect);
    c.GDbioLow = HiddenReal(EditGDbioLow);
    c.WP = HiddenReal(EditWP);
    c.WPy = HiddenInt(EditWPy);
    c.dHIdt = HiddenReal(EditdHIdt);
    c.HI = HiddenInt(EditHI);
    c.Kc = HiddenReal(EditKc);
    c.KcDecline = HiddenReal(EditKcDecline);
    // The control states the opposite: checked means growing degree-days.
    c.CalendarDays = !CheckBoxGDD.Checked();
    c.Determinant = CheckBoxDeterminant.Checked();
    // From here on the fits and displays use these parsed values and do not read the crop's edit
    // controls again.
    in_ = c;
}

void TCalibrateSFMenu::ShowCalibrationPages(bool Calibrated) {
    // The observation page and the two result pages exclude each other. The observations are
    // locked once a calibration is shown, because later changes go through TuneEffect.
    TabSheetFieldData.TabVisible = !Calibrated;
    TabSheetFineTuningSF.TabVisible = Calibrated;
    TabSheetFull.TabVisible = Calibrated;
    PageControlCalibrationSF.SetActivePage(Calibrated ? &TabSheetFineTuningSF : &TabSheetFieldData);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditBrel, &SpinButtonBrel, &EditRedCCx,
                                                              &SpinButtonCCxrel, &ComboBoxDecline})
        c->Enabled = !Calibrated;
    // Close is available only with a calibration on the screen; before that the form is left with
    // Cancel.
    CloseButton.Enabled = Calibrated;
    RestartButton.Visible = Calibrated;
    ComboBoxKsSF.Visible = Calibrated;
    if (Calibrated) {
        ComboBoxKsSF.SetItemIndex(0);
        ShowKsCurvePanel();
    }
}

void TCalibrateSFMenu::ShowKsCurvePanel() {
    ui::Panel* panels[] = {&PanelKsCGCSF, &PanelKsCCxSF, &PanelKsCdecSF, &PanelKsWPSF};
    // With nothing selected the index is -1, which matches no panel, so all four are hidden.
    const int shown = ComboBoxKsSF.ItemIndex();
    for (int i = 0; i < 4; ++i)
        panels[i]->Visible = (i == shown);
}

void TCalibrateSFMenu::SetEffectFixed(bool Fixed, ui::CheckBox& Box, ui::Edit& EditValue, ui::Shape& Marker) {
    // Keeps the three signs of a fixed effect in step: the check mark, the disabled value and the
    // red marker. TuneEffect reads only the check mark.
    Box.SetChecked(Fixed);
    EditValue.Enabled = !Fixed;
    Marker.Brush.Color = Fixed ? ui::clRed : ui::clGreen;
}

void TCalibrateSFMenu::ResetFieldObservations() {
    EditBrel.SetText("  50");
    // Item 2 is the class of 50 %, and item 2 of the CCx list further down is the class of a 40 %
    // reduction. The indexes are written out, so they must follow a change of the texts.
    ComboBoxbREL.SetItemIndex(2);
    EditRedCCx.SetText("  40");
    const int cover = RoundInt(100.0 * in_.CCx);
    EditCCxUnlim.SetText(Percent(cover));
    // 0.6 is what a reduction of 40 % leaves: a CCx of 0.80 shows 80 for the reference field and
    // 48 for the stressed one.
    EditCCxstress.SetText(Percent(RoundInt(0.6 * cover)));
    ComboBoxCCx.SetItemIndex(2);
    ComboBoxDecline.SetItemIndex(1);
}

void TCalibrateSFMenu::PageControlCalibrationSFChange(ui::Control&) {
    // The other pages need no preparation. The crop parameter page always opens on its canopy
    // page, with the reductions uncovered.
    if (PageControlCalibrationSF.ActivePage() != &TabSheetFull) return;
    CloseButton.SetFocus();
    SFPageControl.SetActivePage(&TabSFCC);
    PanelHide.Visible = false;
}

void TCalibrateSFMenu::SFPageControlChange(ui::Control&) {
    // The biomass page shows only the total effect, so the separate reductions beside it are
    // covered while it is open.
    PanelHide.Visible = (SFPageControl.ActivePage() == &TabSheetB);
}

void TCalibrateSFMenu::ComboBoxKsSFChange(ui::Control&) {
    ShowKsCurvePanel();
}

void TCalibrateSFMenu::EditSFStressClick(ui::Control&) {
    EditSFStress.SelectAll();
}

// ---------------------------------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------------------------------
void TCalibrateSFMenu::Step1ButtonClick(ui::Control&) {
    // The pages are switched before the fit, so the results are written to controls that are
    // already visible.
    ShowCalibrationPages(true);
    CalibrateFertilityStress();
    // The fit has just set the effects from the observations, so marks from an earlier round of
    // tuning no longer apply.
    SetEffectFixed(false, CheckBoxCCx, EditCCxStressBis, ShapeCCx);
    SetEffectFixed(false, CheckBoxCGC, EditCGCredFT, ShapeCGC);
    SetEffectFixed(false, CheckBoxCDecl, EditSFCDeclineFT, ShapeCdecl);
    SetEffectFixed(false, CheckBoxWP, EditWPRedFT, ShapeWP);
}

void TCalibrateSFMenu::RestartButtonClick(ui::Control&) {
    // Only the pages change. The observation controls keep what ShowCalibrationResult last wrote
    // into them, so a restart begins from the biomass and CCx reduction of the present
    // calibration, not from the defaults.
    ShowCalibrationPages(false);
}

void TCalibrateSFMenu::CloseButtonClick(ui::Control&) {
    // The button's modal result closes the window; the results stay where the opener reads them.
}

void TCalibrateSFMenu::CancelButtonClick(ui::Control&) {
    // The opener reads these controls however the form was closed, so putting the old texts back
    // is what makes Cancel undo the work. calibration_ may keep the discarded values, since the
    // next showing reads it anew.
    EditSFStress.SetText(CopyEditSFStress.Text());
    EditShapeCGC.SetText(CopyEditShapeCGC.Text());
    EditShapeCCx.SetText(CopyEditShapeCCx.Text());
    EditShapeWP.SetText(CopyEditShapeWP.Text());
    EditShapeCDecline.SetText(CopyEditShapeCDecline.Text());
}

// ---------------------------------------------------------------------------------------------------
// Observations
// ---------------------------------------------------------------------------------------------------
void TCalibrateSFMenu::SpinButtonBrelDownClick(ui::Control&) {
    int b = TypedInt(EditBrel, DefaultRelativeBiomass);
    // At the limit the number stays, but the class is set all the same, so the list is brought in
    // line with a value typed by hand.
    if (b > MinRelativeBiomass) EditBrel.SetText(Percent(--b));
    ComboBoxbREL.SetItemIndex(RelativeBiomassClass(b));
}

void TCalibrateSFMenu::SpinButtonBrelUpClick(ui::Control&) {
    int b = TypedInt(EditBrel, DefaultRelativeBiomass);
    // Same pattern as the step down: the text is rewritten only when the value really moves.
    if (b < MaxRelativeBiomass) EditBrel.SetText(Percent(++b));
    ComboBoxbREL.SetItemIndex(RelativeBiomassClass(b));
}

void TCalibrateSFMenu::EditBrelExit(ui::Control&) {
    int b = TypedInt(EditBrel, DefaultRelativeBiomass);
    // The range check comes before the class is chosen, so the list shows the class of b as the
    // check leaves it.
    CheckIntegerRange(b, MinRelativeBiomass, MaxRelativeBiomass, EditBrel, 4);
    ComboBoxbREL.SetItemIndex(RelativeBiomassClass(b));
}

void TCalibrateSFMenu::ShowCCxReduction(int R) {
    EditRedCCx.SetText(Percent(R));
    // (100 - R) is already in percent, so no further factor is needed: R 40 and CCx 0.80 give 60 x
    // 0.80 = 48 %.
    EditCCxstress.SetText(Percent(RoundInt((100 - R) * in_.CCx)));
    ComboBoxCCx.SetItemIndex(CCxReductionClass(R));
}

void TCalibrateSFMenu::StepObservedCCxReduction(bool Up) {
    int R = TypedInt(EditRedCCx, DefaultCCxReduction);
    // The cover shown before the step. The loops below go on until the rounded cover differs from
    // it, because with a small CCx one percent of reduction may not change the displayed cover at
    // all.
    const int C0 = RoundInt((100 - R) * in_.CCx);
    if (Up) {
        if (R >= MaxObservedCCxReduction) return;
        // With CCx 0.40 and R 40 the cover is 24. R 41 gives 23.6, still 24 when rounded, and R 42
        // gives 23.2, so one click moves the reduction to 42. The limit ends the loop if no change
        // is found.
        do
            ++R;
        while (RoundInt((100 - R) * in_.CCx) >= C0 && R < MaxObservedCCxReduction);
    } else {
        if (R <= MinObservedCCxReduction) return;
        // The mirror case: from R 40 with CCx 0.40, R 39 gives 24.4 and R 38 gives 24.8, which
        // rounds to 25 and ends the step.
        do
            --R;
        while (RoundInt((100 - R) * in_.CCx) <= C0 && R > MinObservedCCxReduction);
    }
    ShowCCxReduction(R);
}

void TCalibrateSFMenu::SpinButtonCCxrelDownClick(ui::Control&) {
    StepObservedCCxReduction(false);
}

void TCalibrateSFMenu::SpinButtonCCxrelUpClick(ui::Control&) {
    StepObservedCCxReduction(true);
}

void TCalibrateSFMenu::EditRedCCxExit(ui::Control&) {
    int R = TypedInt(EditRedCCx, DefaultCCxReduction);
    // Checked before ShowCCxReduction, which derives the stressed cover and the class from R and
    // does no range check of its own.
    CheckIntegerRange(R, MinObservedCCxReduction, MaxObservedCCxReduction, EditRedCCx, 4);
    ShowCCxReduction(R);
}

void TCalibrateSFMenu::ComboBoxbRELChange(ui::Control&) {
    const int i = ComboBoxbREL.ItemIndex();
    // Without a selection the index is -1, which must not reach the array.
    if (i >= 0) EditBrel.SetText(Percent(BiomassClassValue[i]));
}

void TCalibrateSFMenu::ComboBoxCCxChange(ui::Control&) {
    const int i = ComboBoxCCx.ItemIndex();
    if (i < 0) return;
    const int R = CCxClassValue[i];
    EditRedCCx.SetText(Percent(R));
    // The stressed cover has to follow the class value: item 2 stands for 35 %, so a CCx of 0.80
    // gives 52.
    EditCCxstress.SetText(rt::FormatReal((1.0 - R / 100.0) * 100.0 * in_.CCx, 4, 0));
}

// ---------------------------------------------------------------------------------------------------
// Trial seasons and fits
// ---------------------------------------------------------------------------------------------------
void TCalibrateSFMenu::StressedFullCanopy(int Level, rep_FertilityEffects& E, int& L12SF,
                                          int& GDDL12SF) const {
    // The days come first because the degree-day value is derived from them, by summing the
    // degrees over L12SF days from the first crop day. Both have to be renewed whenever the CGC or
    // CCx reduction changes.
    L12SF = FullCanopyDaysFertilityStress({.L0 = in_.L0,
                                           .L12 = in_.L12,
                                           .L123 = in_.L123,
                                           .Lflow = in_.LFlower,
                                           .LflowLen = in_.LengthFlowering,
                                           .FloweringDeterminancy = in_.Determinant,
                                           .CCo = in_.CCo,
                                           .CCx = in_.CCx,
                                           .CGC = in_.CGC},
                                          Level, E);
    GDDL12SF = SumGDDOverDays(L12SF, in_.CropDay1, in_.Tbase, in_.Tupper, in_.Tmin, in_.Tmax);
}

TrialCrop TCalibrateSFMenu::TrialCropOfInputs() const {
    // Translates between two sets of names, for example LHarvest to L1234, HI to HIo and GDbioLow
    // to GDtranspLow. Calendar and degree-day values are both passed on, and CalendarDays tells
    // which of them the crop follows.
    TrialCrop t;
    t.DaysToCCini = in_.DaysToCCini;
    t.GDDaysToCCini = in_.GDDaysToCCini;
    t.L0 = in_.L0;
    t.L12 = in_.L12;
    t.L123 = in_.L123;
    t.L1234 = in_.LHarvest;
    t.Lflow = in_.LFlower;
    t.LflowLen = in_.LengthFlowering;
    t.GDDL0 = in_.GDDL0;
    t.GDDL12 = in_.GDDL12;
    t.GDDL123 = in_.GDDL123;
    t.GDDL1234 = in_.GDDLHarvest;
    t.GDDLflow = in_.GDDLFlower;
    t.WPy = in_.WPy;
    t.HIo = in_.HI;
    t.CCo = in_.CCo;
    t.CCx = in_.CCx;
    t.CGC = in_.CGC;
    t.GDDCGC = in_.GDDCGC;
    t.CDC = in_.CDC;
    t.GDDCDC = in_.GDDCDC;
    t.KcTrx = in_.Kc;
    t.KcDecline = in_.KcDecline;
    t.CCeffectProcent = in_.CCeffect;
    t.Tbase = in_.Tbase;
    t.Tupper = in_.Tupper;
    t.TminDefault = in_.Tmin;
    t.TmaxDefault = in_.Tmax;
    t.GDtranspLow = in_.GDbioLow;
    t.WPStar = in_.WP;
    t.dHIdt = in_.dHIdt;
    t.CropDay1 = in_.CropDay1;
    t.FloweringDeterminancy = in_.Determinant;
    t.CalendarDays = in_.CalendarDays;
    return t;
}

double TCalibrateSFMenu::RelativeBiomass(int Level, const rep_FertilityEffects& E, int L12SF,
                                         int GDDL12SF) const {
    // No weeds in the trial seasons; the WP* reduction of soil fertility builds up with the season.
    return RelativeBiomassFertility(TrialCropOfInputs(), {.S = Level,
                                                          .Effects = E,
                                                          .L12SF = L12SF,
                                                          .GDDL12SF = GDDL12SF,
                                                          .WeedShape = FieldManagement.WeedShape,
                                                          .GradualWP = true});
}

void TCalibrateSFMenu::StepEffect(Effect Which, bool Increase, int Lower, int Upper, rep_FertilityEffects& E,
                                  rep_FertilityCalibration& Cal, bool& Stop) const {
    // The four effects are brought to one whole-number scale, so the stepping and the bounds are
    // written once. The decline is counted in hundredths of a percent per day: 0.35 becomes 35.
    int v = 0;
    switch (Which) {
    case EffectCCx:
        v = E.CCxReduction;
        break;
    case EffectCGC:
        v = E.CGCReduction;
        break;
    case EffectDecline:
        v = RoundInt(100.0 * E.CCDecline);
        break;
    case EffectWP:
        v = E.WPReduction;
        break;
    }
    // One unit per call, up when the biomass is still too high and down when it is too low.
    v += Increase ? 1 : -1;
    // Reaching a bound already ends the fit, not only passing it. Stop is set but never cleared
    // here, so the caller must clear it before a new fit.
    if (v >= Upper) {
        v = Upper;
        Stop = true;
    } else if (v <= Lower) {
        v = Lower;
        Stop = true;
    }
    // Past the steepest shape a crop file holds the effect is at its bound as well.
    const int wanted = v;
    // The shape is looked up for the new value, and v may be changed by the call when no shape
    // within the limits gives it.
    const double shape = HeldShape(Cal.CalibrationStress, v);
    if (v != wanted) Stop = true;
    switch (Which) {
    case EffectCCx:
        // The effect and its shape are stored together; a new effect without its shape would be
        // lost, since only the shapes leave the form.
        E.CCxReduction = v;
        Cal.ShapeCCx = shape;
        break;
    case EffectCGC:
        E.CGCReduction = v;
        Cal.ShapeCGC = shape;
        break;
    case EffectDecline:
        E.CCDecline = v / 100.0;
        Cal.ShapeCDecline = shape;
        break;
    case EffectWP:
        E.WPReduction = v;
        Cal.ShapeWP = shape;
        break;
    }
}

void TCalibrateSFMenu::FitEffectToBiomass(Effect Which, int Target, rep_FertilityEffects& E,
                                          rep_FertilityCalibration& Cal, double& RelativeBiomassOut,
                                          bool& Stop) {
    const int level = Cal.CalibrationStress;
    // All four shapes are set first, although only one effect is stepped later. The others were
    // often just changed by the caller, and their shapes must match before the calibration can be
    // stored.
    Cal.ShapeCCx = HeldShape(level, E.CCxReduction);
    Cal.ShapeCGC = HeldShape(level, E.CGCReduction);
    const int decline = RoundInt(100.0 * E.CCDecline);
    int heldDecline = decline;
    Cal.ShapeCDecline = HeldShape(level, heldDecline);
    // Written back only when the shape could not give the value. A decline of 0.347 is looked up
    // as 35 but otherwise keeps its finer value for the trial season.
    if (heldDecline != decline) E.CCDecline = heldDecline / 100.0;
    Cal.ShapeWP = HeldShape(level, E.WPReduction);

    int lower = 0, upper = 0;
    switch (Which) {
    case EffectCCx:
        lower = 5, upper = 80;
        break;
    case EffectCGC:
        // The CGC reduction is kept in proportion to that of CCx: for a CCx reduction of 40 it may
        // run from 4 to 32. With a CCx reduction of 0 the range is empty, which RefitEffect
        // catches beforehand.
        lower = RoundInt(0.1 * E.CCxReduction);
        upper = RoundInt(0.8 * E.CCxReduction);
        break;
    case EffectDecline:
        lower = 1, upper = 90;
        break;
    case EffectWP:
        lower = 1, upper = 70;
        break;
    }

    int L12SF = in_.L12, GDDL12SF = in_.GDDL12;
    // The first trial season already needs the time to full canopy under the starting effects; the
    // values assigned above only initialise the variables.
    StressedFullCanopy(level, E, L12SF, GDDL12SF);
    for (int pass = 1;; ++pass) {
        RelativeBiomassOut = RelativeBiomass(level, E, L12SF, GDDL12SF);
        // Compared in whole percent, the precision of the observation. An exact comparison of the
        // fractions would hardly ever succeed.
        const int reached = RoundInt(100.0 * RelativeBiomassOut);
        if (reached == Target) break;
        // A trial biomass above the target calls for a stronger effect, one below it for a weaker
        // one.
        StepEffect(Which, reached > Target, lower, upper, E, Cal, Stop);
        // Full canopy is renewed only for the effects that shape canopy growth up to it. The fits
        // of the decline and of WP* keep the times found at their start.
        if (Which == EffectCCx || Which == EffectCGC) StressedFullCanopy(level, E, L12SF, GDDL12SF);
        // After a stop the biomass handed back is the one from before the last step. Callers
        // therefore go by Stop or by the difference from the target, and ShowCalibrationResult
        // runs the trial season again for display.
        if (Stop) break;
        if (pass >= MaxFitPasses) {
            Stop = true;
            break;
        }
    }
}

void TCalibrateSFMenu::CalibrateFertilityStress() {
    const int target = TypedInt(EditBrel, DefaultRelativeBiomass);
    // Works on a copy, so calibration_ stays as it was until the fits are finished.
    rep_FertilityCalibration cal = calibration_;
    // The calibration level is defined by the observation: a relative biomass of 50 % is a stress
    // of 50 %.
    cal.CalibrationStress = 100 - target;
    rep_FertilityEffects E;
    E.CCxReduction = TypedInt(EditRedCCx, DefaultCCxReduction);
    const int declineClass = ComboBoxDecline.ItemIndex();
    // The share of the maximum cover left at the start of senescence for a small, medium or strong
    // decline. The last value also serves when nothing is selected.
    const double f = (declineClass == 0) ? 0.92 : (declineClass == 1) ? 0.85 : 0.77;

    double RB = -9.0;
    for (int pass = 1; pass <= MaxCalibrationPasses; ++pass) {
        // With CCx 0.80 and a medium decline the cover ends at 68 %. For a CCx reduction of 40 %
        // and 40 days between L12 and L123 the starting decline is (80 - 68) x 0.4 / 40 = 0.12 %
        // per day.
        double CCend = 100.0 * in_.CCx * f;
        if (CCend < 0.0) CCend = 10.0;
        double decline = 0.0;
        if (in_.L123 > in_.L12)
            decline = (100.0 * in_.CCx - CCend) * (E.CCxReduction / 100.0) / (in_.L123 - in_.L12);
        // The fit of the decline stops at 90 hundredths, so the starting value is kept within that
        // range.
        if (decline >= 1.0) decline = 0.9;
        // Each pass starts the dependent effects anew from the current CCx reduction, so nothing
        // carries over from a failed pass. A reduction of 40 gives 24 for CGC and 20 for WP*.
        E.CGCReduction = RoundInt(0.6 * E.CCxReduction);
        E.WPReduction = RoundInt(0.5 * E.CCxReduction);
        E.CCDecline = decline;
        E.StomatalReduction = 0;

        bool stop = false;
        // WP* is tried first; CGC and the decline follow only if the target is still missed. A
        // later fit continues from the effects the earlier one left, which may be at their bounds.
        FitEffectToBiomass(EffectWP, target, E, cal, RB, stop);
        if (RoundInt(100.0 * RB) != target) {
            // Each fit needs its own flag: one left set by the fit before would end this one after
            // a single step.
            stop = false;
            FitEffectToBiomass(EffectCGC, target, E, cal, RB, stop);
        }
        if (RoundInt(100.0 * RB) != target) {
            stop = false;
            FitEffectToBiomass(EffectDecline, target, E, cal, RB, stop);
        }
        // Tested again after the last fit. If the target is missed even now, the CCx reduction
        // moves by one and the next pass repeats the three fits around it.
        if (RoundInt(100.0 * RB) == target) break;
        // A reduction below 0 % means nothing, and none beyond what the steepest shape a crop file holds
        // gives at the level is reached; at either end the next pass would only repeat.
        const int next = E.CCxReduction + ((target < RoundInt(100.0 * RB)) ? 1 : -1);
        if (next < 0 || next > ReductionAtLevel(cal.CalibrationStress, limits::FertilityShape.Low)) break;
        E.CCxReduction = next;
    }

    // Stored whether or not the target was met. It must come before ShowShapeFactors and
    // ShowCurrentCalibration, since both read calibration_ and take no argument.
    calibration_ = cal;
    EditSF1.SetText(Percent(cal.CalibrationStress));
    // This control carries the level back to the opener, while EditSF1 only shows it.
    EditSFStress.SetText(Percent(cal.CalibrationStress));
    ShowShapeFactors();
    SFPageControl.SetActivePage(&TabSFCC);
    ComboBoxKsSF.SetItemIndex(0);
    ShowCurrentCalibration();
}

void TCalibrateSFMenu::ShowShapeFactors() {
    // These texts are the result the opener reads, so the crop receives the shapes with two
    // decimals. The form itself goes on with the unrounded ones.
    EditShapeCGC.SetText(rt::FormatReal(calibration_.ShapeCGC, 6, 2));
    EditShapeCCx.SetText(rt::FormatReal(calibration_.ShapeCCx, 6, 2));
    EditShapeWP.SetText(rt::FormatReal(calibration_.ShapeWP, 6, 2));
    EditShapeCDecline.SetText(rt::FormatReal(calibration_.ShapeCDecline, 6, 2));
}

// ---------------------------------------------------------------------------------------------------
// Showing a calibration
// ---------------------------------------------------------------------------------------------------
void TCalibrateSFMenu::ShowCurrentCalibration() {
    rep_FertilityEffects E;
    // The effects are computed from the shapes instead of being taken from the fit, so the screen
    // shows what the stored calibration produces, also for a crop that arrived already calibrated.
    FertilityStressEffects(calibration_.ShapeCGC, calibration_.ShapeCCx, calibration_.ShapeWP,
                           calibration_.ShapeCDecline, calibration_.CalibrationStress, E);
    ShowCalibrationResult(calibration_.CalibrationStress, E);
}

void TCalibrateSFMenu::ShowTimeToFullCanopy(int L12SF) {
    // A run from an initial canopy has part of the growth behind it. The displayed days therefore
    // count from the start of the run and not from sowing.
    const int D = in_.DaysToCCini;
    int U = 0, S = 0;
    if (D == 0) {
        U = in_.L12;
        S = L12SF;
    } else if (D == -9) {
        U = 0;
        S = L12SF - in_.L12;
    } else {
        // With L0 10, L12 60, L12SF 70 and D 20 the run starts on crop day 30, so 30 days remain
        // without stress and 40 with it. In a chart 440 wide and 120 days long, 40 days lie 147 to
        // the right of its edge.
        U = in_.L12 - (D + in_.L0);
        S = L12SF - (D + in_.L0);
    }
    LabelL12.SetCaption(rt::Trim(rt::FormatInt(U, 8)));
    LabelL12SF.SetCaption(rt::Trim(rt::FormatInt(S, 8)));
    // A crop without a cycle has no time scale to place the marker on.
    if (in_.LHarvest > 0)
        ShapeL12SF.Left = ChartCCSF.Left + RoundInt(ChartCCSF.Width * double(S) / in_.LHarvest);
}

void TCalibrateSFMenu::ShowCalibratedCropParameters(const rep_FertilityEffects& E, int L12SF, int GDDL12SF,
                                                    double& Ratio) {
    const bool fr = LanguageIsFrench();
    const auto trimmed = [](double v, int w, int d) { return rt::Trim(rt::FormatReal(v, w, d)); };

    // Only the coefficient of the crop's own time scale is shown, with the unit that belongs to
    // it. A CGC of 0.12 per day with a reduction of 24 % appears as 12.00 and 9.12 %/day.
    const double cgc = in_.CalendarDays ? in_.CGC : in_.GDDCGC;
    const std::string unit =
        in_.CalendarDays ? (fr ? " %/jour" : " %/day") : (fr ? " %/degré jour" : " %/degree day");
    LCGC.SetCaption(trimmed(100.0 * cgc, 10, 2) + unit);
    LCGCout.SetCaption("CGC(adj) = " + trimmed(100.0 * (1.0 - E.CGCReduction / 100.0) * cgc, 10, 2) + unit);

    // Calendar days per degree-day between full canopy and senescence, also needed by the canopy
    // plot. It stays 1.0 for calendar-day crops and when full canopy under stress does not come
    // before senescence, where the divisor would be zero or negative.
    Ratio = 1.0;
    if (in_.CalendarDays) {
        LabelGDDCD.SetCaption("");
    } else {
        if (GDDL12SF < in_.GDDL123) Ratio = double(in_.L123 - L12SF) / (in_.GDDL123 - GDDL12SF);
        // Turns the daily decline into one per degree-day. With 30 days over 500 degree-days the
        // ratio is 0.06, and a decline of 0.50 % per day becomes 0.03 %.
        LabelGDDCD.SetCaption((fr ? "ou " : "or ") + rt::FormatReal(Ratio * E.CCDecline, 10, 2) +
                              (fr ? "  % par degré jour" : "  % per growing degree"));
    }
    LKcAg.SetCaption(fr ? "non" : "none");
    LKcAgOut.SetCaption((fr ? "Déclin moyen CCx = " : "Average decline CCx = ") +
                        rt::FormatReal(E.CCDecline, 10, 2) + (fr ? "  % par jour" : "  % per day"));

    const std::string ccx = rt::FormatReal(100.0 * in_.CCx, 6, 0);
    LCCx.SetCaption(rt::Trim(ccx) + " %");
    LabelCCxNs.SetCaption("CCx = " + rt::Trim(ccx) + " %");
    EditCCxUnlim.SetText(ccx);
    // The reduction works on the cover in percent: a CCx of 0.80 with a reduction of 40 % gives
    // 48. This one value feeds the labels and both edit controls, so they agree.
    const double stressedCCx = (1.0 - E.CCxReduction / 100.0) * 100.0 * in_.CCx;
    LCCxOut.SetCaption("CCx(adj) = " + trimmed(stressedCCx, 6, 0) + " %");
    LabelCCxSF.SetCaption("CCx = " + trimmed(stressedCCx, 6, 0) + " %");
    EditCCxstress.SetText(rt::FormatReal(stressedCCx, 4, 0));
    EditCCxStressBis.SetText(rt::FormatReal(stressedCCx, 4, 0));
    ComboBoxCCx.SetItemIndex(CCxReductionClass(E.CCxReduction));

    const std::string from = fr ? " de " : " from ";
    const std::string to = fr ? " à " : " to ";
    const std::string w = rt::Trim(rt::FormatReal(in_.WP, 5, 1));
    std::string lwp = w;
    std::string lwpOut2 = from + w;
    // Below 100, WPy lowers the productivity during yield formation, so a range is shown: 15.0
    // with WPy 80 reads from 15.0 to 12.0. Otherwise one value is enough.
    if (in_.WPy < 100)
        lwp = from + lwp + to + trimmed(in_.WP * in_.WPy / 100.0, 6, 1) + " g/m2";
    else
        lwp = w + " g/m2";
    // Combines both reductions: 15.0 with WPy 80 and a WP* reduction of 20 % ends at 9.6. The text
    // starts at the unreduced value because the fertility effect builds up over the season.
    const std::string a = trimmed(in_.WP * in_.WPy / 100.0 * (1.0 - E.WPReduction / 100.0), 5, 1);
    lwpOut2 += to + a + " g/m2";
    LWP.SetCaption(lwp);
    LWP2.SetCaption(lwp);
    LWPOut2.SetCaption(lwpOut2);
    LWPOut.SetCaption("WP*(adj) = " + lwpOut2);
}

void TCalibrateSFMenu::ShowCalibrationResult(int Level, const rep_FertilityEffects& Effects) {
    // A copy, because StressedFullCanopy takes the effects by non-const reference while the
    // caller's are const.
    rep_FertilityEffects E = Effects;
    // The observation is not stored separately; it is recovered from the level, which was set as
    // 100 minus the observation.
    const int B = 100 - Level;
    EditSFStress.SetText(Percent(Level));
    EditBrel.SetText(Percent(B));
    EditBrelFT.SetText(Percent(B));
    ComboBoxbREL.SetItemIndex(RelativeBiomassClass(B));

    int L12SF = in_.L12, GDDL12SF = in_.GDDL12;
    // Comes before the displays below, which take L12SF and GDDL12SF as given.
    StressedFullCanopy(Level, E, L12SF, GDDL12SF);

    // The same value goes to more than one page. They are written together here so that the
    // fine-tuning and parameter pages cannot disagree.
    EditSFCGC.SetText(Percent(E.CGCReduction));
    EditCGCredFT.SetText(Percent(E.CGCReduction));
    EditSFCCx.SetText(Percent(E.CCxReduction));
    EditRedCCx.SetText(Percent(E.CCxReduction));
    EditCCxRedFT.SetText(Percent(E.CCxReduction));
    EditSFWP.SetText(Percent(E.WPReduction));
    EditWPRedFT.SetText(Percent(E.WPReduction));
    EditSFCDecline.SetText(rt::FormatReal(E.CCDecline, 5, 2));
    EditSFCDeclineFT.SetText(rt::FormatReal(E.CCDecline, 5, 2));

    const double cover = 100.0 * in_.CCx;
    // The decline is applied to the unstressed cover over the days from L12 to L123. With a cover
    // of 80, 40 days and 0.30 % per day it ends at 68, which lies between 0.8 and 0.9 of the cover
    // and selects the medium item.
    const double CCend = cover - (in_.L123 - in_.L12) * E.CCDecline;
    ComboBoxDecline.SetItemIndex(CCend >= 0.9 * cover ? 0 : CCend >= 0.8 * cover ? 1 : 2);

    ShowTimeToFullCanopy(L12SF);
    double ratio = 1.0;
    // Has to run before the canopy is plotted, because it fills in the ratio that the plot
    // receives.
    ShowCalibratedCropParameters(E, L12SF, GDDL12SF, ratio);

    const CanopyCycle crop{.DaysToCCini = in_.DaysToCCini,
                           .GDDaysToCCini = in_.GDDaysToCCini,
                           .L0 = in_.L0,
                           .L12 = in_.L12,
                           .L123 = in_.L123,
                           .L1234 = in_.LHarvest,
                           .GDDL0 = in_.GDDL0,
                           .GDDL12 = in_.GDDL12,
                           .GDDL123 = in_.GDDL123,
                           .GDDL1234 = in_.GDDLHarvest,
                           .CCo = in_.CCo,
                           .CCx = in_.CCx,
                           .CGC = in_.CGC,
                           .GDDCGC = in_.GDDCGC,
                           .CDC = in_.CDC,
                           .GDDCDC = in_.GDDCDC,
                           .CalendarDays = in_.CalendarDays};
    const GrowingTemperatures temperatures{
        .Tbase = in_.Tbase, .Tupper = in_.Tupper, .TminDefault = in_.Tmin, .TmaxDefault = in_.Tmax};
    // Bundles the level with the values derived from it, so that both canopy charts are drawn from
    // the same stress.
    const PlotFertility stress{
        .Level = Level, .Effects = E, .L12SF = L12SF, .GDDL12SF = GDDL12SF, .Ratio = ratio};
    for (ui::Image* chart : {&ChartCCSF, &ChartCCSFbis})
        PlotStressedCanopyCover(*chart, crop, temperatures, stress);
    // Uses the same length as the canopy charts above it, so the ticks stand under the days they
    // name.
    PlotTimeAxis(ChartGSSF, in_.LHarvest);
    PlotTimeAxis(ChartGSSFbis, in_.LHarvest);
    PlotFertilityWPResponse(ImageWPSF, in_.WPy, in_.LFlower, in_.WP, in_.LHarvest, E.WPReduction);
    PlotFertilityWPResponse(ImageWPSFbis, in_.WPy, in_.LFlower, in_.WP, in_.LHarvest, E.WPReduction);

    // The trial season is run again with the effects shown. This number, not the target, goes to
    // the gauge and the labels.
    const double RB = RelativeBiomass(Level, E, L12SF, GDDL12SF);
    GaugeB.SetProgress(RoundInt(100.0 * RB));
    LabelStressLevel.SetCaption(rt::Trim(rt::FormatReal(100.0 * RB, 4, 0)) + " %");
    LabelDropB.SetCaption(rt::Trim(rt::FormatReal((1.0 - RB) * 100.0, 4, 0)) + " %");
    ShowTrialBiomass(B, RB);

    // The level is also the calibration point of the curve, hence it is passed for both arguments.
    PlotFertilityResponse(Level, Level, ImageKsCGCSF, calibration_.ShapeCGC);
    PlotFertilityResponse(Level, Level, ImageKsCCxSF, calibration_.ShapeCCx);
    PlotFertilityResponse(Level, Level, ImageKsWPSF, calibration_.ShapeWP);
    PlotFertilityResponse(Level, Level, ImageKsCdecSF, calibration_.ShapeCDecline);
    // The added 1 keeps the bar visible at level 0. At level 50 and an image width of 420 it is
    // 211 wide, and the marker below then starts on its last pixel.
    ShapeSFStressLevel1.Width = RoundInt(Level / 100.0 * ImageKsCGCSF.Width) + 1;
    ShapeSFStressLevel2.Left = ShapeSFStressLevel1.Left + ShapeSFStressLevel1.Width - 1;
    ShowKsCurvePanel();
}

// A calibration that ran out of passes or reached the bound of an effect keeps its last level and shapes;
// the user must see what that level really gives rather than the observation it was meant to reproduce.
void TCalibrateSFMenu::ShowTrialBiomass(int Observed, double TrialBiomass) {
    const bool fr = LanguageIsFrench();
    const int trial = RoundInt(100.0 * TrialBiomass);
    // Compared as whole percents, like the fits, so a calibration that they accepted is not
    // reported as missed because of decimals.
    targetReached_ = (trial == Observed);
    const std::string given = rt::Trim(rt::IntToStr(trial)) + " %";
    // The value is shown in either case; only the colour and the added message tell whether it
    // meets the observation.
    LabelBref.SetCaption(given);
    LabelBref.Font.Color = targetReached_ ? ui::clWindowText : ui::clRed;
    LabelTrialFT.SetCaption((fr ? "Saison d'essai : " : "Trial season: ") + given);
    LabelTrialFT.Font.Color = targetReached_ ? ui::clWindowText : ui::clRed;
    if (!targetReached_)
        LabelTrialFT.SetCaption(LabelTrialFT.Caption() +
                                (fr ? " - observation non atteinte" : " - observation not reached"));
    LabelTrialFull.SetCaption(
        targetReached_ ? std::string()
                       : (fr ? "La calibration n'a pas convergé : la saison d'essai donne " + given +
                                   " au lieu de " + rt::Trim(rt::IntToStr(Observed)) + "\u00a0% observés."
                             : "The calibration did not converge: the trial season gives " + given +
                                   " instead of the observed " + rt::Trim(rt::IntToStr(Observed)) + " %."));
    // The text is emptied and the label hidden when the target is met, so a message from an
    // earlier calibration cannot remain.
    LabelTrialFull.Visible = !targetReached_;
}

// ---------------------------------------------------------------------------------------------------
// Fine-tuning
// ---------------------------------------------------------------------------------------------------
ui::CheckBox& TCalibrateSFMenu::FixBox(Effect Which) {
    switch (Which) {
    case EffectCCx:
        return CheckBoxCCx;
    case EffectCGC:
        return CheckBoxCGC;
    case EffectDecline:
        return CheckBoxCDecl;
    case EffectWP:
        // WP* leaves the switch and is returned below, so the function has a return value on every
        // path.
        break;
    }
    return CheckBoxWP;
}

void TCalibrateSFMenu::ReleaseEffect(Effect Which) {
    // Pairs each effect with its own controls. For CCx the disabled edit is the stressed cover and
    // not the reduction.
    switch (Which) {
    case EffectCCx:
        SetEffectFixed(false, CheckBoxCCx, EditCCxStressBis, ShapeCCx);
        break;
    case EffectCGC:
        SetEffectFixed(false, CheckBoxCGC, EditCGCredFT, ShapeCGC);
        break;
    case EffectDecline:
        SetEffectFixed(false, CheckBoxCDecl, EditSFCDeclineFT, ShapeCdecl);
        break;
    case EffectWP:
        SetEffectFixed(false, CheckBoxWP, EditWPRedFT, ShapeWP);
        break;
    }
}

void TCalibrateSFMenu::RefitEffect(Effect Which, int Target, rep_FertilityEffects& E,
                                   rep_FertilityCalibration& Cal, double& RelativeBiomassOut, bool& Stop) {
    if (Which == EffectCGC && E.CCxReduction <= 0) {
        // Without a CCx reduction the CGC reduction has no range to move in.
        Stop = true;
        Cal.ShapeCGC = FindShapeFactor(Cal.CalibrationStress, E.CGCReduction);
        return;
    }
    // Cleared here, so a stop of the previous effect does not end this fit after its first step.
    Stop = false;
    FitEffectToBiomass(Which, Target, E, Cal, RelativeBiomassOut, Stop);
}

void TCalibrateSFMenu::TuneEffect(Effect Which, bool Up) {
    // Steps and fits run on copies. If no combination reaches the target, the copies are dropped
    // and calibration_ stays valid.
    rep_FertilityCalibration cal = calibration_;
    const int level = cal.CalibrationStress;
    double RB = -9.0;
    // Tuning does not change the observation: the level stays, and the other effects must make up
    // for the one the user moved.
    const int target = 100 - level;
    rep_FertilityEffects E;
    FertilityStressEffects(cal.ShapeCGC, cal.ShapeCCx, cal.ShapeWP, cal.ShapeCDecline, level, E);
    // Done before the limits are tested, so a click on the spin button frees the effect even when
    // its value cannot move further.
    ReleaseEffect(Which);

    switch (Which) {
    case EffectCCx: {
        int R = E.CCxReduction;
        // Steps until the displayed cover changes, as StepObservedCCxReduction does, but down to
        // 0, where the observations stop at 5.
        const int C0 = RoundInt((100 - R) * in_.CCx);
        if (Up) {
            if (R >= 80) return;
            do
                ++R;
            while (RoundInt((100 - R) * in_.CCx) >= C0 && R < 80);
        } else {
            if (R <= 0) return;
            do
                --R;
            while (RoundInt((100 - R) * in_.CCx) <= C0 && R > 0);
        }
        E.CCxReduction = R;
        break;
    }
    case EffectDecline: {
        const int v = RoundInt(100.0 * E.CCDecline);
        // Same bounds as in FitEffectToBiomass, in hundredths of a percent per day: the value
        // moves between 0.01 and 0.90.
        if (Up ? v >= 90 : v <= 1) return;
        E.CCDecline = (v + (Up ? 1 : -1)) / 100.0;
        break;
    }
    case EffectCGC:
        // The bounds depend on the CCx reduction, here 0.1 and 0.8 of it, so they move when that
        // effect is tuned.
        if (Up ? E.CGCReduction >= RoundInt(0.8 * E.CCxReduction)
               : E.CGCReduction <= RoundInt(0.1 * E.CCxReduction))
            return;
        E.CGCReduction += Up ? 1 : -1;
        break;
    case EffectWP:
        if (Up ? E.WPReduction >= 70 : E.WPReduction <= 1) return;
        E.WPReduction += Up ? 1 : -1;
        break;
    }

    // The effects that may compensate, in the order they are tried. The tuned one is left out,
    // since refitting it would undo the user's step.
    std::vector<Effect> order;
    switch (Which) {
    case EffectCCx:
        order = {EffectWP, EffectCGC, EffectDecline};
        break;
    case EffectDecline:
        order = {EffectCCx, EffectWP, EffectCGC};
        break;
    case EffectCGC:
        order = {EffectCCx, EffectWP, EffectDecline};
        break;
    case EffectWP:
        order = {EffectCCx, EffectCGC, EffectDecline};
        break;
    }
    // Starts as true so that nothing is stored when the other effects are all fixed and no fit
    // runs.
    bool stop = true;
    bool first = true;
    for (Effect e : order) {
        // Fixed effects are skipped. The first free one is fitted because stop is still true, even
        // if a fixed one came before it. Once a fit reaches the target, stop is false and the rest
        // keep their values.
        if (!FixBox(e).Checked() && (first || stop || RoundInt(100.0 * RB) != target))
            RefitEffect(e, target, E, cal, RB, stop);
        first = false;
    }
    // Stored only when the last fit that ran met the target. Otherwise the displayed values stay
    // as they were, apart from the released check box.
    if (!stop) StoreTunedCalibration(cal);
}

void TCalibrateSFMenu::StoreTunedCalibration(const rep_FertilityCalibration& Cal) {
    // Assigned before the two calls below, which read calibration_ for the texts and the charts.
    calibration_ = Cal;
    ShowShapeFactors();
    ShowCurrentCalibration();
}

void TCalibrateSFMenu::SpinButtonCCxFTDownClick(ui::Control&) {
    // Down means a smaller reduction, that is less stress on this effect, and not a lower cover.
    TuneEffect(EffectCCx, false);
}
void TCalibrateSFMenu::SpinButtonCCxFTUpClick(ui::Control&) {
    TuneEffect(EffectCCx, true);
}
void TCalibrateSFMenu::SpinButtonCdecFTDownClick(ui::Control&) {
    TuneEffect(EffectDecline, false);
}
void TCalibrateSFMenu::SpinButtonCdecFTUpClick(ui::Control&) {
    TuneEffect(EffectDecline, true);
}
void TCalibrateSFMenu::SpinButtonCGCFTDownClick(ui::Control&) {
    TuneEffect(EffectCGC, false);
}
void TCalibrateSFMenu::SpinButtonCGCFTUpClick(ui::Control&) {
    TuneEffect(EffectCGC, true);
}
void TCalibrateSFMenu::SpinButtonWPFTDownClick(ui::Control&) {
    TuneEffect(EffectWP, false);
}
void TCalibrateSFMenu::SpinButtonWPFTUpClick(ui::Control&) {
    TuneEffect(EffectWP, true);
}

void TCalibrateSFMenu::CheckBoxCCxClick(ui::Control&) {
    // The box has already changed when the click arrives, so its state is passed on to bring the
    // edit control and the marker in line with it.
    SetEffectFixed(CheckBoxCCx.Checked(), CheckBoxCCx, EditCCxStressBis, ShapeCCx);
}
void TCalibrateSFMenu::CheckBoxCGCClick(ui::Control&) {
    SetEffectFixed(CheckBoxCGC.Checked(), CheckBoxCGC, EditCGCredFT, ShapeCGC);
}
void TCalibrateSFMenu::CheckBoxCDeclClick(ui::Control&) {
    SetEffectFixed(CheckBoxCDecl.Checked(), CheckBoxCDecl, EditSFCDeclineFT, ShapeCdecl);
}
void TCalibrateSFMenu::CheckBoxWPClick(ui::Control&) {
    SetEffectFixed(CheckBoxWP.Checked(), CheckBoxWP, EditWPRedFT, ShapeWP);
}

// ---------------------------------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------------------------------
namespace {

// The counterpart of ReadHiddenInputs: a control read there as a number must be filled here, or
// the form throws when it is activated. It has to run before the form is shown.
void WriteHiddenInputs(TCalibrateSFMenu& k, const rep_Crop& c, double TminDefault, double TmaxDefault,
                       bool Determinant) {
    auto real = [](ui::Edit& e, double v, int w, int d) { e.SetText(rt::FormatReal(v, w, d)); };
    auto integer = [](ui::Edit& e, int v, int w) { e.SetText(rt::FormatInt(v, w)); };
    // Text like the rest, because the reader expects a whole number in this control and not a
    // check mark.
    k.EditCalibrated.SetText(c.FertilityResponseOn ? " 1" : " 0");
    integer(k.EditSFStress, c.FertilityCalibrationStress, 4);
    integer(k.EditSF1, c.FertilityCalibrationStress, 4);
    k.LabelPercStress.SetCaption(k.EditSFStress.Text() + " %");
    // Two decimals, the same format as ShowShapeFactors, so an untouched shape and a newly fitted
    // one come back alike.
    real(k.EditShapeCGC, c.FertilityShapeCGC, 6, 2);
    real(k.EditShapeCCx, c.FertilityShapeCCx, 6, 2);
    real(k.EditShapeWP, c.FertilityShapeWP, 6, 2);
    real(k.EditShapeCDecline, c.FertilityShapeDecline, 6, 2);
    integer(k.EditDaysToCCini, c.DaysSeedlingToRegrowthCC, 10);
    integer(k.EditGDDaysToCCini, c.GDDSeedlingToRegrowthCC, 10);
    // Six decimals, because coefficients per degree-day are small and would lose much of their
    // value with two.
    real(k.EditCCo, c.CCo, 10, 6);
    real(k.EditCGC, c.CGC, 10, 6);
    real(k.EditGDDCGC, c.CGCPerGDD, 10, 6);
    real(k.EditCCx, c.CCx, 10, 6);
    real(k.EditCDC, c.CDC, 10, 6);
    real(k.EditGDDCDC, c.CDCPerGDD, 10, 6);
    integer(k.EditL0, c.DaysToEmergence, 6);
    integer(k.EditL12, c.DaysToCCx, 6);
    integer(k.EditLFlower, c.DaysToFloweringStart, 6);
    integer(k.EditLengthFlowering, c.FloweringDays, 6);
    integer(k.EditL123, c.DaysToSenescenceStart, 6);
    integer(k.EditLHarvest, c.DaysToMaturity, 6);
    integer(k.EditGDDL0, c.GDDToEmergence, 6);
    integer(k.EditGDDL12, c.GDDToCCx, 6);
    integer(k.EditGDDLFlower, c.GDDToFloweringStart, 6);
    integer(k.EditGDDL123, c.GDDToSenescenceStart, 6);
    integer(k.EditGDDLHarvest, c.GDDToMaturity, 6);
    integer(k.EditCropDay1, c.FirstCropDay, 10);
    real(k.EditTbase, c.Tbase, 10, 6);
    real(k.EditTupper, c.Tupper, 10, 6);
    real(k.EditTmin, TminDefault, 10, 6);
    real(k.EditTmax, TmaxDefault, 10, 6);
    integer(k.EditCCeffect, c.LateCanopyEvapEffect, 10);
    real(k.EditGDbioLow, c.TranspirationGDDMin, 10, 6);
    real(k.EditWP, c.WPStar, 10, 6);
    integer(k.EditWPy, c.WPYieldFormation, 10);
    // A crop being edited keeps the daily increase it was read with; its build-up days give the current one.
    real(k.EditdHIdt, c.HIBuildUpDays > 0 ? static_cast<double>(c.HIo) / c.HIBuildUpDays : c.HIDailyIncrease,
         10, 6);
    integer(k.EditHI, c.HIo, 10);
    real(k.EditKc, c.KcTrx, 10, 6);
    real(k.EditKcDecline, c.KcAgeingDecline, 10, 6);
    integer(k.EditLGS1, c.StageLengths[0], 6);
    integer(k.EditLGS2, c.StageLengths[1], 6);
    integer(k.EditLGS3, c.StageLengths[2], 6);
    integer(k.EditLGS4, c.StageLengths[3], 6);
    real(k.EditpSto, c.PStomataUpper, 6, 2);
    real(k.EditKsStoShape, c.StomataStressShape, 6, 1);
    // Inverted here and inverted back in ReadHiddenInputs, since the control asks for degree-days
    // and the crop holds the calendar mode.
    k.CheckBoxGDD.SetChecked(!c.CalendarDaysMode);
    k.CheckBoxDeterminant.SetChecked(Determinant);
}

} // namespace

rep_FertilityCalibration OpenCalibrateSFMenu(const rep_Crop& crop, double TminDefault, double TmaxDefault,
                                             bool Determinant) {
    TCalibrateSFMenu& k = *CalibrateSFMenu;
    // The order is fixed: the texts are written first, the form parses them when activated, and
    // the results are read after it has closed.
    WriteHiddenInputs(k, crop, TminDefault, TmaxDefault, Determinant);
    // The modal result is not needed, because Cancel has already put the original texts back.
    k.ShowModal();
    // A text that cannot be parsed leaves the crop's old value in place, so a failed entry does
    // not set a shape to 0.
    auto real = [](const ui::Edit& e, double old) { return rt::ParseReal(rt::Trim(e.Text())).value_or(old); };
    rep_FertilityCalibration cal;
    cal.CalibrationStress =
        rt::ParseInt(rt::Trim(k.EditSFStress.Text())).value_or(crop.FertilityCalibrationStress);
    cal.ShapeCGC = real(k.EditShapeCGC, crop.FertilityShapeCGC);
    cal.ShapeCCx = real(k.EditShapeCCx, crop.FertilityShapeCCx);
    cal.ShapeWP = real(k.EditShapeWP, crop.FertilityShapeWP);
    cal.ShapeCDecline = real(k.EditShapeCDecline, crop.FertilityShapeDecline);
    // Four shapes of exactly 25 count as no calibration; one that differs is enough to make the
    // crop calibrated. The comparison is exact because the shapes were just parsed from text with
    // two decimals.
    cal.Calibrated =
        !(cal.ShapeCGC == 25 && cal.ShapeCCx == 25 && cal.ShapeWP == 25 && cal.ShapeCDecline == 25);
    return cal;
}
