/*
 * Estimates plant density and initial canopy cover from either a sowing rate or a row and plant
 * spacing. The first activation of a showing loads the saved inputs, fits them to the density the
 * opener left in LabelPlantDens, fills the fields and chooses the method. From then on each field
 * that is left, and each method that is chosen, ends in EstimatePlantDensity, which rewrites the
 * result labels and decides whether OK is available. Results go back through those labels and
 * DialogAccepted, while the inputs are saved as planting settings. The flag newShowing_ guards the
 * fields until they are filled, and saveOnClose_ tells the close box from the two buttons.
 */
#include "crop_annual/windows/IniCanopy.h"

#include "core/Global.h"
#include "core/SettingsFiles.h"
#include "core/SettingsLimits.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

// Null until the form is created elsewhere, so this pointer must not be used before then.
TInitialCanopyMenu* InitialCanopyMenu = nullptr;

namespace {

// Values that a typed text which is not a number stands for.
constexpr double DefaultSowingRate = 30.0;
constexpr double DefaultSeedMass = 50.0;
constexpr int DefaultGermination = 80;
constexpr double DefaultSpacing = 0.5;

// Limits of the typed values: those the reader of "Planting.PAR" holds.
constexpr double MinSowingRate = limits::SowingRate.Low, MaxSowingRate = limits::SowingRate.High;
constexpr double MinSeedMass = limits::SeedMass.Low, MaxSeedMass = limits::SeedMass.High;
// Germination is held as an int, so its limits are taken as whole numbers too.
constexpr int MinGermination = limits::GerminationRate.LowWhole(),
              MaxGermination = limits::GerminationRate.HighWhole();
constexpr double MinRowSpacing = limits::RowSpacing.Low, MaxRowSpacing = limits::RowSpacing.High;
constexpr double MinPlantSpacing = limits::PlantSpacing.Low, MaxPlantSpacing = limits::PlantSpacing.High;

// Initial canopy cover (%) that the crop editors accept.
constexpr double MinCCo = 0.1, MaxCCo = 10.0;
// The cover is a product of reals: a cover that is the limit on paper may miss it in the last bit.
constexpr double CCoTolerance = 1e-9;

// Columns of the layout: labels, the typed or computed values, their units.
constexpr int LabelColumn = 36;
constexpr int ValueColumn = 250;
constexpr int ValueWidth = 64;
constexpr int UnitColumn = 320;

// The fields are filled with texts padded to eight characters, hence the trim before parsing. A
// text that does not parse yields the fallback, which then goes through the same range check as a
// typed number.
double TypedReal(const ui::Edit& edit, double fallback) {
    return rt::ParseReal(rt::Trim(edit.Text())).value_or(fallback);
}

int TypedInt(const ui::Edit& edit, int fallback) {
    return rt::ParseInt(rt::Trim(edit.Text())).value_or(fallback);
}

// The handler outlives this call, so it has to capture the action by value; a reference to the
// parameter would dangle. Setting key to 0 marks Enter as used, so it has no further effect in the
// form.
void ConfirmWithEnter(ui::Edit& edit, std::function<void(ui::Control&)> action) {
    edit.OnKeyDown = [action](ui::Control& s, int& key) {
        if (key != ui::VK_RETURN) return;
        key = 0;
        action(s);
    };
}

// Both buttons are set each time, so the mark of an earlier choice cannot linger.
void Highlight(ui::RadioButton& chosen, ui::RadioButton& other) {
    chosen.Font.Style = ui::fsBold;
    chosen.Font.Size = 10;
    chosen.Color = ui::clSilver;
    other.Font.Style = 0;
    other.Font.Size = 8;
    other.Color = ui::clBtnFace;
}

// The clear brush leaves only the outline, so the fields inside the frame stay visible.
void PlaceMarker(ui::Shape& shape, int top, int height) {
    shape.Brush.Style = ui::bsClear;
    shape.Pen.Color = ui::clNavy;
    shape.Pen.Width = 2;
    shape.SetBounds(8, top, 404, height);
}

// AutoSize has to be off: a label that shrinks to its text has no spare width in which to align it
// to the right.
void PlaceValue(ui::Label& label, int top) {
    label.AutoSize = false;
    label.Alignment = ui::taRightJustify;
    label.SetBounds(ValueColumn, top, ValueWidth, 13);
}

} // namespace

// Groups the digits in threes. The blanks it inserts are why a density read back from the label
// has to go through WithoutBlanks first.
std::string PlantDensityText(long long plantsPerHa) {
    const std::string text = rt::FormatInt(plantsPerHa, 8);
    // Up to eight digits the padded text has fixed positions, cut as 2 + 3 + 3. So "  185000"
    // becomes "   185 000", and densities of different length line up in the label.
    if (text.size() == 8) return text.substr(0, 2) + " " + text.substr(2, 3) + " " + text.substr(5, 3);
    std::string grouped;
    const int digits = static_cast<int>(text.size());
    // Longer numbers fill more than the padded width and are grouped from the right: a blank goes
    // in wherever the number of digits still to come is a multiple of 3. 123456789 becomes "123
    // 456 789", and i > 0 prevents a leading blank.
    for (int i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0) grouped += ' ';
        grouped += text[i];
    }
    return grouped;
}

TInitialCanopyMenu::TInitialCanopyMenu() : ui::Form("InitialCanopyMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 420, 416);

    CheckBoxSowing.Visible = false;
    CheckBoxSowing.Enabled = false;
    CheckBoxSowing.SetBounds(330, 8, 16, 16);
    CheckBoxTransplant.Visible = false;
    CheckBoxTransplant.SetBounds(350, 8, 16, 16);

    LabelTypePlanting.SetBounds(16, 12, 0, 0);
    LabelTypePlanting.Font.Style = ui::fsBold;
    LabelTypePlanting.Font.Size = 10;

    // Sowing rate, with the seed mass and germination it needs.
    PlaceMarker(ShapeSD1, 40, 90);
    RadioSowing.SetBounds(16, 48, 200, 20);
    EditSeedHa.SetBounds(ValueColumn, 47, ValueWidth, 21);
    LabelU1.SetBounds(UnitColumn, 51, 0, 0);
    LabelT1.SetBounds(LabelColumn, 77, 0, 0);
    EditSeedMass.SetBounds(ValueColumn, 73, ValueWidth, 21);
    LabelU2.SetBounds(UnitColumn, 77, 0, 0);
    LabelU2.SetCaption("g");
    LabelT2.SetBounds(LabelColumn, 103, 0, 0);
    EditGerminationRate.SetBounds(ValueColumn, 99, ValueWidth, 21);
    LabelU3.SetBounds(UnitColumn, 103, 0, 0);
    LabelU3.SetCaption("%");

    // Row planting.
    PlaceMarker(ShapeRP1, 138, 60);
    PlaceMarker(ShapeRP2, 198, 30);
    RadioRow.SetBounds(16, 146, 200, 20);
    LabelT3.SetBounds(LabelColumn, 175, 0, 0);
    EditRowSpace.SetBounds(ValueColumn, 171, ValueWidth, 21);
    LabelU4.SetBounds(UnitColumn, 175, 0, 0);
    LabelU4.SetCaption("m");
    LabelT4.SetBounds(LabelColumn, 207, 0, 0);
    EditPlantM.SetBounds(ValueColumn, 203, ValueWidth, 21);
    LabelU5.SetBounds(UnitColumn, 207, 0, 0);
    LabelU5.SetCaption("m");

    // The estimate.
    BevelResult.SetBounds(8, 238, 404, 100);
    LabelPD1.SetBounds(16, 248, 0, 0);
    LabelPD1.Font.Style = ui::fsBold;
    PlaceValue(LabelPlantDens, 248);
    LabelPlantDens.Font.Style = ui::fsBold;
    LabelPD2.SetBounds(UnitColumn, 248, 0, 0);
    PlaceValue(LabelPDm2, 268);
    LabelPD3.SetBounds(UnitColumn, 268, 0, 0);
    Labelsize.SetBounds(16, 292, 0, 0);
    // Starts at the same place as Labelsize. SetCaptions moves it to the right once the width of
    // that text is known.
    LabelTypeSeedling.SetBounds(16, 292, 0, 0);
    PlaceValue(LabelCoverSeedling, 292);
    LabelUcm2.SetBounds(UnitColumn, 292, 0, 0);
    LabelUcm2.SetCaption("cm2");
    LabelIni.SetBounds(16, 316, 0, 0);
    LabelIni.Font.Style = ui::fsBold;
    PlaceValue(LabelCCo, 316);
    LabelCCo.Font.Style = ui::fsBold;
    LabelUCCo.SetBounds(UnitColumn, 316, 0, 0);
    LabelUCCo.SetCaption("%");
    LabelError.SetBounds(16, 346, 0, 0);
    LabelError.Font.Color = ui::clRed;
    LabelError.Font.Style = ui::fsBold;
    LabelError.Visible = false;

    // OK gets no ModalResult here, unlike Cancel, because its click handler may still refuse the
    // press. The handler sets the result itself.
    OKButton.SetBounds(222, 374, 90, 28);
    OKButton.SetCaption("OK");
    CancelButton.SetBounds(320, 374, 90, 28);
    CancelButton.ModalResult = ui::mrCancel;
    // Makes the Escape key act as this button.
    CancelButton.Cancel = true;

    OnShow = [this](ui::Control& s) { FormShow(s); };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    RadioSowing.OnClick = [this](ui::Control& s) { RadioSowingClick(s); };
    RadioRow.OnClick = [this](ui::Control& s) { RadioRowClick(s); };
    for (ui::Edit* e : {&EditSeedHa, &EditSeedMass, &EditGerminationRate})
        e->OnClick = [this](ui::Control& s) { SowingEditClick(s); };
    for (ui::Edit* e : {&EditRowSpace, &EditPlantM})
        e->OnClick = [this](ui::Control& s) { RowEditClick(s); };
    // The exit handlers are listed as member pointers so that the guard around them is written
    // only once, in the loop below.
    const std::pair<ui::Edit*, void (TInitialCanopyMenu::*)(ui::Control&)> exits[] = {
        {&EditSeedHa, &TInitialCanopyMenu::EditSeedHaExit},
        {&EditSeedMass, &TInitialCanopyMenu::EditSeedMassExit},
        {&EditGerminationRate, &TInitialCanopyMenu::EditGerminationRateExit},
        {&EditRowSpace, &TInitialCanopyMenu::EditRowSpaceExit},
        {&EditPlantM, &TInitialCanopyMenu::EditPlantMExit},
    };
    for (const auto& exit : exits) {
        // Copied out of the table because the lambda runs long after this local array is gone.
        const auto handler = exit.second;
        // The focus leaving a field of the last showing, before this one is filled, checks nothing: the
        // field still holds what was typed then (and cancelled), not a value of this showing.
        exit.first->OnExit = [this, handler](ui::Control& s) {
            if (!newShowing_) (this->*handler)(s);
        };
        // Enter runs a copy of the exit action, guard included, so this has to come after OnExit
        // is assigned. The value is taken over without leaving the field.
        ConfirmWithEnter(*exit.first, exit.first->OnExit);
    }
    OKButton.OnClick = [this](ui::Control& s) { OKButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
}

void TInitialCanopyMenu::SetCaptions() {
    SetCaption(LangText(" Estimate plant density", " Estimation de la densité végétale"));
    LabelPD1.SetCaption(LangText(" Plant density ", " Densité végétale "));
    LabelPD2.SetCaption(LangText("plants/ha", "plantes/ha"));
    LabelPD3.SetCaption(LangText("plants/m2", "plantes/m2"));
    RadioSowing.SetCaption(LangText("Sowing rate", "Taux de semis"));
    LabelU1.SetCaption(LangText("kg seed/ha", "kg graines/ha"));
    LabelT1.SetCaption(LangText("1000 seed mass", "masse de 1000 graines"));
    LabelT2.SetCaption(LangText("germination rate", "taux de germination"));
    RadioRow.SetCaption(LangText("Row planting", "Plantation en rangée"));
    LabelT3.SetCaption(LangText("row spacing", "espacement des lignes"));
    LabelT4.SetCaption(LangText("plant spacing", "distances entre les plantes"));
    Labelsize.SetCaption(LangText("Canopy size", "Taille"));
    LabelIni.SetCaption(LangText(" Initial canopy cover : ", " Couverture initiale de la canopée : "));
    LabelError.SetCaption(LangText("Out of range: 0.1 ... 10 %", "Hors de portée: 0.1 ... 10%"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    if (Sown()) {
        LabelTypeSeedling.SetCaption(LangText(" of seedling ", " du semis "));
        LabelTypePlanting.SetCaption(LangText("Direct sowing", "Semis direct"));
    } else {
        LabelTypeSeedling.SetCaption(LangText(" of transplanted seedling ", " de la plante repiquée "));
        LabelTypePlanting.SetCaption(LangText("Transplanting", "Repiquage"));
    }
    // Has to follow the new caption of Labelsize, whose width depends on the language.
    LabelTypeSeedling.Left = Labelsize.Left + Labelsize.Width;
}

void TInitialCanopyMenu::FormShow(ui::Control&) {
    // Set before any focus moves, so that the exit handlers stay silent until the fields are
    // filled.
    newShowing_ = true;
    // The first focus must not fall on a radio button: focusing one would choose its method.
    SetActiveControl(&CancelButton);
}

// Activation comes back after every message box of the range checks: only the first one of a showing
// reads the settings and the hand-over, so that what the user typed stays.
void TInitialCanopyMenu::FormActivate(ui::Control&) {
    SetCaptions();
    if (!newShowing_) return;
    // Cleared before the filling starts, so that another activation arriving meanwhile does not
    // start it a second time.
    newShowing_ = false;
    FillFromSettings();
}

void TInitialCanopyMenu::FillFromSettings() {
    // Until the inputs are known, neither OK nor the close box hands anything back.
    saveOnClose_ = false;
    OKButton.Enabled = false;
    // Loads all five inputs, including those of the method not in use, because saving writes all
    // five back.
    LoadPlantingPAR(sowingRate_, seedMass_, germination_, rowSpacing_, plantSpacing_);
    // Has to run before the method is chosen: the first estimate overwrites LabelPlantDens, and
    // the handed density would be lost. It also has to precede ShowPlantingKind, which copies the
    // fitted inputs into the fields.
    FitInputsToPlantDensity();
    ShowPlantingKind();
    ShapeSD1.Visible = false;
    ShapeRP1.Visible = false;
    ShapeRP2.Visible = false;
    if (Sown()) {
        RadioSowing.SetChecked(true);
        // Called directly, so the first estimate does not depend on whether SetChecked raises a
        // click.
        ChooseMethod(0);
    } else {
        RadioRow.SetChecked(true);
        ChooseMethod(1);
    }
    CancelButton.SetFocus();
    // From here on, leaving by the close box counts as acceptance.
    saveOnClose_ = true;
}

// Only the sowing controls depend on the kind of planting. The row controls are left as they are,
// since row planting can be chosen for sown crops as well.
void TInitialCanopyMenu::ShowPlantingKind() {
    const bool sown = Sown();
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&RadioSowing, &EditSeedHa, &EditSeedMass, &EditGerminationRate,
                                             &LabelU1, &LabelU2, &LabelU3, &LabelT1, &LabelT2})
        c->Enabled = sown;
    // The fields show two decimals, while the members keep the unrounded fit until a field is
    // left. With 60000 plants/ha and rows of 0.75 m the spacing is 0.2222 m, shown as 0.22.
    // Leaving that field stores 0.22, and the density becomes 60606.
    EditSeedHa.SetText(rt::FormatReal(sowingRate_, 8, 2));
    EditSeedMass.SetText(rt::FormatReal(seedMass_, 8, 2));
    EditGerminationRate.SetText(rt::FormatInt(germination_, 8));
    EditRowSpace.SetText(rt::FormatReal(rowSpacing_, 8, 2));
    EditPlantM.SetText(rt::FormatReal(plantSpacing_, 8, 2));
}

// Solves the formulas of EstimatePlantDensity backwards, so that the window opens with inputs that
// reproduce the opener's density. One input is solved for first, and a second is changed only if
// the first runs into its limits.
void TInitialCanopyMenu::FitInputsToPlantDensity() {
    const std::optional<int> handed = rt::ParseInt(WithoutBlanks(LabelPlantDens.Caption()));
    // Without a positive density there is nothing to fit to: the inputs of "Planting.PAR" stay.
    if (!handed || *handed <= 0) return;
    // Held as a double so that the divisions below keep their fractions: as integers, 185500 /
    // 1000 would give 185.
    const double density = *handed;
    // A density that no inputs within their limits give is estimated as near as they reach: the file
    // keeps only what the fields would take.
    if (Sown()) {
        // For 2000000 plants/ha, 40 g per 1000 seeds and 80 % germination: 2000 * 0.04 * 1.25 =
        // 100 kg/ha.
        sowingRate_ = density / 1000 * (seedMass_ / 1000) * (100.0 / germination_);
        if (sowingRate_ < MinSowingRate || sowingRate_ > MaxSowingRate) {
            sowingRate_ = std::clamp(sowingRate_, MinSowingRate, MaxSowingRate);
            // With the rate held at its limit, the seed mass takes up the difference and
            // germination stays as loaded. If the rate in the example above were held at 50, the
            // mass would become 20 g.
            seedMass_ = std::clamp(1000 / density * sowingRate_ * (germination_ / 100.0) * 1000, MinSeedMass,
                                   MaxSeedMass);
        }
    } else {
        // The loaded row spacing is kept and the distance within the row is solved for. Only when
        // that distance has to be limited does the row spacing follow.
        plantSpacing_ = 10000 / (density * rowSpacing_);
        if (plantSpacing_ < MinPlantSpacing || plantSpacing_ > MaxPlantSpacing) {
            plantSpacing_ = std::clamp(plantSpacing_, MinPlantSpacing, MaxPlantSpacing);
            rowSpacing_ = std::clamp(10000 / (density * plantSpacing_), MinRowSpacing, MaxRowSpacing);
        }
    }
}

// Method 0 is the sowing rate, any other value is row planting.
void TInitialCanopyMenu::ChooseMethod(int method) {
    ShapeSD1.Visible = false;
    ShapeRP1.Visible = false;
    ShapeRP2.Visible = false;
    if (method == 0) {
        ShapeSD1.Visible = true;
        Highlight(RadioSowing, RadioRow);
    } else {
        ShapeRP1.Visible = true;
        ShapeRP2.Visible = true;
        Highlight(RadioRow, RadioSowing);
    }
    // Has to be set before the estimate, which picks its formula by it.
    method_ = method;
    EstimatePlantDensity();
}

void TInitialCanopyMenu::EstimatePlantDensity() {
    // The rate is turned into grams, then into seeds by way of the mass of 1000 seeds, then into
    // the share that germinates. 100 kg/ha at 40 g and 80 % gives 2500000 seeds and 2000000
    // plants. For rows, the 10000 m2 of a hectare are divided by the area per plant: 0.75 m by 0.2
    // m gives 66667.
    if (method_ == 0)
        plantDensity_ = rt::Round(1000 * sowingRate_ * 1000 / seedMass_ * germination_ / 100);
    else
        plantDensity_ = rt::Round(10000 / (rowSpacing_ * plantSpacing_));
    LabelPlantDens.SetCaption(PlantDensityText(plantDensity_));
    // The seedling size in cm2 is read from its label. A caption that is not a number counts as 0,
    // which gives zero cover and so disables OK.
    const double seedling = rt::ParseReal(rt::Trim(LabelCoverSeedling.Caption())).value_or(0.0);
    // Dividing cm2 by 10000 gives m2 per plant; dividing plants/ha by 100 combines the 10000 m2 of
    // a hectare with the factor for percent. 66667 plants of 6.5 cm2 cover 0.43 %.
    const double cco = static_cast<double>(plantDensity_) / 100 * (seedling / 10000);
    LabelCCo.SetCaption(rt::FormatReal(cco, 6, 2));
    LabelPDm2.SetCaption(rt::Trim(rt::FormatReal(static_cast<double>(plantDensity_) / 10000, 8, 1)));
    // The test uses the unrounded cover, so 0.0996 is rejected although the label shows 0.10.
    const bool inRange = cco >= MinCCo - CCoTolerance && cco <= MaxCCo + CCoTolerance;
    LabelError.Visible = !inRange;
    // Every estimate sets this anew, so OK becomes available again as soon as an input brings the
    // cover back into range.
    OKButton.Enabled = inRange;
}

void TInitialCanopyMenu::RadioSowingClick(ui::Control&) {
    ChooseMethod(0);
}

void TInitialCanopyMenu::RadioRowClick(ui::Control&) {
    ChooseMethod(1);
}

void TInitialCanopyMenu::SowingEditClick(ui::Control& sender) {
    // The cast holds because this handler is attached to edits only.
    static_cast<ui::Edit&>(sender).SelectAll();
    // The method is not switched here but through the OnClick of the radio button, so that
    // choosing it by field or by button takes the same path.
    RadioSowing.SetChecked(true);
}

void TInitialCanopyMenu::RowEditClick(ui::Control& sender) {
    static_cast<ui::Edit&>(sender).SelectAll();
    RadioRow.SetChecked(true);
}

// The five exit handlers share one order: parse, check, store, estimate. The value is stored after
// the check, so whatever the check leaves in it is what counts. The estimate follows the chosen
// method, so a new sowing rate leaves the density alone while row planting is selected.
void TInitialCanopyMenu::EditSeedHaExit(ui::Control&) {
    double value = TypedReal(EditSeedHa, DefaultSowingRate);
    CheckRealRange(value, 8, 2, MinSowingRate, MaxSowingRate, EditSeedHa);
    sowingRate_ = value;
    EstimatePlantDensity();
}

void TInitialCanopyMenu::EditSeedMassExit(ui::Control&) {
    double value = TypedReal(EditSeedMass, DefaultSeedMass);
    CheckRealRange(value, 8, 2, MinSeedMass, MaxSeedMass, EditSeedMass);
    seedMass_ = value;
    EstimatePlantDensity();
}

void TInitialCanopyMenu::EditGerminationRateExit(ui::Control&) {
    // Parsed as a whole number to match the int that is stored and saved.
    int value = TypedInt(EditGerminationRate, DefaultGermination);
    CheckIntegerRange(value, MinGermination, MaxGermination, EditGerminationRate, 8);
    germination_ = value;
    EstimatePlantDensity();
}

void TInitialCanopyMenu::EditRowSpaceExit(ui::Control&) {
    // Both spacings share one default, so two unreadable texts together stand for 0.5 m by 0.5 m,
    // or 40000 plants/ha.
    double value = TypedReal(EditRowSpace, DefaultSpacing);
    CheckRealRange(value, 8, 2, MinRowSpacing, MaxRowSpacing, EditRowSpace);
    rowSpacing_ = value;
    EstimatePlantDensity();
}

void TInitialCanopyMenu::EditPlantMExit(ui::Control&) {
    double value = TypedReal(EditPlantM, DefaultSpacing);
    CheckRealRange(value, 8, 2, MinPlantSpacing, MaxPlantSpacing, EditPlantM);
    plantSpacing_ = value;
    EstimatePlantDensity();
}

void TInitialCanopyMenu::OKButtonClick(ui::Control&) {
    // The exit of the field just left may have found the estimate out of range and disabled OK under
    // the pointer: that press does not count.
    if (!OKButton.Enabled) return;
    // All five inputs are saved, whichever method was used, so the other method finds its values
    // again next time.
    SavePlantingPAR(sowingRate_, seedMass_, germination_, rowSpacing_, plantSpacing_);
    DialogAccepted = true;
    // Cleared before the window closes, so that FormClose does not save and accept a second time.
    saveOnClose_ = false;
    ModalResult = ui::mrOk;
}

void TInitialCanopyMenu::CancelButtonClick(ui::Control&) {
    // Clearing the flag is all that is needed: the button's ModalResult closes the window,
    // FormClose returns at once, and DialogAccepted keeps the value it had.
    saveOnClose_ = false;
}

// Still pending only when the window goes by its close box: that keeps the inputs and hands the
// estimate back, as OK does.
void TInitialCanopyMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    if (!saveOnClose_) return;
    saveOnClose_ = false;
    SavePlantingPAR(sowingRate_, seedMass_, germination_, rowSpacing_, plantSpacing_);
    DialogAccepted = true;
}
