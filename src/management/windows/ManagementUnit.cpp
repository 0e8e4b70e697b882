// The field management editor: the frame of its pages, the description page, the typed fields of the
// table, filling and storing the working copy, and the exits. Each page is laid out, wired, captioned
// and shown in a file of its own: ManagementUnitFertility.cpp, ManagementUnitMulches.cpp,
// ManagementUnitSurface.cpp, ManagementUnitWeeds.cpp and ManagementUnitHarvests.cpp.
#include "management/windows/ManagementUnit.h"

#include "core/Global.h"
#include "core/Management.h"
#include "core/TempProcessing.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/GeneratedDescription.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "environment/SaveEdited.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "environment/windows/EditorExit.h"
#include "environment/windows/SaveAsTaken.h"
#include "management/FieldManagementEdits.h"
#include "management/windows/FieldDrawings.h"
#include "management/windows/ManagementUnitInput.h"
#include "management/windows/ParamField.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>

TManagementMenu* ManagementMenu = nullptr;

namespace {
// Whether a cuttings list the editor reads differs from the one held without a file.
bool HeldCuttingsListDiffers(bool Generated, const std::vector<int>& Days,
                             const std::vector<rep_CuttingsRule>& Rules) {
    try {
        if (!Generated) return Days != ReadCuttingsDays(MaxCuttingsDays);
        const std::vector<rep_CuttingsRule> held = ReadCuttingsRules(MaxCuttingsRules);
        return !std::equal(Rules.begin(), Rules.end(), held.begin(), held.end(),
                           [](const rep_CuttingsRule& a, const rep_CuttingsRule& b) {
                               return a.FromDay == b.FromDay &&
                                      rt::Round(1000.0 * a.Value) == rt::Round(1000.0 * b.Value);
                           });
    } catch (const rt::InOutError&) {
        return true; // a list that cannot be read is not the one the editor holds
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------------
// Layout and wiring
// ---------------------------------------------------------------------------------------------------

TManagementMenu::TManagementMenu() : ui::Form("ManagementMenu") {
    CloseWhenOpeningFails = true;     // a file it cannot read leaves nothing to edit
    CloseBoxButton = &MainMenuButton; // the close box asks about unsaved edits as the exit button does
    BorderStyle = ui::bsDialog;
    SetBounds(0, 0, 780, 580);
    Position = ui::poScreenCenter;
    ManagementPages.SetBounds(8, 8, 764, 504);
    for (ui::TabSheet* tab :
         {&DescrSheet, &FertilitySheet, &MulchSheet, &SurfaceSheet, &WeedSheet, &CutsSheet})
        tab->SetBounds(4, 24, 756, 476);

    LabelFileName.SetBounds(24, 40, 120, 20);
    FileNameEdit.SetBounds(160, 36, 400, 24);
    FileNameEdit.ReadOnly = true;
    LabelDescription.SetBounds(24, 90, 120, 20);
    ManDescriptionEdit.SetBounds(160, 86, 560, 24);
    ImageFile.SetBounds(580, 28, 32, 40);
    DrawFilePicture(ImageFile);

    BuildFertilityPage();
    BuildMulchPage();
    BuildSurfacePage();
    BuildWeedPage();
    BuildHarvestPage();

    CancelButton.SetBounds(200, 524, 130, 32);
    SettingsButton.SetBounds(340, 524, 130, 32);
    MainMenuButton.SetBounds(480, 524, 130, 32);
    SaveAsButton.SetBounds(620, 524, 150, 32);
    CancelButton.Cancel = true;

    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    MainMenuButton.OnClick = [this](ui::Control& s) { MainMenuButtonClick(s); };
    SaveAsButton.OnClick = [this](ui::Control& s) { SaveAsButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    SettingsButton.OnClick = [this](ui::Control& s) { SettingsButtonClick(s); };
    ManagementPages.OnChange = [this](ui::Control&) { ManagementPagesChange(); };
    WireFertilityPage();
    WireMulchPage();
    WireSurfacePage();
    WireWeedPage();
    WireHarvestPage();
}

void TManagementMenu::WireField(ui::Edit& Edit, ui::SpinButton* Spin, void (TManagementMenu::*Changed)()) {
    // Looked up now, so that a field the table does not hold fails as the window is made.
    const ManagementFieldSpec* f = &FindManagementField(Edit.Name);
    management_input::OnLeaveOrEnter(Edit, [this, f, &Edit, Changed] { FieldTyped(*f, Edit, Changed); });
    if (!Spin) return;
    Spin->OnUpClick = [this, f, Changed](ui::Control&) { FieldStepped(*f, +1, Changed); };
    Spin->OnDownClick = [this, f, Changed](ui::Control&) { FieldStepped(*f, -1, Changed); };
}

int TManagementMenu::CheckedFieldValue(ui::Edit& Edit) {
    const ManagementFieldSpec& f = FindManagementField(Edit.Name);
    int value = TypedManagementValue(f, Work, Edit.Text());
    CheckIntegerRange(value, f.Min(Work), f.Max(Work), Edit, f.Width);
    return value;
}

void TManagementMenu::FieldTyped(const ManagementFieldSpec& f, ui::Edit& Edit,
                                 void (TManagementMenu::*Changed)()) {
    const int value = CheckedFieldValue(Edit);
    if (f.Set) f.Set(Work, value);
    if (Changed) (this->*Changed)();
}

void TManagementMenu::FieldStepped(const ManagementFieldSpec& f, int Direction,
                                   void (TManagementMenu::*Changed)()) {
    StepManagementField(f, Work, Direction);
    if (Changed) (this->*Changed)();
}

void TManagementMenu::ManagementPagesChange() {
    if (ManagementPages.ActivePage() == &WeedSheet) {
        PageControlWeed.SetActivePage(&TabSheetCCweed);
        PanelLegendST.Visible = false;
    }
    if (ManagementPages.ActivePage() != &FertilitySheet) return;
    SFPages.SetActivePage(&TabSheetSFCC);
    DisplayEffectsPanel.Visible = false;
    OpenSFButton.Visible = Crop.FertilityResponseOn;
    TabSheetParam.TabVisible = false;
}

// ---------------------------------------------------------------------------------------------------
// Captions
// ---------------------------------------------------------------------------------------------------

void TManagementMenu::SetManagementMenuCaptions() {
    SetCaption(LangText(" Field management", " Gestion du champ"));
    DescrSheet.SetCaption(LangText(" Description  ", " Description "));
    FertilitySheet.SetCaption(LangText(" Soil fertility  ", " Fertilité de sol "));
    MulchSheet.SetCaption(LangText(" Mulches  ", " Paillis "));
    SurfaceSheet.SetCaption(LangText(" Field surface practices  ", " Pratiques de terrain "));
    WeedSheet.SetCaption(LangText("  Weed management ", " Mauvaises herbes "));
    CutsSheet.SetCaption(LangText(" Multiple harvests  ", " Récoltes multiples "));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    SettingsButton.SetCaption(LangText("Program settings", "Paramètres"));
    MainMenuButton.SetCaption(LangText("Main Menu", "Menu Principal"));
    SaveAsButton.SetCaption(!FileInUse(ManagementFile) ? LangText("Save on disk", "Enregistrer sur disque")
                                                       : LangText("Save as", "Enregistrer sous"));

    LabelFileName.SetCaption(LangText("File", "Fichier"));
    LabelDescription.SetCaption(LangText("Description", "Description"));
    SetFertilityCaptions();
    SetMulchCaptions();
    SetSurfaceCaptions();
    SetWeedCaptions();
    SetHarvestCaptions();
}

// ---------------------------------------------------------------------------------------------------
// Filling
// ---------------------------------------------------------------------------------------------------

void TManagementMenu::FormActivate(ui::Control&) {
    SetManagementMenuCaptions();
    if (!newShowing_) return; // back from a message or dialog: keep what the user has typed
    newShowing_ = false;
    filling_ = true;
    // The charts and the biomass of the fertility page walk the crop's cycle on its own temperatures.
    cycle_ = CycleTemperaturesOfCrop(Crop);
    if (FileInUse(TemperatureFile) && !rt::FileExists(TemperatureFileFull))
        ui::ShowMessage(MissingTemperatureFileText());
    FindFertilityRelation();
    FillManagementMenu();
    PrepareManagementMenu();
    ManagementPages.SetActivePage(&DescrSheet);
    filling_ = false;
    MainMenuButton.SetFocus();
}

void TManagementMenu::FillManagementMenu() {
    const rep_FieldManagement& F = FieldManagement;
    FileNameEdit.SetText(ShownFileName(ManagementFile));
    ManDescriptionEdit.SetText(ManagementDescription);
    proposedAtOpening_ = ProposedDescription(F);
    Work = WorkOfFieldManagement(F, Work);
    heldClassValues_.clear();
    weedLinksHeld_.reset();
    weedLinksPicked_.reset();
    weedChangeHeldWith_.clear();
    Work.SelfThinningYear = std::clamp(Simulation.CultivationYear, 1, MaxSelfThinningYear);
    // Every showing starts with the pop-up panels closed.
    PanelfShape.Visible = false;
    GroupBoxShape.Visible = false;
    FillSurfacePage();
    ShowWeedShape();
    FillHarvestPage();
    ShowFertility();
    ShowMulches();
    ShowSurface();
    ShowWeeds();
    ShowCuts();
    PageControlCuts.SetActivePage(&TabSheetSpecifyCuts);
}

void TManagementMenu::PrepareManagementMenu() {
    const bool named = FileInUse(ManagementFile);
    LabelDescription.Visible = named;
    ManDescriptionEdit.Visible = named;
    ImageFile.Visible = named;
    DisplayEffectsPanel.Visible = false;
    OpenSFButton.Visible = Crop.FertilityResponseOn;
    TabSheetParam.TabVisible = false;
    SFPages.SetActivePage(&TabSheetSFCC);
    PanelfShape.Visible = false;
    RadioPlotErel.SetChecked(true);
    ShowEvaporationPlot(true);
    Day1SchedulePanel.Visible = false;
}

// ---------------------------------------------------------------------------------------------------
// Storing and the change test
// ---------------------------------------------------------------------------------------------------

void TManagementMenu::StoreManagementEdits() {
    FieldManagement = FieldManagementFromWork(Work, FieldManagement, SurfaceChoice(), BundHeightToStore());
    ManagementDescription =
        DescriptionKept(ManDescriptionEdit.Text(), proposedAtOpening_, ProposedDescription(FieldManagement));
    // Not the stomatal reduction: the fertility relation never gives one (it is the effect of soil salinity,
    // which a run sets in the same record), so a copy would only wipe what the salinity stress put there.
    Simulation.FertilityEffects.CGCReduction = Work.Effects.CGCReduction;
    Simulation.FertilityEffects.CCxReduction = Work.Effects.CCxReduction;
    Simulation.FertilityEffects.WPReduction = Work.Effects.WPReduction;
    Simulation.FertilityEffects.CCDecline = Work.Effects.CCDecline;
}

void TManagementMenu::ManagementEditsChanged(bool& Changed) {
    Changed = ManDescriptionEdit.Text() != ManagementDescription ||
              FieldManagementDiffers(
                  FieldManagement,
                  FieldManagementFromWork(Work, FieldManagement, SurfaceChoice(), BundHeightToStore()));
    if (!Changed && Work.CuttingsOn) {
        std::vector<int> days;
        std::vector<rep_CuttingsRule> rules;
        Changed = !ReadCuttingsTables(days, rules, false) ||
                  CuttingsListChanged(ManagementFileFull, Work.CuttingsGenerated, days, rules);
    }
}

// ---------------------------------------------------------------------------------------------------
// Exits
// ---------------------------------------------------------------------------------------------------
bool TManagementMenu::StoreAndWrite(const std::string& FileName) {
    std::vector<int> days;
    std::vector<rep_CuttingsRule> rules;
    if (Work.CuttingsOn && !ReadCuttingsTables(days, rules)) return false;
    // The practices as the file gives them, with what they change of the initial conditions in use (the
    // water between new bunds); a file the reader or the loader refuses stays as it was.
    const EnvironmentResult refused = SaveEditedFileAsked(ManagementSave(FileName, days, rules));
    if (refused) ShowRefusal(*refused);
    return !refused;
}

EditorSave TManagementMenu::ManagementSave(const std::string& FileName, const std::vector<int>& Days,
                                           const std::vector<rep_CuttingsRule>& Rules) {
    return EditorSaveOf(EnvironmentKind::Management, FileName, [this, Days, Rules](const std::string& Path) {
        StoreManagementEdits();
        SaveFieldManagement(Path, FieldManagement, ManagementDescription);
        if (FieldManagement.CuttingsOn) AppendCuttingsList(Path, Days, Rules);
    });
}

// Both exits ask as the other editors do: only when something changed, with a Cancel that keeps the
// window and what was typed in it. Without a file the practices are stored and described.
bool TManagementMenu::SaveBeforeLeaving() {
    if (FileInUse(ManagementFile)) {
        bool changed = false;
        ManagementEditsChanged(changed);
        // The question first: a list the file cannot hold is refused by the save on Yes, the window kept
        // open rather than the list lost or cut short; No leaves it.
        EditorExitStep exit{SaveTarget::Management, changed, [this] {
                                return CheckCuttingsBeforeStore() && StoreAndWrite(ManagementFileFull);
                            }};
        std::vector<int> days;
        std::vector<rep_CuttingsRule> rules;
        // A list the file cannot hold is for the save to refuse: asked about.
        if (!Work.CuttingsOn || ReadCuttingsTables(days, rules, false))
            exit.Written = [this, days, rules] {
                return std::vector<EditorSave>{ManagementSave(ManagementFileFull, days, rules)};
            };
        return LeaveEditor(exit) == EditorLeaving::Leave;
    }
    // Without a file the practices are taken at once, by the same step: the question (the close box's)
    // first, then a list they cannot hold keeps the window open.
    const auto apply = [this] {
        StoreManagementEdits();
        DescribeFieldManagement(FertilityClassShown());
    };
    bool changed = ApplyingChanges(apply);
    if (!changed && Work.CuttingsOn) {
        std::vector<int> days;
        std::vector<rep_CuttingsRule> rules;
        changed = !ReadCuttingsTables(days, rules, false) ||
                  !CuttingsListProblem(Work.CuttingsGenerated, days, rules).empty() ||
                  HeldCuttingsListDiffers(Work.CuttingsGenerated, days, rules);
    }
    EditorExitStep exit{SaveTarget::Management, changed, [this, apply] {
                            std::vector<int> days;
                            std::vector<rep_CuttingsRule> rules;
                            if (!CheckCuttingsBeforeStore()) return false;
                            if (Work.CuttingsOn && !ReadCuttingsTables(days, rules)) return false;
                            if (!ApplyAsTransition(apply)) return false;
                            if (FieldManagement.CuttingsOn) SaveCuttingsList(days, rules);
                            return true;
                        }};
    exit.WithoutFile = true;
    exit.ByCloseBox = CloseBoxPressing();
    return LeaveEditor(exit) == EditorLeaving::Leave;
}

std::string TManagementMenu::ProposedDescription(const rep_FieldManagement& F) const {
    int biomass = 100;
    if (F.FertilityStress > 0) {
        try {
            biomass = RelativeBiomassUnderFertilityStress(Crop, F.FertilityStress, cycle_);
        } catch (const rt::InOutError&) {
            biomass = 0; // without the crop's temperatures a stress still counts
        }
    }
    return ProposedManagementDescription(F, biomass);
}

std::string TManagementMenu::FertilityClassShown() const {
    const int item = ComboBoxSoilFertility.ItemIndex();
    if (item >= 0) return rt::Trim(ComboBoxSoilFertility.Items[item]);
    int biomass = 100;
    try {
        biomass = RelativeBiomassUnderFertilityStress(Crop, Work.FertilityStress, cycle_);
    } catch (const rt::InOutError&) {
        // Without the crop's temperatures the class of the stress level alone cannot be found.
    }
    return FertilityClassName(FertilityClassIndex(biomass));
}

void TManagementMenu::Leave() {
    Close();
}

void TManagementMenu::MainMenuButtonClick(ui::Control&) {
    if (SaveBeforeLeaving()) Leave();
}

void TManagementMenu::SaveAsButtonClick(ui::Control&) {
    // The name first; a list the file cannot hold is refused by the save, the window kept open.
    const auto write = [this] {
        if (!CheckCuttingsBeforeStore()) return false;
        ManDescriptionEdit.SetText(ManagementDescription);
        return StoreAndWrite(ManagementFileFull);
    };
    // Without a file the practices are described as the file will be: from what the editor holds.
    const std::string offered =
        DescriptionOffered(FileInUse(ManagementFile), ManDescriptionEdit.Text(), proposedAtOpening_,
                           ProposedDescription(FieldManagementFromWork(Work, FieldManagement, SurfaceChoice(),
                                                                       BundHeightToStore())));
    if (!SaveAsTaken(ManagementFile, "MAN", offered, write)) return;
    Leave();
}

void TManagementMenu::CancelButtonClick(ui::Control&) {
    Leave();
}

void TManagementMenu::SettingsButtonClick(ui::Control&) {
    FieldSettings->ShowModal();
}
