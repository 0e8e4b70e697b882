/*
 * Runs the dialog in which the crop part of ProgramSettings is edited. OpenCropSettingsDialog puts
 * the data of the crop into the controls and shows the window; the first activation of a showing
 * copies the settings into controls and a few members, and the events then change those and redraw
 * the pictures. ProgramSettings is written back when the user presses OK or closes the window
 * without Cancel, and the settings file follows if SettingsDialogsWriteSimulFiles allows it. Reset
 * is different: it loads the defaults at once. DialogAccepted carries the outcome back to the
 * opener.
 */
#include "crop_tools/windows/ParamCrop.h"

#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/SettingsFiles.h"
#include "core/SettingsLimits.h"
#include "dialogs/SettingsScope.h"
#include "dialogs/StepLists.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

// Null until CreateCropToolsForms makes the window; OpenCropSettingsDialog returns false as long
// as it is.
TCropSettings* CropSettings = nullptr;

namespace {

// Values that a text which is not a number stands for in the typed fields.
constexpr int DefaultThreshold = 70;
constexpr int DefaultGermination = 15;
// With exponent 1 the factor equals the remaining canopy cover, a straight diagonal in the chart
// of DrawFsen.
constexpr double DefaultExponent = 1.0;

// Corners of the harvest-index schematic: the canopy cover axis starts at x = 48, the time axis ends at
// x = 412 and the bottom of the schematic is y = 145.
constexpr int SchematicLeft = 48;
constexpr int SchematicRight = 412;
constexpr int SchematicBottom = 145;
// Depth 0 of the root schematic.
constexpr int RootSurface = 38;

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// Lets Enter do what leaving the field does. The action is copied into the handler, so it outlives
// this call; setting the key to 0 marks it as used up.
void ConfirmWithEnter(ui::Edit& edit, std::function<void(ui::Control&)> action) {
    edit.OnKeyDown = [action](ui::Control& s, int& key) {
        if (key != ui::VK_RETURN) return;
        key = 0;
        action(s);
    };
}

// A fresh drawing on an image: the old display list dropped, the whole image filled.
void StartChart(ui::Image& image, ui::TColor background) {
    image.Picture.Clear();
    ui::TCanvas& c = image.Canvas;
    // Pen and brush are set as a whole, so a drawing does not depend on the width, style or
    // colours that the one before it used.
    c.Pen = ui::TPen{ui::clBlack, 1, ui::psSolid};
    c.Brush = ui::TBrush{background, ui::bsSolid};
    c.FillRect(ui::Rect(0, 0, image.Width, image.Height));
}

} // namespace

// Builds the fixed layout in pixels. Captions that depend on the language are left to
// SetCropSettingsCaptions and the values to ShowCropSettings, both run when the window is
// activated. The handlers are connected at the end, so filling the controls here cannot set them
// off.
TCropSettings::TCropSettings() : ui::Form("CropSettings") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 740, 458);

    // Not meant for the user: the hidden field carries the page code from OpenCropSettingsDialog
    // to ShowPageOfCode.
    EditTab.SetBounds(8, 414, 40, 21);
    EditTab.Visible = false;
    PageControl1.SetBounds(8, 8, 724, 396);
    for (ui::TabSheet* t : {&TabSheetEvap, &TabSheetHI, &TabSheetGermination, &TabSheetRoots, &StressTab,
                            &TabSheetSenescence, &TopSoilTab})
        t->SetBounds(4, 24, 716, 368);
    OKButton.SetBounds(420, 416, 90, 28);
    OKButton.SetCaption("OK");
    OKButton.Default = true;
    CancelButton.SetBounds(518, 416, 90, 28);
    CancelButton.Cancel = true;
    ResetButton.SetBounds(616, 416, 110, 28);

    // Soil evaporation.
    LabelDecline.SetBounds(12, 8, 0, 0);
    ComboEDecline.SetBounds(12, 30, 50, 21);
    ComboEDecline.Style = ui::csDropDownList;
    // The factor is later taken as the position in the list plus 1, which is right only while the
    // lowest factor is 1.
    for (int f = limits::EvapDeclineFactor.LowWhole(); f <= limits::EvapDeclineFactor.HighWhole(); ++f)
        ComboEDecline.Items.push_back(rt::FormatInt(f, 2));
    LabelKr.SetBounds(80, 98, 0, 0);
    LabelKr.SetCaption("Kr");
    KrImage1.SetBounds(100, 30, 100, 150);
    KrImage2.SetBounds(200, 30, 300, 150);
    LabelWet.SetBounds(100, 184, 0, 0);
    LabelDry.SetBounds(470, 184, 0, 0);
    LabelKex.SetBounds(12, 214, 0, 0);
    KcBox.SetBounds(12, 236, 60, 21);
    KcBox.Style = ui::csDropDownList;
    // The lowest value is just a start; ShowCropSettings fills the list again around the stored
    // coefficient.
    FillStepList(KcBox, limits::KeX.Low, limits::KeX.High, limits::KeXStep, limits::KeX.Low, 4, 2);

    // Harvest index.
    LabelHIthreshold.SetBounds(12, 8, 0, 0);
    LabelCCaxis.SetBounds(20, 36, 0, 0);
    LabelCCaxis.SetCaption("CC");
    ShapeCC.SetBounds(SchematicLeft, 36, 250, SchematicBottom - 36);
    ShapeCC.Brush.Color = ui::clMoneyGreen;
    ShapeCC.Pen.Color = ui::clGreen;
    // These first positions are those ShowHIThreshold gives for a threshold of 100 %: the lines
    // meet at x = 298, y = 36, and reach to the right end and the bottom of the schematic.
    ShapeHL.SetBounds(298, 36, 114, 2);
    ShapeHL.Brush.Color = ui::clRed;
    ShapeHL.Pen.Color = ui::clRed;
    ShapeVL.SetBounds(298, 36, 2, 109);
    ShapeVL.Brush.Color = ui::clRed;
    ShapeVL.Pen.Color = ui::clRed;
    LabelTimeAxis.SetBounds(200, 152, 0, 0);
    EditHIthreshold.SetBounds(440, 60, 50, 21);
    SpinCCThreshold.SetBounds(492, 60, 16, 21);
    LabelCover.SetBounds(514, 64, 0, 0);

    // Germination.
    LabelGermination.SetBounds(12, 8, 0, 0);
    EditTAW.SetBounds(12, 36, 50, 21);
    SpinButtonTAW.SetBounds(64, 36, 16, 21);
    LabelTAW.SetBounds(86, 40, 0, 0);
    LabelTAW.SetCaption("% TAW");
    GaugeRoot.SetBounds(300, 36, 30, 200);
    GaugeRoot.Kind = ui::gkVerticalBar;
    GaugeRoot.ShowText = false;
    GaugeRoot.ForeColor = ui::clBlue;
    GaugeRoot.BackColor = ui::RGB(150, 110, 70);

    // Root zone.
    LabelRootStart.SetBounds(12, 8, 0, 0);
    ShapeSoil.SetBounds(20, RootSurface, 200, 100);
    ShapeSoil.Brush.Color = ui::RGB(230, 200, 150);
    ShapeRD.SetBounds(20, RootSurface, 200, 3);
    ShapeRD.Brush.Color = ui::clNavy;
    ShapeRD.Pen.Color = ui::clNavy;
    ShapeRDC.ShapeType = ui::stCircle;
    ShapeRDC.SetBounds(112, RootSurface - 8, 16, 16);
    ShapeRDC.Brush.Color = ui::clNavy;
    ImageRD.SetBounds(150, RootSurface, 40, 30);
    {
        // The wedge is painted once, on the colour of the soil so that its background does not
        // stand out. ShowRootStart afterwards only moves the image.
        ui::TCanvas& c = ImageRD.Canvas;
        c.Brush = ui::TBrush{ui::RGB(230, 200, 150), ui::bsSolid};
        c.FillRect(ui::Rect(0, 0, 40, 30));
        c.Pen.Color = ui::clOlive;
        c.Brush.Color = ui::clOlive;
        c.Polygon({{4, 0}, {36, 0}, {20, 30}});
    }
    LabelSurface.SetBounds(226, 32, 0, 0);
    LabelSurface.SetCaption("0.00 m");
    LabelZmin.SetBounds(226, 132, 0, 0);
    ZminCombo.SetBounds(300, 60, 60, 21);
    ZminCombo.Style = ui::csDropDownList;
    FillStepList(ZminCombo, limits::RootStartDepth.Low, limits::RootStartDepth.High,
                 limits::RootStartDepthStep, limits::RootStartDepth.Low, 3, 0);
    LabelPercentZmin.SetBounds(366, 64, 0, 0);
    LabelZmin2.SetBounds(440, 64, 0, 0);
    LabelRate.SetBounds(300, 100, 0, 0);
    LabelZRate.SetBounds(300, 120, 0, 0);
    LabelCmDay.SetBounds(340, 120, 0, 0);
    LabelZW.SetBounds(12, 184, 0, 0);
    RadioZWNo.SetBounds(12, 206, 150, 17);
    RadioZWYes.SetBounds(12, 228, 150, 17);
    ComboBoxKsShape.SetBounds(170, 226, 150, 21);
    ComboBoxKsShape.Style = ui::csDropDownList;
    // The frame surrounds the shape factor controls, so it is left unfilled to keep them visible.
    ShapeZW.SetBounds(166, 252, 170, 34);
    ShapeZW.Brush.Style = ui::bsClear;
    ShapeZW.Pen.Color = ui::clNavy;
    LabelKsShape.SetBounds(172, 262, 0, 0);
    EditKsShape.SetBounds(270, 258, 40, 21);
    // Read-only, so the text comes from SetShape and Shape() can count on finding a whole number
    // once the settings have been shown.
    EditKsShape.ReadOnly = true;
    SpinButtonKsShape.SetBounds(312, 258, 16, 21);
    ImageZW.SetBounds(360, 184, 260, 140);

    // Stresses.
    PageControl2.SetBounds(4, 4, 708, 360);
    for (ui::TabSheet* t : {&WaterStressTab, &AeroTab})
        t->SetBounds(4, 24, 700, 332);
    LabelZEM.SetBounds(12, 8, 0, 0);
    EditZemCor.SetBounds(12, 32, 70, 21);
    EditZemCor.ReadOnly = true;
    EditCa.SetBounds(88, 32, 50, 21);
    EditCa.ReadOnly = true;
    SpinButtonZEMCor.SetBounds(140, 32, 16, 21);
    LabelNoAdjusted.SetBounds(12, 64, 0, 0);
    LabelNoAdjusted.Font.Color = ui::clRed;
    LabelNoAdjusted.Visible = false;
    Labelp.SetBounds(12, 100, 0, 0);
    Editp.SetBounds(12, 120, 50, 21);
    Editp.ReadOnly = true;
    SpinButtonp.SetBounds(64, 120, 16, 21);
    Imagep.SetBounds(270, 32, 340, 200);
    LabelEToLow.SetBounds(270, 238, 0, 0);
    LabelEToLow.SetCaption("0");
    LabelEToHigh.SetBounds(550, 238, 0, 0);
    LabelAero.SetBounds(12, 8, 0, 0);
    AeroCombo.SetBounds(12, 32, 50, 21);
    AeroCombo.Style = ui::csDropDownList;
    // As with the decline factor, days and list position differ by 1, so the list has to start at
    // 1 day.
    for (int d = limits::AerationDays.LowWhole(); d <= limits::AerationDays.HighWhole(); ++d)
        AeroCombo.Items.push_back(rt::FormatInt(d, 2));
    LabelDays.SetBounds(68, 36, 0, 0);

    // Senescence.
    LabelExpFsen.SetBounds(12, 8, 0, 0);
    EditExpFsen.SetBounds(12, 32, 60, 21);
    SpinButtonExpF.SetBounds(74, 32, 16, 21);
    ImageFsen.SetBounds(110, 32, 240, 120);
    LabelKcHead.SetBounds(370, 36, 0, 0);
    LabelKcHead.SetCaption("KcTr,x :");
    LabelKctop.SetBounds(430, 36, 0, 0);
    LabelBeta.SetBounds(12, 170, 0, 0);
    EditBeta.SetBounds(12, 194, 40, 21);
    EditBeta.ReadOnly = true;
    SpinButtonBeta.SetBounds(54, 194, 16, 21);
    LabelBetaUnit.SetBounds(76, 198, 0, 0);
    // The depletion scale: 0 at its left edge, 1 at its right, 360 pixels apart. Its height of 24
    // is shared by two bands of 12, the upper one for p(sen) and the lower one for the decreased
    // p(sen).
    StressBlancImage.SetBounds(200, 206, 360, 24);
    {
        ui::TCanvas& c = StressBlancImage.Canvas;
        c.Pen.Color = ui::clBlack;
        c.Brush = ui::TBrush{ui::clWhite, ui::bsSolid};
        c.Rectangle(0, 0, 360, 24);
    }
    for (ui::Shape* s : {&ShapeRAS, &ShapeRAD}) {
        s->Brush.Color = ui::clSilver;
        s->Pen.Style = ui::psClear;
    }
    ShapeRAS.SetBounds(200, 206, 0, 12);
    ShapeRAD.SetBounds(200, 218, 0, 12);
    // Has to follow the loop, which made both bands silver.
    ShapeRAD.Brush.Color = ui::clGray;
    ShapeA1.SetBounds(200, 200, 2, 30);
    ShapeB1.SetBounds(200, 206, 2, 30);
    for (ui::Shape* s : {&ShapeA1, &ShapeB1}) {
        s->Brush.Color = ui::clNavy;
        s->Pen.Color = ui::clNavy;
    }
    ShapeA2.SetBounds(196, 190, 10, 10);
    ShapeB2.SetBounds(196, 236, 10, 10);
    for (ui::Shape* s : {&ShapeA2, &ShapeB2}) {
        s->ShapeType = ui::stCircle;
        s->Brush.Color = ui::clNavy;
    }
    LabelPsenHead.SetBounds(200, 252, 0, 0);
    LabelPsenHead.SetCaption("p(sen) :");
    LabelpSenescence.SetBounds(260, 252, 0, 0);
    LabelPadjHead.SetBounds(340, 252, 0, 0);
    LabelPadjHead.SetCaption("p(sen),adj :");
    LabelpAdj.SetBounds(420, 252, 0, 0);

    // Top soil.
    LabelTopSoil.SetBounds(12, 8, 0, 0);
    ComboThicknessTopSoil.SetBounds(12, 32, 60, 21);
    ComboThicknessTopSoil.Style = ui::csDropDownList;
    FillStepList(ComboThicknessTopSoil, limits::TopSoilThickness.Low, limits::TopSoilThickness.High,
                 limits::TopSoilThicknessStep, limits::TopSoilThickness.Low, 4, 0);
    LabelCm.SetBounds(78, 36, 0, 0);
    LabelCm.SetCaption("cm");

    // Being shown only raises a flag; the activation that follows does the loading. That way
    // FormActivate can tell a new showing from a mere return to the window.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    OKButton.OnClick = [this](ui::Control& s) { OKButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    ResetButton.OnClick = [this](ui::Control& s) { ResetButtonClick(s); };
    ComboEDecline.OnChange = [this](ui::Control& s) { ComboEDeclineChange(s); };
    KcBox.OnChange = [this](ui::Control& s) { KcBoxChange(s); };
    // A click selects the whole text, so typing replaces the old number. The handler keeps a
    // pointer to a member of this window, which lives as long as the handler does.
    for (ui::Edit* e : {&EditHIthreshold, &EditExpFsen, &EditTAW})
        e->OnClick = [e](ui::Control&) { e->SelectAll(); };
    EditHIthreshold.OnExit = [this](ui::Control& s) { EditHIthresholdExit(s); };
    EditTAW.OnExit = [this](ui::Control& s) { EditTAWExit(s); };
    EditExpFsen.OnExit = [this](ui::Control& s) { EditExpFsenExit(s); };
    // Enter and leaving the field share one handler, so both give the same range check and the
    // same redrawing.
    ConfirmWithEnter(EditHIthreshold, [this](ui::Control& s) { EditHIthresholdExit(s); });
    ConfirmWithEnter(EditTAW, [this](ui::Control& s) { EditTAWExit(s); });
    ConfirmWithEnter(EditExpFsen, [this](ui::Control& s) { EditExpFsenExit(s); });
    SpinCCThreshold.OnDownClick = [this](ui::Control& s) { SpinCCThresholdDownClick(s); };
    SpinCCThreshold.OnUpClick = [this](ui::Control& s) { SpinCCThresholdUpClick(s); };
    SpinButtonTAW.OnDownClick = [this](ui::Control& s) { SpinButtonTAWDownClick(s); };
    SpinButtonTAW.OnUpClick = [this](ui::Control& s) { SpinButtonTAWUpClick(s); };
    SpinButtonBeta.OnDownClick = [this](ui::Control& s) { SpinButtonBetaDownClick(s); };
    SpinButtonBeta.OnUpClick = [this](ui::Control& s) { SpinButtonBetaUpClick(s); };
    SpinButtonExpF.OnDownClick = [this](ui::Control& s) { SpinButtonExpFDownClick(s); };
    SpinButtonExpF.OnUpClick = [this](ui::Control& s) { SpinButtonExpFUpClick(s); };
    SpinButtonKsShape.OnDownClick = [this](ui::Control& s) { SpinButtonKsShapeDownClick(s); };
    SpinButtonKsShape.OnUpClick = [this](ui::Control& s) { SpinButtonKsShapeUpClick(s); };
    RadioZWNo.OnClick = [this](ui::Control& s) { RadioZWNoClick(s); };
    RadioZWYes.OnClick = [this](ui::Control& s) { RadioZWYesClick(s); };
    ComboBoxKsShape.OnChange = [this](ui::Control& s) { ComboBoxKsShapeChange(s); };
    ZminCombo.OnChange = [this](ui::Control& s) { ZminComboChange(s); };
    SpinButtonZEMCor.OnDownClick = [this](ui::Control& s) { SpinButtonZEMCorDownClick(s); };
    SpinButtonZEMCor.OnUpClick = [this](ui::Control& s) { SpinButtonZEMCorUpClick(s); };
    SpinButtonp.OnDownClick = [this](ui::Control& s) { SpinButtonpDownClick(s); };
    SpinButtonp.OnUpClick = [this](ui::Control& s) { SpinButtonpUpClick(s); };
}

// Runs at each activation and not just once, so that the window follows a change of language made
// since it was last shown.
void TCropSettings::SetCropSettingsCaptions() {
    SetCaption(
        LangText("  Program settings: Crop parameters", "  Paramètres de programme: Paramètres de culture"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    ResetButton.SetCaption(LangText("Reset", "Réinitialiser"));
    TabSheetEvap.SetCaption(LangText("Soil evaporation", "Évaporation"));
    TabSheetHI.SetCaption(LangText("Harvest Index", "Indice de récolte"));
    TabSheetGermination.SetCaption("Germination");
    TabSheetRoots.SetCaption(LangText("Root zone ", "Zone racinaire"));
    StressTab.SetCaption(LangText("Stresses ", "Stress"));
    WaterStressTab.SetCaption(LangText(" Water stress  ", " Stress hydrique  "));
    AeroTab.SetCaption(LangText(" Aeration stress  ", " Stress d'aération  "));
    TabSheetSenescence.SetCaption(LangText("Senescence", "Sénescence"));
    TopSoilTab.SetCaption(LangText("Top soil", "Couche supérieure"));

    LabelDecline.SetCaption(LangText("Evaporation decline factor for stage II",
                                     "Facteur de déclin de l'évaporation pour l'étape II"));
    LabelWet.SetCaption(LangText("wet", "humide"));
    LabelDry.SetCaption(LangText("dry", "sec"));
    LabelKex.SetCaption(
        LangText("Ke(x): soil evaporation coefficient of a fully wet and non-shaded soil surface",
                 "Ke(x): coefficient d'évaporation d'une surface du sol humide et non ombragée"));
    LabelHIthreshold.SetCaption(LangText("Threshold for green CC below which HI can no longer increase",
                                         "Seuil de CC verte en dessous duquel HI ne peut plus augmenter"));
    LabelTimeAxis.SetCaption(LangText("time", "temps"));
    LabelCover.SetCaption(LangText("% cover", "% couverture"));
    LabelGermination.SetCaption(
        LangText("Required soil water content in top soil for germination",
                 "Teneur en eau requise dans la couche supérieure pour la germination"));
    LabelRootStart.SetCaption(LangText("Starting depth of root zone expansion curve",
                                       "Profondeur de départ de la courbe d'expansion racinaire"));
    LabelPercentZmin.SetCaption(LangText("% of Zmin", "% de Zmin"));
    LabelRate.SetCaption(LangText("Maximum root zone expansion", "Expansion maximale de la zone racinaire"));
    LabelCmDay.SetCaption(LangText("cm/day", "cm/jour"));
    LabelZW.SetCaption(LangText("Effect of water stress on root zone expansion",
                                "Effet du stress hydrique sur l'expansion racinaire"));
    RadioZWNo.SetCaption(LangText("Not considered", "Non considéré"));
    RadioZWYes.SetCaption(LangText("Considered", "Considéré"));
    LabelKsShape.SetCaption(LangText("Shape factor", "Facteur de forme"));
    // The position is kept over the exchange of the items and set again afterwards, so the chosen
    // effect survives. ShowKsShape and ComboBoxKsShapeChange work by position, so both languages
    // need the same order, with "no effect" last.
    const int shapeItem = ComboBoxKsShape.ItemIndex();
    if (Language == 1)
        ComboBoxKsShape.Items = {"effet fort",  "effet assez fort", "effet moyen",
                                 "petit effet", "très petit effet", "aucun effet"};
    else
        ComboBoxKsShape.Items = {"strong effect", "rather strong effect", "medium effect",
                                 "small effect",  "very small effect",    "no effect"};
    ComboBoxKsShape.SetItemIndex(shapeItem);
    LabelZEM.SetCaption(LangText("Adjustment of the soil water depletion thresholds (p) by ETo",
                                 "Ajustement des seuils d'épuisement de l'eau du sol (p) par ETo"));
    LabelNoAdjusted.SetCaption(
        LangText("p of the crop is not adjusted by ETo", "p de la culture n'est pas ajusté par ETo"));
    Labelp.SetCaption(LangText("reference p", "p de référence"));
    LabelEToHigh.SetCaption(LangText("10 mm/day", "10 mm/jour"));
    LabelAero.SetCaption(LangText("Days after which deficient aeration is fully effective",
                                  "Jours après lesquels l'aération déficiente est pleinement effective"));
    LabelDays.SetCaption(LangText("days", "jours"));
    LabelExpFsen.SetCaption(
        LangText("Exponent of the senescence factor adjusting photosynthetic activity",
                 "Exposant du facteur de sénescence ajustant l'activité photosynthétique"));
    LabelBeta.SetCaption(LangText("Decrease of p(sen) once early canopy senescence is triggered",
                                  "Diminution de p(sen) une fois la sénescence précoce déclenchée"));
    LabelBetaUnit.SetCaption(LangText("% of p(sen)", "% de p(sen)"));
    LabelTopSoil.SetCaption(
        LangText("Thickness of the top soil in which soil water depletion is determined",
                 "Épaisseur de la couche supérieure où l'épuisement en eau est déterminé"));
}

// ---- Reading the controls -------------------------------------------------------------------------

int TCropSettings::Threshold() const {
    // Only a text that is not a number is replaced here. The range is the business of
    // EditHIthresholdExit, so the result may still lie outside the limits.
    return rt::ParseInt(rt::Trim(EditHIthreshold.Text())).value_or(DefaultThreshold);
}

int TCropSettings::Germination() const {
    return rt::ParseInt(rt::Trim(EditTAW.Text())).value_or(DefaultGermination);
}

// The read-only edits hold what the window wrote; -9 and 0 stand for a text that was never written.
int TCropSettings::Shape() const {
    // As -9 is also the code for no effect, an unwritten field reads as water stress not being
    // considered.
    return rt::ParseInt(rt::Trim(EditKsShape.Text())).value_or(-9);
}

int TCropSettings::Decrease() const {
    return rt::ParseInt(rt::Trim(EditBeta.Text())).value_or(0);
}

// Also the starting point of the spin buttons: each step begins from the two decimals shown, so
// small binary errors do not add up over many clicks.
double TCropSettings::Exponent() const {
    return rt::ParseReal(rt::Trim(EditExpFsen.Text())).value_or(DefaultExponent);
}

// ---- Displays ------------------------------------------------------------------------------------

void TCropSettings::DrawKrCharts() {
    const int w2 = KrImage2.Width;
    const int h2 = KrImage2.Height;
    // Stage I: evaporation at the energy-limited rate.
    StartChart(KrImage1, ui::clSilver);
    ui::TCanvas& c1 = KrImage1.Canvas;
    c1.Pen = ui::TPen{ui::clBlue, 5, ui::psSolid};
    c1.MoveTo(0, 0);
    c1.LineTo(KrImage1.Width, 0);
    c1.Font.Size = 8;
    c1.Font.Color = ui::clNavy;
    c1.Brush.Style = ui::bsClear;
    // Placed by the size of the second image, so that both captions stand at the same height, 0.05
    // of 150 pixels below the top.
    c1.TextOut(RoundInt(0.03 * w2), RoundInt(0.05 * h2), LangText("Stage I", "Étape I"));

    // Stage II: the reduction as the evaporating layer dries, against the straight line.
    StartChart(KrImage2, ui::clSilver);
    ui::TCanvas& c2 = KrImage2.Canvas;
    c2.Pen = ui::TPen{ui::clBlack, 1, ui::psDot};
    c2.MoveTo(0, 0);
    for (int i = 1; i <= 50; ++i)
        c2.LineTo(RoundInt(i * w2 / 50.0), RoundInt(i * h2 / 50.0));
    c2.Pen = ui::TPen{ui::clBlue, 3, ui::psSolid};
    std::vector<ui::TPoint> curve{{0, 0}};
    for (int i = 1; i <= 50; ++i) {
        // The layer dries from left to right: step 25 has half of its water left and lies at x =
        // 150 of 300. A coefficient of 1 is at the top edge and 0 at the bottom.
        const double wet = 1.0 - i / 50.0;
        const double kr = EvapReductionCoefficient(wet, declineFactor_);
        curve.push_back({RoundInt((1.0 - wet) * w2), RoundInt((1.0 - kr) * h2)});
    }
    c2.Polyline(curve);
    c2.Font.Size = 8;
    c2.Font.Color = ui::clNavy;
    c2.Brush.Style = ui::bsClear;
    c2.TextOut(RoundInt(0.75 * w2), RoundInt(0.05 * h2), LangText("Stage II", "Étape II"));
}

// Moves the red lines to the point where the declining canopy reaches the threshold, and ends the
// green area there. For thresholds from 0 to 100 the vertical line stays between x = 386 and x =
// 298, so all widths remain positive.
void TCropSettings::ShowHIThreshold(int threshold) {
    const double t = threshold;
    // One percent of cover is 0.95 pixel, counted down from y = 36: 100 % lies at 36, 60 % at 74
    // and 0 % at 131.
    ShapeHL.Top = RoundInt((100.0 - t) * 0.95 + 36.0);
    int left;
    // The decline is made of five straight pieces of 20 % cover, each starting where the last one
    // ends: 298 at 100 %, 343 at 80 %, 361 at 60 %, 373 at 40 %, 380 at 20 % and 386 at 0 %.
    // Changing one piece means shifting the start of those below it.
    if (t >= 80)
        left = RoundInt((100.0 - t) * 5 * 0.45 + 298);
    else if (t >= 60)
        left = RoundInt((80.0 - t) * 5 * 0.18 + 343);
    else if (t >= 40)
        left = RoundInt((60.0 - t) * 5 * 0.12 + 361);
    else if (t >= 20)
        left = RoundInt((40.0 - t) * 5 * 0.07 + 373);
    else
        left = RoundInt((20.0 - t) * 5 * 0.06 + 380);
    ShapeVL.Left = left;
    ShapeCC.Width = left - SchematicLeft;
    ShapeHL.Left = left;
    ShapeHL.Width = SchematicRight - left;
    // Takes the top just given to the horizontal line, so that one has to be placed first. The
    // height then keeps the foot of the line on the bottom of the schematic.
    ShapeVL.Top = ShapeHL.Top;
    ShapeVL.Height = SchematicBottom - ShapeVL.Top;
}

// One percent of Zmin is one pixel, because the soil is 100 pixels high: a start of 70 % puts the
// line at y = 108. The circle, 16 pixels high, is centred on that top and begins at 100.
void TCropSettings::ShowRootStart(int start) {
    ShapeRD.Top = start + RootSurface;
    ImageRD.Top = ShapeRD.Top;
    ShapeRDC.Top = ShapeRD.Top - RoundInt(ShapeRDC.Height / 2.0);
}

void TCropSettings::ShowGermination(int germination) {
    // Squeezes 0 to 100 % into 20 to 80 on the gauge, so it looks neither empty nor full: 20 % of
    // TAW gives 32.
    GaugeRoot.SetProgress(RoundInt(0.6 * germination) + 20);
}

// Draws the factor by which water stress slows the deepening of the roots, 0 at the bottom and 1
// at the top. Shape -9 stands for no effect and is handled apart, as it is a code and not a
// curvature.
void TCropSettings::DrawRootExpansion(int shape) {
    const int w = ImageZW.Width;
    const int h = ImageZW.Height;
    StartChart(ImageZW, ui::clSilver);
    ui::TCanvas& c = ImageZW.Canvas;
    c.Pen = ui::TPen{ui::clNavy, 1, ui::psSolid};
    c.Brush = ui::TBrush{ui::clBlue, ui::bsSolid};
    if (shape == -9) {
        // Water stress does not slow root expansion: full rate at every depletion.
        c.Pen.Width = 4;
        c.MoveTo(0, RoundInt(0.01 * h));
        c.LineTo(w, RoundInt(0.01 * h));
        return;
    }
    // The run's own response of the deepening to water stress, so that the picture shows what a run does.
    auto f = [shape](int i) { return RootDeepeningUnderWaterStress(i / 100.0, shape); };
    std::vector<ui::TPoint> line{{0, h}};
    int previous = 0;
    for (int i = 1; i <= 100; ++i) {
        const int x = RoundInt(w * i / 100.0);
        const int y = RoundInt((1.0 - f(i)) * h);
        // Each bar hangs from the top edge down to the curve and begins where the previous one
        // ended, so together they colour the area above the curve.
        c.Rectangle(previous, 0, x, y);
        line.push_back({x, y});
        previous = x;
    }
    // The curve comes after the bars, which would otherwise paint over part of it.
    c.Pen = ui::TPen{ui::clBlack, 4, ui::psSolid};
    c.Polyline(line);
}

// Brings list, radio buttons and visibility in line with a shape, without changing the shape
// itself. Callers that want a new shape use SetShape.
void TCropSettings::ShowKsShape(int shape) {
    // Checking a radio button from code can run its click handler, which would set a shape of its
    // own. While this flag is up both handlers return at once; it must be lowered again at the end
    // or the user's clicks would be ignored.
    settingControls_ = true;
    const bool considered = shape != -9;
    // Each item covers two steps of the shape: -6 selects item 3, the small effect. Item 5, no
    // effect, is set directly because -9 does not follow that rule.
    ComboBoxKsShape.SetItemIndex(considered ? RoundInt(-shape / 2.0) : 5);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&LabelKsShape, &EditKsShape, &SpinButtonKsShape, &ShapeZW})
        c->Visible = considered;
    if (considered)
        RadioZWYes.SetChecked(true);
    else
        RadioZWNo.SetChecked(true);
    ComboBoxKsShape.Enabled = considered;
    settingControls_ = false;
}

// The one way to change the shape. The text is written as well as the pictures because Shape() and
// TakeCropSettings read the value back from it.
void TCropSettings::SetShape(int shape) {
    EditKsShape.SetText(rt::FormatInt(shape, 4));
    ShowKsShape(shape);
    DrawRootExpansion(shape);
}

// Plots p against ETo from 0 to 10 mm/day, with p counted downwards from the top edge. It depends
// on pRef_, pAdjust_ and the visibility of LabelNoAdjusted, so it must run again after a change to
// one of them.
void TCropSettings::DrawEToChart() {
    Editp.SetText(rt::FormatReal(pRef_, 6, 2));
    const int w = Imagep.Width;
    const int h = Imagep.Height;
    // The visible warning doubles as the flag: OpenCropSettingsDialog sets it from the crop, and
    // it makes the curve flat at the reference p.
    const bool adjusted = !LabelNoAdjusted.Visible;
    auto p = [&](double eto) {
        if (!adjusted) return pRef_;
        return PAdjustedForETo(pRef_, eto, pAdjust_);
    };
    auto x = [w](double eto) { return RoundInt(w * eto / 10.0); };
    Imagep.Picture.Clear();
    ui::TCanvas& c = Imagep.Canvas;
    c.Pen = ui::TPen{ui::clBlack, 1, ui::psSolid};
    c.Brush = ui::TBrush{ui::clSilver, ui::bsSolid};
    // A rectangle instead of the plain fill of StartChart, because this chart has a black frame.
    c.Rectangle(0, 0, w, h);
    const int yRef = RoundInt(h * pRef_);
    c.Pen.Color = ui::clRed;
    c.Brush = ui::TBrush{ui::clRed, ui::bsFDiagonal};
    // Two hatched triangles show how far the adjustment moves p at low and high ETo. They meet on
    // the reference line at ETo 5, the middle of the axis; without adjustment they shrink to that
    // line.
    for (double eto : {0.5, 9.5})
        c.Polygon({{x(eto), RoundInt(h * p(eto))}, {RoundInt(w / 2.0), yRef}, {x(eto), yRef}});
    c.MoveTo(0, yRef);
    c.LineTo(w, yRef);
    c.Pen = ui::TPen{ui::clBlue, 5, ui::psSolid};
    std::vector<ui::TPoint> line;
    for (int i = 0; i <= 90; ++i) {
        const double eto = 0.5 + i / 10.0;
        // The clamp keeps the thick line within the chart when p comes near 0 or 1; it alters the
        // drawing only.
        line.push_back({x(eto), RoundInt(h * std::clamp(p(eto), 0.01, 0.99))});
    }
    c.Polyline(line);
}

void TCropSettings::ShowFactor() {
    // Compared in whole tenths, since a factor reached by steps need not be exactly 1.0. Other
    // factors are shown as a change in percent: 1.2 reads +20 % and 0.8 reads -20 %.
    if (RoundInt(10.0 * pAdjust_) == 10)
        EditZemCor.SetText("default");
    else
        EditZemCor.SetText(std::string(pAdjust_ >= 1.0 ? "  +" : "  -") +
                           rt::FormatReal(std::abs(pAdjust_ - 1.0) * 100.0, 2, 0) + " %");
    EditCa.SetText(rt::FormatReal(pAdjust_, 6, 1));
    DrawEToChart();
}

// Draws the cover, raised to the exponent, while the canopy dies off from left to right. At half
// cover an exponent of 1 gives 0.5, the middle of the chart; an exponent of 2 gives 0.25, three
// quarters of the way down.
void TCropSettings::DrawFsen(double exponent) {
    const int w = ImageFsen.Width;
    const int h = ImageFsen.Height;
    StartChart(ImageFsen, ui::clSilver);
    ui::TCanvas& c = ImageFsen.Canvas;
    c.Pen = ui::TPen{ui::clNavy, 1, ui::psSolid};
    c.Brush = ui::TBrush{ui::clBlue, ui::bsSolid};
    std::vector<ui::TPoint> line{{0, 0}};
    int previous = 0;
    // Counts down because the axis shows the cover that is lost: 0.99 lies at the left and 0.01 at
    // the right. That order keeps x rising, as the bars need it.
    for (int i = 99; i >= 1; --i) {
        const double cover = i / 100.0;
        const int x = RoundInt((1.0 - cover) * w);
        const int y = RoundInt(h - std::pow(cover, exponent) * h);
        c.Rectangle(previous, 0, x, y);
        line.push_back({x, y});
        previous = x;
    }
    c.Pen = ui::TPen{ui::clBlack, 4, ui::psSolid};
    c.Polyline(line);
}

// The marks of p(sen) and of the decreased p(sen) on the depletion scale. Without a p(sen) from the
// opener there is nothing to mark.
void TCropSettings::ShowPSenDecrease(int decrease) {
    // Read back from the caption that the opener wrote, so the marks match the two decimals the
    // user sees.
    const auto psen = rt::ParseReal(rt::Trim(LabelpSenescence.Caption()));
    for (ui::Shape* s : {&ShapeA1, &ShapeA2, &ShapeRAS, &ShapeB1, &ShapeB2, &ShapeRAD})
        s->Visible = psen.has_value();
    if (!psen) {
        LabelpAdj.SetCaption("");
        return;
    }
    const int scaleLeft = StressBlancImage.Left;
    const int scaleRight = StressBlancImage.Left + StressBlancImage.Width;
    // Puts one p on the scale: the line at p, the circle centred on it and the band from there to
    // the right end. A p of 0.85 lands at 200 + 306 = 506. A p above 1 would give a negative
    // width, so the band then becomes empty.
    auto place = [&](double p, ui::Shape& line, ui::Shape& mark, ui::Shape& band) {
        line.Left = scaleLeft + RoundInt(StressBlancImage.Width * p);
        mark.Left = line.Left + line.Width / 2 - mark.Width / 2;
        band.Left = line.Left;
        band.Width = std::max(0, scaleRight - line.Left);
    };
    place(*psen, ShapeA1, ShapeA2, ShapeRAS);
    // The decrease is a share of p(sen) itself and not a number of points: 12 % off 0.85 gives
    // 0.748, shown as 0.75.
    const double adjusted = (1.0 - decrease / 100.0) * *psen;
    LabelpAdj.SetCaption(rt::FormatReal(adjusted, 6, 2) + " ");
    place(adjusted, ShapeB1, ShapeB2, ShapeRAD);
}

// Turns the opener's code into a page. A code that is not listed leaves the page as it was at the
// last use of the window; ST and AE share an outer page and differ in the inner one.
void TCropSettings::ShowPageOfCode() {
    const std::string code = rt::Trim(EditTab.Text());
    if (code == "EV")
        PageControl1.SetActivePage(&TabSheetEvap);
    else if (code == "HI")
        PageControl1.SetActivePage(&TabSheetHI);
    else if (code == "GE")
        PageControl1.SetActivePage(&TabSheetGermination);
    else if (code == "RO")
        PageControl1.SetActivePage(&TabSheetRoots);
    else if (code == "ST" || code == "AE") {
        PageControl1.SetActivePage(&StressTab);
        PageControl2.SetActivePage(code == "ST" ? &WaterStressTab : &AeroTab);
    } else if (code == "SE")
        PageControl1.SetActivePage(&TabSheetSenescence);
    else if (code == "TP")
        PageControl1.SetActivePage(&TopSoilTab);
}

// ---- Settings into the controls and back ---------------------------------------------------------

void TCropSettings::ShowCropSettings() {
    // Loads ProgramSettings into the window, after a new showing and after a reset. What the user
    // had changed but not yet stored is overwritten.
    const rep_param& s = ProgramSettings;
    keX_ = s.KeX;
    declineFactor_ = s.EvapDeclineFactor;
    // Set before the charts are drawn, as DrawKrCharts works from the member and not from the
    // list.
    ComboEDecline.SetItemIndex(declineFactor_ - 1);
    DrawKrCharts();
    FillStepList(KcBox, limits::KeX.Low, limits::KeX.High, limits::KeXStep, keX_, 4, 2);

    EditHIthreshold.SetText(rt::FormatInt(s.CCThresholdHI, 6));
    ShowHIThreshold(s.CCThresholdHI);
    EditTAW.SetText(rt::FormatInt(s.GerminationSWC, 6));
    ShowGermination(s.GerminationSWC);
    FillStepList(ZminCombo, limits::RootStartDepth.Low, limits::RootStartDepth.High,
                 limits::RootStartDepthStep, s.RootStartDepthPercent, 3, 0);
    ShowRootStart(s.RootStartDepthPercent);
    LabelZRate.SetCaption(rt::FormatReal(s.MaxRootExpansion, 5, 2));

    SetShape(s.RootStressShape);

    pAdjust_ = s.PAdjustFactorETo;
    // The reference p only serves the chart: it starts at 0.5 at each loading and TakeCropSettings
    // does not store it.
    pRef_ = 0.5;
    ShowFactor();

    FillStepList(ComboThicknessTopSoil, limits::TopSoilThickness.Low, limits::TopSoilThickness.High,
                 limits::TopSoilThicknessStep, s.TopSoilThickness, 4, 0);
    AeroCombo.SetItemIndex(s.AerationDays - 1);

    EditExpFsen.SetText(rt::FormatReal(s.SenescenceExponent, 8, 2));
    DrawFsen(s.SenescenceExponent);
    EditBeta.SetText(rt::FormatInt(s.PSenDecrease, 3));
    ShowPSenDecrease(s.PSenDecrease);
}

// A list that shows no item (a value in ProgramSettings that is none of its items) keeps the stored value.
void TCropSettings::TakeCropSettings() {
    // The counterpart of ShowCropSettings. It must follow CheckTypedFields, because the
    // conversions below have no fallback for a text that is not a number.
    rep_param& s = ProgramSettings;
    s.EvapDeclineFactor = declineFactor_;
    s.KeX = keX_;
    s.PAdjustFactorETo = pAdjust_;
    s.CCThresholdHI = rt::StrToInt(rt::Trim(EditHIthreshold.Text()));
    s.RootStartDepthPercent = RoundInt(StepListValue(ZminCombo, s.RootStartDepthPercent));
    // The window shows this rate but has no control for it, so the same 5 cm/day is stored each
    // time.
    s.MaxRootExpansion = 5.0;
    s.RootStressShape = rt::StrToInt(rt::Trim(EditKsShape.Text()));
    s.GerminationSWC = rt::StrToInt(rt::Trim(EditTAW.Text()));
    s.TopSoilThickness = RoundInt(StepListValue(ComboThicknessTopSoil, s.TopSoilThickness));
    // Nothing selected gives a negative position, which would otherwise be stored as 0 days or
    // fewer.
    if (AeroCombo.ItemIndex() >= 0) s.AerationDays = AeroCombo.ItemIndex() + 1;
    s.SenescenceExponent = rt::StrToFloat(rt::Trim(EditExpFsen.Text()));
    s.PSenDecrease = rt::StrToInt(rt::Trim(EditBeta.Text()));
}

// The close box does not leave the focused field: the typed fields are checked here as leaving them
// would, so that no unchecked text is stored (or fails to convert).
void TCropSettings::CheckTypedFields() {
    // The handlers do not use their sender, so calling them directly equals leaving the fields one
    // after the other. Each also redraws its picture.
    EditHIthresholdExit(EditHIthreshold);
    EditTAWExit(EditTAW);
    EditExpFsenExit(EditExpFsen);
}

// ---- Events ---------------------------------------------------------------------------------------

// Activation comes again after every message box shown from the window (a range message); only a new
// showing takes the settings afresh, so what the user typed before the message is kept.
void TCropSettings::FormActivate(ui::Control&) {
    SetCropSettingsCaptions();
    if (!newShowing_) return;
    // Lowered before the loading, so that another activation in the meantime does not load the
    // settings a second time.
    newShowing_ = false;
    ShowCropSettings();
    // A reset in an earlier showing may have left the button disabled, and the window is used
    // again.
    CancelButton.Enabled = true;
    ShowPageOfCode();
    // From here on closing the window stores the settings, unless Cancel or OK clears the flag
    // first.
    pending_ = true;
}

// The pending flag is cleared only once the file is written: when writing fails the window stays open
// and the close box still stores.
void TCropSettings::OKButtonClick(ui::Control&) {
    // The check comes first because TakeCropSettings converts the texts as they stand.
    CheckTypedFields();
    DialogAccepted = true;
    TakeCropSettings();
    // ProgramSettings has been changed in either case; this only decides whether the file follows.
    if (SettingsDialogsWriteSimulFiles()) SaveCropPAR();
    pending_ = false;
    // Shown modally, the window ends through its result; otherwise it has to be closed. The flag
    // is already down by then, so FormClose does not store everything again.
    if (Modal())
        ModalResult = ui::mrOk;
    else
        Close();
}

void TCropSettings::CancelButtonClick(ui::Control&) {
    // Must come before Close, since FormClose would otherwise store the changes. DialogAccepted is
    // left alone, so the opener gets false.
    pending_ = false;
    Close();
}

void TCropSettings::FormClose(ui::Control&, ui::TCloseAction&) {
    // Still pending here means that neither OK nor Cancel ended the window. Closing it that way
    // counts as accepting and stores just as OK does.
    if (!pending_) return;
    CheckTypedFields();
    DialogAccepted = true;
    TakeCropSettings();
    if (SettingsDialogsWriteSimulFiles()) SaveCropPAR();
    pending_ = false;
}

// The defaults go into ProgramSettings at once, and the controls are loaded from there. Cancel
// could no longer bring the old values back, so it is disabled until the next showing.
void TCropSettings::ResetButtonClick(ui::Control&) {
    LoadCropDefaults();
    ShowCropSettings();
    CancelButton.Enabled = false;
    OKButton.SetFocus();
}

void TCropSettings::ComboEDeclineChange(ui::Control&) {
    // The list begins at factor 1, so position 0 means factor 1.
    declineFactor_ = ComboEDecline.ItemIndex() + 1;
    DrawKrCharts();
}

void TCropSettings::KcBoxChange(ui::Control&) {
    // Passing the present value as the fallback keeps it when the list has no selected item.
    keX_ = StepListValue(KcBox, keX_);
}

void TCropSettings::EditHIthresholdExit(ui::Control&) {
    int threshold = Threshold();
    // The check gets both the number and the field, so it can deal with a value out of range
    // before the schematic is drawn from that number.
    CheckIntegerRange(threshold, limits::CCThresholdHI.LowWhole(), limits::CCThresholdHI.HighWhole(),
                      EditHIthreshold, 6);
    ShowHIThreshold(threshold);
}

void TCropSettings::EditTAWExit(ui::Control&) {
    int germination = Germination();
    CheckIntegerRange(germination, limits::GerminationWater.LowWhole(), limits::GerminationWater.HighWhole(),
                      EditTAW, 6);
    ShowGermination(germination);
}

void TCropSettings::EditExpFsenExit(ui::Control&) {
    double exponent = Exponent();
    // Works with the same width of 8 and two decimals as the other places that write this field,
    // so the text looks alike wherever it comes from.
    CheckRealRange(exponent, 8, 2, limits::SenescenceExponent.Low, limits::SenescenceExponent.High,
                   EditExpFsen);
    DrawFsen(exponent);
}

void TCropSettings::SpinCCThresholdDownClick(ui::Control&) {
    int threshold = Threshold();
    // At the limit the value stays as it is, but the text is still written again, which also
    // replaces a text that was not a number.
    if (threshold > limits::CCThresholdHI.LowWhole()) --threshold;
    EditHIthreshold.SetText(rt::FormatInt(threshold, 6));
    ShowHIThreshold(threshold);
}

void TCropSettings::SpinCCThresholdUpClick(ui::Control&) {
    int threshold = Threshold();
    if (threshold < limits::CCThresholdHI.HighWhole()) ++threshold;
    EditHIthreshold.SetText(rt::FormatInt(threshold, 6));
    ShowHIThreshold(threshold);
}

void TCropSettings::SpinButtonTAWDownClick(ui::Control& sender) {
    int germination = Germination();
    if (germination > limits::GerminationWater.LowWhole()) --germination;
    EditTAW.SetText(rt::FormatInt(germination, 6));
    // Goes through the exit handler instead of drawing directly, so the text just written gets the
    // range check and the gauge follows.
    EditTAWExit(sender);
}

void TCropSettings::SpinButtonTAWUpClick(ui::Control& sender) {
    int germination = Germination();
    if (germination < limits::GerminationWater.HighWhole()) ++germination;
    EditTAW.SetText(rt::FormatInt(germination, 6));
    EditTAWExit(sender);
}

void TCropSettings::SpinButtonBetaDownClick(ui::Control&) {
    int decrease = Decrease();
    // The decrease lives only in the text of the read-only field, so each step reads it, changes
    // it by 1 % and writes it back.
    if (decrease > limits::PSenDecrease.LowWhole()) --decrease;
    EditBeta.SetText(rt::FormatInt(decrease, 3));
    ShowPSenDecrease(decrease);
}

void TCropSettings::SpinButtonBetaUpClick(ui::Control&) {
    int decrease = Decrease();
    if (decrease < limits::PSenDecrease.HighWhole()) ++decrease;
    EditBeta.SetText(rt::FormatInt(decrease, 3));
    ShowPSenDecrease(decrease);
}

// Fine steps near 1, where the curve changes most, coarse ones above.
void TCropSettings::SpinButtonExpFDownClick(ui::Control&) {
    double exponent = Exponent();
    if (exponent <= limits::SenescenceExponent.Low) return;
    // The limit of 1.1 mirrors the 1.0 of the up button, so both pass the same values: up gives
    // 1.0, 1.1, 1.6, 2.1 and down gives 2.1, 1.6, 1.1, 1.0.
    exponent -= exponent <= 1.1 ? 0.1 : 0.5;
    exponent = std::max(exponent, limits::SenescenceExponent.Low);
    EditExpFsen.SetText(rt::FormatReal(exponent, 8, 2));
    DrawFsen(exponent);
}

void TCropSettings::SpinButtonExpFUpClick(ui::Control&) {
    double exponent = Exponent();
    if (exponent >= limits::SenescenceExponent.High) return;
    exponent += exponent > 1.0 ? 0.5 : 0.1;
    // A coarse step may pass the highest exponent; it then ends exactly on it.
    exponent = std::min(exponent, limits::SenescenceExponent.High);
    EditExpFsen.SetText(rt::FormatReal(exponent, 8, 2));
    DrawFsen(exponent);
}

void TCropSettings::SpinButtonKsShapeDownClick(ui::Control&) {
    int shape = Shape();
    // Stops at -8, because one step further is -9, the code for no effect. That choice is left to
    // the radio button and the list.
    if (shape > -8) --shape;
    SetShape(shape);
}

void TCropSettings::SpinButtonKsShapeUpClick(ui::Control&) {
    int shape = Shape();
    if (shape < limits::RootStressShape.HighWhole()) ++shape;
    SetShape(shape);
}

void TCropSettings::RadioZWNoClick(ui::Control&) {
    // Ignores the click that ShowKsShape causes when it checks the button itself.
    if (settingControls_) return;
    SetShape(-9);
}

void TCropSettings::RadioZWYesClick(ui::Control&) {
    if (settingControls_) return;
    const int stored = ProgramSettings.RootStressShape;
    // Goes back to the shape in the settings, not to one picked earlier in this showing. If the
    // settings hold no effect there is nothing to return to, and -6, the small effect, is taken.
    SetShape(stored == -9 ? -6 : stored);
}

void TCropSettings::ComboBoxKsShapeChange(ui::Control&) {
    // The reverse of ShowKsShape: item 3 gives -6. The last item would give -10 and is raised to
    // -9, the code for no effect.
    SetShape(std::max(-2 * ComboBoxKsShape.ItemIndex(), -9));
}

void TCropSettings::ZminComboChange(ui::Control&) {
    ShowRootStart(RoundInt(StepListValue(ZminCombo, ProgramSettings.RootStartDepthPercent)));
}

// The factor and the reference p move in whole steps, kept at their decimals so repeated steps do not
// drift away from the values shown.
void TCropSettings::SpinButtonZEMCorDownClick(ui::Control&) {
    // The small margin stops a factor that lies a rounding error above the limit from taking one
    // step too many. The step itself is made in tenths: 1.2 becomes 12, then 11, then 1.1.
    if (pAdjust_ > limits::PAdjustFactor.Low + 0.0001) pAdjust_ = rt::Round(10.0 * pAdjust_ - 1.0) / 10.0;
    ShowFactor();
}

void TCropSettings::SpinButtonZEMCorUpClick(ui::Control&) {
    if (pAdjust_ < limits::PAdjustFactor.High - 0.001) pAdjust_ = rt::Round(10.0 * pAdjust_ + 1.0) / 10.0;
    ShowFactor();
}

void TCropSettings::SpinButtonpDownClick(ui::Control&) {
    // Works in hundredths, so 0.50 becomes 0.49. The margin of 0.001 keeps p from going below 0,
    // as the one in the up button keeps it from passing 1.
    if (pRef_ > 0.001) pRef_ = rt::Round(100.0 * pRef_ - 1.0) / 100.0;
    DrawEToChart();
}

void TCropSettings::SpinButtonpUpClick(ui::Control&) {
    if (pRef_ < 0.999) pRef_ = rt::Round(100.0 * pRef_ + 1.0) / 100.0;
    DrawEToChart();
}

// Returns true when the settings were stored, by OK or by closing the window, and false after
// Cancel or when the window does not exist. The other arguments are data of the crop that the
// window shows but does not change.
bool OpenCropSettingsDialog(const std::string& tab, double zmin, double pSenescence, double kcTrx,
                            bool pAdjustedToETo) {
    if (!CropSettings) return false;
    TCropSettings& s = *CropSettings;
    s.EditTab.SetText(tab);
    const std::string depth = rt::Trim(rt::FormatReal(zmin, 5, 2)) + " m";
    s.LabelZmin.SetCaption(depth);
    s.LabelZmin2.SetCaption(depth);
    // This label and the p(sen) caption below must be set before the window is shown: the drawing
    // routines read them as their input during the first activation.
    s.LabelNoAdjusted.Visible = !pAdjustedToETo;
    s.LabelpSenescence.SetCaption(rt::FormatReal(pSenescence, 6, 2));
    s.LabelKctop.SetCaption(rt::FormatReal(kcTrx, 6, 2));
    DialogAccepted = false;
    s.ShowModal();
    // Copied and then cleared, so that an acceptance here is not taken for that of another dialog
    // using the same flag.
    const bool accepted = DialogAccepted;
    DialogAccepted = false;
    return accepted;
}
