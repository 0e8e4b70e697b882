/*
 * Edits the default air temperatures and the degree-day method, and compares the three methods on
 * an example day. A new showing copies ProgramSettings into two pairs of members: tmin_ and tmax_,
 * which can be stored, and dayTmin_ and dayTmax_, which only feed the plot. Leaving an edit,
 * pressing Enter in it or using a spin button updates these members, and a change of the example
 * day or of the method redraws the plot. OK and the close box both store through StoreAndWrite,
 * and storeOnClose_ tells FormClose whether there is still something to store.
 */
#include "climate/windows/ParamTemp.h"

#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/SettingsFiles.h"
#include "core/SettingsLimits.h"
#include "core/TempProcessing.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SettingsScope.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ClimateEnvironment.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

TDefTempMenu* DefTempMenu = nullptr;

namespace {

// Limits of every air temperature of the window (degC).
constexpr double LowestTemperature = limits::DefaultTmin.Low;
constexpr double HighestTemperature = limits::DefaultTmax.High;

// Narrows the rounded value to an int, for the pixel coordinates of the bars.
int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// StoreAndWrite compares the text of an edit with this format to find out whether the user typed
// in it, so the default edits must be filled through this function and no other format.
std::string TemperatureText(double t) {
    return rt::FormatReal(t, 8, 1);
}

// The edit's text as a temperature, `fallback` when it is not a number, then held within the limits with
// the range message.
void ReadTemperatureEdit(ui::Edit& edit, double& value, double fallback, double minimum, double maximum) {
    // The edit's text is padded to a width of 8, hence the trim before parsing. The width and
    // decimals passed to the range check are those of TemperatureText.
    value = rt::ParseReal(rt::Trim(edit.Text())).value_or(fallback);
    CheckRealRange(value, 8, 1, minimum, maximum, edit);
}

// Gives Enter the same effect as leaving the field; other keys pass through untouched. The action
// is copied into the handler because the handler outlives this call.
void ConfirmWithEnter(ui::Edit& edit, std::function<void(ui::Control&)> action) {
    edit.OnKeyDown = [action](ui::Control& s, int& key) {
        if (key != ui::VK_RETURN) return;
        key = 0;
        action(s);
    };
}

// What each method does with the day's Tmin and Tmax, in symbols (the same in both languages).
const std::array<std::vector<std::string>, 3> MethodRules = {{
    {"Tavg = (Tmax + Tmin) / 2", "Tbase <= Tavg <= Tupper", "GDD = Tavg - Tbase"},
    {"Tbase <= Tmax <= Tupper", "Tbase <= Tmin <= Tupper", "Tavg = (Tmax + Tmin) / 2", "GDD = Tavg - Tbase"},
    {"Tbase <= Tmax <= Tupper", "Tmin <= Tupper", "Tavg = (Tmax + Tmin) / 2", "Tavg >= Tbase",
     "GDD = Tavg - Tbase"},
}};

} // namespace

TDefTempMenu::TDefTempMenu() : ui::Form("DefTempMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 600, 480);

    PageControl1.SetBounds(8, 8, 584, 420);
    for (ui::TabSheet* t : {&TabSheet1, &TabSheet2})
        t->SetBounds(4, 24, 576, 392);

    GroupBox1.SetBounds(16, 16, 400, 130);
    Label131.SetBounds(12, 22, 0, 0);
    LabelTminName.SetBounds(12, 56, 0, 0);
    LabelTminName.SetCaption("Tmin");
    EditTmin.SetBounds(60, 52, 70, 21);
    LabelTminUnit.SetBounds(136, 56, 0, 0);
    LabelTminUnit.SetCaption("°C");
    LabelTmaxName.SetBounds(12, 88, 0, 0);
    LabelTmaxName.SetCaption("Tmax");
    EditTmax.SetBounds(60, 84, 70, 21);
    LabelTmaxUnit.SetBounds(136, 88, 0, 0);
    LabelTmaxUnit.SetCaption("°C");

    GroupBox3.SetBounds(8, 8, 560, 160);
    Label23.SetBounds(12, 24, 0, 0);
    ComboBoxGDD.SetBounds(120, 20, 110, 21);
    ComboBoxGDD.Style = ui::csDropDownList;
    // The number labels and the pictures are addressed by index here and in ShowGDDMethod, so
    // their order must stay that of the methods 1 to 3.
    ui::Label* const numbers[3] = {&LabelM1, &LabelM2, &LabelM3};
    for (int i = 0; i < 3; ++i) {
        numbers[i]->AutoSize = false;
        numbers[i]->Alignment = ui::taCenter;
        numbers[i]->SetBounds(120 + 30 * i, 56, 20, 17);
        numbers[i]->SetCaption(std::to_string(i + 1));
    }
    // The three pictures lie on top of each other; ShowGDDMethod makes one of them visible at a
    // time.
    for (ui::Image* picture : {&Image1, &Image2, &Image3})
        picture->SetBounds(250, 18, 300, 134);
    // Needs the bounds set just above, since it draws to the width and height of each picture.
    // Once is enough: the rules do not depend on the language or the settings.
    DrawMethodPictures();

    GroupBox2.SetBounds(8, 176, 270, 70);
    Label1.SetBounds(12, 22, 0, 0);
    LabelTbase.SetBounds(220, 22, 0, 0);
    Label2.SetBounds(12, 44, 0, 0);
    LabelTupper.SetBounds(220, 44, 0, 0);

    Label8.SetBounds(290, 176, 0, 0);
    EditTminDay.SetBounds(290, 196, 60, 21);
    SpinTmin.SetBounds(352, 196, 16, 21);
    EditTmaxDay.SetBounds(378, 196, 60, 21);
    SpinTmax.SetBounds(440, 196, 16, 21);
    LabelTminDay.SetBounds(290, 222, 0, 0);
    LabelTminDay.SetCaption("Tmin");
    LabelTmaxDay.SetBounds(378, 222, 0, 0);
    LabelTmaxDay.SetCaption("Tmax");
    SpinRange.SetBounds(474, 196, 16, 21);
    Label4.SetBounds(494, 192, 0, 0);
    Label7.SetBounds(494, 208, 0, 0);

    ImageGDD.SetBounds(100, 256, 300, 100);
    Label32.SetBounds(8, 362, 0, 0);
    ui::Label* const results[3] = {&LGDD1, &LGDD2, &LGDD3};
    // The results stand under the bars of ImageGDD, which starts at 100 and is 300 wide: a bar
    // takes 100 pixels, so the labels start at 135, 235 and 335.
    for (int i = 0; i < 3; ++i)
        results[i]->SetBounds(135 + 100 * i, 362, 0, 0);
    Label31.SetBounds(410, 362, 0, 0);

    OKButton.SetBounds(280, 440, 90, 28);
    OKButton.SetCaption("OK");
    OKButton.Default = true;
    CancelButton.SetBounds(378, 440, 90, 28);
    CancelButton.Cancel = true;
    ResetButton.SetBounds(476, 440, 110, 28);

    // Showing only raises the flag; the settings are loaded by the activation that follows, which
    // lowers it again.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    // The pointer is captured by value, as the loop variable is gone when the click comes.
    for (ui::Edit* e : {&EditTmin, &EditTmax, &EditTminDay, &EditTmaxDay})
        e->OnClick = [e](ui::Control&) { e->SelectAll(); };
    EditTmin.OnExit = [this](ui::Control& s) { EditTminExit(s); };
    EditTmax.OnExit = [this](ui::Control& s) { EditTmaxExit(s); };
    EditTminDay.OnExit = [this](ui::Control& s) { EditTminDayExit(s); };
    EditTmaxDay.OnExit = [this](ui::Control& s) { EditTmaxDayExit(s); };
    ConfirmWithEnter(EditTmin, [this](ui::Control& s) { EditTminExit(s); });
    ConfirmWithEnter(EditTmax, [this](ui::Control& s) { EditTmaxExit(s); });
    ConfirmWithEnter(EditTminDay, [this](ui::Control& s) { EditTminDayExit(s); });
    ConfirmWithEnter(EditTmaxDay, [this](ui::Control& s) { EditTmaxDayExit(s); });
    SpinTmin.OnDownClick = [this](ui::Control& s) { SpinTminDownClick(s); };
    SpinTmin.OnUpClick = [this](ui::Control& s) { SpinTminUpClick(s); };
    SpinTmax.OnDownClick = [this](ui::Control& s) { SpinTmaxDownClick(s); };
    SpinTmax.OnUpClick = [this](ui::Control& s) { SpinTmaxUpClick(s); };
    SpinRange.OnDownClick = [this](ui::Control& s) { SpinRangeDownClick(s); };
    SpinRange.OnUpClick = [this](ui::Control& s) { SpinRangeUpClick(s); };
    ComboBoxGDD.OnChange = [this](ui::Control& s) { ComboBoxGDDChange(s); };
    OKButton.OnClick = [this](ui::Control& s) { OKButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    ResetButton.OnClick = [this](ui::Control& s) { ResetButtonClick(s); };
}

// Writes the rules of each method on its own picture, one line every 22 pixels from 10 down. The
// longest list, the five lines of method 3, starts its last line at 10 + 22 * 4 = 98, within the
// height of 134.
void TDefTempMenu::DrawMethodPictures() {
    ui::Image* const pictures[3] = {&Image1, &Image2, &Image3};
    for (int m = 0; m < 3; ++m) {
        ui::TCanvas& c = pictures[m]->Canvas;
        c.Pen = ui::TPen{ui::clNavy, 1, ui::psSolid};
        c.Brush = ui::TBrush{ui::clWhite, ui::bsSolid};
        c.Rectangle(0, 0, pictures[m]->Width, pictures[m]->Height);
        // A clear brush after the white rectangle, so that the text is drawn without a background
        // of its own.
        c.Brush.Style = ui::bsClear;
        c.Font.Color = ui::clNavy;
        for (size_t line = 0; line < MethodRules[m].size(); ++line)
            c.TextOut(12, 10 + 22 * static_cast<int>(line), MethodRules[m][line]);
    }
}

void TDefTempMenu::SetTemperatureCaptions() {
    SetCaption(LangText("  Program settings: Temperature parameters",
                        "  Paramètres de programme: Paramètres de température"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    ResetButton.SetCaption(LangText("Reset", "Réinitialiser"));
    TabSheet1.SetCaption(LangText(" Default air temperature ", " Température d'air par défaut "));
    GroupBox1.SetCaption(LangText(" Default air temperatures ", " Températures d'air par défaut "));
    Label131.SetCaption(
        LangText("in absence of temperature data file", "en absence de fichier de données de température"));
    TabSheet2.SetCaption(LangText(" GDD method ", " Méthode DJ "));
    GroupBox3.SetCaption(LangText(" Calculation method for growing degree days ",
                                  " Méthode de calcul pour les degrés-jours de croissance "));
    Label23.SetCaption(LangText("Selected method ", "Méthode choisie "));
    // This runs at every activation, also after a message box, so the selection is saved before
    // the items are replaced and set again afterwards. Otherwise the method chosen but not yet
    // stored could be lost.
    const int item = ComboBoxGDD.ItemIndex();
    if (Language == 1)
        ComboBoxGDD.Items = {"Méthode 1", "Méthode 2", "Méthode 3"};
    else
        ComboBoxGDD.Items = {"Method 1", "Method 2", "Method 3"};
    ComboBoxGDD.SetItemIndex(item);
    GroupBox2.SetCaption(LangText(" Crop parameters ", " Paramètres de culture "));
    Label1.SetCaption(LangText("Base temperature  ................", "Température de base .............."));
    Label2.SetCaption(LangText("Upper temperature ................", "Température supérieure ..........."));
    Label8.SetCaption(LangText(" Air temperature ", " Température de l'air "));
    Label4.SetCaption(LangText(" warmer", " plus chaud"));
    Label7.SetCaption(LangText(" cooler", " plus frais"));
    Label32.SetCaption(LangText("> GDD:", ">  DJ:"));
    Label31.SetCaption(LangText("growing degree days", "degrés-jours"));
}

// Hides everything first and then shows the picture of the selected method, so the former
// selection needs no tracking. Without a selection the index is -1 and all pictures stay hidden.
void TDefTempMenu::ShowGDDMethod() {
    ui::Image* const pictures[3] = {&Image1, &Image2, &Image3};
    ui::Label* const numbers[3] = {&LabelM1, &LabelM2, &LabelM3};
    for (int i = 0; i < 3; ++i) {
        pictures[i]->Visible = false;
        numbers[i]->Color = ui::clGray;
    }
    const int selected = ComboBoxGDD.ItemIndex();
    if (selected < 0 || selected > 2) return;
    pictures[selected]->Visible = true;
    numbers[selected]->Color = ui::clWhite;
}

// Computes the degree-days of the example day with all three methods, whatever the selection,
// writes them under the chart and draws one bar per method with the selected one in navy. It reads
// dayTmin_, dayTmax_ and the combo box, so these must be up to date before the call.
void TDefTempMenu::PlotGDDMethods() {
    double gdd[3];
    ui::Label* const results[3] = {&LGDD1, &LGDD2, &LGDD3};
    for (int m = 1; m <= 3; ++m) {
        gdd[m - 1] = DailyGrowingDegrees(m, Crop.Tbase, Crop.Tupper, dayTmin_, dayTmax_);
        results[m - 1]->SetCaption(rt::FormatReal(gdd[m - 1], 5, 1));
    }
    const int w = ImageGDD.Width;
    const int h = ImageGDD.Height;
    ui::TCanvas& c = ImageGDD.Canvas;
    ImageGDD.Picture.Clear();
    c.Pen = ui::TPen{ui::clBlack, 1, ui::psSolid};
    c.Brush = ui::TBrush{ui::clSilver, ui::bsSolid};
    c.Rectangle(0, 0, w, h);
    const double largest = *std::max_element(gdd, gdd + 3);
    // On a day without degree-days the chart keeps its empty frame. The captions are already
    // written, and the division by the scale below would fail on zero.
    if (largest <= 0.0) return;
    // Leaves room above the tallest bar: with 10 degree-days as the largest value and a height of
    // 100, the scale is 11 and the bar starts at 100 - 10 / 11 * 100, about 9 pixels from the top.
    const double scale = 1.1 * largest;
    const int selected = ComboBoxGDD.ItemIndex() + 1;
    for (int i = 1; i <= 3; ++i) {
        c.Brush.Color = i == selected ? ui::clNavy : ui::clGray;
        // Both edges are rounded from the same formula, so the right edge of a bar is the left
        // edge of the next, also when the width is not a multiple of 3.
        c.FillRect(ui::Rect(RoundInt((i - 1) * w / 3.0), RoundInt(h - gdd[i - 1] / scale * h),
                            RoundInt(i * w / 3.0), h));
    }
}

// Drops whatever was typed: the defaults and the example day both restart from ProgramSettings.
// Used for a new showing and after a reset.
void TDefTempMenu::ShowTemperatureSettings() {
    tmin_ = dayTmin_ = ProgramSettings.DefaultTmin;
    tmax_ = dayTmax_ = ProgramSettings.DefaultTmax;
    EditTmin.SetText(TemperatureText(tmin_));
    EditTminDay.SetText(TemperatureText(dayTmin_));
    EditTmax.SetText(TemperatureText(tmax_));
    EditTmaxDay.SetText(TemperatureText(dayTmax_));
    // Methods count from 1, items from 0. The item must be set before the two calls that draw,
    // since both read the selection from the combo box.
    ComboBoxGDD.SetItemIndex(ProgramSettings.GDDMethod - 1);
    ShowGDDMethod();
    LabelTbase.SetCaption(rt::FormatReal(Crop.Tbase, 6, 1));
    LabelTupper.SetCaption(rt::FormatReal(Crop.Tupper, 6, 1));
    PlotGDDMethods();
}

// Activation comes again after every message box shown from the window (a range message); only a new
// showing takes the settings afresh, so what the user typed before the message is kept.
void TDefTempMenu::FormActivate(ui::Control&) {
    // Done before the test below, so the captions are refreshed at every activation.
    SetTemperatureCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    ShowTemperatureSettings();
    OKButton.SetFocus();
    // From here on closing the window stores, until OK or Cancel clears the flag. Cancel is
    // enabled again because a reset in an earlier showing may have disabled it.
    storeOnClose_ = true;
    CancelButton.Enabled = true;
}

// The upper limit is the current tmax_, which keeps Tmin from passing Tmax: with a Tmax of 28.0, a
// Tmin of 30.0 is out of range. Text that is no number falls back to the stored setting, not to
// the last value typed.
void TDefTempMenu::EditTminExit(ui::Control&) {
    ReadTemperatureEdit(EditTmin, tmin_, ProgramSettings.DefaultTmin, LowestTemperature, tmax_);
}

// The mirror of EditTminExit: the lower limit is the current tmin_, the upper one the fixed
// highest temperature.
void TDefTempMenu::EditTmaxExit(ui::Control&) {
    ReadTemperatureEdit(EditTmax, tmax_, ProgramSettings.DefaultTmax, tmin_, HighestTemperature);
}

// The example day has its own pair of limits, dayTmin_ and dayTmax_, so it may differ freely from
// the defaults edited on the other tab.
void TDefTempMenu::EditTminDayExit(ui::Control&) {
    ReadTemperatureEdit(EditTminDay, dayTmin_, ProgramSettings.DefaultTmin, LowestTemperature, dayTmax_);
    PlotGDDMethods();
}

void TDefTempMenu::EditTmaxDayExit(ui::Control&) {
    ReadTemperatureEdit(EditTmaxDay, dayTmax_, ProgramSettings.DefaultTmax, dayTmin_, HighestTemperature);
    PlotGDDMethods();
}

// After a spin: the example day shown, checked as its edits are, and plotted.
void TDefTempMenu::ShowExampleDay() {
    EditTminDay.SetText(TemperatureText(dayTmin_));
    EditTmaxDay.SetText(TemperatureText(dayTmax_));
    // Reading the edits back rounds the members to what is shown: a dayTmin_ of 12.34 appears as
    // 12.3 and is plotted as 12.3.
    ReadTemperatureEdit(EditTminDay, dayTmin_, ProgramSettings.DefaultTmin, LowestTemperature, dayTmax_);
    ReadTemperatureEdit(EditTmaxDay, dayTmax_, ProgramSettings.DefaultTmax, dayTmin_, HighestTemperature);
    PlotGDDMethods();
}

// One degree down, or less when the limit is nearer; at the limit nothing is redrawn.
void TDefTempMenu::SpinTminDownClick(ui::Control&) {
    if (dayTmin_ <= LowestTemperature) return;
    dayTmin_ = std::max(dayTmin_ - 1.0, LowestTemperature);
    ShowExampleDay();
}

// Stops at the day's Tmax: with 19.6 and a Tmax of 20.0 the click gives 20.0 and not 20.6.
void TDefTempMenu::SpinTminUpClick(ui::Control&) {
    if (dayTmin_ >= dayTmax_) return;
    dayTmin_ = std::min(dayTmin_ + 1.0, dayTmax_);
    ShowExampleDay();
}

// Stops at the day's Tmin, so the two can become equal but never cross.
void TDefTempMenu::SpinTmaxDownClick(ui::Control&) {
    if (dayTmax_ <= dayTmin_) return;
    dayTmax_ = std::max(dayTmax_ - 1.0, dayTmin_);
    ShowExampleDay();
}

void TDefTempMenu::SpinTmaxUpClick(ui::Control&) {
    if (dayTmax_ >= HighestTemperature) return;
    dayTmax_ = std::min(dayTmax_ + 1.0, HighestTemperature);
    ShowExampleDay();
}

// Moves the whole day one degree cooler with the span between Tmin and Tmax unchanged. A partial
// step would have to shrink that span, so within one degree of the limit the click does nothing.
// Testing Tmin is enough, being the lower of the two.
void TDefTempMenu::SpinRangeDownClick(ui::Control&) {
    if (dayTmin_ < LowestTemperature + 1.0) return;
    dayTmin_ -= 1.0;
    dayTmax_ -= 1.0;
    ShowExampleDay();
}

// As SpinRangeDownClick, but towards warmer, where Tmax is the first to meet its limit.
void TDefTempMenu::SpinRangeUpClick(ui::Control&) {
    if (dayTmax_ > HighestTemperature - 1.0) return;
    dayTmin_ += 1.0;
    dayTmax_ += 1.0;
    ShowExampleDay();
}

// The degree-days do not depend on the selection; the plot is redrawn to move the highlight to the
// bar of the new method.
void TDefTempMenu::ComboBoxGDDChange(ui::Control&) {
    ShowGDDMethod();
    PlotGDDMethods();
}

// The close box does not leave the focused field, so a default whose text is not the one the window
// wrote is checked here as leaving it would: it would otherwise be lost or stored out of range. New
// settings time a crop in degree-days anew, as the project loader times it with them; settings that
// cannot time it are refused and nothing is stored.
bool TDefTempMenu::StoreAndWrite() {
    if (EditTmin.Text() != TemperatureText(tmin_)) EditTminExit(EditTmin);
    if (EditTmax.Text() != TemperatureText(tmax_)) EditTmaxExit(EditTmax);
    // Without a selected item the stored method is kept, as index -1 would otherwise become method
    // 0.
    const int method = ComboBoxGDD.ItemIndex() >= 0 ? ComboBoxGDD.ItemIndex() + 1 : ProgramSettings.GDDMethod;
    // The result is filled only on a refusal, so entering this branch means that the settings were
    // not taken.
    if (const EnvironmentResult refused = ChangeTemperatureSettings(tmin_, tmax_, method)) {
        ShowRefusal(*refused);
        return false;
    }
    // Comes after the settings were accepted, so a refusal never leaves a file with values the
    // program does not use.
    if (SettingsDialogsWriteSimulFiles()) WriteTemperatureSettings();
    return true;
}

// The flag is cleared only once the file is written: when writing fails the window stays open and the
// close box still stores.
void TDefTempMenu::OKButtonClick(ui::Control&) {
    if (!StoreAndWrite()) return;
    storeOnClose_ = false;
    // Setting the result ends a modal showing; otherwise the window has to be closed explicitly.
    // In both cases the cleared flag keeps FormClose from storing a second time.
    if (Modal())
        ModalResult = ui::mrOk;
    else
        Close();
}

void TDefTempMenu::CancelButtonClick(ui::Control&) {
    // Must come before Close(), because FormClose would otherwise store the edits being cancelled.
    storeOnClose_ = false;
    Close();
}

// Stores only when the window is closed without OK or Cancel, both of which clear the flag
// beforehand.
void TDefTempMenu::FormClose(ui::Control&, ui::TCloseAction& action) {
    if (!storeOnClose_) return;
    if (!StoreAndWrite()) {
        action = ui::caNone; // refused: the window stays open on what the user typed
        return;
    }
    storeOnClose_ = false;
}

// Refills the window from the reset settings, example day included. storeOnClose_ is left set, so
// edits made after the reset are still stored by OK or the close box.
void TDefTempMenu::ResetButtonClick(ui::Control&) {
    ResetTemperatureSettings();
    ShowTemperatureSettings();
    CancelButton.Enabled = false;
    OKButton.SetFocus();
}
