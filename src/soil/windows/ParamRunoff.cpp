/*
 * Runs the settings window for run-off, soil salinity and capillary rise. OpenRunoffSetting()
 * passes in the curve number and shows the window; the first activation of a showing derives the
 * dry and wet curve numbers and copies ProgramSettings into working members. Handlers change those
 * members and redraw, and StoreAndWrite() copies them back. SaveOnClose decides whether closing
 * stores anything: it is set once the copies are filled and cleared by OK and Cancel. Reset is the
 * exception, as it loads the defaults straight into the shared settings.
 */
#include "soil/windows/ParamRunoff.h"

#include "core/Compartments.h"
#include "core/Global.h"
#include "core/SettingsFiles.h"
#include "core/SettingsLimits.h"
#include "core/SoilFile.h"
#include "dialogs/SettingsScope.h"
#include "dialogs/StepLists.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

TRunoffSetting* RunoffSetting = nullptr;

namespace {

// A text that is not an integer becomes `fallback` before the range check.
int ReadInteger(const ui::Edit& edit, int fallback) {
    return rt::ParseInt(rt::Trim(edit.Text())).value_or(fallback);
}

// Setting the key to 0 marks Enter as used up, so it isn't handled again after the field's check
// has run. Other keys are left alone and return false.
bool EnterKey(int& key) {
    if (key != ui::VK_RETURN) return false;
    key = 0;
    return true;
}

} // namespace

// Share from 0 to 1 at position x, in percent, for diffusion factor F. Below 50 the curve is a
// scaled exponential that stays low and rises late: F = 20 gives b = 10^3 = 1000, and at x = 50
// the result is (31.6 - 1) / 999, about 0.03. The scaling makes it run exactly from 0 at x = 0 to
// 1 at x = 100.
double SaltDiffusionCurve(int F, double x) {
    // The straight line needs its own case: at F = 50 the base b would be 1 and b - 1 would divide
    // by zero.
    if (F == 50) return x / 100.0;
    // The two ends are flat: F = 0 gives 0 and F = 100 gives 1 for every x, even at the edges
    // where the other curves meet 0 and 1.
    if (F <= 0) return 0.0;
    if (F >= 100) return 1.0;
    if (F < 50) {
        const double b = std::pow(10.0, (50.0 - F) / 10.0);
        return (std::pow(b, x / 100.0) - 1.0) / (b - 1.0);
    }
    // Above 50 the curve is the one for 100 - F turned by half a circle: F = 80 at x = 50 gives 1
    // - 0.03, about 0.97, against 0.03 for F = 20.
    const double b = std::pow(10.0, (F - 50.0) / 10.0);
    return 1.0 - (std::pow(b, 1.0 - x / 100.0) - 1.0) / (b - 1.0);
}

double InitialAbstractionMM(int curveNumber, int percentOfS) {
    if (curveNumber <= 0) return 0.0; // no runoff curve to abstract from
    const double s = 254.0 * (100.0 / curveNumber - 1.0);
    return std::max(0.0, percentOfS / 100.0 * s);
}

TRunoffSetting::TRunoffSetting() : ui::Form("RunoffSetting") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 600, 440);
    PageControl1.SetBounds(8, 8, 584, 370);
    for (ui::TabSheet* t : {&TabSheetRunoff, &TabSheetSalt, &TabSheetCR})
        t->SetBounds(4, 24, 576, 342);
    PanelButtons.SetBounds(0, 386, 600, 54);
    PanelButtons.BevelOuter = ui::bvNone;
    OKButton.SetBounds(300, 12, 90, 28);
    OKButton.ModalResult = ui::mrOk;
    CancelButton.SetBounds(396, 12, 90, 28);
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Cancel = true;
    ResetButton.SetBounds(492, 12, 90, 28);
    EditCN.SetBounds(8, 12, 40, 21);
    // Never shown: the field only carries the curve number from OpenRunoffSetting() to
    // FormActivate().
    EditCN.Visible = false;

    GroupBoxAdjust.SetBounds(8, 8, 260, 76);
    LabelToAMC.SetBounds(8, 20, 0, 13);
    RadioAdjustCN.SetBounds(8, 46, 70, 17);
    RadioNoAdjustCN.SetBounds(90, 46, 70, 17);
    LabelMeanSWC.SetBounds(8, 100, 0, 13);
    LabelDepth.SetBounds(8, 120, 0, 13);
    ROBox.SetBounds(8, 140, 70, 21);
    ROBox.Style = ui::csDropDownList;
    FillStepList(ROBox, limits::CNDepth.Low, limits::CNDepth.High, limits::CNDepthStep, limits::CNDepth.Low,
                 4, 2);
    LabelMeter.SetBounds(84, 144, 0, 13);
    GaugeDepth.SetBounds(200, 100, 20, 100);
    GaugeDepth.Kind = ui::gkVerticalBar;
    GaugeDepth.ForeColor = ui::clOlive;
    GaugeDepth.BackColor = ui::clMaroon;
    GaugeDepth.ShowText = false;

    LabelCNHead.SetBounds(390, 4, 0, 13);
    const int rows[3] = {24, 48, 72};
    LabelAMC1.SetBounds(310, rows[0], 0, 13);
    LabelAMC2.SetBounds(310, rows[1], 0, 13);
    LabelAMC3.SetBounds(310, rows[2], 0, 13);
    ShapeMarkI.SetBounds(296, rows[0] + 2, 8, 8);
    ShapeMarkIII.SetBounds(296, rows[2] + 2, 8, 8);
    ShapeMarkI.Brush.Color = ui::clYellow;
    ShapeMarkIII.Brush.Color = ui::clBlue;
    AMCILabel.SetBounds(390, rows[0], 0, 13);
    AMCIILabel.SetBounds(390, rows[1], 0, 13);
    AMCIIILabel.SetBounds(390, rows[2], 0, 13);
    LabelI1.SetBounds(470, rows[0], 0, 13);
    LabelI2.SetBounds(470, rows[1], 0, 13);
    LabelI3.SetBounds(470, rows[2], 0, 13);
    LabelIaHead.SetBounds(310, 100, 0, 13);
    LabelIaFor.SetBounds(310, 116, 0, 13);
    LabelCNd.SetBounds(310, 144, 0, 13);
    LabelCNd.Font.Style = ui::fsBold;
    LabelBasedOn.SetBounds(8, 230, 0, 13);
    LabelFieldManagement.SetBounds(8, 250, 0, 13);
    LabelHSG.SetBounds(8, 276, 0, 13);
    LabelHydrologicSG.SetBounds(230, 276, 0, 13);

    GroupBoxDiff.SetBounds(8, 8, 560, 210);
    EditDiff.SetBounds(8, 24, 60, 21);
    SpinButtonDiff.SetBounds(70, 24, 16, 21);
    ImageDiff.SetBounds(100, 24, 440, 140);
    LabelMicro.SetBounds(100, 172, 0, 13);
    LabelMacro.SetBounds(500, 172, 0, 13);
    GroupBoxSolub.SetBounds(8, 228, 300, 60);
    EditSolub.SetBounds(8, 24, 60, 21);
    LabelGramPerLiter.SetBounds(74, 28, 0, 13);

    LabelShape.SetBounds(8, 28, 0, 13);
    EditCR.SetBounds(60, 24, 50, 21);
    SpinButtonCR.SetBounds(112, 24, 16, 21);
    ImageCR.SetBounds(150, 24, 400, 280);

    // Showing only raises a flag; the loading itself waits for the activation, which can occur
    // several times in one showing and must load only the first time.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    OKButton.OnClick = [this](ui::Control& s) { OKButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    ResetButton.OnClick = [this](ui::Control& s) { ResetButtonClick(s); };
    RadioAdjustCN.OnClick = [this](ui::Control& s) { RadioAdjustCNClick(s); };
    RadioNoAdjustCN.OnClick = [this](ui::Control& s) { RadioNoAdjustCNClick(s); };
    ROBox.OnChange = [this](ui::Control& s) { ROBoxChange(s); };
    // The pointer e is captured by value, since the loop variable is gone by the time a click
    // arrives.
    for (ui::Edit* e : {&EditDiff, &EditSolub, &EditCR})
        e->OnClick = [e](ui::Control&) { e->SelectAll(); };
    EditDiff.OnExit = [this](ui::Control& s) { EditDiffExit(s); };
    EditSolub.OnExit = [this](ui::Control& s) { EditSolubExit(s); };
    EditCR.OnExit = [this](ui::Control& s) { EditCRExit(s); };
    // Enter runs the same check as leaving the field, but the focus stays where it is.
    EditDiff.OnKeyDown = [this](ui::Control& s, int& key) {
        if (EnterKey(key)) EditDiffExit(s);
    };
    EditSolub.OnKeyDown = [this](ui::Control& s, int& key) {
        if (EnterKey(key)) EditSolubExit(s);
    };
    EditCR.OnKeyDown = [this](ui::Control& s, int& key) {
        if (EnterKey(key)) EditCRExit(s);
    };
    SpinButtonDiff.OnDownClick = [this](ui::Control& s) { SpinButtonDiffDownClick(s); };
    SpinButtonDiff.OnUpClick = [this](ui::Control& s) { SpinButtonDiffUpClick(s); };
    SpinButtonCR.OnDownClick = [this](ui::Control& s) { SpinButtonCRDownClick(s); };
    SpinButtonCR.OnUpClick = [this](ui::Control& s) { SpinButtonCRUpClick(s); };
}

void TRunoffSetting::SetRunoffCaptions() {
    const bool fr = Language == 1;
    SetCaption(fr ? "  Paramètres du programme: paramètres du sol" : "  Program settings: Soil parameters");
    TabSheetRunoff.SetCaption(fr ? " Ruissellement de surface " : " Surface run-off ");
    TabSheetSalt.SetCaption(fr ? " Salinité du sol  " : " Soil salinity  ");
    TabSheetCR.SetCaption(fr ? " Remontée capillaire  " : " Capillary rise  ");
    OKButton.SetCaption("OK");
    CancelButton.SetCaption(fr ? "Annuler" : "Cancel");
    ResetButton.SetCaption(fr ? "Réinitialiser" : "Reset");
    GroupBoxAdjust.SetCaption(fr ? " Ajuster CN " : " Adjust CN ");
    LabelToAMC.SetCaption(fr ? "à la classe d'humidité antécédente" : "to antecedent moisture class");
    RadioAdjustCN.SetCaption(fr ? "Oui" : "Yes");
    RadioNoAdjustCN.SetCaption(fr ? "Non" : "No");
    LabelMeanSWC.SetCaption(fr ? " Teneur moyenne en eau du sol " : " Mean soil water content ");
    LabelDepth.SetCaption(fr ? "Profondeur de sol considérée" : "Considered soil depth");
    LabelMeter.SetCaption(fr ? "mètre" : "meter");
    LabelCNHead.SetCaption("CN");
    LabelAMC1.SetCaption(fr ? "I (sec)" : "I (dry)");
    LabelAMC2.SetCaption("II");
    LabelAMC3.SetCaption(fr ? "III (humide)" : "III (wet)");
    LabelIaHead.SetCaption(fr ? "abstraction initiale [mm]" : "initial abstraction [mm]");
    LabelIaFor.SetCaption(fr ? " pour 5 % de S" : " for 5 % of S");
    LabelBasedOn.SetCaption(fr ? " CN (AMC II) est basé sur la Ksat de l'horizon supérieur"
                               : " CN (AMC II) is based on Ksat of top horizon");
    LabelFieldManagement.SetCaption(fr ? "pour une gestion du champ adéquate"
                                       : "for proper field management");
    LabelHSG.SetCaption(fr ? "groupe hydrologique du sol :" : "hydrologic soil group :");
    GroupBoxDiff.SetCaption(fr ? " Facteur de diffusion des sels " : " Salt diffusion factor ");
    LabelMicro.SetCaption(fr ? "micro ............................. moyen"
                             : "micro ............................. medium");
    LabelMacro.SetCaption("macro");
    GroupBoxSolub.SetCaption(fr ? " Solubilité des sels " : " Salt solubility ");
    LabelGramPerLiter.SetCaption(fr ? "g/litre" : "g/liter");
    LabelShape.SetCaption(fr ? "Forme " : "Shape ");
    // The state label says what holds now, in both languages alike.
    LabelCNd.SetCaption(Adjust == 1 ? "Adjusted" : "Fixed");
}

void TRunoffSetting::ShowCNState() {
    const bool adjusted = Adjust == 1;
    if (adjusted)
        RadioAdjustCN.SetChecked(true);
    else
        RadioNoAdjustCN.SetChecked(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ROBox, &LabelMeanSWC, &LabelDepth, &LabelMeter,
                                                              &LabelAMC1, &LabelAMC3})
        c->Enabled = adjusted;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&AMCILabel, &AMCIIILabel, &ShapeMarkI,
                                                              &ShapeMarkIII, &LabelI1, &LabelI3})
        c->Visible = adjusted;
    LabelCNd.SetCaption(adjusted ? "Adjusted" : "Fixed");
}

// Needs CN, CNdry, CNwet and InitialAbstraction to be set beforehand. A drier soil has the lower
// curve number and so the larger abstraction.
void TRunoffSetting::ShowInitialAbstractions() {
    auto text = [this](int cn) {
        return rt::Trim(rt::FormatReal(InitialAbstractionMM(cn, InitialAbstraction), 8, 1));
    };
    LabelI1.SetCaption(text(CNdry));
    LabelI2.SetCaption(text(CN));
    LabelI3.SetCaption(text(CNwet));
}

// Paints the curve as 100 columns over a silver ground, using the working copy Diffusion and not
// the text of the field.
void TRunoffSetting::DrawDiffusion() {
    ui::TCanvas& c = ImageDiff.Canvas;
    const int w = ImageDiff.Width;
    const int h = ImageDiff.Height;
    c.Pen = ui::TPen{};
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ui::clSilver;
    c.FillRect(ui::Rect(0, 0, w, h));
    c.Brush.Color = ui::clNavy;
    for (int i = 1; i <= 100; ++i) {
        // Neighbouring columns round the same boundary, so they meet without gap or overlap: at a
        // width of 440, column 1 covers 0 to 4 and column 2 covers 4 to 9.
        const int left = static_cast<int>(rt::Round(w * (i - 1) / 100.0));
        const int right = static_cast<int>(rt::Round(w * i / 100.0));
        const int height = static_cast<int>(rt::Round(h * SaltDiffusionCurve(Diffusion, i)));
        if (height > 0) c.FillRect(ui::Rect(left, h - height, right, h));
    }
}

// Also writes ShapeFactor into its field, so callers set the member and call this without touching
// the text themselves.
void TRunoffSetting::DrawCapillaryRise() {
    EditCR.SetText(rt::FormatInt(ShapeFactor, 4));
    ui::TCanvas& c = ImageCR.Canvas;
    const int w = ImageCR.Width;
    const int h = ImageCR.Height;
    // One minus the relative position to the power n, capped at 0.98 so that the curve stays just
    // below the top edge. With n = 16, x = 90 gives 1 - 0.185 = 0.81, while x = 50 would give
    // almost 1 and is cut to 0.98.
    auto factor = [](double x, int n) { return std::min(0.98, 1.0 - std::pow(x / 100.0, n)); };
    auto px = [w](double x) { return static_cast<int>(rt::Round(w * x / 100.0)); };
    // Canvas rows count downwards, so factor 1 lands on row 0 and factor 0 on row h.
    auto py = [h](double f) { return static_cast<int>(rt::Round(h * (1.0 - f))); };
    c.Pen = ui::TPen{};
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ui::clSilver;
    c.FillRect(ui::Rect(0, 0, w, h));
    // The range of shape factors from 32 to 5.
    c.Pen.Color = ui::clTeal;
    // One vertical line per percent joins the curves for 32 and 5, which shades the band between
    // them. It is drawn before the navy curve, which would otherwise be covered.
    for (int x = 26; x <= 100; ++x) {
        c.MoveTo(px(x), py(factor(x, 32)));
        c.LineTo(px(x), py(factor(x, 5)));
    }
    c.Pen.Color = ui::clNavy;
    c.Pen.Width = 2;
    // The curve starts in the lower left corner and goes straight to its value at x = 25; the
    // power function is used only from there on.
    std::vector<ui::TPoint> curve{{0, h}};
    for (int x = 25; x <= 100; ++x)
        curve.push_back({px(x), py(factor(x, ShapeFactor))});
    c.Polyline(curve);
}

// Copies the shared settings into the working members and redraws all three pages. Each member is
// assigned before the method that draws from it. The curve numbers are not read here, so
// FormActivate() has to derive them first; Reset can then call this again and keep them.
void TRunoffSetting::ShowSettings() {
    Depth = ProgramSettings.CNDepth;
    // A depth between the steps (a hand-made "Soil.PAR") is an item of its own, shown as the file gives it.
    FillStepList(ROBox, limits::CNDepth.Low, limits::CNDepth.High, limits::CNDepthStep, Depth, 4, 2);
    // The gauge shows the soil left below the considered depth on a scale of 1 m: a depth of 0.30
    // gives 70, and the unfilled 30 stand for the depth.
    GaugeDepth.SetProgress(static_cast<int>(rt::Round(100.0 - 100.0 * Depth)));
    Adjust = ProgramSettings.CNAdjustedToAMC ? 1 : 0;
    ShowCNState();
    InitialAbstraction = ProgramSettings.InitialAbstraction;
    ShowInitialAbstractions();
    EditDiff.SetText(rt::FormatInt(ProgramSettings.SaltDiffusion, 5));
    EditSolub.SetText(rt::FormatInt(ProgramSettings.SaltSolubility, 6));
    Diffusion = ProgramSettings.SaltDiffusion;
    DrawDiffusion();
    ShapeFactor = ProgramSettings.CRShapeFactor;
    DrawCapillaryRise();
}

// The working copies are filled once per showing; the activation that follows a closed message box only
// sets the captions again.
void TRunoffSetting::FormActivate(ui::Control&) {
    if (newShowing_) {
        newShowing_ = false;
        // A curve number that cannot be read stops the activation with its message: the window must still
        // close by Cancel and write nothing, whatever its last showing left (a Reset disables Cancel).
        CancelButton.Enabled = true;
        SaveOnClose = false;
        PageControl1.SetActivePage(&TabSheetRunoff);
        CN = rt::StrToInt(rt::Trim(EditCN.Text()));
        // Fills CNdry and CNwet from CN. This has to come before ShowSettings(), which computes
        // the abstractions of all three classes.
        CNforAMC(CN, CNdry, CNwet);
        AMCILabel.SetCaption(rt::FormatInt(CNdry, 3));
        AMCIILabel.SetCaption(rt::FormatInt(CN, 3));
        AMCIIILabel.SetCaption(rt::FormatInt(CNwet, 3));
        ShowSettings();
        // Set last, so that an exception on the way leaves it false and FormClose() can't store
        // working copies that are only partly filled.
        SaveOnClose = true;
    }
    SetRunoffCaptions();
}

void TRunoffSetting::RadioAdjustCNClick(ui::Control&) {
    Adjust = 1;
    ShowCNState();
}

void TRunoffSetting::RadioNoAdjustCNClick(ui::Control&) {
    Adjust = 0;
    ShowCNState();
}

void TRunoffSetting::ROBoxChange(ui::Control&) {
    Depth = StepListValue(ROBox, Depth);
    GaugeDepth.SetProgress(static_cast<int>(rt::Round(100.0 - 100.0 * Depth)));
}

// An empty or unreadable text counts as 20. The working copy takes the value only after the range
// check has seen it, and the drawing follows from the copy.
void TRunoffSetting::EditDiffExit(ui::Control&) {
    int value = ReadInteger(EditDiff, 20);
    CheckByteRange(value, limits::SaltDiffusion.LowWhole(), limits::SaltDiffusion.HighWhole(), EditDiff, 5);
    Diffusion = value;
    DrawDiffusion();
}

// The number read here is dropped again: the call serves only for the check on the field, and
// StoreAndWrite() reads the text anew.
void TRunoffSetting::EditSolubExit(ui::Control&) {
    int value = ReadInteger(EditSolub, 20);
    CheckByteRange(value, limits::SaltSolubility.LowWhole(), limits::SaltSolubility.HighWhole(), EditSolub,
                   6);
}

void TRunoffSetting::EditCRExit(ui::Control&) {
    int value = ReadInteger(EditCR, 16);
    CheckByteRange(value, limits::CRShapeFactor.LowWhole(), limits::CRShapeFactor.HighWhole(), EditCR, 4);
    ShapeFactor = value;
    DrawCapillaryRise();
}

void TRunoffSetting::SpinButtonDiffDownClick(ui::Control&) {
    // The limit is tested before the step, so the value stops at the bound and doesn't pass it.
    if (Diffusion > limits::SaltDiffusion.LowWhole()) --Diffusion;
    // The width of 5 must match the one in StoreAndWrite(), which compares the text with this
    // format to tell whether the user has typed something.
    EditDiff.SetText(rt::FormatInt(Diffusion, 5));
    DrawDiffusion();
}

void TRunoffSetting::SpinButtonDiffUpClick(ui::Control&) {
    if (Diffusion < limits::SaltDiffusion.HighWhole()) ++Diffusion;
    EditDiff.SetText(rt::FormatInt(Diffusion, 5));
    DrawDiffusion();
}

void TRunoffSetting::SpinButtonCRDownClick(ui::Control&) {
    if (ShapeFactor > limits::CRShapeFactor.LowWhole()) --ShapeFactor;
    // No text is set here because the drawing method writes the field itself.
    DrawCapillaryRise();
}

void TRunoffSetting::SpinButtonCRUpClick(ui::Control&) {
    if (ShapeFactor < limits::CRShapeFactor.HighWhole()) ++ShapeFactor;
    DrawCapillaryRise();
}

// OK and the close box store the same: a value typed on any page is the user's, and closing a settings
// window stores it (as the temperature settings do). The close box does not leave the focused field, so a
// text the window did not write is checked here as leaving it would; it would otherwise be lost or stored
// out of range.
void TRunoffSetting::StoreAndWrite() {
    // A text that differs from what the window writes for the working copy was typed and not yet
    // checked. If the copy holds 20 and the field says 35, the exit handler runs first, so the
    // copy is up to date when it is stored below.
    if (EditDiff.Text() != rt::FormatInt(Diffusion, 5)) EditDiffExit(EditDiff);
    if (EditCR.Text() != rt::FormatInt(ShapeFactor, 4)) EditCRExit(EditCR);
    // Solubility keeps no working copy: a number the window wrote itself may still lie beyond the limits.
    const int solubility = ReadInteger(EditSolub, 20);
    if (EditSolub.Text() != rt::FormatInt(solubility, 6) ||
        solubility !=
            std::clamp(solubility, limits::SaltSolubility.LowWhole(), limits::SaltSolubility.HighWhole()))
        EditSolubExit(EditSolub);
    // From here on the shared settings change, in memory in any case; whether they also go to file
    // depends on the test further down.
    ProgramSettings.CNDepth = Depth;
    ProgramSettings.CNAdjustedToAMC = Adjust == 1;
    ProgramSettings.InitialAbstraction = InitialAbstraction;
    ProgramSettings.SaltDiffusion = Diffusion;
    ProgramSettings.SaltSolubility = std::clamp(ReadInteger(EditSolub, 20), limits::SaltSolubility.LowWhole(),
                                                limits::SaltSolubility.HighWhole());
    ProgramSettings.CRShapeFactor = ShapeFactor;
    if (SettingsDialogsWriteSimulFiles()) SaveSoilSettings();
    // The horizons' salt cells and the initial salt over the compartments follow the new settings.
    RaiseIfRefused(TakeChangedSoilSettings());
}

void TRunoffSetting::OKButtonClick(ui::Control&) {
    // Cleared before storing, so the FormClose() that follows OK doesn't store and write a second
    // time.
    SaveOnClose = false;
    StoreAndWrite();
}

void TRunoffSetting::CancelButtonClick(ui::Control&) {
    // The working copies are simply abandoned; the next showing fills them again from the shared
    // settings.
    SaveOnClose = false;
}

// The defaults replace the shared settings at once, so Cancel could no longer bring the old values
// back and is disabled until the next showing. SaveOnClose is left as it is, so the close box
// still stores.
void TRunoffSetting::ResetButtonClick(ui::Control&) {
    LoadSoilDefaults();
    ShowSettings();
    CancelButton.Enabled = false;
    OKButton.SetFocus();
}

void TRunoffSetting::FormClose(ui::Control&, ui::TCloseAction&) {
    // Reached with the flag still set only when the window is closed by neither OK nor Cancel.
    if (!SaveOnClose) return;
    SaveOnClose = false;
    StoreAndWrite();
}

// Does nothing while the window hasn't been created. The curve number has to be in its field
// before ShowModal(), because the first activation reads it from there; a text that isn't an
// integer makes that activation fail.
void OpenRunoffSetting(const std::string& curveNumber, int hydrologicGroup) {
    if (!RunoffSetting) return;
    RunoffSetting->EditCN.SetText(curveNumber);
    RunoffSetting->LabelHydrologicSG.SetCaption(HydrologicGroupText(hydrologicGroup));
    RunoffSetting->ShowModal();
}
