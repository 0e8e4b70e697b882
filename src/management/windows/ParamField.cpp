/*
 * Lays out the field settings dialog and keeps its working depth apart from ProgramSettings until
 * it is accepted. OnShow marks a new showing, and the next activation copies the stored depth into
 * evapDepth_ and arms saveOnClose_. ShowDepth draws the list, gauge and ellipse from evapDepth_,
 * so code that changes the depth has to call it. OK and Cancel clear saveOnClose_ before Close,
 * which leaves FormClose to store the depth only when the window is closed some other way.
 */
#include "management/windows/ParamField.h"

#include "dialogs/StepLists.h"

#include "core/Global.h"
#include "core/SettingsFiles.h"
#include "core/SettingsLimits.h"
#include "dialogs/SettingsScope.h"
#include "runtime/Numbers.h"

TFieldSettings* FieldSettings = nullptr;

namespace {

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// The ellipse that marks the evaporation depth grows with it; its top stays at the soil surface.
constexpr int ElipseTop = 4;

} // namespace

TFieldSettings::TFieldSettings() : ui::Form("FieldSettings") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 560, 300);

    GroupBoxProfile.SetBounds(12, 8, 190, 240);
    // Depth marks beside the soil column: 0.20 m is 72 pixels (the ellipse grows 36 px per 10 cm).
    Label000.SetBounds(8, 24, 0, 0);
    Label020.SetBounds(8, 96, 0, 0);
    Label040.SetBounds(8, 168, 0, 0);
    Label060.SetBounds(8, 218, 0, 0);
    PanelSoil.SetBounds(60, 26, 80, 208);
    PanelSoil.BevelOuter = ui::bvLowered;
    PanelSoil.Color = ui::RGB(150, 110, 70);
    EvapElipse.ShapeType = ui::stEllipse;
    EvapElipse.Brush.Color = ui::RGB(230, 200, 150);
    EvapElipse.SetBounds(6, ElipseTop, 68, 28);
    EvapGauge.Kind = ui::gkVerticalBar;
    EvapGauge.ShowText = false;
    EvapGauge.ForeColor = ui::RGB(150, 110, 70);
    EvapGauge.BackColor = ui::RGB(230, 200, 150);
    EvapGauge.SetBounds(152, 26, 20, 208);

    LabelExtraction1.SetBounds(216, 60, 0, 0);
    LabelExtraction2.SetBounds(216, 78, 0, 0);
    EvapBox.Style = ui::csDropDownList;
    // A first fill at the lowest depth; ShowDepth refills the list once the window is activated.
    FillStepList(EvapBox, limits::EvapDepth.Low, limits::EvapDepth.High, limits::EvapDepthStep,
                 limits::EvapDepth.Low, 5, 0);
    EvapBox.SetBounds(216, 104, 64, 21);
    LabelUnit.SetBounds(288, 108, 0, 0);
    LabelUnit.SetCaption("cm");

    OKButton.SetBounds(120, 260, 90, 28);
    OKButton.Default = true;
    OKButton.SetCaption("OK");
    CancelButton.SetBounds(220, 260, 90, 28);
    CancelButton.Cancel = true;
    ResetButton.SetBounds(320, 260, 110, 28);

    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    EvapBox.OnChange = [this](ui::Control& s) { EvapBoxChange(s); };
    OKButton.OnClick = [this](ui::Control& s) { OKButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    ResetButton.OnClick = [this](ui::Control& s) { ResetButtonClick(s); };
}

// Runs on each activation rather than in the constructor, so the texts follow the language
// LangText answers for at that time.
void TFieldSettings::SetCaptions() {
    SetCaption(
        LangText(" Program settings: Field parameters", " Paramètres du programme: Paramètres du champ"));
    GroupBoxProfile.SetCaption(LangText(" Soil profile ", " Profil du sol "));
    Label000.SetCaption("0.00 m");
    Label020.SetCaption("0.20 m");
    Label040.SetCaption("0.40 m");
    Label060.SetCaption("0.60 m");
    LabelExtraction1.SetCaption(LangText("Maximum soil depth for water extraction",
                                         "Profondeur maximale du sol pour l'extraction de l'eau"));
    LabelExtraction2.SetCaption(LangText("by soil evaporation", "par l'évaporation du sol"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    ResetButton.SetCaption(LangText("Reset", "Réinitialiser"));
}

// A depth between the steps (a hand-made "Field.PAR") is an item of its own, shown as the file gives it.
void TFieldSettings::ShowDepth() {
    // Held as a double so that d / 10 keeps its fraction: in whole numbers 15 cm would give a
    // height of 28 instead of 46.
    const double d = evapDepth_;
    FillStepList(EvapBox, limits::EvapDepth.Low, limits::EvapDepth.High, limits::EvapDepthStep, d, 5, 0);
    // The bar has the colour of the soil and its background that of the ellipse: at 30 cm progress
    // is 70, which leaves 30 for the evaporation depth.
    EvapGauge.SetProgress(RoundInt(100 - d));
    // 28 px at 10 cm plus 36 px for each further 10 cm: 15 cm gives 46 and 50 cm gives 172, which
    // below a top of 4 still fits the 208 px panel.
    EvapElipse.Height = RoundInt((d / 10 - 1) * 36 + 28);
}

// The window is activated again after a message box from it closed; only a new showing takes the
// setting afresh, so a depth picked before that is kept.
void TFieldSettings::FormActivate(ui::Control&) {
    SetCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    evapDepth_ = ProgramSettings.EvapDepth;
    ShowDepth();
    CancelButton.Enabled = true;
    saveOnClose_ = true;
}

void TFieldSettings::StoreAndSave() {
    ProgramSettings.EvapDepth = evapDepth_;
    // The depth in memory has changed in either case; this test decides only whether the file
    // follows.
    if (SettingsDialogsWriteSimulFiles()) SaveFieldSettings();
}

void TFieldSettings::EvapBoxChange(ui::Control&) {
    if (EvapBox.ItemIndex() < 0) return;
    evapDepth_ = RoundInt(StepListValue(EvapBox, evapDepth_));
    ShowDepth();
}

void TFieldSettings::OKButtonClick(ui::Control&) {
    // Cleared first, because Close leads to FormClose, which would otherwise store and save a
    // second time.
    saveOnClose_ = false;
    StoreAndSave();
    Close();
}

void TFieldSettings::CancelButtonClick(ui::Control&) {
    saveOnClose_ = false;
    Close();
}

void TFieldSettings::FormClose(ui::Control&, ui::TCloseAction&) {
    if (!saveOnClose_) return;
    saveOnClose_ = false;
    StoreAndSave();
}

void TFieldSettings::ResetButtonClick(ui::Control&) {
    // Changes ProgramSettings itself, so the depth is read back from there. saveOnClose_ stays
    // set, so the close box, like OK, still goes through StoreAndSave.
    LoadFieldDefaults();
    evapDepth_ = ProgramSettings.EvapDepth;
    ShowDepth();
    CancelButton.Enabled = false;
    OKButton.SetFocus();
}
