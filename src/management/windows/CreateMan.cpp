/*
 * Runs the dialog that turns a few choices on fertility, mulch, runoff, bunds and weeds into a new
 * .MAN file. The control handlers change the form's own fields and then call ShowChoices, which
 * writes those fields back to the controls and ends in Describe, so the fields and not the
 * controls hold the state. Opening the form resets the fields on its first activation, and
 * fertility goes through AimAtBiomass, which sets stress and biomass as a pair. Create copies the
 * fields into the global FieldManagement while the file is being saved, then opens the editor on
 * it.
 */
#include "management/windows/CreateMan.h"

#include "core/Global.h"
#include "core/Management.h"
#include "core/TempProcessing.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/GeneratedDescription.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "environment/SaveEdited.h"
#include "management/CuttingsFile.h"
#include "management/FertilityStressSearch.h"
#include "management/FieldManagementEdits.h"
#include "management/windows/ManagementUnit.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

TCreateManagementMenu* CreateManagementMenu = nullptr;

namespace {

// Whole numbers far inside the integer range, so that the range check decides and nothing overflows.
void ReadPercent(ui::Edit& Edit, int& Value) {
    ReadTypedWhole(Edit.Text(), Value);
    CheckIntegerRange(Value, 0, 100, Edit, 6);
}

// Runs one action both when the field loses focus and when Enter is pressed in it. Enter followed
// by leaving the field runs the action twice, so an action passed here must give the same result
// when repeated on its own output.
void OnLeaveOrEnter(ui::Edit& Edit, std::function<void()> Action) {
    Edit.OnExit = [Action](ui::Control&) { Action(); };
    Edit.OnKeyDown = [Action](ui::Control&, int& key) {
        if (key == ui::VK_RETURN) Action();
    };
    // The reference to the edit is kept in the edit's own handler, so it must be a control that
    // lives as long as the form, not a temporary.
    Edit.OnClick = [&Edit](ui::Control&) { Edit.SelectAll(); };
}

} // namespace

// Lays out the controls and ties each to the field it changes. Texts are left to SetCaptions,
// because they depend on the language at the time of activation.
TCreateManagementMenu::TCreateManagementMenu() : ui::Form("CreateManagementMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 740, 600);
    LabelFieldManagement.SetBounds(20, 96, 0, 0);
    LabelFieldManagement.Font.Style = ui::fsBold;
    LabelFineName.SetBounds(20, 22, 130, 20);
    EditFileName.SetBounds(160, 18, 300, 24);
    LabelExt.SetBounds(466, 22, 50, 20);
    LabelDescription.SetBounds(20, 60, 130, 20);
    EditDescription.SetBounds(160, 56, 440, 24);
    LabelSF0.SetBounds(20, 128, 130, 20);
    ComboBoxSoilFertility.SetBounds(160, 124, 160, 24);
    ComboBoxSoilFertility.Style = ui::csDropDownList;
    // Six empty entries are needed here because SetCaptions assigns Items[0] to Items[5] by index
    // and does not add any.
    ComboBoxSoilFertility.Items = {"", "", "", "", "", ""};
    EditBpot.SetBounds(330, 124, 60, 24);
    SpinSoilFertility.SetBounds(392, 124, 18, 24);
    LabelBpotPercent.SetBounds(416, 128, 0, 0);
    LabelBpot.SetBounds(430, 128, 0, 0);
    LabelSF0bis.SetBounds(160, 170, 220, 20);
    LabelSF.SetBounds(390, 170, 60, 20);
    // Lies over the stress labels LabelSF0bis and LabelSF; FormActivate shows either the panel or
    // the labels, depending on whether the crop is calibrated.
    PanelNoCalib.SetBounds(160, 164, 440, 30);
    LabelNoCalib.SetBounds(8, 6, 420, 20);
    LabelMulch.SetBounds(20, 214, 130, 20);
    ComboBoxMulches.SetBounds(160, 210, 160, 24);
    EditProcentMulch.SetBounds(330, 210, 60, 24);
    SpinButtonSoilCover.SetBounds(392, 210, 18, 24);
    LabelMulchPercent.SetBounds(416, 214, 0, 0);
    LabelCoverMulch.SetBounds(432, 214, 0, 0);
    GroupBoxEffectMulch.SetBounds(160, 242, 440, 56);
    ComboBoxTypeMulch.SetBounds(12, 22, 300, 24);
    LabelSurface.SetBounds(20, 312, 0, 0);
    LabelSurface.Font.Style = ui::fsBold;
    GroupBoxPrac.SetBounds(20, 334, 280, 90);
    RadioNoRO.SetBounds(12, 24, 250, 24);
    RadioYesRO.SetBounds(12, 56, 250, 24);
    GroupBoxBunds.SetBounds(320, 334, 280, 126);
    RadioNoBunds.SetBounds(12, 24, 250, 24);
    RadioYesBunds.SetBounds(12, 56, 250, 24);
    LabelBundHeight.SetBounds(12, 92, 130, 20);
    EditBundHeight.SetBounds(146, 88, 60, 24);
    LabelMeter.SetBounds(212, 92, 60, 20);
    LabelWeed.SetBounds(20, 480, 180, 20);
    ComboBoxTypeWeed.SetBounds(210, 476, 160, 24);
    EditRC.SetBounds(380, 476, 60, 24);
    SpinButtonWeedRC.SetBounds(442, 476, 18, 24);
    LabelRCPercent.SetBounds(466, 480, 0, 0);
    LabelCoverWeed.SetBounds(480, 480, 0, 0);
    CancelButton.SetBounds(430, 538, 130, 32);
    CreateButton.SetBounds(570, 538, 130, 32);
    CancelButton.Cancel = true;

    // Marks a real opening of the dialog. FormActivate clears the mark, so an activation without a
    // new showing does not wipe what the user has already chosen.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    CreateButton.OnClick = [this](ui::Control& s) { CreateButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    ComboBoxSoilFertility.OnChange = [this](ui::Control&) {
        // ShowChoices sets the class that matches the biomass found; without this guard, a change
        // event from that would start a new search aimed at the class target and replace the
        // user's value.
        if (filling_) return;
        AimAtBiomass(FertilityClassTarget(ComboBoxSoilFertility.ItemIndex()), true);
        ShowChoices();
    };
    SpinSoilFertility.OnUpClick = [this](ui::Control&) {
        // The search goes upwards here. Only whole stress percentages exist, so some biomass
        // values cannot be reached: from 80, a search for 81 or below could land on 80 again and
        // the button would seem stuck.
        if (RelativeBiomass < 100) AimAtBiomass(RelativeBiomass + 1, false);
        ShowChoices();
    };
    SpinSoilFertility.OnDownClick = [this](ui::Control&) {
        if (RelativeBiomass > 20) AimAtBiomass(RelativeBiomass - 1, true);
        ShowChoices();
    };
    // The typed value starts from the current biomass, and the search runs only if it differs.
    // Merely passing through the field therefore keeps the stress already found.
    OnLeaveOrEnter(EditBpot, [this] {
        int target = RelativeBiomass;
        ReadTypedWhole(EditBpot.Text(), target);
        CheckIntegerRange(target, 20, 100, EditBpot, 6);
        if (target != RelativeBiomass) AimAtBiomass(target, true);
        ShowChoices();
    });
    ComboBoxMulches.OnChange = [this](ui::Control&) {
        // One representative cover for each class, in the order of the list. Each value must fall
        // back into its own class in ShowChoices: 25 is at most 40, 50 is below 60, 75 is below
        // 100. The clamp turns an index of -1, with nothing selected, into no mulch.
        static constexpr int covers[] = {0, 25, 50, 75, 100};
        MulchCover = covers[std::clamp(ComboBoxMulches.ItemIndex(), 0, 4)];
        ShowChoices();
    };
    ComboBoxTypeMulch.OnChange = [this](ui::Control&) {
        // Same order as the list in SetCaptions: organic 50, synthetic 100, user specified 75.
        // ShowChoices shows an effect other than 50 or 100 as user specified.
        static constexpr int effects[] = {50, 100, 75};
        MulchEffect = effects[std::clamp(ComboBoxTypeMulch.ItemIndex(), 0, 2)];
        ShowChoices();
    };
    SpinButtonSoilCover.OnUpClick = [this](ui::Control&) {
        if (MulchCover < 100) ++MulchCover;
        ShowChoices();
    };
    SpinButtonSoilCover.OnDownClick = [this](ui::Control&) {
        if (MulchCover > 0) --MulchCover;
        ShowChoices();
    };
    OnLeaveOrEnter(EditProcentMulch, [this] {
        ReadPercent(EditProcentMulch, MulchCover);
        ShowChoices();
    });
    RadioNoRO.OnClick = [this](ui::Control&) {
        // No other control depends on this choice, so only the description is renewed. The guard
        // keeps ShowChoices, which checks these buttons itself, from being taken for a click by
        // the user.
        if (!filling_) NoRunoffPractices = true, Describe();
    };
    RadioYesRO.OnClick = [this](ui::Control&) {
        if (!filling_) NoRunoffPractices = false, Describe();
    };
    RadioNoBunds.OnClick = [this](ui::Control&) {
        if (filling_) return;
        BundHeight = 0.0;
        ShowChoices();
    };
    RadioYesBunds.OnClick = [this](ui::Control&) {
        if (filling_) return;
        // A starting height in metres; it has to be above zero, since bunds are recognised by
        // their height alone and there is no separate flag for them.
        BundHeight = 0.25;
        ShowChoices();
    };
    OnLeaveOrEnter(EditBundHeight, [this] {
        double h = 0.25;
        // Unreadable text, and text that parses to infinity or not-a-number, falls back to 0.25
        // before the range check, which could not order a not-a-number value.
        if (!rt::TryStrToFloat(WithoutBlanks(EditBundHeight.Text()), h) || !std::isfinite(h)) h = 0.25;
        // The lower limit of 0.01 m still counts as bunds in ShowChoices, where 100 times 0.01
        // rounds to 1. Bunds are removed with the None button, not by typing a height of zero.
        CheckRealRange(h, 4, 2, 0.01, 1.0, EditBundHeight);
        BundHeight = h;
        ShowChoices();
    });
    ComboBoxTypeWeed.OnChange = [this](ui::Control&) {
        // Takes the middle of a ten-percent class: index 1 gives 5, index 3 gives 25, index 5
        // gives 45. Index 0 gives -5, which becomes 0, and index 6 gives 55, which becomes 75 for
        // the open class from 50 upwards.
        int w = (2 * ComboBoxTypeWeed.ItemIndex() - 1) * 5;
        WeedCover = w < 1 ? 0 : (w >= 50 ? 75 : w);
        ShowChoices();
    };
    SpinButtonWeedRC.OnUpClick = [this](ui::Control&) {
        if (WeedCover < 100) ++WeedCover;
        ShowChoices();
    };
    SpinButtonWeedRC.OnDownClick = [this](ui::Control&) {
        if (WeedCover > 0) --WeedCover;
        ShowChoices();
    };
    OnLeaveOrEnter(EditRC, [this] {
        ReadPercent(EditRC, WeedCover);
        ShowChoices();
    });
}

// Fills in all texts for the current language. The order of the list entries is part of the logic,
// since the change handlers and ShowChoices work with their indexes; an entry added or moved here
// must be matched there.
void TCreateManagementMenu::SetCaptions() {
    SetCaption(LangText("  Create field management file", "  Créer un fichier de gestion du champ"));
    LabelFineName.SetCaption(LangText("Filename", "Nom de fichier"));
    LabelExt.SetCaption(".MAN");
    LabelDescription.SetCaption("Description");
    LabelSF0.SetCaption(LangText("Soil fertility ", "Fertilité de sol "));
    for (int i = 0; i < 6; ++i)
        ComboBoxSoilFertility.Items[i] = FertilityClassName(i);
    LabelBpot.SetCaption(LangText(" potential biomass production ", " production potentielle de biomasse "));
    LabelBpotPercent.SetCaption("%");
    LabelRCPercent.SetCaption("%");
    LabelFieldManagement.SetCaption(LangText(" Field management ", " Gestion du champ "));
    LabelSurface.SetCaption(LangText("Field surface practices ", "Pratiques de terrain "));
    LabelSF0bis.SetCaption(LangText(" soil fertility stress:", " stress de fertilité du sol:"));
    LabelNoCalib.SetCaption(LangText("crop not calibrated for soil fertility stress",
                                     "culture non calibrée pour le stress de fertilité du sol"));
    LabelMulch.SetCaption(LangText("Mulches ", "Paillis "));
    LabelMulchPercent.SetCaption("%");
    LabelCoverMulch.SetCaption(LangText(" soil surface cover ", " couverture de sol par paillis "));
    ComboBoxMulches.Items =
        Language == 1
            ? std::vector<std::string>{"aucune", "clairsemée", "environ la moitié", "importante", "complète"}
            : std::vector<std::string>{"none", "sparse", "about half", "significant", "complete"};
    GroupBoxEffectMulch.SetCaption(LangText(" Type of surface mulches ", " Type de paillis "));
    ComboBoxTypeMulch.Items =
        Language == 1
            ? std::vector<std::string>{"matières végétales organique", "paillis synthétique (plastique)",
                                       "paillis spécifiés par l'utilisateur"}
            : std::vector<std::string>{"organic plant materials", "synthetic (plastic) mulches",
                                       "user specified mulches"};
    GroupBoxPrac.SetCaption(
        LangText(" Practices preventing runoff ", " Pratiques empêchant le ruissellement "));
    RadioNoRO.SetCaption(LangText("None", "Aucune"));
    RadioYesRO.SetCaption(LangText("Present", "Présente"));
    GroupBoxBunds.SetCaption(LangText(" Soil bunds ", "  Diguettes de sol "));
    RadioNoBunds.SetCaption(LangText("None", "Aucune"));
    RadioYesBunds.SetCaption(LangText("Present", "Présente"));
    LabelBundHeight.SetCaption(LangText("bund height", "hauteur diguettes"));
    LabelMeter.SetCaption(LangText("meter", "mètre"));
    LabelWeed.SetCaption(LangText("Weed management ", "Gestion des mauvaises herbes "));
    // Seven classes, perfect to very poor, matching indexes 0 to 6 in the weed handler and in
    // ShowChoices.
    ComboBoxTypeWeed.Items =
        Language == 1
            ? std::vector<std::string>{" parfaite",       " très bonne", " bonne",        " modérée",
                                       " assez mauvaise", " mauvaise",   " très mauvaise"}
            : std::vector<std::string>{"perfect",     "very good", "good",     "moderate",
                                       "fairly poor", "poor",      "very poor"};
    LabelCoverWeed.SetCaption(
        LangText(" relative cover of weeds", " couverture relative des mauvaises herbes"));
    CreateButton.SetCaption(LangText("Create", "Créer"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
}

// Renews the captions on every activation, but resets the choices and searches the crop's
// fertility relation only on the first one after the form is shown.
void TCreateManagementMenu::FormActivate(ui::Control&) {
    SetCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    // From here on, closing the form counts as leaving without a file, until Create or Cancel
    // clears the flag.
    NotCreated = true;
    MulchCover = 0;
    MulchEffect = 50;
    NoRunoffPractices = true;
    BundHeight = 0.0;
    WeedCover = 0;
    RelativeBiomass = 100;
    FertilityStress = 0;
    const bool calibrated = Crop.FertilityResponseOn;
    PanelNoCalib.Visible = !calibrated;
    LabelSF0bis.Visible = LabelSF.Visible = calibrated;
    ComboBoxSoilFertility.Enabled = EditBpot.Enabled = SpinSoilFertility.Enabled = calibrated;
    // Emptied first, so that an uncalibrated crop or a failed reading does not leave the relation
    // of the crop from an earlier showing.
    relation_ = FertilityRelation{};
    if (calibrated) {
        // The relation's trial seasons walk the crop's cycle on its own temperatures.
        if (FileInUse(TemperatureFile) && !rt::FileExists(TemperatureFileFull))
            ui::ShowMessage(MissingTemperatureFileText());
        try {
            // The temperatures must be held before the relation is made, which is found from them;
            // AimAtBiomass uses the same held set later, so it does not need to read them again.
            cycle_ = CycleTemperaturesOfCrop(Crop);
            relation_ = FertilityRelationOf(Crop, cycle_);
        } catch (const rt::InOutError& e) {
            ui::ShowMessage(e.what());
        }
    }
    EditFileName.SetText("");
    EditDescription.SetText("");
    // Forgotten together with the text in the box, so that the Describe call at the end of
    // ShowChoices starts with an empty description and can fill in its first proposal.
    generated_.clear();
    ShowChoices();
}

// Brings every control in line with the fields. It is called after each change, so that a
// percentage and its class, or bunds and runoff practices, cannot show different things.
void TCreateManagementMenu::ShowChoices() {
    // Tells the handlers that check it that the changes below come from the program. It must be
    // cleared again before the function ends, or those handlers would ignore the user.
    filling_ = true;
    EditBpot.SetText(rt::FormatInt(RelativeBiomass, 6));
    ComboBoxSoilFertility.SetItemIndex(FertilityClassIndex(RelativeBiomass));
    LabelSF.SetCaption(rt::IntToStr(FertilityStress) + " %");
    EditProcentMulch.SetText(rt::FormatInt(MulchCover, 6));
    ComboBoxMulches.SetItemIndex(MulchCover < 1     ? 0
                                 : MulchCover <= 40 ? 1
                                 : MulchCover < 60  ? 2
                                 : MulchCover < 100 ? 3
                                                    : 4);
    GroupBoxEffectMulch.Visible = MulchCover > 0;
    ComboBoxTypeMulch.SetItemIndex(MulchEffect == 50 ? 0 : MulchEffect == 100 ? 1 : 2);
    EditBundHeight.SetText(rt::FormatReal(BundHeight, 6, 2));
    // Compared in whole centimetres, so that a tiny remainder in the real number does not count as
    // a bund.
    const bool bunds = rt::Round(100.0 * BundHeight) != 0;
    (bunds ? RadioYesBunds : RadioNoBunds).SetChecked(true);
    LabelBundHeight.Enabled = EditBundHeight.Enabled = LabelMeter.Enabled = bunds;
    // Soil bunds are a practice that prevents runoff.
    if (bunds) NoRunoffPractices = false;
    // With bunds present, None cannot be chosen. Removing the bunds enables the button again but
    // leaves the practices at Present, because the earlier choice is not kept.
    RadioNoRO.Enabled = !bunds;
    (NoRunoffPractices ? RadioNoRO : RadioYesRO).SetChecked(true);
    EditRC.SetText(rt::FormatInt(WeedCover, 6));
    // The reverse of the class handler, by whole-number division: a cover of 1 to 9 gives index 1,
    // 45 gives 45 / 10 + 1 = 5, and 50 or more gives 6.
    ComboBoxTypeWeed.SetItemIndex(WeedCover < 1 ? 0 : WeedCover < 50 ? WeedCover / 10 + 1 : 6);
    filling_ = false;
    Describe();
}

// The stress is searched as the field management editor searches it, and the biomass shown is the one that
// stress gives: the file is read back as the biomass the dialog showed, not as the relation's estimate.
void TCreateManagementMenu::AimAtBiomass(int Target, bool AtOrBelow) {
    // The clamp holds for all callers, including class targets, so the search is never asked for a
    // biomass outside 20 to 100.
    Target = std::clamp(Target, 20, 100);
    // Full production means no stress by definition, so no search is needed; a crop without
    // calibration has no relation to search and always ends here.
    if (!Crop.FertilityResponseOn || Target >= 100) {
        RelativeBiomass = 100;
        FertilityStress = 0;
        return;
    }
    // Works out the biomass for a given stress on the held cycle temperatures. The search uses it
    // to test its candidates, and it is used again below to find the value shown.
    const auto biomassOf = [this](int stress) {
        return RelativeBiomassUnderFertilityStress(Crop, stress, cycle_);
    };
    try {
        int stress = FertilityStressForBiomass(relation_, Target, AtOrBelow, biomassOf);
        int biomass = stress == 0 ? 100 : biomassOf(stress);
        // The field takes no biomass below its minimum: the nearest above it then.
        if (biomass < 20) {
            // For example, a target of 20 searched at or below may give 18; searching again at or
            // above the target then gives a biomass the field accepts.
            stress = FertilityStressForBiomass(relation_, Target, false, biomassOf);
            biomass = stress == 0 ? 100 : biomassOf(stress);
        }
        // Both fields are set only after every calculation has succeeded. If one throws, the
        // former biomass and stress stay together as a valid pair.
        RelativeBiomass = biomass;
        FertilityStress = stress;
    } catch (const rt::InOutError& e) {
        ui::ShowMessage(e.what());
    }
}

// Proposes a description for the present choices. It works on a copy of the practices in use, so
// that nothing global changes before Create.
void TCreateManagementMenu::Describe() {
    // The new file also keeps what the dialog does not ask for (the runoff adjustment and the cuttings of
    // the management in use): the description names those too.
    rep_FieldManagement F = FieldManagement;
    F.MulchCoverSeason = MulchCover;
    F.MulchEffect = MulchEffect;
    F.BundHeight = BundHeight;
    F.RunoffNotAffected = NoRunoffPractices;
    F.WeedCoverClosure = WeedCover;
    // A description the user typed stays: only the one the dialog gave, or none, follows the choices.
    const std::string shown = EditDescription.Text();
    const std::string proposed = ProposedManagementDescription(F, RelativeBiomass);
    if (GeneratedDescriptionReplaces(shown, generated_)) EditDescription.SetText(proposed);
    // Kept even when the box was left alone, so that the next call compares the text with the
    // latest proposal.
    generated_ = proposed;
}

// Checks the name, gathers the cuttings, saves, and then opens the editor. Each failure returns
// with the dialog still open and the cursor in the file name, so the choices are not lost.
void TCreateManagementMenu::CreateButtonClick(ui::Control&) {
    std::string name = rt::Trim(EditFileName.Text());
    if (!ValidNewFileName(DataPath, name, "MAN", false)) {
        EditFileName.SetFocus();
        return;
    }
    // The cuttings carried over keep their whole list, read from the practices in use before the new file
    // replaces them: a file with cuttings on and no list is refused by its reader, and one cut short would
    // run without the cuttings after the editor's limit.
    std::vector<int> days;
    std::vector<rep_CuttingsRule> rules;
    // Only one of the two lists is filled: rules when the cuttings are generated, days when they
    // are listed. Both stay empty when cuttings are off, and the list is then not appended.
    if (FieldManagement.CuttingsOn) {
        if (FieldManagement.CuttingsGenerated)
            rules = ReadCuttingsRules(std::numeric_limits<int>::max());
        else
            days = ReadCuttingsDays(std::numeric_limits<int>::max());
    }
    // Through the editors' one save step: a new file that cannot be written, read back or taken never
    // becomes the practices in use, and leaves nothing on disk; the dialog stays open. The new practices
    // are taken as the file gives them, with what they change of the initial conditions in use (the water
    // between new bunds), also when the editor is then left as it opened.
    const std::string fileFull = DataPath + name + ".MAN";
    const EnvironmentResult refused =
        SaveEditedFile(EditorSaveOf(EnvironmentKind::Management, fileFull, [&](const std::string& Path) {
            ManagementFile = name + ".MAN";
            ManagementFileFull = fileFull;
            ManagementDescription = EditDescription.Text();
            // A reference this time, not a copy as in Describe: the practices in use are
            // themselves changed. Fields not set here, such as the cuttings settings, carry over
            // into the new file.
            rep_FieldManagement& F = FieldManagement;
            F.MulchCoverSeason = MulchCover;
            F.MulchEffect = MulchEffect;
            F.FertilityStress = FertilityStress;
            F.BundHeight = BundHeight;
            F.RunoffNotAffected = NoRunoffPractices;
            F.WeedCoverClosure = WeedCover;
            // The dialog does not ask for the change in weed cover or its shape, so both get fixed
            // values; otherwise those of the previous practices would slip into the new file.
            F.WeedCoverChange = 0;
            F.WeedShape = 100.0;
            // Writes to the path handed in by the save step, which need not be the final name. The
            // cuttings list is appended to the same path, so it has to come after this call.
            SaveFieldManagement(Path, F, ManagementDescription);
            if (F.CuttingsOn) AppendCuttingsList(Path, days, rules);
        }));
    if (refused) {
        ShowRefusal(*refused);
        EditFileName.SetFocus();
        return;
    }
    ManagementMenu->ShowModal();
    // Cleared before Close, because FormClose would otherwise warn that no file was created.
    // ShowModal returns only when the editor is closed, so this dialog stays open beneath it until
    // then.
    NotCreated = false;
    Close();
}

void TCreateManagementMenu::CancelButtonClick(ui::Control&) {
    // Cancelling is a deliberate choice, so the warning in FormClose is turned off before closing.
    NotCreated = false;
    DialogAccepted = false;
    Close();
}

// Warns only when the form is closed in some other way than through Create or Cancel, which both
// clear the flag first.
void TCreateManagementMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    if (NotCreated) ui::ShowMessage("Warning\nfile is not created");
    NotCreated = false;
}
