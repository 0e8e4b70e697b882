/*
 * Lets the user choose how 10-day and monthly rainfall is processed: the effective rainfall
 * method, the showers per decade and the root that reduces soil evaporation. A new showing copies
 * ProgramSettings into the controls, and the handlers then change only the controls and the two
 * gauges. The choices go back to ProgramSettings when the window closes by OK or by its close box,
 * and to file if the settings scope asks for it. A flag shared by the buttons and the close
 * handler decides whether closing stores anything, so it must be set before the window is closed.
 * Reset is the exception, as it acts on the settings at once.
 */
#include "climate/windows/ParamRain.h"

#include "core/Global.h"
#include "core/SettingsFiles.h"
#include "core/SettingsLimits.h"
#include "dialogs/SettingsScope.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <string>

TRainSettings* RainSettings = nullptr;

namespace {

// The percentage a text that is not a number stands for.
constexpr int DefaultPercentage = 70;

// Gives the gauges the whole percentage they need.
int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// More showers in a 10-day period spread the same rain thinner: less runoff.
int RelativeRunoff(int showers) {
    // Each shower takes a sixth off the full gauge: 1 shower gives 83, 3 give 50 and 6 give 0.
    return RoundInt((1.0 - showers / 6.0) * 100.0);
}

// A higher root flattens the reduction of soil evaporation.
int RelativeEvaporation(int rootNumber) {
    // Falls by 2/21 for each step of the root: 1 gives 90, 5 gives 52 and 10 gives 5.
    return RoundInt((1.0 - 2.0 * rootNumber / 21.0) * 100.0);
}

std::string NumberItem(int value) {
    return rt::FormatInt(value, 3);
}

} // namespace

// Lays out the controls, fills the two lists from the shared limits and connects the events. Texts
// and values follow on activation.
TRainSettings::TRainSettings() : ui::Form("RainSettings") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 560, 392);

    PageControl1.SetBounds(8, 8, 544, 332);
    TabSheet2.SetBounds(4, 24, 536, 304);
    Label5.SetBounds(12, 8, 0, 0);
    Label5.Font.Style = ui::fsBold;
    Label8.SetBounds(12, 28, 0, 0);

    Label50.SetBounds(12, 52, 0, 0);
    Label50.Font.Style = ui::fsBold;
    Radio100.SetBounds(24, 72, 340, 17);
    RadioUSDA.SetBounds(24, 94, 340, 17);
    RadioPercentage.SetBounds(24, 116, 340, 17);
    // The frame round the percentage tells whether it counts: navy with the fixed fraction, else grey.
    ShapeM0.SetBounds(372, 110, 88, 31);
    ShapeM0.Brush.Style = ui::bsClear;
    EditM0.SetBounds(378, 115, 56, 21);
    LabelPerc.SetBounds(440, 119, 0, 0);
    LabelPerc.SetCaption("%");

    Label1.SetBounds(12, 154, 0, 0);
    Label1.Font.Style = ui::fsBold;
    Label2.SetBounds(24, 178, 0, 0);
    ComboBoxShowers.SetBounds(150, 174, 52, 21);
    ComboBoxShowers.Style = ui::csDropDownList;
    // Elsewhere a selected index becomes a number of showers by adding 1, so the list has to start
    // at 1 and run without gaps. The same holds for the root list below.
    for (int s = limits::ShowersPerDecade.LowWhole(); s <= limits::ShowersPerDecade.HighWhole(); ++s)
        ComboBoxShowers.Items.push_back(NumberItem(s));
    GroupBox1.SetBounds(220, 150, 300, 64);
    GaugeRelRO.SetBounds(10, 20, 280, 16);
    GaugeRelRO.ShowText = false;
    GaugeRelRO.ForeColor = ui::clNavy;
    Label6.SetBounds(10, 42, 0, 0);
    Label4.SetBounds(128, 42, 0, 0);
    Label3.SetBounds(250, 42, 0, 0);

    Label7.SetBounds(12, 228, 0, 0);
    Label7.Font.Style = ui::fsBold;
    Label12.SetBounds(24, 252, 0, 0);
    ComboBoxRoot.SetBounds(150, 248, 52, 21);
    ComboBoxRoot.Style = ui::csDropDownList;
    for (int n = limits::EvapReductionRoot.LowWhole(); n <= limits::EvapReductionRoot.HighWhole(); ++n)
        ComboBoxRoot.Items.push_back(NumberItem(n));
    GroupBox2.SetBounds(220, 224, 300, 64);
    GaugeEvap.SetBounds(10, 20, 280, 16);
    GaugeEvap.ShowText = false;
    GaugeEvap.ForeColor = ui::clNavy;
    Label11.SetBounds(10, 42, 0, 0);
    Label10.SetBounds(128, 42, 0, 0);
    Label9.SetBounds(250, 42, 0, 0);

    OKButton.SetBounds(240, 352, 90, 28);
    OKButton.SetCaption("OK");
    OKButton.Default = true;
    CancelButton.SetBounds(338, 352, 90, 28);
    CancelButton.Cancel = true;
    ResetButton.SetBounds(436, 352, 110, 28);

    // OnShow only raises the flag; the settings are loaded by the activation that follows.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    Radio100.OnClick = [this](ui::Control& s) { Radio100Click(s); };
    RadioUSDA.OnClick = [this](ui::Control& s) { RadioUSDAClick(s); };
    RadioPercentage.OnClick = [this](ui::Control& s) { RadioPercentageClick(s); };
    EditM0.OnClick = [this](ui::Control& s) { EditM0Click(s); };
    EditM0.OnKeyDown = [this](ui::Control& s, int& key) { EditM0KeyDown(s, key); };
    EditM0.OnExit = [this](ui::Control& s) { EditM0Exit(s); };
    ComboBoxShowers.OnChange = [this](ui::Control& s) { ComboBoxShowersChange(s); };
    ComboBoxRoot.OnChange = [this](ui::Control& s) { ComboBoxRootChange(s); };
    OKButton.OnClick = [this](ui::Control& s) { OKButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    ResetButton.OnClick = [this](ui::Control& s) { ResetButtonClick(s); };
}

void TRainSettings::SetRainCaptions() {
    SetCaption(LangText(" Program settings: 10-day or monthly rainfall",
                        " Paramètres du programme: Précipitations de 10 jours/mensuelles"));
    TabSheet2.SetCaption(LangText(" Program settings ", " Paramètres du programme "));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    ResetButton.SetCaption(LangText("Reset", "Réinitialiser"));
    Label5.SetCaption(
        LangText("10-day or Monthly Rainfall records", "Données de pluies de 10 jours/mensuelles"));
    Label8.SetCaption(LangText(" Calculation procedures ", " Méthodes de calcul "));
    Label50.SetCaption(LangText("Effective rainfall", "Précipitations effectives"));
    Radio100.SetCaption(LangText("100 Percent effective rainfall", "100 pourcent Précipitations effectives"));
    RadioUSDA.SetCaption(LangText("USDA-SCS procedure", "Méthode d'USDA-SCS"));
    RadioPercentage.SetCaption(LangText("Fixed fraction of 10-day/Monthly rainfall",
                                        "Fraction fixe de précipitations (10 jours/mensuelles)"));
    Label1.SetCaption(LangText("Surface runoff", "Ruissellement de surface"));
    Label2.SetCaption(LangText("showers per 10-day", "averses par 10 jours"));
    GroupBox1.SetCaption(LangText(" relative runoff ", " ruissellement relatif "));
    Label7.SetCaption(LangText("Soil evaporation", "Évaporation du sol"));
    GroupBox2.SetCaption(LangText(" reduction  ", " réduction  "));
    Label12.SetCaption(LangText("root number", "numéro de racine"));
    for (ui::Label* low : {&Label6, &Label11})
        low->SetCaption(LangText("low", "faible"));
    for (ui::Label* middle : {&Label4, &Label10})
        middle->SetCaption(LangText("default", "défault"));
    for (ui::Label* high : {&Label3, &Label9})
        high->SetCaption(LangText("high", "élevé"));
}

// Switches the field, its percent sign and the colour of its frame together, so the three cannot
// disagree.
void TRainSettings::EnablePercentage(bool enabled) {
    EditM0.Enabled = enabled;
    LabelPerc.Enabled = enabled;
    ShapeM0.Pen.Color = enabled ? ui::clNavy : ui::clGray;
}

// Copies the settings into the controls. It serves both a new showing and a reset, and overwrites
// whatever was chosen in the window.
void TRainSettings::ShowRainSettings() {
    const rep_param& s = ProgramSettings;
    ui::RadioButton* const procedures[3] = {&Radio100, &RadioUSDA, &RadioPercentage};
    // A method outside 0 to 2 has no button, so all are cleared. StoreAndWrite then finds none
    // checked and leaves the stored method as it is.
    if (s.EffectiveRainMethod >= 0 && s.EffectiveRainMethod <= 2)
        procedures[s.EffectiveRainMethod]->SetChecked(true);
    else
        for (ui::RadioButton* r : procedures)
            r->SetChecked(false);
    EnablePercentage(s.EffectiveRainMethod == 2);
    EditM0.SetText(rt::FormatInt(s.EffectiveRainPercent, 6));
    // The lists start at 1 and indexes at 0, hence the - 1 here and the + 1 when the choice is
    // read back.
    ComboBoxShowers.SetItemIndex(s.ShowersPerDecade - 1);
    // The gauge is set here as well as in the change handler, so it is right even if selecting an
    // item from code raises no change event.
    GaugeRelRO.SetProgress(RelativeRunoff(s.ShowersPerDecade));
    ComboBoxRoot.SetItemIndex(s.EvapReductionParam - 1);
    GaugeEvap.SetProgress(RelativeEvaporation(s.EvapReductionParam));
}

// Activation comes again after every message box shown from the window; only a new showing takes the
// settings afresh, so what the user chose before the message is kept.
void TRainSettings::FormActivate(ui::Control&) {
    // Placed before the test, so the texts are renewed at every activation, while the values are
    // loaded once for each showing.
    SetRainCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    ShowRainSettings();
    // A reset in an earlier showing may have left Cancel disabled.
    CancelButton.Enabled = true;
    // Closing stores unless a button says otherwise, so the close box keeps the user's choices.
    storeOnClose_ = true;
}

void TRainSettings::Radio100Click(ui::Control&) {
    EnablePercentage(false);
}

void TRainSettings::RadioUSDAClick(ui::Control&) {
    EnablePercentage(false);
}

void TRainSettings::RadioPercentageClick(ui::Control&) {
    EnablePercentage(true);
}

void TRainSettings::EditM0Click(ui::Control&) {
    EditM0.SelectAll();
}

void TRainSettings::EditM0KeyDown(ui::Control& sender, int& key) {
    if (key != ui::VK_RETURN) return;
    // The key is cleared through the reference, so the caller has no Enter left to act on after
    // the field has been checked.
    key = 0;
    EditM0Exit(sender);
}

// Replaces text that is not a number by the default percentage and then applies the allowed range.
// An empty field therefore counts as 70.
void TRainSettings::EditM0Exit(ui::Control&) {
    int percentage = rt::ParseInt(rt::Trim(EditM0.Text())).value_or(DefaultPercentage);
    CheckIntegerRange(percentage, limits::EffectiveRainPercent.LowWhole(),
                      limits::EffectiveRainPercent.HighWhole(), EditM0, 6);
}

void TRainSettings::ComboBoxShowersChange(ui::Control&) {
    // Updates the gauge alone; the setting itself waits for StoreAndWrite.
    GaugeRelRO.SetProgress(RelativeRunoff(ComboBoxShowers.ItemIndex() + 1));
}

void TRainSettings::ComboBoxRootChange(ui::Control&) {
    GaugeEvap.SetProgress(RelativeEvaporation(ComboBoxRoot.ItemIndex() + 1));
}

// The close box does not leave the percentage field first, so its text is checked here as leaving it
// would: an unchecked text could not be stored or would store a percentage out of range.
void TRainSettings::StoreAndWrite() {
    EditM0Exit(EditM0);
    rep_param& s = ProgramSettings;
    if (Radio100.Checked())
        s.EffectiveRainMethod = 0;
    else if (RadioUSDA.Checked())
        s.EffectiveRainMethod = 1;
    else if (RadioPercentage.Checked())
        s.EffectiveRainMethod = 2;
    // The percentage is stored whichever method is chosen, so it is still there when the user
    // returns to the fixed fraction.
    s.EffectiveRainPercent = rt::StrToInt(rt::Trim(EditM0.Text()));
    // An index of -1 means that nothing is selected, and the setting then keeps its value instead
    // of becoming 0. The root below is treated alike.
    if (ComboBoxShowers.ItemIndex() >= 0) s.ShowersPerDecade = ComboBoxShowers.ItemIndex() + 1;
    if (ComboBoxRoot.ItemIndex() >= 0) s.EvapReductionParam = ComboBoxRoot.ItemIndex() + 1;
    // The settings in memory have changed by now in either case; this condition concerns the file
    // alone.
    if (SettingsDialogsWriteSimulFiles()) WriteRainfallSettings();
}

// A modal window ends through its result, which its caller can read, while any other window has to
// be closed directly.
void TRainSettings::CloseWindow() {
    if (Modal())
        ModalResult = ui::mrOk;
    else
        Close();
}

// The flag is cleared only once the file is written: when writing fails the window stays open and the
// close box still stores.
void TRainSettings::OKButtonClick(ui::Control&) {
    StoreAndWrite();
    storeOnClose_ = false;
    // With the flag already down, the close handler does not store the same values a second time.
    CloseWindow();
}

void TRainSettings::CancelButtonClick(ui::Control&) {
    // Must come before Close, or FormClose would store the very choices being cancelled.
    storeOnClose_ = false;
    Close();
}

// Does the storing for the close box, where no button has run. The flag falls only after
// StoreAndWrite returns, so a failed write leaves it up for another try.
void TRainSettings::FormClose(ui::Control&, ui::TCloseAction&) {
    if (!storeOnClose_) return;
    StoreAndWrite();
    storeOnClose_ = false;
}

// The reset settings are read back into the controls to show them. No copy of the earlier values
// is kept, so Cancel could not bring them back and is disabled until the next showing.
void TRainSettings::ResetButtonClick(ui::Control&) {
    ResetRainfallSettings();
    ShowRainSettings();
    CancelButton.Enabled = false;
    OKButton.SetFocus();
}
