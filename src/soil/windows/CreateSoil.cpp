/*
 * Composes a new soil profile of one to five horizons and turns it into the soil in use. Each
 * class button opens the picker, whose result comes back as text in hidden edit fields and is
 * parsed into the New arrays, where horizon i has element i - 1. Until Create is pressed the
 * choices stay in the dialog; then StoreNewProfile copies them into the global soil, run as a
 * callback of the shared save step that can still refuse the file. After a successful save the
 * soil editor opens on the result.
 */
#include "soil/windows/CreateSoil.h"

#include "core/Compartments.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/SoilFile.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "environment/SaveEdited.h"
#include "runtime/Numbers.h"
#include "soil/SoilTextureTable.h"
#include "soil/windows/NewSoilTexturePicker.h"
#include "soil/windows/SoilUnit.h"

TCreateSoilMenu* CreateSoilMenu = nullptr;

namespace {

// The first horizon is deeper by default, so a profile left at one horizon still reaches 1.50 m;
// each further horizon adds 0.50 m, which makes three horizons 2.50 m deep.
constexpr double TopDefaultThickness = 1.50;   // m
constexpr double LowerDefaultThickness = 0.50; // m

// This caption doubles as the marker for a horizon without a class. The text put on the buttons in
// FormActivate and the one compared in ClassChosen must both come from here, or an untouched
// button would count as chosen.
const char* SpecifySoilType() {
    return LangText("Specify Soil Type", "Spécifier Type de sol");
}

// Both texts are trimmed, so blanks around a caption do not make it look like a class.
bool ClassChosen(const ui::Button& button) {
    return rt::Trim(button.Caption()) != rt::Trim(SpecifySoilType());
}

double DefaultThickness(int i) {
    return i == 1 ? TopDefaultThickness : LowerDefaultThickness;
}

} // namespace

// Lays out the controls and connects the handlers. The captions that depend on the language are
// left to FormActivate, because the language can differ from one showing to the next.
TCreateSoilMenu::TCreateSoilMenu() : ui::Form("CreateSoilMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 560, 350);

    // Labels in a column at the left, fields from x = 150: room for the French labels.
    LabelFile.SetBounds(16, 20, 0, 13);
    EditFileName.SetBounds(150, 16, 200, 21);
    LabelDot.SetBounds(354, 20, 0, 13);
    LabelDot.SetCaption(".");
    EditExtension.SetBounds(362, 16, 44, 21);
    EditExtension.SetText("SOL");
    // The extension is for reading only: CreateButtonClick appends ".SOL" itself and does not look
    // at this field.
    EditExtension.Enabled = false;
    LabelDescription.SetBounds(16, 50, 0, 13);
    EditDescription.SetBounds(150, 46, 390, 21);
    LabelNumber.SetBounds(16, 84, 0, 13);
    NumberBox.SetBounds(230, 80, 60, 21);
    NumberBox.Style = ui::csDropDownList;
    // The position in the list carries the meaning: NumberBoxChange takes index + 1 as the number
    // of horizons, so the items must stay in the order 1 to 5.
    NumberBox.Items = {"   1", "   2", "   3", "   4", "   5"};

    LabelClass.SetBounds(40, 124, 0, 13);
    LabelThickness.SetBounds(300, 110, 0, 13);
    LabelMeter.SetBounds(300, 124, 0, 13);
    ui::Label* numbers[5] = {&LabelNr1, &LabelNr2, &LabelNr3, &LabelNr4, &LabelNr5};
    for (int i = 1; i <= 5; ++i) {
        // Rows are 30 pixels apart: horizon 1 starts at 144 and horizon 5 at 264, where its button
        // ends at 289, above the Create button at 306.
        const int y = 144 + (i - 1) * 30;
        numbers[i - 1]->SetBounds(18, y + 6, 0, 13);
        numbers[i - 1]->SetCaption(std::to_string(i));
        LayerButton(i).SetBounds(40, y, 250, 25);
        EditThickness(i).SetBounds(300, y + 2, 70, 21);
        // The thicknesses stand under their column's caption, not beside a label of their own.
        EditThickness(i).NamedBy = &LabelThickness;
        LayerButton(i).OnClick = [this](ui::Control& s) { LayerButtonClick(s); };
        EditThickness(i).OnClick = [this](ui::Control& s) { EditThicknessClick(s); };
        EditThickness(i).OnExit = [this](ui::Control& s) { EditThicknessExit(s); };
        EditThickness(i).OnKeyDown = [this](ui::Control& s, int& key) { EditThicknessKeyDown(s, key); };
    }

    CreateButton.SetBounds(340, 306, 96, 28);
    CancelButton.SetBounds(444, 306, 96, 28);
    CancelButton.Cancel = true;
    CancelButton.ModalResult = ui::mrCancel;

    // These fields are a hand-over area, not input: LayerButtonClick reads them once the picker
    // has returned mrOk. Their position does not matter as they stay invisible.
    for (ui::Edit* hidden : {&EditSoilType, &EditSAT, &EditFC, &EditWP, &EditRate}) {
        hidden->SetBounds(16, 306, 40, 21);
        hidden->Visible = false;
    }

    // Showing the form just raises the flag; the reset itself waits for FormActivate, which lowers
    // the flag again.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    NumberBox.OnChange = [this](ui::Control& s) { NumberBoxChange(s); };
    EditFileName.OnClick = [this](ui::Control& s) { EditFileNameClick(s); };
    EditDescription.OnClick = [this](ui::Control& s) { EditDescriptionClick(s); };
    CreateButton.OnClick = [this](ui::Control& s) { CreateButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
}

// Takes the horizon number, not the array index. There is no range check, so callers must keep i
// within 1 to 5.
ui::Button& TCreateSoilMenu::LayerButton(int i) {
    ui::Button* buttons[5] = {&Layer1Button, &Layer2Button, &Layer3Button, &Layer4Button, &Layer5Button};
    return *buttons[i - 1];
}

ui::Edit& TCreateSoilMenu::EditThickness(int i) {
    ui::Edit* fields[5] = {&EditThickness1, &EditThickness2, &EditThickness3, &EditThickness4,
                           &EditThickness5};
    return *fields[i - 1];
}

// Finds the row by comparing addresses, which lets all five rows share one handler for each event.
// A sender that is neither a class button nor a thickness field gives horizon 1. The const_cast is
// needed because the two accessors are not const; nothing is changed through it.
int TCreateSoilMenu::HorizonOf(const ui::Control& sender) const {
    for (int i = 1; i <= 5; ++i) {
        auto& self = const_cast<TCreateSoilMenu&>(*this);
        if (&sender == &self.LayerButton(i) || &sender == &self.EditThickness(i)) return i;
    }
    return 1;
}

void TCreateSoilMenu::SetCreateSoilCaptions() {
    SetCaption(LangText(" Create soil profile file", " Créer Fichier de profil de sol"));
    LabelFile.SetCaption(LangText("File", "Fichier"));
    LabelDescription.SetCaption("Description :");
    LabelNumber.SetCaption(LangText("Number of Soil horizons", "Nombre d'horizons du sol"));
    LabelClass.SetCaption(LangText("Soil textural class", "Classe texturale du sol"));
    LabelThickness.SetCaption(LangText("Thickness", "Épaisseur"));
    LabelMeter.SetCaption(LangText("meter", "mètre"));
    CreateButton.SetCaption(LangText("Create", "Créer"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
}

// The fixed width can put blanks before the number, so the code that reads the field back trims it
// first.
void TCreateSoilMenu::ShowThickness(ui::Edit& field, double value) {
    field.SetText(rt::FormatReal(value, 6, 2));
}

// Hides rows 2 to 5 and then shows those up to NewNrHorizons; row 1 is not touched. Hidden rows
// keep their class and thickness, so going from three horizons to two and back to three brings the
// earlier entries back. Defaults go into empty fields alone, never over a value the user typed.
void TCreateSoilMenu::ShowCreateHorizonRows() {
    ui::Label* numbers[5] = {&LabelNr1, &LabelNr2, &LabelNr3, &LabelNr4, &LabelNr5};
    for (int i = 2; i <= 5; ++i) {
        numbers[i - 1]->Visible = false;
        LayerButton(i).Visible = false;
        EditThickness(i).Visible = false;
    }
    if (rt::Trim(EditThickness1.Text()).empty()) ShowThickness(EditThickness1, TopDefaultThickness);
    for (int i = 2; i <= NewNrHorizons; ++i) {
        numbers[i - 1]->Visible = true;
        LayerButton(i).Visible = true;
        EditThickness(i).Visible = true;
        if (rt::Trim(EditThickness(i).Text()).empty()) ShowThickness(EditThickness(i), LowerDefaultThickness);
    }
}

void TCreateSoilMenu::CheckCreateThickness(ui::Edit& field) {
    // A text that does not parse as a number is treated as 2.0 before the range check.
    double value = rt::ParseReal(rt::Trim(field.Text())).value_or(2.0);
    CheckRealRange(value, 6, 2, limits::CreatedHorizonThickness.Low, limits::CreatedHorizonThickness.High,
                   field);
}

// Every showing starts afresh: one horizon, no class chosen. The activation that follows a closed picker
// or message keeps what the user has done.
void TCreateSoilMenu::FormActivate(ui::Control&) {
    if (newShowing_) {
        newShowing_ = false;
        // The name is trimmed before use, so an untouched field counts as empty. The description
        // is passed on as it stands, blanks included.
        EditFileName.SetText(std::string(11, ' '));
        EditDescription.SetText(std::string(34, ' '));
        NewNrHorizons = 1;
        NumberBox.SetItemIndex(0);
        // All five rows are cleared, also the hidden ones, so nothing of an earlier showing
        // returns when the number of horizons goes up. The New arrays may keep old values:
        // StoreNewProfile uses them just for horizons that have a class or get the loam values.
        for (int i = 1; i <= 5; ++i) {
            LayerButton(i).SetCaption(SpecifySoilType());
            LayerButton(i).Font.Color = ui::clBlue;
            EditThickness(i).SetText("");
        }
        ShowCreateHorizonRows();
        EditFileName.SetFocus();
        // Cancelled is the starting state, so closing the window in any way other than a
        // successful Create counts as a cancel.
        CreateCancelled = true;
    }
    SetCreateSoilCaptions();
}

void TCreateSoilMenu::NumberBoxChange(ui::Control&) {
    NewNrHorizons = NumberBox.ItemIndex() + 1;
    ShowCreateHorizonRows();
}

void TCreateSoilMenu::LayerButtonClick(ui::Control& sender) {
    const int i = HorizonOf(sender);
    if (!SoilTypeMenu) return;
    // A picker left without a choice (only possible when it had no class to offer) changes nothing.
    if (SoilTypeMenu->ShowModal() != ui::mrOk) return;
    ui::Button& button = LayerButton(i);
    // The new caption is what makes ClassChosen accept this horizon, and it later becomes the
    // horizon name.
    button.SetCaption(EditSoilType.Text());
    button.Font.Color = ui::clNavy;
    NewSAT[i - 1] = rt::StrToFloat(rt::Trim(EditSAT.Text()));
    NewFC[i - 1] = rt::StrToFloat(rt::Trim(EditFC.Text()));
    NewWP[i - 1] = rt::StrToFloat(rt::Trim(EditWP.Text()));
    NewKsat[i - 1] = rt::StrToFloat(rt::Trim(EditRate.Text()));
    // The picker supplies no tau, so it is derived from the Ksat just read and must follow that
    // line.
    NewTau[i - 1] = EstimateTau(NewKsat[i - 1]);
    ui::Edit& field = EditThickness(i);
    if (rt::Trim(field.Text()).empty()) ShowThickness(field, DefaultThickness(i));
    field.SetFocus();
    field.SelectAll();
}

void TCreateSoilMenu::EditThicknessClick(ui::Control& sender) {
    EditThickness(HorizonOf(sender)).SelectAll();
}

void TCreateSoilMenu::EditThicknessExit(ui::Control& sender) {
    CheckCreateThickness(EditThickness(HorizonOf(sender)));
}

void TCreateSoilMenu::EditThicknessKeyDown(ui::Control& sender, int& key) {
    if (key != ui::VK_RETURN) return;
    // Clearing the key marks Enter as handled, so it does no more than check the field.
    key = 0;
    CheckCreateThickness(EditThickness(HorizonOf(sender)));
}

void TCreateSoilMenu::EditFileNameClick(ui::Control&) {
    EditFileName.SelectAll();
}

void TCreateSoilMenu::EditDescriptionClick(ui::Control&) {
    EditDescription.SelectAll();
}

// The profile the dialog's choices make, in the state where the soil's writer takes it.
void TCreateSoilMenu::StoreNewProfile() {
    SoilDescription = EditDescription.Text();
    // This is the requested number; the loop over horizons 2 to 5 may still lower it.
    SoilProfile.HorizonCount = NewNrHorizons;

    const std::string top = rt::Trim(EditThickness1.Text());
    NewThickness[0] = top.empty() ? TopDefaultThickness : rt::StrToFloat(top);
    if (ClassChosen(Layer1Button)) {
        SoilHorizons[0].HorizonName = FirstChars(Layer1Button.Caption(), MaxHorizonNameLength);
    } else {
        // A first horizon without a class becomes loam with fixed values, so the profile has at
        // least one horizon even when the user chose nothing.
        SoilHorizons[0].HorizonName = "loam";
        NewSAT[0] = 46.0;
        NewFC[0] = 31.0;
        NewWP[0] = 15.0;
        NewKsat[0] = 500.0;
        NewTau[0] = EstimateTau(500.0);
    }
    // Needs the final Ksat of the top horizon, so it comes after the loam values are filled in.
    SoilProfile.CurveNumber = EstimateCN(NewKsat[0]);

    // The profile ends above the first horizon without a class.
    for (int i = 2; i <= 5 && SoilProfile.HorizonCount >= i; ++i) {
        // The loop condition reads the count again each time. With four horizons asked for and no
        // class on the third, the count becomes 2 and the loop stops, so the fourth is dropped
        // even if it has a class.
        if (ClassChosen(LayerButton(i))) {
            SoilHorizons[i - 1].HorizonName = FirstChars(LayerButton(i).Caption(), MaxHorizonNameLength);
            const std::string text = rt::Trim(EditThickness(i).Text());
            NewThickness[i - 1] = text.empty() ? LowerDefaultThickness : rt::StrToFloat(text);
        } else {
            SoilProfile.HorizonCount = i - 1;
        }
    }

    for (int i = 1; i <= SoilProfile.HorizonCount; ++i) {
        rep_SoilHorizon& h = SoilHorizons[i - 1];
        h.Thickness = NewThickness[i - 1];
        h.SAT = NewSAT[i - 1];
        h.FC = NewFC[i - 1];
        h.WP = NewWP[i - 1];
        h.Tau = NewTau[i - 1];
        h.Ksat = NewKsat[i - 1];
        // The class comes from the four hydraulic values and is in turn an input for the capillary
        // rise parameters, so the order of these two calls matters.
        h.SoilClass = DetermineSoilClass(h.SAT, h.FC, h.WP, h.Ksat);
        EstimateCapillaryRiseParameters(h.SoilClass, h.Ksat, h.CRa, h.CRb);
        // A new horizon starts without limits to root growth and without gravel.
        h.Penetrability = 100;
        h.GravelMass = 0;
        h.GravelVolume = 0.0;
        // The salt cells follow the new hydraulic values, as for a profile read from a file.
        SetHorizonSaltCells(h);
    }
    // Uses the stored top horizon, so it must follow the loop that fills SoilHorizons.
    SoilProfile.REW = EstimateREW(SoilHorizons[0].WP, SoilHorizons[0].FC);
    SoilProfile.ProfileRootLimit = static_cast<float>(Crop.Zmax);

    DivideProfileIntoCompartments();
}

void TCreateSoilMenu::CreateButtonClick(ui::Control&) {
    std::string name = rt::Trim(EditFileName.Text());
    if (!ValidNewFileName(DataPath, name, "SOL", false)) {
        EditFileName.SetFocus();
        return;
    }
    // Through the editors' one save step: a new file that cannot be written, read back or taken never
    // becomes the soil in use, and leaves nothing on disk; the profile and its compartments stay as they
    // were, and the dialog stays open. The new profile is what its file holds, to the decimals it keeps,
    // over the current water table and without the initial conditions of another soil: a profile left
    // unedited is the one that choosing its file gives.
    const std::string fileFull = DataPath + name + ".SOL";
    const EnvironmentResult refused =
        SaveEditedFile(EditorSaveOf(EnvironmentKind::Soil, fileFull, [&](const std::string& Path) {
            // The globals take the final file name, while the data is written to the Path the save
            // step passes in; the two need not be the same.
            SoilFile = name + ".SOL";
            SoilFileFull = fileFull;
            StoreNewProfile();
            SaveSoilProfile(Path, SoilDescription, SoilProfile, SoilHorizons);
        }));
    if (refused) {
        ShowRefusal(*refused);
        EditFileName.SetFocus();
        return;
    }

    CreateCancelled = false;
    // The editor runs modally on top of this dialog, which gets its own mrOk once the editor is
    // closed.
    if (SoilNewMenu) SoilNewMenu->ShowModal();
    ModalResult = ui::mrOk;
    // The list was filled before the file existed and is refreshed so that the new soil appears in
    // it.
    if (SelectSimpleMenu) SelectSimpleMenu->FileListBox1.Update();
}

void TCreateSoilMenu::CancelButtonClick(ui::Control&) {
    CreateCancelled = true;
}

// After a cancel the count goes back to one horizon; after a successful Create it keeps the number
// the user asked for.
void TCreateSoilMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    if (CreateCancelled) NewNrHorizons = 1;
}
