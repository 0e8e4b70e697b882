// The frame of the crop characteristics displays and what their pages share: the pages themselves, the
// pop-up explanations, the captions, and the filling of every page when the display is activated. Each
// page has a file of its own (CropDisplayDescription.cpp, CropDisplayMode.cpp, ...) with its layout,
// wiring, captions and show routines.
#include "crop_annual/windows/CropDisplay.h"

#include "core/ClimateFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropDisplayShared.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>

using namespace crop_display_window;

// Both pointers stay null until CreateCropDisplayForms runs, which ShowCropDisplay does just
// before showing a form. Code that reaches them by another route must create the forms first.
TDisplayCropForm* DisplayCropForm = nullptr;
TDisplayCropPlusMenu* DisplayCropPlusMenu = nullptr;

// A rectangle gets an outline in its own fill colour, so it reads as one plain block. Other shapes
// keep a black outline, which keeps a light-coloured marker visible on the page.
void TCropDisplayBase::Mark(ui::Shape& shape, ui::TColor color, ui::TShapeType type) {
    shape.ShapeType = type;
    shape.Brush.Color = color;
    shape.Pen.Color = type == ui::stRectangle ? color : ui::clBlack;
}

// The number in the name is the count before the new label is added, so the first is "Title0" and
// the next "Title1". Say keeps the address of the label, so titles_ has to be a container that
// leaves its elements in place as it grows.
ui::Label& TCropDisplayBase::Title(ui::Control& parent, int left, int top, const char* en, const char* fr) {
    ui::Label& l = titles_.emplace_back(&parent, "Title" + std::to_string(titles_.size()));
    l.SetBounds(left, top, 0, 0);
    Say(l, en, fr);
    return l;
}

// Nothing is shown yet: the pair of texts is only recorded, and SetCaptions picks one through
// LangText at activation. A control registered here therefore follows the language in use each
// time the display opens.
void TCropDisplayBase::Say(ui::Control& c, const char* en, const char* fr) {
    captions_.push_back({&c, en, fr});
}

// The caption always starts at 16 and its text is registered through Title. The value label is
// only positioned on the same line, and its text has to come from the routine that fills the page.
void TCropDisplayBase::Row(ui::Control& parent, int top, const char* en, const char* fr, ui::Label& value,
                           int valueLeft) {
    Title(parent, 16, top, en, fr);
    value.SetBounds(valueLeft, top, 0, 0);
}

// The result depends on the height LayoutFrame gives CropPages, so it means nothing before that
// has run. The annual form gets FormHeight - 76 - 48 = FormHeight - 124, and the perennial one 32
// less because of its season panel.
int TCropDisplayBase::InnerHeight() const {
    return CropPages.Height - 48;
}

// perennial_ is set in the initializer list because LayoutFrame already reads it to place the
// panels. No caption is set here: the texts and all crop data arrive with FormActivate.
TCropDisplayBase::TCropDisplayBase(const std::string& name, bool perennial)
    : ui::Form(name), perennial_(perennial) {
    Position = ui::poScreenCenter;
    BorderStyle = ui::bsDialog;
    SetBounds(0, 0, FormWidth, FormHeight);
    Layout();
    Wire();
}

// LayoutFrame has to come first, since InnerHeight reads the page control's height that it sets.
// FitInnerPages has to come last, since it sizes the sheets from the page controls the other
// routines have placed.
void TCropDisplayBase::Layout() {
    LayoutFrame();
    LayoutDescription();
    LayoutMode();
    LayoutDevelopment();
    LayoutFlowering();
    LayoutRoots();
    LayoutSelfThinning();
    LayoutET();
    LayoutProduction();
    LayoutWaterStress();
    LayoutTemperatureStress();
    LayoutSalinity();
    LayoutFertility();
    LayoutCalendar();
    FitInnerPages();
}

// The perennial form has a 32-pixel season panel on top, and everything below it moves down by
// that amount. With top = 32 the pages start at 52 and are FormHeight - 108 high, so they end at
// FormHeight - 56, 4 pixels above the button panel at FormHeight - 52. The same gap results with
// top = 0.
void TCropDisplayBase::LayoutFrame() {
    const int top = perennial_ ? 32 : 0;
    PanelYear.SetBounds(0, 0, FormWidth, 32);
    PanelYear.Visible = perennial_;
    LabelYearSeason.SetBounds(16, 8, 0, 0);
    LabelYearSeason.Font.Style = ui::fsBold;
    LabelTypeSeason.SetBounds(130, 8, 0, 0);
    LabelC3.SetBounds(240, 8, 0, 0);
    PanelStress.SetBounds(0, top, FormWidth, 20);
    PanelStress.BevelOuter = ui::bvNone;
    LabelResp.AutoSize = false;
    LabelResp.Alignment = ui::taCenter;
    LabelResp.SetBounds(0, 3, FormWidth, 14);
    LabelResp.Font.Style = ui::fsBold;
    LabelResp.Font.Color = ui::clNavy;
    Say(LabelResp, " Response to stresses ", " Réponse aux stresses ");
    CropPages.SetBounds(0, top + 20, FormWidth, FormHeight - 56 - top - 20);
    Panel1.SetBounds(0, FormHeight - 52, FormWidth, 52);
    OkButton.SetBounds(FormWidth / 2 - 60, 10, 120, 32);
    OkButton.SetCaption("OK");
    OkButton.ModalResult = ui::mrOk;
    OkButton.Default = true;
    OkButton.Cancel = true;
    Say(LabelC3, " season", " saison");
}

// Every sheet fills its page control below the tabs.
void TCropDisplayBase::FitInnerPages() {
    // The lambda goes through a std::function captured by reference so that it can call itself. It
    // descends into every control, so page controls nested inside a sheet are treated too. For a
    // control 600 wide and 400 high the sheets become 592 by 372 at (4, 24), leaving 4 pixels at
    // the sides and the bottom.
    std::function<void(ui::Control&)> fit = [&fit](ui::Control& parent) {
        for (ui::Control* c : parent.Controls()) {
            if (c->Type() == ui::ControlType::PageControl) {
                auto* pc = static_cast<ui::PageControl*>(c);
                for (int i = 0; i < pc->PageCount(); ++i)
                    pc->Pages(i).SetBounds(4, 24, pc->Width - 8, pc->Height - 28);
            }
            fit(*c);
        }
    };
    fit(*this);
}

void TCropDisplayBase::Wire() {
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    // Choosing a main tab puts its inner page control back on a fixed page, so a reader does not
    // return to the inner page left open earlier. For the water stress tab the threshold
    // adjustment is shown again as well, the same pair of steps FormActivate takes.
    CropPages.OnChange = [this](ui::Control&) {
        OkButton.SetFocus();
        ui::TabSheet* p = CropPages.ActivePage();
        ShowStressHeading();
        if (p == &DevelopmentSheet) DevPageControl.SetActivePage(&TabSheetCCo);
        if (p == &ETSheet) ETPageControl.SetActivePage(&TabSheetKc);
        if (p == &TabSheetStress) {
            WSPageControl.SetActivePage(&LeafExpSheet);
            ShowThresholdAdjustment();
        }
        if (p == &TabSheetStressTemp) TSPageControl.SetActivePage(&CropTempTabSheet);
        if (p == &TabSheetSalinity) PageControlSalt.SetActivePage(&TabSheetKs);
        if (p == &ProductionSheet) PageControlProduction.SetActivePage(&CWPtabsheet);
    };
    // The pop-up explanations: a button opens each, its close button hides it again.
    for (const PopUp& p : PopUps()) {
        // The two pointers are copied because the handlers run long after the loop variable is
        // gone. One of them is set in each table row: the panel is used when there is one,
        // otherwise the group box.
        ui::Panel* panel = p.Panel;
        ui::GroupBox* group = p.Group;
        OnClickDo(*p.Open,
                  [panel, group] { (panel ? static_cast<ui::Control*>(panel) : group)->Visible = true; });
        OnClickDo(*p.Close,
                  [panel, group] { (panel ? static_cast<ui::Control*>(panel) : group)->Visible = false; });
    }
    WireDescription();
    WireMode();
    WireSelfThinning();
    WireET();
    WireProduction();
    WireWaterStress();
    WireTemperatureStress();
    WireSalinity();
    WireFertility();
    WireCalendar();
}

// The table is built at the first call and reused afterwards by Wire, CloseAllPopUps and
// SetCaptions, so a new pop-up needs only a row here. A row gives the opening button, the closing
// button, the panel or else the group box, and the two captions. Null captions leave the opening
// button's text alone, as in the first row.
const std::vector<TCropDisplayBase::PopUp>& TCropDisplayBase::PopUps() {
    if (popUps_.empty())
        popUps_ = {
            {&ButtonPlotCVgdd, &BitBtnCloseCV, &PanelCVgdd, nullptr, nullptr, nullptr},
            {&BitBtnStages, &ClosePanel3Button, &GSPanel3, nullptr, "Corresponding ZEM-56 stages",
             "Phases correspondantes ZEM-56"},
            {&ZminButton, &CloseZminPanel, &ZminPanel, nullptr, "Minimum rooting depth",
             "Profondeur minimale"},
            {&ShapeRootButton, &CloseZshapeButton, &ShapePanel, nullptr, "Shape of root expansion",
             "Forme de l'expansion"},
            {&ButtonRootzoneExpansion, &CloseRZEButton, &PanelExpansion, nullptr, "Root zone expansion",
             "Expansion racinaire"},
            {&AgeingButton, &CloseButton, &AgeingPanel, nullptr, "Ageing of the canopy", "Vieillissement"},
            {&BitBtnAdjPaternON, &BitBtnAdjPaternOFF, &PanelAdjPattern, nullptr, "Adjusted pattern",
             "Modèle ajusté"},
            {&BitBtnOpenLegend, &BitBtnCloseLegend, &GroupBoxLegend, nullptr, "Legend", "Légende"},
            {&BitBtnSoil, &BitBtnSoilClose, nullptr, &GroupBoxSoil, "Soil water", "Eau du sol"},
            {&CCxSaltButton, &CloseCCxButton, &GroupBoxCCxSalt, nullptr, "Salinity stress and biomass",
             "Stress de salinité et biomasse"},
            {&BitBtnDetails, &BitBtnDetailsClose, &PanelDetails, nullptr, "Details", "Détails"},
            {&BitBtnFYield, &BitBtnFYieldClose, &PanelFYield, nullptr, "Fresh yield", "Rendement frais"},
        };
    return popUps_;
}

// The form is kept between showings, so a pop-up left open for one crop would still cover the page
// for the next.
void TCropDisplayBase::CloseAllPopUps() {
    for (const PopUp& p : PopUps())
        (p.Panel ? static_cast<ui::Control*>(p.Panel) : p.Group)->Visible = false;
    // These three panels have no row in the pop-up table, so they have to be hidden by name.
    for (ui::Control* c : {static_cast<ui::Control*>(&SmaxPanel), static_cast<ui::Control*>(&SmaxPanelAdj),
                           static_cast<ui::Control*>(&DisplayEffectsPanel)})
        c->Visible = false;
}

// An rt::InOutError ends the given part at the point where it was raised, and the caller carries
// on with the next one. Any other exception passes through. Work that must happen even after such
// an error belongs outside the part.
void TCropDisplayBase::Guarded(const std::function<void()>& part) {
    try {
        part();
    } catch (const rt::InOutError&) {
        ReportGDDRange();
    }
}

// Several parts can fail for the same reason, so only the first failure brings up the message:
// three failing parts give one message. FormActivate clears the flag, which allows the message
// again at the next activation.
void TCropDisplayBase::ReportGDDRange() {
    if (gddRangeMessageShown_) return;
    gddRangeMessageShown_ = true;
    ShowGDDRangeError();
}

// Runs at activation and not in the constructor, so the texts follow the language in use at that
// moment. The texts recorded by Say are applied first, then those of the pop-up buttons, then
// those that the mode and fertility pages set for themselves.
void TCropDisplayBase::SetCaptions() {
    SetCaption(perennial_ ? LangText("   Display of Perennial crop characteristics",
                                     " Affichage des caractéristiques des cultures pérennes")
                          : LangText(" Display of Crop characteristics",
                                     " Affichage des caractéristiques de la culture"));
    for (const CaptionText& c : captions_)
        c.Control->SetCaption(LangText(c.En, c.Fr));
    for (const PopUp& p : PopUps()) {
        if (p.OpenEn) p.Open->SetCaption(LangText(p.OpenEn, p.OpenFr));
        p.Close->SetCaption(LangText(CloseEn, CloseFr));
    }
    SetModeCaptions();
    SetFertilityCaptions();
}

// The names of the start and end of the harvest-index build-up and of the yield formation, by crop kind
// (and planting method where the build-up starts with the cycle).
void TCropDisplayBase::ShowYieldFormationNames() {
    // The perennial form treats its crop as forage whatever kind the crop data give.
    const int kind = perennial_ ? CropKindForage : crop_.CropKind;
    const bool fruit = kind == CropKindFruitGrain, root = kind == CropKindRootTuber;
    if (kind == CropKindLeafy || kind == CropKindForage) {
        const char* start[] = {LangText("germination", "germination"),
                               LangText("recovered transplant", "repiquage rétabli"),
                               LangText("regrowth", "repousse")};
        // The planting method is used directly as an index, so the order of the three texts
        // matters: method 1 gives "recovered transplant". Clamping keeps an odd value inside the
        // array, so 5 is read as 2. The perennial form uses the regrowth constant and ignores the
        // crop's own method.
        LabelHIini.SetCaption(perennial_ ? start[PlantingRegrowth]
                                         : start[std::clamp(crop_.PlantingMethod, 0, 2)]);
    } else {
        LabelHIini.SetCaption(fruit ? LangText("start flowering", "début floraison")
                                    : LangText("tuber formation", "formation de rendement"));
    }
    LabelEndCycle.SetCaption(kind == CropKindLeafy ? LangText("harvest", "récolte")
                                                   : LangText("maturity", "maturité"));
    // Leafy and forage crops have neither flowering nor a start of yield formation, so this label
    // and the ones copied from LabelHIincr1 are emptied, which also removes the text of a crop
    // shown before.
    LabelFruit.SetCaption(fruit  ? LangText("flowering", "floraison")
                          : root ? LangText("start yield", "Démarrer ")
                                 : "");
    LabelHIincr1.SetCaption(fruit  ? LangText("flowering ", "floraison")
                            : root ? LangText("start yield formation", "début formation de rendement")
                                   : "");
    LabelHIincr2.SetCaption(LabelHIincr1.Caption());
    LabelPhM.SetCaption(LabelHIincr1.Caption());
}

// The form is reused for crops of different kinds, so everything that depends on the kind is first
// hidden and each case then turns on what it needs. A tab added for one kind has to be hidden at
// the top too, or it would stay visible for the next crop.
void TCropDisplayBase::AdaptDisplayToCropKind() {
    ShowYieldFormationNames();
    const int kind = crop_.CropKind;
    TabSheetFlower.TabVisible = false;
    HItabSheet.TabVisible = !perennial_ || true;
    HISheet.TabVisible = false;
    HITSTabSheet.TabVisible = false;
    PolinationWSTabSheet.TabVisible = false;
    LabelPercCycle.Visible = false;
    for (ui::Control* m : std::initializer_list<ui::Control*>{&LabelLagPhase, &ShapeLineLagPhase,
                                                              &ShapeLagPhase1, &ShapeLagPhase2})
        m->Visible = false;
    const char* sub[] = {LangText("Leafy vegetable crop", "Culture végétal"),
                         LangText("Fruit/Grain producing crop", "Culture de fruits/grains"),
                         LangText("Root/Tuber crop", "Culture racinaire/tuberculeuse"),
                         LangText("Forage crop", "Culture de fourrage")};
    // The texts here and in the array of end-of-cycle names below are looked up by crop kind, so
    // their order has to match the numbering of the kinds. The clamp holds an unknown kind within
    // the four entries.
    SubKind0Label.SetCaption(perennial_ ? LangText("Herbaceous forage crop", "Cultures fourragères herbacées")
                                        : sub[std::clamp(kind, 0, 3)]);
    const char* end[] = {LangText("harvest ", "récolte "), LangText("maturity ", "maturité "),
                         LangText("maturity ", "maturité "), LangText("end season ", "fin de saison ")};
    LabelMH1.SetCaption(end[perennial_ ? 3 : std::clamp(kind, 0, 3)]);
    LabelMH2.SetCaption(LabelMH1.Caption());
    LabelMH3.SetCaption(LabelMH1.Caption());
    LabelMH4.SetCaption(LabelMH1.Caption() + " ");
    LabelMH6Copy.SetCaption(LabelMH1.Caption());
    LabelMH5.SetCaption(LabelMH1.Caption());
    for (ui::Label* l : {&LabelMH6, &LabelMH7, &LabelMH8, &LabelMH9})
        l->SetCaption(LabelMH1.Caption());
    // A build-up of 30 days in a cycle of 120 shows as 25 %. One of 150 days would give 125 and is
    // held at 100. A cycle length of zero or less gives 0, which avoids the division.
    auto percentOfCycle = [&] {
        double p = crop_.DaysToMaturity > 0 ? 100.0 * crop_.HIBuildUpDays / crop_.DaysToMaturity : 0.0;
        p = std::min(p, 100.0);
        LabelPercCycle.SetCaption(LangText("(reached at ", "(atteint à ") + R(p, 6, 0) +
                                  LangText(" % of growing cycle)", " % du cycle de croissance)"));
        LabelPercCycle.Visible = true;
    };
    // The perennial form leaves here, so the flowering, pollination and harvest-index tabs hidden
    // above stay hidden. The share of the cycle is shown for the first season only.
    if (perennial_) {
        if (DisplaySeason == 1) percentOfCycle();
        return;
    }
    switch (kind) {
    case CropKindLeafy:
        percentOfCycle();
        break;
    case CropKindFruitGrain:
        TabSheetFlower.TabVisible = true;
        TabSheetFlower.SetCaption(
            LangText("  Flowering and Yield Formation  ", " Floraison et Formation rendement "));
        LabelDeterminancy.Visible = true;
        LabelFruit2.Visible = false;
        LabelFlowerDuration.Visible = Label44.Visible = true;
        HISheet.TabVisible = true;
        HITSTabSheet.TabVisible = true;
        PolinationWSTabSheet.TabVisible = true;
        for (ui::Control* m : std::initializer_list<ui::Control*>{&LabelLagPhase, &ShapeLineLagPhase,
                                                                  &ShapeLagPhase1, &ShapeLagPhase2})
            m->Visible = true;
        BeforeFlorTabSheet.SetCaption(LangText(" Before flowering  ", " Avant floraison "));
        LabelCBTitle.SetCaption(LangText("Before flowering:", "Avant floraison:"));
        break;
    // Root and tuber crops share the yield formation tab and the harvest-index sheet with fruit
    // and grain crops, under other titles. The pollination and HITSTabSheet tabs stay hidden, as
    // do the lag phase markers.
    case CropKindRootTuber:
        TabSheetFlower.TabVisible = true;
        TabSheetFlower.SetCaption(LangText(" Root/Tuber formation  ", " Formation racines/tubercules "));
        LabelDeterminancy.Visible = false;
        LabelFruit2.Visible = true;
        LabelFlowerDuration.Visible = Label44.Visible = false;
        HISheet.TabVisible = true;
        BeforeFlorTabSheet.SetCaption(
            LangText(" Before start yield formation  ", " Avant début formation de rendement "));
        LabelCBTitle.SetCaption(
            LangText("Before start of yield formation:", "Avant début formation rendement:"));
        break;
    default:
        break;
    }
}

// Pairs the display's own crop copy with the temperatures held for its cycle. Both are replaced in
// FormActivate, so a result obtained before an activation does not describe the crop shown after
// it.
GrowingTemperatures TCropDisplayBase::Temperatures() const {
    return GrowingTemperaturesOf(crop_, cycle_);
}

// The order matters: the crop copy and its temperatures come first, then the perennial stage
// lengths, then the tabs for the crop kind, and only then the pages, which draw on all of these.
void TCropDisplayBase::FormActivate(ui::Control&) {
    // The display works on a copy, so the stage lengths and growth coefficient recalculated below
    // do not change the crop in use. The reference c is bound to this copy, not to the global
    // Crop.
    crop_ = Crop;
    // An empty set replaces the previous crop's temperatures at once, so a routine called before
    // the new ones are loaded finds a valid object without old data.
    cycle_ = std::make_shared<const CycleTemperatures>();
    gddRangeMessageShown_ = false;
    saltFitted_ = false;
    rep_Crop& c = crop_;
    if (perennial_) DisplaySeason = Simulation.CultivationYear;
    if (!perennial_) SetCaptions();
    DisplayActivating = true;
    CloseAllPopUps();
    CropPages.SetActivePage(&Description);
    RadioSpecificParam.SetChecked(true);
    ShowSpecificParametersOnly();
    FillDescription();
    // Tabs of the other kind of crop.
    TabSelfThinning.TabVisible = perennial_;
    TabSheetTransfer.TabVisible = perennial_;
    GroupBoxGPCalendar.Visible = perennial_;
    // The temperatures of the crop's whole cycle, in memory: a run's "TCrop.SIM" holds the part of the
    // cycle within its simulation period, and is the run's.
    auto cycle = std::make_shared<CycleTemperatures>();
    // Without a temperature file the set simply stays empty and no message appears. When a file is
    // in use but the days from first to last crop day cannot be had from it, the user is told and
    // the display still opens with the empty set.
    if (!NoTemperatureFile()) {
        if (std::optional<CycleTemperatures> held = CycleTemperaturesOfDays(c.FirstCropDay, c.LastCropDay))
            *cycle = std::move(*held);
        else
            ui::ShowMessage(MissingTemperatureFileText());
    }
    cycle_ = std::move(cycle);
    if (perennial_) {
        SetCaptions();
        // DeriveStageLengths hands back the days to full canopy, the start of senescence and the
        // growth coefficient through these locals, and they are then stored in the copy. This has
        // to precede the line that takes DisplayStageLengths from c, or the perennial pages would
        // show the lengths from before the recalculation.
        int L12 = c.DaysToCCx, L123 = c.DaysToSenescenceStart;
        double CGC = c.CGC;
        DeriveStageLengths(c.DaysToEmergence, c.DaysToMaturity, true, CGC, L12, c.StageLengths, L123,
                           c.PlantingMethod, c.DaysSeedlingToRegrowthCC, c.CDC, c.CCo, c.CCx);
        c.DaysToCCx = L12;
        c.CGC = CGC;
        c.DaysToSenescenceStart = L123;
    }
    AdaptDisplayToCropKind();
    DisplayStageLengths = c.StageLengths;
    GSPanel3.Visible = false;
    FillDevelopment();
    FillMode();
    if (!perennial_) ShowFloweringAndExcessFruits();
    FillRoots();
    ShowDevelopmentMode();
    ShowCropCoefficients();
    ShowProductionParameters();
    if (perennial_) FillSelfThinning();
    FillWaterStress();
    WSPageControl.SetActivePage(&LeafExpSheet);
    ShowThresholdAdjustment();
    FillFertility();
    FillTemperatureStress();
    FillSalinity();
    FillET();
    ComboBoxM1.SetItemIndex(0);
    DrawDevelopmentCharts();
    FillDryMatter();
    ShowYieldPotential();
    if (perennial_) ShowAssimilateTransfer();
    // The relationship is drawn only for a crop whose fertility response is considered. For other
    // crops the tab is hidden, so whatever chart it still holds from an earlier crop is not seen.
    TabSheetRelation.TabVisible = crop_display::FertilityResponseConsidered(c);
    if (TabSheetRelation.TabVisible) DrawFertilityRelationship();
    // The flag covers the filling of the pages only. The last chart selection and the degree-day
    // charts follow once it is cleared.
    DisplayActivating = false;
    ComboBoxCV4.SetItemIndex(2);
    ShowGrowingDegreeDayCharts();
    PanelCVgdd.Visible = false;
    CropPages.SetActivePage(&Description);
    ShowStressHeading();
    OkButton.SetFocus();
}

// The heading names what the stress tabs show; above any other page it reads as that page's title.
void TCropDisplayBase::ShowStressHeading() {
    // Called both on a tab change and at the end of FormActivate, so the heading agrees with the
    // page on view in either case. On opening, the description page is active and the heading is
    // hidden.
    const ui::TabSheet* p = CropPages.ActivePage();
    LabelResp.Visible = p == &TabSheetStress || p == &TabSheetStressTemp || p == &TabSheetSalinity ||
                        p == &SheetBiomassAffected;
}

// Each form is created only if it does not exist yet, so the call can be repeated before every
// showing. The forms then serve for all later crops, which is why FormActivate has to reset their
// state.
void CreateCropDisplayForms() {
    if (!DisplayCropForm) DisplayCropForm = new TDisplayCropForm;
    if (!DisplayCropPlusMenu) DisplayCropPlusMenu = new TDisplayCropPlusMenu;
}

namespace {

// Why a degree-day crop has no cycle to display: the temperature data cannot turn its degree-days into days
// from its first day.
std::string UntimedCropText() {
    // The message is built from the global Crop because it is needed before a form has been
    // activated and taken its copy. It names the temperature file, or "(None)" when none is in
    // use, so the user can tell which data to replace.
    const std::string temperatures = FileInUse(TemperatureFile) ? TemperatureFile : std::string("(None)");
    const std::string day = rt::Trim(DayNumberToText(Crop.FirstCropDay));
    return LangText("The temperature data \"", "Les données de température \"") + temperatures +
           LangText("\" do not hold the degree-days of the crop \"",
                    "\" ne contiennent pas les degrés-jours de la culture \"") +
           CropFile + LangText("\" from ", "\" à partir du ") + day +
           LangText(": its stages have no length in days to display.\nChoose temperature data that cover the "
                    "crop's cycle.",
                    ": ses stades n'ont pas de durée en jours à afficher.\nChoisissez des données de "
                    "température qui couvrent le cycle de la culture.");
}

} // namespace

// The test comes before the forms are created, so a crop without timed stages leads to a message
// and no window.
void ShowCropDisplay() {
    // Every date, length and chart of the display is made from the stages in days: stages the temperatures
    // could not time (-9) would show as lengths of -9 days and a cycle ending before it starts; the HI
    // build-up of a leafy or forage crop that they could not time would show as none.
    const bool buildUpUntimed = !Crop.CalendarDaysMode &&
                                (Crop.CropKind == CropKindLeafy || Crop.CropKind == CropKindForage) &&
                                Crop.HIBuildUpDays == -9;
    if (!CropCycleHasDays(Crop) || buildUpUntimed) {
        ui::ShowMessage(UntimedCropText());
        return;
    }
    CreateCropDisplayForms();
    // The annual form serves the unbroken range of kinds from leafy to root and tuber, and forage
    // has the perennial form. A kind outside these opens nothing and gives no message, so a new
    // kind needs its own branch here.
    if (Crop.CropKind >= CropKindLeafy && Crop.CropKind <= CropKindRootTuber)
        DisplayCropForm->ShowModal();
    else if (Crop.CropKind == CropKindForage)
        DisplayCropPlusMenu->ShowModal();
}
