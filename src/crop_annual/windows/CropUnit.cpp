#include "crop_annual/windows/CropUnit.h"

#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropLimits.h"
#include "core/CropResponse.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/SettingsFiles.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropCanopyClasses.h"
#include "crop_annual/windows/PlantSize.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SettingsScope.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "environment/SaveEdited.h"
#include "environment/windows/EditorExit.h"
#include "environment/windows/SaveAsTaken.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

TCropNewMenu* CropNewMenu = nullptr;

namespace {

// The text of a field as a number, or the value fixed for that field when it is not one.
double RealOf(const ui::Edit& e, double fallback) {
    return rt::ParseReal(rt::Trim(e.Text())).value_or(fallback);
}

int IntOf(const ui::Edit& e, int fallback) {
    std::string digits;
    for (char ch : e.Text())
        if (ch != ' ') digits += ch;
    return rt::ParseInt(digits).value_or(fallback);
}

// Plants per hectare in digit groups of three: width 10, a blank after the 1st, 4th and 7th character.
std::string PlantsText(int plants) {
    const std::string s = rt::FormatInt(plants, 10);
    if (s.size() != 10) return s;
    return s.substr(0, 1) + " " + s.substr(1, 3) + " " + s.substr(4, 3) + " " + s.substr(7, 3);
}

void Arrange(ui::Label& label, ui::Edit& edit, ui::Label* unit, int top, int labelWidth = 300) {
    label.SetBounds(16, top + 3, labelWidth, 16);
    label.AutoSize = false;
    edit.SetBounds(16 + labelWidth + 8, top, 80, 22);
    if (unit) unit->SetBounds(16 + labelWidth + 8 + 80 + 24, top + 3, 0, 0);
}

} // namespace

void RefuseTypedNumber(const std::string& field, const std::string& text) {
    std::string name = rt::Trim(field);
    while (!name.empty() && (name.back() == ':' || name.back() == ' '))
        name.pop_back();
    ui::ShowMessage(std::string(LangText(SErrorEN, SErrorFR)) + "\r" +
                    NamedMessage(name, NotANumberText(rt::Trim(text))));
}

// Inputs derived in the present mode are shown in silver and cannot be typed; their text stays readable.
void ShowDerived(ui::Edit& e, bool derived) {
    e.ReadOnly = derived;
    e.Color = derived ? ui::clSilver : ui::clWindow;
}

TCropNewMenu::TCropNewMenu(const char* FormName) : ui::Form(FormName) {
    CloseWhenOpeningFails = true; // a file it cannot read leaves nothing to edit
    CloseBoxButton = &SaveButton; // the close box asks about unsaved edits as the exit button does
    Position = ui::poScreenCenter;
    BorderStyle = ui::bsDialog;
    SetBounds(0, 0, 1000, 640);

    ToolPanel.SetBounds(0, 0, 1000, 48);
    SaveButton.SetBounds(8, 8, 130, 32);
    SaveAsButton.SetBounds(146, 8, 130, 32);
    CancelButton.SetBounds(284, 8, 130, 32);
    LabelProtect.SetBounds(430, 16, 0, 0);
    LabelProtect.Font.Color = ui::clRed;

    CropPages.SetBounds(0, 52, 1000, 588);
    PageControlDescription.SetBounds(8, 8, 976, 330);
    LabelFileName.SetBounds(16, 24, 0, 0);
    FileNameEdit.SetBounds(160, 20, 300, 22);
    FileNameEdit.Enabled = false;
    LabelDescription.SetBounds(16, 64, 0, 0);
    CropDescriptionEdit.SetBounds(160, 60, 620, 22);
    LabelCropKind.SetBounds(16, 104, 0, 0);
    LabelWarning1.SetBounds(16, 24, 0, 0);
    LabelWarning1.Font.Style = ui::fsBold;
    LabelWarning2.SetBounds(16, 52, 0, 0);
    Edit1.SetBounds(16, 20, 80, 22);
    Edit1.ReadOnly = true;
    LabelEdit1.SetBounds(110, 23, 0, 0);
    Edit2.SetBounds(16, 56, 80, 22);
    ShowDerived(Edit2, true);
    LabelEdit2.SetBounds(110, 59, 0, 0);
    GroupBoxParamSet.SetBounds(8, 350, 400, 100);
    RadioSpecificParam.SetBounds(16, 28, 360, 22);
    RadioAllParam.SetBounds(16, 60, 360, 22);

    GroupBoxMode.SetBounds(8, 8, 520, 100);
    RadioCalendarDays.SetBounds(16, 28, 480, 22);
    RadioGDDays.SetBounds(16, 60, 480, 22);

    DevPageControl.SetBounds(8, 8, 976, 540);
    GroupBoxPlanting.SetBounds(8, 8, 400, 124);
    RadioSown.SetBounds(16, 28, 360, 22);
    RadioTransplanted.SetBounds(16, 58, 360, 22);
    RadioRegrowth.SetBounds(16, 88, 360, 22);
    Arrange(LabelPlantDens, EditPlantDens, &LabelPlantDensUnit, 150);
    EditPlantDens.Width = 100;
    LabelPlantDensUnit.Left = EditPlantDens.Left + EditPlantDens.Width + 8;
    Arrange(LabelCoverSeedling, EditCoverSeedling, &LabelCoverSeedlingUnit, 184);
    LabelCoverSeedlingUnit.Left = LabelPlantDensUnit.Left;
    Arrange(LabelCCo, EditCCo, &LabelCCoUnit, 218);
    LabelCCoUnit.Left = LabelPlantDensUnit.Left;

    Arrange(LabelCCx, EditCCx, &LabelCCxUnit, 16);
    SpinButtonCCx.SetBounds(EditCCx.Left + EditCCx.Width + 2, 16, 16, 22);
    MaximumCanopyComboBox.SetBounds(LabelCCxUnit.Left + 32, 16, 170, 22);
    MaximumCanopyComboBox.Style = ui::csDropDownList;
    MaximumCanopyComboBox.Items = {"", "", "", "", ""};
    struct StageRow {
        ui::Label& L;
        ui::Edit& E;
        ui::SpinButton& S;
        ui::Label& G;
    };
    StageRow rows[] = {{LabelL0, EditL0, SpinButtonL0, LabelGDDL0},
                       {LabelL12, EditL12, SpinButtonL12, LabelGDDL12},
                       {LabelL123, EditL123, SpinButtonL123, LabelGDDL123},
                       {LabelL1234, EditL1234, SpinButtonL1234, LabelGDDL1234}};
    int top = 64;
    for (StageRow& r : rows) {
        Arrange(r.L, r.E, nullptr, top);
        r.S.SetBounds(r.E.Left + r.E.Width + 2, top, 16, 22);
        r.G.SetBounds(r.E.Left + r.E.Width + 24, top + 3, 0, 0);
        top += 34;
    }
    BuildCanopyControls();
    BuildStageBars();
    BuildSheetFields();
    BuildStressCharts();
    BuildCycleControls();
    BuildTemperatureSheet();
    BuildModeSheet();
    BuildFloweringExtras();
    for (ui::PageControl* pc : {&CropPages, &PageControlDescription, &DevPageControl})
        for (int i = 0; i < pc->PageCount(); ++i)
            pc->Pages(i).SetBounds(4, 24, pc->Width - 8, pc->Height - 28);

    SaveButton.OnClick = [this](ui::Control& s) { SaveButtonClick(s); };
    SaveAsButton.OnClick = [this](ui::Control& s) { SaveAsButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    CancelButton.Cancel = true;
    OnShow = [this](ui::Control& s) { FormShow(s); };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    RadioSpecificParam.OnClick = [this](ui::Control& s) { RadioSpecificParamClick(s); };
    RadioAllParam.OnClick = [this](ui::Control& s) { RadioAllParamClick(s); };
    RadioCalendarDays.OnClick = [this](ui::Control& s) { RadioCalendarDaysClick(s); };
    RadioGDDays.OnClick = [this](ui::Control& s) { RadioGDDaysClick(s); };
    for (ui::RadioButton* r : {&RadioSown, &RadioTransplanted, &RadioRegrowth})
        r->OnClick = [this](ui::Control& s) { PlantingClick(s); };
    MaximumCanopyComboBox.OnChange = [this](ui::Control& s) { MaximumCanopyComboBoxChange(s); };
    CropPages.OnChange = [this](ui::Control& s) { CropPagesChange(s); };

    // Every field: a click selects its text, leaving or Enter checks and applies it.
    // A derived value (read-only) is shown, not applied; nor is a field left as the program showed it, as
    // in FieldExit.
    auto field = [this](ui::Edit& e, void (TCropNewMenu::*exit)(ui::Control&)) {
        e.OnClick = [&e](ui::Control&) { e.SelectAll(); };
        e.OnExit = [this, exit, &e](ui::Control& s) {
            if (!e.ReadOnly && e.Text() != e.ProgramText()) ApplyFieldExit(e, [&] { (this->*exit)(s); });
        };
        e.OnKeyDown = [this, exit, &e](ui::Control& s, int& key) {
            if (key == ui::VK_RETURN && !e.ReadOnly) ApplyFieldExit(e, [&] { (this->*exit)(s); });
        };
    };
    field(EditPlantDens, &TCropNewMenu::EditPlantDensExit);
    field(EditCoverSeedling, &TCropNewMenu::EditCoverSeedlingExit);
    field(EditCCx, &TCropNewMenu::EditCCxExit);
    field(EditCDC, &TCropNewMenu::EditCDCExit);
    field(EditCGC, &TCropNewMenu::EditCGCExit);
    SpinButtonCGC.OnUpClick = [this](ui::Control&) { StepCGC(1); };
    SpinButtonCGC.OnDownClick = [this](ui::Control&) { StepCGC(-1); };
    for (ui::Edit* e : {&EditL0, &EditL12, &EditL123, &EditL1234})
        field(*e, &TCropNewMenu::StageEditExit);
    SpinButtonCCx.OnUpClick = [this](ui::Control&) { StepCCx(1); };
    SpinButtonCCx.OnDownClick = [this](ui::Control&) { StepCCx(-1); };
    SpinButtonCDC.OnUpClick = [this](ui::Control&) { StepCDC(1); };
    SpinButtonCDC.OnDownClick = [this](ui::Control&) { StepCDC(-1); };
    for (auto [spin, edit] : {std::pair{&SpinButtonL0, &EditL0},
                              {&SpinButtonL12, &EditL12},
                              {&SpinButtonL123, &EditL123},
                              {&SpinButtonL1234, &EditL1234}}) {
        ui::Edit* e = edit;
        spin->OnUpClick = [this, e](ui::Control&) { StepStage(*e, 1); };
        spin->OnDownClick = [this, e](ui::Control&) { StepStage(*e, -1); };
    }
}

void TCropNewMenu::FormShow(ui::Control&) {
    newShowing_ = true;
}

bool TCropNewMenu::SameState(const StageEditState& a, const StageEditState& b) {
    const CropWorkingCopy &x = a.Work, &y = b.Work;
    return x.c == y.c && x.CCoPercent == y.CCoPercent && x.CCxPercent == y.CCxPercent &&
           x.TminDefault == y.TminDefault && x.TmaxDefault == y.TmaxDefault && x.SowingDay == y.SowingDay &&
           x.CGCInput == y.CGCInput && x.DayCGC == y.DayCGC && x.DayCDC == y.DayCDC &&
           x.HeldCDC == y.HeldCDC && x.ShownCDC == y.ShownCDC && a.AlignedDays == b.AlignedDays &&
           a.GDDAligned == b.GDDAligned;
}

void TCropNewMenu::ApplyFieldExit(ui::Edit& e, const std::function<void()>& apply) {
    const StageEditState before = StageState();
    const std::string textBefore = e.ProgramText();
    std::vector<std::string> textsBefore = TypableTexts();
    apply();
    // Typed back, and every field shows what it showed before the change (a way of working the crop does
    // not hold, such as the kept ratio of the root extraction, may have made the same text give another
    // value elsewhere).
    const bool typedBack = typedField_ && typedField_->Field == &e && SameState(before, typedField_->After) &&
                           e.ProgramText() == typedField_->TextBefore &&
                           TypableTexts() == typedField_->TypableTexts;
    if (typedBack) {
        GiveBackStageState(typedField_->Before);
        ShowInitialCanopyTexts();
        typedField_.reset();
        return;
    }
    const StageEditState after = StageState();
    if (!SameState(before, after))
        typedField_ = TypedField{&e, textBefore, before, after, std::move(textsBefore)};
}

std::vector<std::string> TCropNewMenu::TypableTexts() const {
    std::vector<std::string> texts;
    std::vector<const ui::Control*> open{this};
    while (!open.empty()) {
        const ui::Control* c = open.back();
        open.pop_back();
        if (const auto* e = dynamic_cast<const ui::Edit*>(c); e && !e->ReadOnly)
            texts.push_back(e->ProgramText());
        for (const ui::Control* child : c->Controls())
            open.push_back(child);
    }
    return texts;
}

void TCropNewMenu::FormActivate(ui::Control&) {
    if (!newShowing_) {
        // Back from a message box or a dialog: the working copy and the fields hold the user's edits.
        SetCropFormLanguage();
        ShowCanopy();
        ShowStages();
        ShowSheetFields();
        return;
    }
    newShowing_ = false;
    // What the pages drew at the last showing is of the last crop and in the language of its showing:
    // nothing of it stays behind the pages of this one. Every label is emptied; the window's own texts are
    // set again below, and what a page draws it draws as it comes to the front.
    const std::function<void(ui::Control&)> emptied = [&emptied](ui::Control& c) {
        if (c.Type() == ui::ControlType::Label) c.SetCaption("");
        for (ui::Control* child : c.Controls())
            emptied(*child);
    };
    emptied(*this);
    typedField_.reset();
    fileWork_.reset();
    modeSwitch_.reset();
    salinityShownWith_ = Simulation.SalinityConsidered;
    gddVariationPlotted_ = false;
    // Each crop's preview starts between its own thresholds, in the first soil horizon.
    previewECe_ = -9.9;
    ComboBoxLayer.SetItemIndex(0);
    CloseSalinityPanels();
    SmaxPanel.Visible = SmaxPanelAdj.Visible = AgeingPanel.Visible = false;
    DisplayEffectsPanel.Visible = false;
    ShowAdjustedPatternText(false);
    CropFormActivating = true;
    Simulation.CanopyPlotActive = false;
    Simulation.DevelopmentDelay = 0;
    // The degree-day plots and trial seasons walk the temperatures of the crop's cycle.
    tcropFirst_ = Crop.FirstCropDay;
    tcropLast_ = Crop.LastCropDay;
    cycle_ = HeldTemperaturesOfDays(tcropFirst_, tcropLast_);
    Work = FillWorkingCopy(Crop, RadioSpecificParam.Checked());
    KeepDayCoefficientsOfFile(Work, CropFileFull);
    gddMissingReported_ = false;
    ComboBoxM1.SetItemIndex(0);
    CheckBoxProcent.SetChecked(true); // typed extraction keeps its distribution until the user says not
    ShowTemperatureFileOnModeSheet();
    // The mode sheet's years and months are this crop's, in the language of now, before it is shown.
    ShowGDDVariationYears();
    DefaultDayGDDText();
    defaultsOfFile_ = {Work.TminDefault, Work.TmaxDefault};
    // Captions name the planting method and the mode: those of this crop, not of the one shown before.
    SetCropFormLanguage();
    alignedDays_ = StageLengthsOf(Work.c);
    KeepDegreeDaysAsAligned();
    onsetMessage_.clear();
    onsetDayText_.clear();
    ShowCalendarFile();
    FillControls();
    fileWork_ = Work;
    fileRecord_.reset();
    if (FileExists(CropFileFull)) {
        try {
            rep_Crop record;
            ReadCropRecord(CropFileFull, record);
            fileRecord_ = record;
        } catch (const rt::InOutError&) {
        }
    }
    ShowParameterSet();
    CloseExplanations();
    CloseProductionPanels();
    CropPages.SetActivePage(&SheetDescript);
    DevPageControl.SetActivePage(&TabSheetCCo);
    // A crop not written yet (only in memory) has no protection to honour.
    protected_ = FileExists(CropFileFull) && CropFileProtected(CropFileFull);
    SaveButton.Visible = !protected_;
    LabelProtect.Visible = protected_;
    TabSheetWarning.TabVisible = protected_;
    TabSheetPureDescript.TabVisible = true;
    PageControlDescription.SetActivePage(protected_ ? &TabSheetWarning : &TabSheetPureDescript);
    CropFormActivating = false;
    CancelButton.SetFocus();
}

void TCropNewMenu::SetCropFormLanguage() {
    SetCaption(LangText("Crop characteristics (annual crop)", "Caractéristiques de la culture (annuelle)"));
    SaveButton.SetCaption(LangText("Main Menu", "Menu Principal"));
    SaveAsButton.SetCaption(LangText("Save as", "Enregistrer sous"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    LabelProtect.SetCaption(LangText("Protected file", "Fichier protégé"));
    SheetDescript.SetCaption(LangText(" Description ", "Description "));
    TabSheetPureDescript.SetCaption(LangText(" File description  ", " Description du fichier  "));
    TabSheetWarning.SetCaption(LangText(" Protected file  ", " Fichier protégé  "));
    TabSheetEditFields.SetCaption(
        LangText(" Type of edit fields (cells)  ", " Type de champs d'édition (cellules)  "));
    SheetMode.SetCaption(LangText(" Mode ", "Mode "));
    DevelopmentSheet.SetCaption(LangText(" Development ", "Développement "));
    TabSheetCCo.SetCaption(LangText("Initial canopy cover ", " Couverture initiale "));
    CanopySheet.SetCaption(LangText(" Canopy development  ", " Développement canopée "));
    TabSheetFlower.SetCaption(LangText(" Yield formation ", " Formation du rendement "));
    TabSheetRoot.SetCaption(LangText(" Root deepening ", " Enfoncement racinaire "));
    ETSheet.SetCaption(LangText(" ET ", "ET "));
    ProductionSheet.SetCaption(LangText(" Production ", "Production "));
    TabSheetStress.SetCaption(LangText(" Water ", "Eau "));
    TabSheetStressTemp.SetCaption(LangText(" Temperature ", "Température "));
    TabSheetSalinity.SetCaption(LangText(" Salinity ", "Salinité "));
    SheetBiomassAffected.SetCaption(RadioSpecificParam.Checked()
                                        ? LangText(" Fertility stress  ", "Stress de fertilité ")
                                        : LangText(" Fertility ", "Fertilité "));
    TabGrowingPeriod.SetCaption(LangText(" Calendar ", "Calendrier "));
    LabelFileName.SetCaption(LangText("File name:", "Nom du fichier :"));
    LabelDescription.SetCaption(LangText("Description:", "Description :"));
    // The kind by its own number: a forage crop (shown by the perennial editor built on this window) is
    // not a root/tuber crop.
    static const char* kindEN[] = {"Leafy vegetable crop", "Fruit/Grain producing crop", "Root/Tuber crop",
                                   "Forage crop"};
    static const char* kindFR[] = {"Culture végétal", "Culture de fruits/grains",
                                   "Culture racinaire/tuberculeuse", "Culture de fourrage"};
    const int kind = std::clamp(Crop.CropKind, 0, 3);
    LabelCropKind.SetCaption(LangText("Type of crop:", "Type de culture :"));
    SubKind0Label.SetCaption(LangText(kindEN[kind], kindFR[kind]));
    SubKind0Label.SetBounds(LabelCropKind.Left + LabelCropKind.Width + 8, LabelCropKind.Top, 0, 0);
    // The perennial editor built on this window names its kind in its own words over the caption.
    SubKind0Label.Visible = Name == "CropNewMenu";
    LabelWarning1.SetCaption(LangText("This crop file is protected.", "Ce fichier de culture est protégé."));
    LabelWarning2.SetCaption(
        LangText("Changes can only be saved under another name (Save as).",
                 "Les modifications ne peuvent être enregistrées que sous un autre nom."));
    LabelEdit1.SetCaption(LangText("a value you can change", "une valeur modifiable"));
    LabelEdit2.SetCaption(LangText("a value derived from others (not typed in this mode)",
                                   "une valeur dérivée (non saisie dans ce mode)"));
    Edit1.SetText("1.00");
    Edit2.SetText("1.00");
    GroupBoxParamSet.SetCaption(LangText(" Parameters ", " Paramètres "));
    RadioSpecificParam.SetCaption(LangText("Limited set", "Set limité"));
    RadioAllParam.SetCaption(LangText("Full set", "Set complet"));
    GroupBoxMode.SetCaption(LangText(" Crop development ", " Développement de la culture "));
    RadioCalendarDays.SetCaption(LangText("Calendar days", "Jours calendaires"));
    RadioGDDays.SetCaption(LangText("Growing degree-days", "Degrés-jours"));
    GroupBoxPlanting.SetCaption(LangText(" Type of planting method ", " Méthode de plantation "));
    RadioSown.SetCaption(LangText("Direct sowing", "Semis direct"));
    RadioTransplanted.SetCaption(LangText("Transplanting", "Repiquage"));
    RadioRegrowth.SetCaption(LangText("Regrowth", "Repousse"));
    LabelPlantDens.SetCaption(LangText("Plant density", "Densité de plantation"));
    LabelPlantDensUnit.SetCaption(LangText("plants/ha", "plantes/ha"));
    LabelCoverSeedlingUnit.SetCaption("cm2");
    LabelCCo.SetCaption(LangText("Initial canopy cover (CCo)", "Couverture initiale (CCo)"));
    LabelCCo.Hint = LangText("Green Canopy Cover", "couverture végétale verte");
    LabelCCoUnit.SetCaption("%");
    LabelCCx.SetCaption(LangText("Maximum canopy cover (CCx)", "Couverture maximale (CCx)"));
    LabelCCxUnit.SetCaption("%");
    for (int i = 0; i < 5; ++i)
        MaximumCanopyComboBox.Items[i] = CCxClassText(i);
    SetCanopyCaptions();
    SetStageBarCaptions();
    SetCycleCaptions();
    SetSheetCaptions();
    SetStressChartCaptions();
    const bool sown = Work.c.PlantingMethod == PlantingSown;
    const bool transplanted = Work.c.PlantingMethod == PlantingTransplanted;
    // The seedling's own word follows the planting method: a transplant is no longer a seedling of the field.
    LabelCoverSeedling.SetCaption(std::string(LangText("Soil surface covered by a", "Surface au sol")) +
                                  (sown ? LangText(" seedling:", " du semis:")
                                   : transplanted
                                       ? LangText(" transplanted seedling:", " de la plante repiquée:")
                                       : LangText(" seedling/transplant:", " semis/plante repiqué:")));
    LabelL0.SetCaption(
        sown           ? LangText("From sowing to emergence", "Du semis à la levée")
        : transplanted ? LangText("From transplanting to recovered transplant", "Du repiquage à la reprise")
                       : LangText("From regrowth to recovering", "De la repousse à la reprise"));
    // The lengths count from the first day of the cycle: sowing, transplanting or regrowth.
    const std::string from = sown           ? LangText("From sowing to ", "Du semis ")
                             : transplanted ? LangText("From transplanting to ", "Du repiquage ")
                                            : LangText("From regrowth to ", "De la repousse ");
    LabelL12.SetCaption(from + LangText("maximum canopy cover", "à la couverture maximale"));
    LabelL123.SetCaption(from + LangText("start senescence", "au début de la sénescence"));
    LabelL1234.SetCaption(from + LangText("maturity", "à la maturité"));
    const std::string daysFrom = sown ? LangText("Days from sowing to ", "Jours du semis ")
                                 : transplanted
                                     ? LangText("Days from transplanting to ", "Jours du repiquage ")
                                     : LangText("Days from regrowth to ", "Jours de la repousse ");
    if (FieldRow* r = Row("EditFlowering"))
        r->Label->SetCaption(daysFrom +
                             (Work.c.CropKind == CropKindRootTuber
                                  ? LangText("start of yield formation", "au début de la formation du "
                                                                         "rendement")
                                  : LangText("flowering", "à la floraison")));
    if (FieldRow* r = Row("EditTZmax"))
        r->Label->SetCaption(daysFrom + LangText("maximum rooting depth", "à l'enracinement maximal"));
    LabelCDC.SetCaption(LangText("Canopy decline coefficient (CDC)", "Coefficient de déclin (CDC)"));
    LabelCDC.Hint = LangText("Canopy Decline Coefficient", "Coefficient de déclin de la canopée");
    LabelCDCUnit.SetCaption(LangText("%/day", "%/jour"));
    LabelCGC.SetCaption(LangText("Canopy growth coefficient (CGC)", "Coefficient de croissance (CGC)"));
    LabelCGC.Hint = LangText("Canopy Growth Coefficient", "Coefficient de croissance de la canopée");
    LabelL4.SetCaption(LangText("Length of canopy decline", "Durée du déclin de la couverture"));
    SetWindowTexts();
}

void TCropNewMenu::FillControls() {
    FileNameEdit.SetText(ShownFileName(CropFile));
    CropDescriptionEdit.SetText(CropDescription);
    // Radio buttons set from code run their handlers; the flag keeps them from re-deriving values.
    RadioCalendarDays.SetChecked(Work.c.CalendarDaysMode);
    RadioGDDays.SetChecked(!Work.c.CalendarDaysMode);
    RadioSown.SetChecked(Work.c.PlantingMethod == PlantingSown);
    RadioTransplanted.SetChecked(Work.c.PlantingMethod == PlantingTransplanted);
    RadioRegrowth.SetChecked(Work.c.PlantingMethod == PlantingRegrowth);
    EditCoverSeedling.SetText(rt::FormatReal(Work.c.SeedlingCover, 10, 2));
    ShowInitialCanopy();
    CheckBoxDeterminancy.SetChecked(Work.c.FloweringDeterminancy);
    (Work.c.PAdjustedToETo ? RadioZEMCor : RadioNoCor).SetChecked(true);
    ShowEToAdjustment();
    Simulation.SalinityConsidered = Work.c.ECeLower != -9 && Work.c.ECeUpper != -9;
    ShowSheetFields();
    EditCCx.SetText(rt::FormatReal(Work.CCxPercent, 6, 0));
    EditCDC.SetText(rt::FormatReal(100 * Work.c.CDC, 7, 1));
    ShowCanopy();
    ShowStages();
}

void TCropNewMenu::ShowCanopy() {
    const rep_Crop& c = Work.c;
    Work.CCoPercent = c.PlantsPerHa / 100.0 * c.SeedlingCover / 10000.0;
    EditCCo.SetText(rt::FormatReal(c.PlantingMethod == PlantingRegrowth
                                       ? c.PlantsPerHa / 100.0 * c.RegrowthPlantCover / 10000.0
                                       : Work.CCoPercent,
                                   8, 2));
    StartCanopySizeComboBox.SetItemIndex(CanopyCoverClassIndex(Work.CCoPercent));
    MaximumCanopyComboBox.SetItemIndex(MaxCanopyClassIndex(Work.CCxPercent));
    // CGC and the decline length need a growing canopy and a declining one: otherwise not defined.
    const std::string notDefined = LangText("not defined", "non défini");
    const double cgc = Work.CCoPercent <= 0 ? -9.0 : c.CGC;
    LabelCGCValue.SetCaption(
        cgc > 0 ? rt::Trim(rt::FormatReal(100 * cgc, 8, 1)) + LangText(" %/day", " %/jour") : notDefined);
    if (cgc > 0) CGCComboBox.SetItemIndex(CGCClassIndex(cgc));
    EditGDDCGC.SetText(c.CGCPerGDD > 0 ? rt::FormatReal(100 * c.CGCPerGDD, 7, 3) : notDefined);
    EditCDC.SetText(rt::FormatReal(100 * c.CDC, 7, 1));
    EditGDDCDC.SetText(c.CDCPerGDD > 0 ? rt::FormatReal(100 * c.CDCPerGDD, 7, 3) : notDefined);
    LabelGDDCDC.Visible = EditGDDCDC.Visible = LabelGDDCDCUnit.Visible = !c.CalendarDaysMode;
    const int l4 = c.CDC > 0 ? DaysCanopyDecline(Work.CCxPercent / 100.0, c.CDC) : -9;
    EditL4.Visible = SpinButtonL4.Visible = l4 >= 0;
    if (l4 >= 0) {
        EditL4.SetText(rt::FormatInt(l4, 6));
        CanopyDeclineComboBox.SetItemIndex(CDCClassIndex(l4));
    }
    LabelL4Value.SetCaption(l4 >= 0 ? LangText("days", "jours") : notDefined);
    if (l4 < 0)
        LabelL4Value.Left = EditL4.Left;
    else
        LabelL4Value.Left = EditL4.Left + EditL4.Width + 22;
    ShowCanopyClassLabels();
    PlotCanopy();
}

void TCropNewMenu::ShowStages() {
    const rep_Crop& c = Work.c;
    EditL0.SetText(rt::FormatInt(c.DaysToEmergence, 6));
    EditL12.SetText(rt::FormatInt(ShownDaysToFullCanopy(), 6));
    EditL123.SetText(rt::FormatInt(c.DaysToSenescenceStart, 6));
    EditL1234.SetText(rt::FormatInt(c.DaysToMaturity, 6));
    const bool gdd = !c.CalendarDaysMode;
    const std::string unit = LangText(" days", " jours");
    auto gddText = [&](int g) {
        return gdd ? unit + "  (" +
                         (g >= 0 ? rt::IntToStr(g) + LangText(" GDD", " degrés-jours")
                                 : std::string(LangText("not defined", "non défini"))) +
                         ")"
                   : unit;
    };
    LabelGDDL0.SetCaption(gddText(c.GDDToEmergence));
    LabelGDDL12.SetCaption(gddText(ShownGDDToFullCanopy()));
    LabelGDDL123.SetCaption(gddText(c.GDDToSenescenceStart));
    LabelGDDL1234.SetCaption(gddText(c.GDDToMaturity));
    if (Work.CGCInput == 1 && c.CalendarDaysMode) EditCGC.SetText(rt::FormatReal(100 * c.CGC, 7, 1));
    ShowCGCEntryPanels();
    ShowStageLengthsAndPeriods();
}

// The stage lengths and CGC from the typed days; in degree-day mode the degree-days follow the days.
void TCropNewMenu::UpdateCropDevelopment(bool canopyGrowthChanged, bool stagesChanged) {
    rep_Crop& c = Work.c;
    RefreshCycleTemperatures();
    c.CCx = Work.CCxPercent / 100.0;
    SetInitialCanopyCovers(c);
    // Without an initial canopy CGC cannot follow from the time to full canopy (ln of CCx/0).
    const bool deriveCGC = canopyGrowthChanged && Work.CGCInput == 0 && c.CCo > 0;
    // A typed CGC takes the canopy to full cover: in calendar days the run counts the days to it from the
    // CGC, so the days shown follow a new emergence or initial cover.
    if (c.CalendarDaysMode && Work.CGCInput == 1 && c.CCo > 0 && c.CGC > 0) {
        const int full = DaysToCanopyCover(c.DaysToEmergence, 0.98 * c.CCx, c.CCo, c.CCx, c.CGC);
        if (full > c.DaysToEmergence) c.DaysToCCx = full;
    }
    int l12 = c.DaysToCCx;
    int l123 = c.DaysToSenescenceStart;
    DeriveStageLengths(c.DaysToEmergence, c.DaysToMaturity, !deriveCGC, c.CGC, l12, c.StageLengths, l123,
                       c.PlantingMethod, c.DaysSeedlingToRegrowthCC, c.CDC, c.CCo, c.CCx);
    c.DaysToCCx = l12;
    // A cycle shorter than the time to full canopy (a perennial's season that starts late) still ends with
    // its senescence: the crop file holds no senescence after maturity.
    c.DaysToSenescenceStart = std::min(l123, c.DaysToMaturity);
    if (stagesChanged) {
        KeepFloweringWithinCycle(c);
        c.DaysToMaxRootDepth = std::min(c.DaysToMaxRootDepth, c.DaysToMaturity);
    }
    // Days the temperature record could not give (-9) give no degree-days: the crop keeps its own.
    const bool daysMissing = StageDaysMissing();
    if (!c.CalendarDaysMode && !daysMissing && (stagesChanged || canopyGrowthChanged))
        AlignStageGDDWithDays(Work, gddAligned_, alignedDays_, canopyGrowthChanged);
    if (!c.CalendarDaysMode && !daysMissing && !stagesChanged) DeriveCDCPerGDD(Work, gddAligned_);
    if (!daysMissing) KeepCanopyAsWritten(Work);
    // A degree-day crop whose canopy growth was derived again takes the CGC per day its degree-days give,
    // as reading its file and a run take it (derived, not as the file writes it): the one shown and run
    // in trial seasons is the one reopened.
    // A forage crop too: a later year's regrowth is timed from it.
    bool cgcAsRead = false;
    if (!c.CalendarDaysMode && !daysMissing && deriveCGC) {
        rep_Crop read = c;
        DeriveRegrowthCoverTimesAsRead(read);
        if (CropDaysFromGDD(Work.SowingDay, read, Work.TminDefault, Work.TmaxDefault) && read.CGC > 0) {
            c.CGC = read.CGC;
            cgcAsRead = true;
        }
    }
    // The days shown are those the saved degree-days give back; they are the aligned ones from now on.
    if (!daysMissing && TakeStageDaysAsRead(Work)) alignedDays_ = StageLengthsOf(c);
    // A forage crop's CDC per day as its saved file is read for the season shown.
    if (!daysMissing) TakeForageDeclineAsRead(Work);
    KeepFileValues();
    // The stages of the CGC taken, not of the one the days gave before it: those the crop opened again has.
    // A CGC derived in calendar days is taken as its file writes it (KeepCanopyAsWritten), whose time to a
    // cover of 10 % can differ by a day from the unrounded one's for the smallest initial covers.
    if (cgcAsRead || (c.CalendarDaysMode && deriveCGC)) {
        double cgc = c.CGC;
        int full = c.DaysToCCx, senescence = c.DaysToSenescenceStart;
        DeriveStageLengths(c.DaysToEmergence, c.DaysToMaturity, true, cgc, full, c.StageLengths, senescence,
                           c.PlantingMethod, c.DaysSeedlingToRegrowthCC, c.CDC, c.CCo, c.CCx);
    }
    // Everything derived is drawn again from the copy as it now stands: the initial canopy's days too.
    ShowInitialCanopyTexts();
    ShowCanopy();
    ShowStages();
    ShowSheetFields();
}

void TCropNewMenu::KeepFileValues() {
    if (fileWork_) KeepFileValuesOfUnchangedInputs(Work, *fileWork_);
}

void TCropNewMenu::RefreshCycleTemperatures() {
    if (!FileInUse(TemperatureFile)) return;
    const int first = Work.SowingDay, last = Work.SowingDay + Work.c.DaysToMaturity - 1;
    if (first == tcropFirst_ && last == tcropLast_) return;
    tcropFirst_ = first;
    tcropLast_ = last;
    cycle_ = HeldTemperaturesOfDays(first, last);
}

bool TCropNewMenu::DegreeDaysHeld(const rep_Crop& c, int firstDay) const {
    return c.CalendarDaysMode || DegreeDaysHeldFrom(c.GDDToMaturity, firstDay, c.Tbase, c.Tupper,
                                                    Work.TminDefault, Work.TmaxDefault);
}

bool TCropNewMenu::StageDaysInFields(const rep_Crop& c) {
    if (c.DaysToMaturity < 1) return false;
    for (int days : {c.DaysToEmergence, c.DaysToCCx, c.DaysToSenescenceStart, c.DaysToMaturity})
        if (days > MostStageDays) return false;
    return true;
}

bool TCropNewMenu::StagesKeptInFields(const rep_Crop& c, int firstDay) const {
    return c.CalendarDaysMode || (StageDaysInFields(c) && DegreeDaysHeld(c, firstDay));
}

void TCropNewMenu::GiveBackStageState(const StageEditState& before) {
    Work = before.Work;
    alignedDays_ = before.AlignedDays;
    gddAligned_ = before.GDDAligned;
    ShowCanopy();
    ShowStages();
    ShowSheetFields();
}

bool TCropNewMenu::KeepStagesOrGiveBack(const StageEditState& before) {
    // A calendar-day crop's full canopy follows a typed CGC, and may then come later than its stage field
    // takes: stages the fields held are not taken beyond them, whatever the crop's mode.
    const bool inFields = StageDaysInFields(Work.c) || !StageDaysInFields(before.Work.c);
    if (inFields && StagesKeptInFields(Work.c, Work.SowingDay)) return true;
    const rep_Crop& c = Work.c;
    const int last = std::max({c.DaysToEmergence, c.DaysToCCx, c.DaysToSenescenceStart, c.DaysToMaturity});
    GiveBackStageState(before);
    // Stages beyond their fields are said as such, for a crop in days as in degree-days.
    if (last > MostStageDays)
        ShowStagesBeyondFieldsError(last, MostStageDays);
    else
        ShowGDDRangeError();
    return false;
}

void TCropNewMenu::KeepDegreeDaysAsAligned() {
    gddAligned_ = Work.c;
}

// The openers check a set before showing the window; its activation then shows the set.
void TCropNewMenu::RadioSpecificParamClick(ui::Control&) {
    if (!Showing()) return;
    ShowParameterSet();
    ShowStages();
}

void TCropNewMenu::RadioAllParamClick(ui::Control&) {
    if (!Showing()) return;
    ShowParameterSet();
}

// A click checks a radio button as it takes the focus and again as it is clicked: the message is said once,
// and the focus goes with the mode that stays, so that the second check of the same click is only undone.
void TCropNewMenu::RefuseModeSwitch(ui::RadioButton& refused, ui::RadioButton& kept) {
    if (refused.Focused()) ShowGDDRangeError();
    kept.SetChecked(true);
    kept.SetFocus();
}

bool TCropNewMenu::SwitchedBack() {
    if (!modeSwitch_ || !SameState(modeSwitch_->After, StageState())) return false;
    const StageEditState before = modeSwitch_->Before;
    modeSwitch_.reset();
    GiveBackStageState(before);
    SetCropFormLanguage();
    ShowInitialCanopyTexts();
    return true;
}

void TCropNewMenu::RadioCalendarDaysClick(ui::Control&) {
    if (CropFormActivating || Work.c.CalendarDaysMode) return;
    // The lengths in days held in the working copy are used as they stand; but where the temperature record
    // cannot turn the degree-days into days from the first day (the days are -9, or a forage crop kept those
    // of its file without a CGC per day), they are not this crop's and would be saved as such: the switch
    // waits for a first day (or temperatures) that give them.
    rep_Crop converted = Work.c;
    bool found = false;
    ConvertCropStagesGDDToDays(Work.SowingDay, converted, found, Work.TminDefault, Work.TmaxDefault);
    if (StageDaysMissing() || !found) {
        RefuseModeSwitch(RadioCalendarDays, RadioGDDays);
        return;
    }
    if (SwitchedBack()) return;
    const StageEditState before = StageState();
    struct Switched {
        TCropNewMenu& Menu;
        const StageEditState& Before;
        ~Switched() { Menu.modeSwitch_ = ModeSwitch{Before, Menu.StageState()}; }
    } switched{*this, before};
    Work.c.CalendarDaysMode = true;
    Work.CGCInput = 0;
    SetCropFormLanguage();
    // A crop in calendar days reaches full canopy when its CGC takes it there. The CGC per day of a crop
    // read in degree-days is taken over the whole time to full canopy, emergence included, and reaches it
    // later than the days shown: the CGC then follows the days. The crop's own coefficients per day (those
    // it had in calendar days) come back when they give the days shown, so a crop switched back and forth
    // keeps its canopy; otherwise one that already gives them is kept.
    rep_Crop c = Work.c;
    c.CCx = Work.CCxPercent / 100.0;
    SetInitialCanopyCovers(c);
    TakeOwnDayCoefficients(Work, c);
    Work.c.CGC = c.CGC;
    Work.c.CDC = c.CDC;
    const bool cgcGivesDays =
        c.CGC > 0 && DaysToCanopyCover(c.DaysToEmergence, 0.98 * c.CCx, c.CCo, c.CCx, c.CGC) == c.DaysToCCx;
    UpdateCropDevelopment(!cgcGivesDays);
    if (Work.c.PlantingMethod == PlantingRegrowth) {
        // The days to the canopy at regrowth follow from the CGC per day just taken, as reading the file
        // in calendar days derives them, and the stages from those days.
        ShowInitialCanopy();
        UpdateCropDevelopment(false, false);
    }
}

void TCropNewMenu::RadioGDDaysClick(ui::Control&) {
    if (CropFormActivating || !Work.c.CalendarDaysMode) return;
    rep_Crop& c = Work.c;
    const int longest =
        std::max({c.DaysToEmergence, c.DaysToCCx, c.DaysToSenescenceStart, c.DaysToMaxRootDepth,
                  c.DaysToMaturity, c.DaysToFloweringStart + c.FloweringDays});
    // Degree-days the temperatures do not hold, as reading the crop file asks, keep the crop in days; so
    // does a cycle they give no degree-day (a cold season), which degree-days would time in no day at all.
    const int gdd =
        SumGDDOverDays(longest, Work.SowingDay, c.Tbase, c.Tupper, Work.TminDefault, Work.TmaxDefault);
    if (gdd < 0 ||
        !DegreeDaysHeldFrom(gdd, Work.SowingDay, c.Tbase, c.Tupper, Work.TminDefault, Work.TmaxDefault) ||
        SumGDDOverDays(c.DaysToMaturity, Work.SowingDay, c.Tbase, c.Tupper, Work.TminDefault,
                       Work.TmaxDefault) < 1) {
        RefuseModeSwitch(RadioGDDays, RadioCalendarDays);
        return;
    }
    if (SwitchedBack()) return;
    const StageEditState before = StageState();
    struct Switched {
        TCropNewMenu& Menu;
        const StageEditState& Before;
        ~Switched() { Menu.modeSwitch_ = ModeSwitch{Before, Menu.StageState()}; }
    } switched{*this, before};
    // The coefficients per day it has now stay its own, for the crop file and for a switch back.
    Work.DayCGC = c.CGC;
    Work.DayCDC = c.CDC;
    c.CalendarDaysMode = false;
    alignedDays_ = StageLengths{}; // every length gets its degree-days, none is kept from the file
    gddAligned_ = rep_Crop{};
    Work.CGCInput = 0;
    SetCropFormLanguage();
    UpdateCropDevelopment(false);
    if (c.PlantingMethod == PlantingRegrowth) {
        // The degree-days to the canopy at regrowth follow from the CGC per degree-day just derived.
        ShowInitialCanopy();
        UpdateCropDevelopment(false, false);
    }
    KeepDegreeDaysAsAligned();
    // The days and the coefficients per day shown are those its degree-days give, as its file is read.
    rep_Crop read = Work.c;
    bool ok = false;
    ConvertCropStagesGDDToDays(Work.SowingDay, read, ok, Work.TminDefault, Work.TmaxDefault);
    if (ok && StagesKeptInFields(read, Work.SowingDay)) {
        Work.c = read;
        alignedDays_ = StageLengthsOf(Work.c);
        KeepDegreeDaysAsAligned();
        UpdateCropDevelopment(false, false);
    }
}

void TCropNewMenu::PlantingClick(ui::Control& sender) {
    if (CropFormActivating) return;
    rep_Crop& c = Work.c;
    const int method = &sender == &RadioSown           ? PlantingSown
                       : &sender == &RadioTransplanted ? PlantingTransplanted
                                                       : PlantingRegrowth;
    if (method == c.PlantingMethod) return;
    const int from = c.PlantingMethod;
    if (method == PlantingRegrowth) {
        c.FirstYearSown = from == PlantingSown;
        // A regrowing plant is larger than a seedling, but no larger than its share of full canopy.
        c.RegrowthPlantCover = 10 * c.SeedlingCover;
        if (c.PlantsPerHa > 0) {
            const double largest = Work.CCxPercent * 1e6 / c.PlantsPerHa;
            if (rt::Round(100 * c.RegrowthPlantCover) > rt::Round(100 * largest))
                c.RegrowthPlantCover = largest;
        }
        c.FirstYearZmin = c.Zmin;
        c.Zmin = c.Zmax; // a regrowing crop starts with its full root system
    } else {
        if (from == PlantingRegrowth) {
            // The seedlings of the stored crop, or the usual size of the new method.
            const rep_Crop& stored = Crop;
            const double s = stored.SeedlingCover;
            if (method == PlantingSown)
                c.SeedlingCover = stored.PlantingMethod != PlantingTransplanted ? s
                                  : s >= 10                                     ? 5.0
                                  : s / 2 < 2.0                                 ? 1.0
                                                                                : s / 2;
            else
                c.SeedlingCover = stored.PlantingMethod != PlantingSown ? s
                                  : s <= 10                             ? 15.0
                                                                        : std::min(s + 5, 20.0);
            c.Zmin = c.FirstYearZmin;
        } else {
            FormSize->LabelSize.SetCaption(rt::FormatReal(c.SeedlingCover, 6, 2));
            FormSize->CheckBoxStoTr.SetChecked(method == PlantingTransplanted);
            FormSize->ShowModal();
            c.SeedlingCover = rt::ParseReal(rt::Trim(FormSize->EditSize.Text())).value_or(c.SeedlingCover);
        }
        EditCoverSeedling.SetText(rt::FormatReal(c.SeedlingCover, 10, 2));
        // CCo within 0.1 .. 10 %: the plant density gives way.
        if (c.SeedlingCover > 0) {
            const double cco = std::clamp(c.PlantsPerHa / 100.0 * c.SeedlingCover / 10000.0, 0.1, 10.0);
            c.PlantsPerHa = static_cast<int>(rt::Round(1e6 * cco / c.SeedlingCover));
        }
        c.FirstYearSown = method == PlantingSown;
        c.RegrowthPlantCover = c.SeedlingCover;
    }
    c.PlantingMethod = method;
    // The larger plants start at a point of the canopy curve.
    if (method == PlantingRegrowth) PlaceInitialCanopyOnCurve(Work);
    // The roots may now start higher: they deepen no faster than the program allows.
    LimitRootDeepeningRate(c);
    SetCropFormLanguage();
    ShowParameterSet();
    ShowInitialCanopy();
    // Seedlings or transplants reach full canopy in the degree-days their CCo and CGC per degree-day give,
    // as reading the file gives them: a later year of a forage crop starts from these, not from the
    // degree-days of the plants before. Taken before the stages are timed and drawn, which then show them.
    if (!c.CalendarDaysMode && method != PlantingRegrowth) {
        rep_Crop read = c;
        if (CropDaysFromGDD(Work.SowingDay, read, Work.TminDefault, Work.TmaxDefault) && read.GDDToCCx > 0) {
            c.GDDToCCx = read.GDDToCCx;
            // The CGC per day too, as reading derives it (and writes it) for these degree-days.
            if (read.CGC > 0) c.CGC = rt::StrToFloat(rt::FormatReal(read.CGC, 1, 5));
        }
    }
    // Seedlings for transplants (or back, also from regrowing plants) change CCo. Where the days to full
    // canopy are the input (the limited set, or after the arrow that makes them so) they stay and the CGC
    // follows, as for a CCo typed; a calendar-day crop is read with the days its CGC gives, so a CGC kept
    // beside days kept would save other days than shown.
    UpdateCropDevelopment(c.CalendarDaysMode && Work.CGCInput == 0 && method != PlantingRegrowth, true);
}

void TCropNewMenu::EditPlantDensExit(ui::Control&) {
    const rep_Crop& c = Work.c;
    const std::string digits = rt::WithoutBlanks(EditPlantDens.Text());
    constexpr double MostPlants = std::numeric_limits<int>::max();
    int plants = c.PlantsPerHa;
    // A number no plant count reaches is left to the range check, which keeps the density as well.
    if (!rt::NumberBeyond(digits, MostPlants) && !rt::ReadTypedWhole(digits, plants)) {
        // Letters: the density (and CCo with it) stays.
        RefuseTypedNumber(LabelPlantDens.Caption(), digits);
        EditPlantDens.SetText(PlantsText(c.PlantsPerHa));
        EditPlantDens.SetFocus();
        return;
    }
    if (c.PlantingMethod == PlantingRegrowth && c.RegrowthPlantCover > 0) {
        // Regrowing plants are counted by their size: from a cover of 0.1 % to no more than CCx on the
        // first day of regrowth.
        const double size = c.RegrowthPlantCover;
        if (!CheckIntegerRange(plants, static_cast<int>(rt::Trunc(100000 / size)),
                               static_cast<int>(rt::Trunc(Work.CCxPercent * 100 / (size / 10000))),
                               EditPlantDens, 10))
            return;
    } else {
        const double cover = c.SeedlingCover > 0 ? c.SeedlingCover : 5.0;
        if (!CheckIntegerRange(plants, static_cast<int>(rt::Trunc(100000 / cover)),
                               static_cast<int>(rt::Trunc(1e7 / cover)), EditPlantDens, 10))
            return;
    }
    Work.c.PlantsPerHa = plants;
    EditPlantDens.SetText(PlantsText(plants));
    ShowPlantsPerSquareMetre();
    UpdateCropDevelopment();
}

void TCropNewMenu::EditCoverSeedlingExit(ui::Control&) {
    double cover = RealOf(EditCoverSeedling, 5.0);
    if (!CheckRealRange(cover, 10, 2, 0.05, 50, EditCoverSeedling)) return;
    // CCo within 0.1 .. 10 %: the seedling cover just typed gives way, not the plant density.
    const int plants = Work.c.PlantsPerHa;
    if (plants > 0) {
        const double cco = plants / 100.0 * cover / 10000.0;
        if (cco < 0.1 || cco > 10) {
            cover = 1e6 * std::clamp(cco, 0.1, 10.0) / plants;
            EditCoverSeedling.SetText(rt::FormatReal(cover, 10, 2));
        }
    }
    Work.c.SeedlingCover = cover;
    UpdateCropDevelopment();
}

void TCropNewMenu::EditCCxExit(ui::Control&) {
    double ccx = RealOf(EditCCx, 85);
    if (!CheckRealRange(ccx, 6, 0, 100 * limits::CCx.Low, 100 * limits::CCx.High, EditCCx)) return;
    const StageEditState before = StageState();
    Work.CCxPercent = ccx;
    if (!ApplyCCxToCanopy(before)) EditCCx.SetFocus();
}

void TCropNewMenu::StepCCx(int delta) {
    const double ccx = Work.CCxPercent + delta;
    if (ccx < 100 * limits::CCx.Low || ccx > 100 * limits::CCx.High) return;
    const StageEditState before = StageState();
    Work.CCxPercent = ccx;
    EditCCx.SetText(rt::FormatReal(ccx, 6, 0));
    ApplyCCxToCanopy(before);
}

void TCropNewMenu::MaximumCanopyComboBoxChange(ui::Control&) {
    const int i = MaximumCanopyComboBox.ItemIndex();
    const StageEditState before = StageState();
    Work.CCxPercent = PickedClassValue(i, (i >= 0 && i < 5) ? CCxClassValue[i] : 85,
                                       fileWork_ ? std::optional(fileWork_->CCxPercent) : std::nullopt,
                                       MaxCanopyClassIndex);
    EditCCx.SetText(rt::FormatReal(Work.CCxPercent, 6, 0));
    ApplyCCxToCanopy(before);
}

void TCropNewMenu::EditCDCExit(ui::Control&) {
    double cdc = RealOf(EditCDC, 7.5);
    if (!CheckRealRange(cdc, 7, 1, 3, 30, EditCDC)) return;
    Work.c.CDC = cdc / 100.0;
    Work.CDCTyped = true;
    Work.TypedCDC = Work.c.CDC;
    UpdateCropDevelopment(false, false);
}

void TCropNewMenu::FullCanopyFromCGC() {
    rep_Crop& c = Work.c;
    const int l12 = DaysToCanopyCover(c.DaysToEmergence, 0.98 * Work.CCxPercent / 100.0,
                                      Work.CCoPercent / 100.0, Work.CCxPercent / 100.0, c.CGC);
    // A canopy that cannot grow keeps its time to full canopy.
    if (l12 > c.DaysToEmergence) c.DaysToCCx = l12;
    UpdateCropDevelopment(false);
}

bool TCropNewMenu::ApplyCCxToCanopy(const StageEditState& before) {
    if (Work.CGCInput == 1) return TimeFullCanopyFromTypedCGC(before, FieldCaption(EditCCx));
    UpdateCropDevelopment();
    return true;
}

// A CGC so small that full canopy comes later than the stage field takes is refused, as a stage edit that
// would time the stages so: the window gives back what it showed.
void TCropNewMenu::EditCGCExit(ui::Control&) {
    // One so slow that full canopy would come after the start of senescence is refused, not raised to one
    // nobody typed.
    if (RefusedAsTooSlow(EditCGC, false)) return;
    double cgc = RealOf(EditCGC, 10);
    if (!CheckRealRange(cgc, 7, 1, 2, 40, EditCGC)) return;
    const StageEditState before = StageState();
    Work.c.CGC = cgc / 100.0;
    Work.CGCTyped = true;
    FullCanopyFromCGC();
    if (!KeepStagesOrGiveBack(before)) EditCGC.SetFocus();
}

void TCropNewMenu::StepCGC(int delta) {
    const double cgc = static_cast<double>(rt::Round(100 * Work.c.CGC + delta)) / 100.0;
    // A step down stops at the slowest growth that reaches full canopy by senescence, and a step at the
    // ends of the field's range, each told as a CGC typed there is told (and in the same order).
    if (delta < 0 && RefusedStepAsTooSlow(rt::Round(1000 * cgc), false)) return;
    if (cgc < 0.019 || cgc > 0.401) {
        SayStepBeyondLimit(EditCGC, cgc > 0.401, cgc > 0.401 ? 40 : 2, 7, 1);
        return;
    }
    const StageEditState before = StageState();
    Work.c.CGC = cgc;
    Work.CGCTyped = true;
    FullCanopyFromCGC();
    KeepStagesOrGiveBack(before);
}

void TCropNewMenu::StepCDC(int delta) {
    // A step from the value shown: a file's 0.1275 shows 12.8, one step up 12.9 and back 12.8 again.
    const double shown =
        rt::ParseReal(rt::Trim(rt::FormatReal(100 * Work.c.CDC, 7, 1))).value_or(100 * Work.c.CDC);
    const double cdc = static_cast<double>(rt::Round(10 * shown + delta)) / 1000.0;
    // A step past an end of the field's range is told as the same value typed is told.
    if (cdc < 0.03 || cdc > 0.3) {
        SayStepBeyondLimit(EditCDC, cdc > 0.3, cdc > 0.3 ? 30 : 3, 7, 1);
        return;
    }
    Work.c.CDC = cdc;
    Work.CDCTyped = true;
    Work.TypedCDC = Work.c.CDC;
    EditCDC.SetText(rt::FormatReal(100 * cdc, 7, 1));
    UpdateCropDevelopment(false, false);
}

void TCropNewMenu::ShiftStagesAfterEmergence(int oldL0) {
    rep_Crop& c = Work.c;
    const int shift = c.DaysToEmergence - oldL0;
    if (Work.CGCInput == 0) c.DaysToCCx += shift;
    // Where the growing period sets maturity (a perennial crop), maturity and the start of senescence,
    // which keeps its distance to it, stay where a run takes them.
    if (MaturityFollowsSenescence()) {
        c.DaysToSenescenceStart += shift;
        c.DaysToMaturity = std::max(1, c.DaysToMaturity + shift);
    }
    if (c.CropKind != CropKindLeafy) c.DaysToFloweringStart += shift;
    c.DaysToMaxRootDepth += shift;
    // The roots start deepening at half the new emergence time: no faster than the program allows.
    LimitRootDeepeningRate(c);
}

void TCropNewMenu::StageEditExit(ui::Control& sender) {
    auto& edit = static_cast<ui::Edit&>(sender);
    rep_Crop& c = Work.c;
    const int buildUpShare = HIBuildUpPercent(c);
    const int maturityBefore = c.DaysToMaturity;
    int days = IntOf(edit, 120);
    if (!CheckIntegerRange(days, 0, MostStageDays, edit, 6)) return;
    const StageEditState before = StageState();
    if (&edit == &EditL0) {
        const int old = c.DaysToEmergence;
        c.DaysToEmergence = days;
        ShiftStagesAfterEmergence(old);
    } else if (&edit == &EditL12) {
        // The days are typed as they are shown: counted from where the canopy curve starts.
        const int shown = ShownDaysToFullCanopy();
        if (shown != -9) days += c.DaysToCCx - shown;
        c.DaysToCCx = days <= c.DaysToEmergence ? c.DaysToEmergence + 1 : days;
    } else if (&edit == &EditL123) {
        if (!MaturityFollowsSenescence()) days = std::min(days, c.DaysToMaturity);
        c.DaysToSenescenceStart = days;
        c.DaysToMaturity = std::max(c.DaysToMaturity, days);
    } else {
        c.DaysToMaturity = std::max({1, days, c.DaysToSenescenceStart});
    }
    if (&edit != &EditL0 && c.DaysToMaturity != maturityBefore) AdjustHIBuildUpToStages(c, buildUpShare);
    UpdateCropDevelopment(&edit == &EditL0 || &edit == &EditL12);
    if (!KeepStagesOrGiveBack(before)) edit.SetFocus();
}

void TCropNewMenu::StepStage(ui::Edit& edit, int delta) {
    const StageEditState before = StageState();
    rep_Crop& c = Work.c;
    const int buildUpShare = HIBuildUpPercent(c);
    const int maturityBefore = c.DaysToMaturity;
    if (&edit == &EditL0) {
        const int l0 = c.DaysToEmergence + delta;
        if (l0 < 0 || (delta > 0 && c.DaysToCCx > MostStageDays)) return;
        const int old = c.DaysToEmergence;
        c.DaysToEmergence = l0;
        ShiftStagesAfterEmergence(old);
    } else if (&edit == &EditL12) {
        const int l12 = c.DaysToCCx + delta;
        if (l12 < c.DaysToEmergence || l12 > MostStageDays) return;
        c.DaysToCCx = l12;
    } else if (&edit == &EditL123) {
        const int l123 = c.DaysToSenescenceStart + delta;
        if (l123 < 0 || l123 > MostStageDays) return;
        if (!MaturityFollowsSenescence() && l123 > c.DaysToMaturity) return;
        c.DaysToSenescenceStart = l123;
        if (delta > 0) c.DaysToMaturity = std::max(c.DaysToMaturity, l123);
    } else {
        const int l1234 = c.DaysToMaturity + delta;
        if (l1234 < 1 || l1234 > MostStageDays) return;
        c.DaysToMaturity = std::max(l1234, c.DaysToSenescenceStart);
    }
    if (&edit != &EditL0 && c.DaysToMaturity != maturityBefore) AdjustHIBuildUpToStages(c, buildUpShare);
    UpdateCropDevelopment(&edit == &EditL0 || &edit == &EditL12);
    KeepStagesOrGiveBack(before);
}

void TCropNewMenu::CropPagesChange(ui::Control&) {
    CancelButton.SetFocus();
    if (CropPages.ActivePage() == &DevelopmentSheet) DevPageControl.SetActivePage(&TabSheetCCo);
    if (CropPages.ActivePage() == &TabSheetSalinity) PageControlSalt.SetActivePage(&TabSheetKs);
    if (CropPages.ActivePage() == &ProductionSheet) {
        PageControlProduction.SetActivePage(&CWPtabsheet);
        ShowProductionSummary();
        PanelDetails.Visible = false;
        GroupBoxProduction.Visible = true;
    }
    if (CropPages.ActivePage() == &SheetBiomassAffected) ShowFertilityRelation();
    if (CropPages.ActivePage() == &SheetMode) ShowGDDVariationYears();
    if (CropPages.ActivePage() == &TabSheetStressTemp) TSPageControlOpened();
    PlotStressCharts();
}

CropEditControls TCropNewMenu::ControlStates() const {
    CropEditControls k;
    k.Description = CropDescriptionEdit.Text();
    k.PAdjustedToETo = RadioZEMCor.Checked();
    k.AnaerobicPoint = Work.c.AnaerobicPoint;
    k.Determinancy = CheckBoxDeterminancy.Checked();
    return k;
}

EditorSave TCropNewMenu::CropFileSave(const std::string& fileName) const {
    rep_Crop stored = StoredCrop(Work, ControlStates());
    // A degree-day crop's file keeps its own coefficients per day beside the degree-day ones; reading it
    // derives those it runs with from its degree-days.
    if (!stored.CalendarDaysMode) TakeOwnDayCoefficients(Work, stored);
    if (fileRecord_) KeepWrittenDaysOfFile(stored, *fileRecord_);
    EditorSave save;
    save.FullName = fileName;
    save.Write = [stored, description = CropDescriptionEdit.Text()](const std::string& copy) {
        WriteCropFile(copy, stored, description);
    };
    save.ReadBack = ReaderOfKind(EnvironmentKind::Crop);
    return save;
}

std::vector<EditorSave> TCropNewMenu::FileSaves(const std::string& fileName) const {
    return {CropFileSave(fileName)};
}

std::vector<EditorSave> TCropNewMenu::SavesOnDayShown() {
    const int firstDay = Work.c.FirstCropDay;
    Work.c.FirstCropDay = Work.SowingDay;
    std::vector<EditorSave> saves = FileSaves(CropFileFull);
    Work.c.FirstCropDay = firstDay;
    WithDefaultTemperatures(saves);
    return saves;
}

bool TCropNewMenu::StoreAndWrite(const std::string& fileName) {
    const rep_Crop before = Crop;
    // The file takes the user's place only once the crop it holds is taken: a refusal leaves the file,
    // the crop and the session as they were, and the window open with the edits.
    EditorSave save = CropFileSave(fileName);
    save.Take = [&] {
        // The module measures a moved first day from the days the crop had: the period and the year of
        // simulation follow it.
        Crop.FirstCropDay = before.FirstCropDay;
        Crop.LastCropDay = before.LastCropDay;
        return TakeEditedCrop(Work.SowingDay, calendarDropped_);
    };
    std::vector<EditorSave> saves{save};
    WithDefaultTemperatures(saves);
    const EnvironmentResult refused = SaveEditedFilesAsked(saves, save.Take);
    if (refused && refused->Answered) return false;
    RaiseIfRefused(refused);
    return true;
}

// Yes to "Save changes?" with edits of the crop: the save step of the crop file in use.
bool TCropNewMenu::StoreOnExit() {
    // The built-in default is written anew at the next start: its edits go into a file of the user's, and
    // without one they stay in the window.
    const bool ownName = IsBuiltInDefaultFile(CropFileFull);
    if (ownName && !AskOwnNameForDefault(CropFile, "CRO", CropDescriptionEdit.Text())) return false;
    if (ownName) CropDescriptionEdit.SetText(CropDescription);
    // The stored crop starts on the day shown; a window kept open (a hand edit of the file kept, asked by
    // the step) goes on from the day it had.
    const int firstDayBefore = Work.c.FirstCropDay;
    Work.c.FirstCropDay = Work.SowingDay;
    try {
        if (StoreAndWrite(CropFileFull)) return true;
    } catch (...) {
        Work.c.FirstCropDay = firstDayBefore;
        throw;
    }
    Work.c.FirstCropDay = firstDayBefore;
    return false;
}

void TCropNewMenu::SaveButtonClick(ui::Control&) {
    if (protected_) return;
    const bool changed = CropEditsDiffer(Work, ControlStates(), Crop, CropDescription);
    const bool dayChanged = Work.SowingDay != Crop.FirstCropDay;
    // Main Menu takes a new first day without a question; a close box leaves no such intent, so there the
    // day is asked about as any other edit, and No leaves as Cancel does.
    const bool byCloseBox = CloseBoxPressing();
    bool stored = false; // the crop took the edits
    bool no = false;
    EditorExitStep exit{SaveTarget::Crop, changed || (dayChanged && byCloseBox),
                        [&] {
                            if (!changed) return true; // the first day alone, taken below
                            stored = StoreOnExit();
                            return stored;
                        },
                        [&] { no = true; }};
    // Edits that write the file's own bytes again are none; a first day moved is asked about all the same.
    if (!dayChanged) exit.Written = [this] { return SavesOnDayShown(); };
    if (LeaveEditor(exit) == EditorLeaving::Stay) return;
    if (no && byCloseBox) {
        CancelButtonClick(SaveButton);
        return;
    }
    // The default temperatures the window timed the crop with are the ones it is taken with, once it
    // closes (a stored crop took them already); declined, the crop is the file's and so are they.
    if (no) ForgetDefaultsOfDeclinedEdits();
    const bool newDefaults = !stored && TakeDefaultTemperatures();
    const bool taken = !no; // the crop takes the first day shown
    // The crop file as it is, on the first day shown, or on its own day under new default temperatures.
    if (!stored && ((taken && dayChanged) || newDefaults))
        RaiseIfRefused(TakeEditedCrop(taken && dayChanged ? Work.SowingDay : Crop.FirstCropDay,
                                      taken && dayChanged && calendarDropped_));
    if (taken && dayChanged) PassOnsetToCalendarDisplay();
    // The salinity switch is the window's while it is open; a run derives it from the crop at its start,
    // so every way out gives back what the window found, as reading the crop file does.
    Simulation.SalinityConsidered = salinityShownWith_;
    ModalResult = ui::mrOk;
}

void TCropNewMenu::SaveAsButtonClick(ui::Control&) {
    const int firstDayBefore = Work.c.FirstCropDay;
    const auto write = [this] {
        CropDescriptionEdit.SetText(CropDescription);
        if (Work.SowingDay != Crop.FirstCropDay) PassOnsetToCalendarDisplay();
        Work.c.FirstCropDay = Work.SowingDay;
        return StoreAndWrite(CropFileFull);
    };
    if (!SaveAsTaken(CropFile, "CRO", CropDescriptionEdit.Text(), write,
                     [&] { Work.c.FirstCropDay = firstDayBefore; }))
        return;
    Simulation.SalinityConsidered = salinityShownWith_;
    ModalResult = ui::mrOk;
}

bool TCropNewMenu::PutDefaultTemperaturesInSettings() {
    if (ProgramSettings.DefaultTmin == Work.TminDefault && ProgramSettings.DefaultTmax == Work.TmaxDefault)
        return false;
    ProgramSettings.DefaultTmin = Work.TminDefault;
    ProgramSettings.DefaultTmax = Work.TmaxDefault;
    // Without a temperature file every day takes them, and the main window names them.
    if (!FileInUse(TemperatureFile)) TemperatureDescription = DefaultTemperatureDescription();
    return true;
}

bool TCropNewMenu::TakeDefaultTemperatures() {
    const rep_param before = ProgramSettings;
    const std::string description = TemperatureDescription;
    if (!PutDefaultTemperaturesInSettings()) return false;
    try {
        if (SettingsDialogsWriteSimulFiles()) WriteTemperatureSettings();
    } catch (...) {
        ProgramSettings = before;
        TemperatureDescription = description;
        throw;
    }
    return true;
}

void TCropNewMenu::WithDefaultTemperatures(std::vector<EditorSave>& Saves) {
    if (!Saves.empty()) {
        // The crop is taken with them, whether or not their file is written.
        const auto writeCrop = Saves.front().Write;
        Saves.front().Write = [this, writeCrop](const std::string& copy) {
            PutDefaultTemperaturesInSettings();
            writeCrop(copy);
        };
    }
    const bool changed =
        ProgramSettings.DefaultTmin != Work.TminDefault || ProgramSettings.DefaultTmax != Work.TmaxDefault;
    if (!changed || !SettingsDialogsWriteSimulFiles()) return;
    Saves.push_back({.FullName = TemperaturePARFile(),
                     .Write =
                         [this](const std::string& copy) {
                             PutDefaultTemperaturesInSettings();
                             WriteTemperatureSettings(copy);
                         },
                     .ReadBack =
                         [](const std::string& copy) {
                             rt::TextReader f(copy);
                             rep_param read = ProgramSettings;
                             f.SkipLine();
                             ReadTemperatureSettings(f, read);
                         },
                     .Take = {}});
}

// A whole any-year climate repeats into the crop's last year; the simulation follows the crop.
void TCropNewMenu::FitSimulationToCrop() {
    FitPeriodToCropInClimate();
}

void TCropNewMenu::CancelButtonClick(ui::Control&) {
    Simulation.SalinityConsidered = salinityShownWith_;
    ModalResult = ui::mrCancel;
}

std::function<void(bool LimitedSet)> OpenForageCropEditor;

void OpenCropEditor(bool LimitedSet) {
    if (Crop.CropKind == CropKindForage) {
        if (!OpenForageCropEditor) throw std::logic_error("the forage crop editor is not installed");
        OpenForageCropEditor(LimitedSet);
        return;
    }
    (LimitedSet ? CropNewMenu->RadioSpecificParam : CropNewMenu->RadioAllParam).SetChecked(true);
    CropNewMenu->ShowModal();
}
