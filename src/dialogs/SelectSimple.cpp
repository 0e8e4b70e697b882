/*
 * Lets the user pick one database file of a given kind from a grid of names and descriptions, or
 * undo the choice. OpenSelectSimple loads the fields and shows the window; the first activation of
 * each showing sets folder and mask from the kind and fills the grid. From then on selectedName_
 * holds the choice, and TakeRow or the undo button keeps it in step with the visible name field
 * and the hidden labels for full name and description. The function's result says only whether the
 * choice was accepted; the choice itself stays in those controls.
 */
#include "dialogs/SelectSimple.h"

#include "core/FileHeads.h"
#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

TSelectSimpleMenu* SelectSimpleMenu = nullptr;

// Grid row i shows file i - 1 of the list, because row 0 is the header; three files give four
// rows. The return value is the number of files, and 0 leaves the grid disabled and the hint
// hidden.
int ListFilesWithDescriptions(ui::FileListBox& FileList, ui::StringGrid& Grid, ui::Label& LabelDo,
                              const std::string& Folder, const std::string& CurrentName) {
    FileList.Update();
    const std::vector<std::string>& files = FileList.Items;
    const int n = static_cast<int>(files.size());
    Grid.SetRowCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        const std::string& name = files[static_cast<size_t>(i - 1)];
        Grid.Cells(0, i) = name;
        Grid.Cells(1, i) = FileDescriptionLine(Folder + name);
    }
    if (n > 0) {
        LabelDo.Visible = true;
        Grid.Enabled = true;
        // A single file is selected too: the header row is never the current row.
        int row = 1;
        // The row < n test ends the search on the last file when the name is not listed: with
        // three files and no match, row goes 1, 2, 3 and stays at 3.
        while (!rt::SameText(Grid.Cells(0, row), CurrentName) && row < n)
            ++row;
        Grid.SetRow(row);
        Grid.FixedRows = 1;
    } else {
        Grid.Enabled = false;
        LabelDo.Visible = false;
    }
    return n;
}

namespace {

// The mask of a kind; empty for a kind the dialog does not know (the previous mask is kept).
std::string MaskOfKind(const std::string& kind) {
    // Temperature files come under two extensions, so their mask has two patterns; a kind in the
    // list below gets one, CRO giving *.CRO.
    if (kind == "TMP") return "*.TMP;*.Tnx";
    for (const char* k :
         {"CLI", "CAL", "CRO", "IRR", "MAN", "SOL", "GWT", "SW0", "OFF", "OBS", "PLU", "ETo", "CO2"})
        if (kind == k) return std::string("*.") + k;
    return {};
}

const std::string& FolderOfKind(const std::string& kind) {
    return kind == "OBS" ? ObsPath : DataPath;
}

// Where a chosen name lies: the built-in defaults in the SIMUL folder, field data in the observation
// folder, everything else in the data folder.
std::string FullNameOf(const std::string& name, const std::string& kind) {
    // Tested first, so that no folder is put before the name that stands for no file.
    if (!FileInUse(name)) return NoFileName;
    // Compared without regard to the kind, and before the general rule, which would place these
    // names in the data folder.
    if (rt::SameText(name, "DEFAULT.SOL") || rt::SameText(name, "DEFAULT.CRO")) return SimulPath + name;
    if (kind == "CO2" && rt::SameText(name, "MaunaLoa.CO2")) return SimulPath + name;
    return FolderOfKind(kind) + name;
}

// What "no file" means for a kind.
std::string NoFileDescription(const std::string& kind) {
    if (kind == "GWT") return LangText("no shallow groundwater table", "pas de nappe peu profonde");
    if (kind == "MAN") return LangText("No specific field management", "Pas de gestion du champ spécifique");
    if (kind == "IRR") return LangText("Rainfed cropping", "Culture pluviale");
    if (kind == "SW0")
        return LangText("Soil water profile at Field Capacity", "Profil de sol à la capacité au champ");
    if (kind == "OFF")
        return LangText("No specific off-season conditions", "Pas de conditions spécifiques hors saison");
    if (kind == "OBS") return LangText("No field data", "Pas de données du terrain");
    if (kind == "CLI" || kind == "PLU" || kind == "ETo")
        return LangText("Climatic data specified in Simulation Run",
                        "Spécifier les données lors de l'exécution de Selvanor");
    if (kind == "TMP") {
        // With no temperature file, the description names the default minimum and maximum taken
        // from the program settings.
        const std::string tmin = rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmin, 8, 1));
        const std::string tmax = rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmax, 8, 1));
        return "Tmin = " + tmin + LangText(" and Tmax = ", " et Tmax = ") + tmax + " °C";
    }
    return {};
}

} // namespace

TSelectSimpleMenu::TSelectSimpleMenu() : ui::Form("SelectSimpleMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 520, 372);

    LabelSelect1.SetBounds(16, 12, 0, 13);
    LabelSelect1.Font.Style = ui::fsBold;
    // This hidden list reads the folder; the grid placed over it shows its entries.
    FileListBox1.SetBounds(16, 32, 120, 80);
    FileListBox1.Visible = false;
    StringGrid1.SetBounds(16, 32, 488, 180);
    StringGrid1.SetColCount(2);
    StringGrid1.SetRowCount(2);
    StringGrid1.FixedCols = 0;
    StringGrid1.FixedRows = 1;
    StringGrid1.Options |= ui::goRowSelect;
    StringGrid1.ColWidths(0) = 120;
    StringGrid1.ColWidths(1) = 320;
    LabelDo.SetBounds(16, 218, 0, 13);

    LabelFile.SetBounds(16, 250, 0, 13);
    SelectedFile.SetBounds(144, 246, 170, 21);
    SelectedFile.Enabled = false;
    NoFileInfoShape.SetBounds(322, 244, 182, 25);
    NoFileInfoShape.Brush.Color = ui::clYellow;
    NoFileInfoLabel.SetBounds(326, 250, 0, 13);
    NoFileInfoLabel.Transparent = true;

    UndoClimateButton.SetBounds(16, 282, 210, 28);
    Shape1Undo.SetBounds(226, 295, 24, 2);
    Shape2Undo.SetBounds(250, 284, 254, 24);
    NoClimateText.SetBounds(256, 290, 0, 13);
    NoClimateText.Transparent = true;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Shape1Undo, &Shape2Undo, &NoClimateText})
        c->Visible = false;

    OkButton.SetBounds(284, 328, 110, 28);
    OkButton.SetCaption("OK");
    OkButton.Default = true;
    OkButton.ModalResult = ui::mrOk;
    CancelButton.SetBounds(404, 328, 100, 28);
    CancelButton.Cancel = true;
    CancelButton.ModalResult = ui::mrCancel;

    FileExtEdit.SetBounds(16, 330, 40, 21);
    FileExtEdit.Visible = false;
    LabelFleFull.SetBounds(60, 334, 0, 13);
    LabelFleFull.Visible = false;
    LabelDescription.SetBounds(60, 334, 0, 13);
    LabelDescription.Visible = false;

    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    StringGrid1.OnClick = [this](ui::Control& s) { StringGrid1Click(s); };
    StringGrid1.OnDblClick = [this](ui::Control& s) { StringGrid1DblClick(s); };
    OkButton.OnClick = [this](ui::Control& s) { OkButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    UndoClimateButton.OnClick = [this](ui::Control& s) { UndoClimateButtonClick(s); };
}

void TSelectSimpleMenu::SetCaptions() {
    LabelSelect1.SetCaption(
        LangText("SELECT file from Data Base", "SELECTIONNER un fichier de la base de données"));
    LabelDo.SetCaption(LangText("(double) Click a File in the list to select",
                                "Cliquer (double) sur un fichier dans la liste pour sélectionner"));
    LabelFile.SetCaption(LangText("Selected File :", "Fichier sélectionné:"));
    UndoClimateButton.SetCaption(
        LangText("                UNDO selection", "          ANNULER la sélection"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    NoFileInfoLabel.SetCaption(LangText(" (no file is selected)", " (aucun fichier sélectionné)"));
    StringGrid1.Cells(0, 0) = LangText("File Name", "Nom de fichier");
    StringGrid1.Cells(1, 0) = "Description";
}

// Captions at every activation; the list and the selection are built once per showing, so that the
// window coming back to the front does not move the user's selection.
void TSelectSimpleMenu::FormActivate(ui::Control&) {
    SetCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    // Clicks are ignored until FillList has built the list, because StringGrid1Click and
    // StringGrid1DblClick return while this is false. Otherwise a click event during the refill
    // could take a half-built row as the user's choice.
    listFilled_ = false;
    const std::string kind = FileExtEdit.Text();
    FileListBox1.SetDirectory(FolderOfKind(kind));
    if (std::string mask = MaskOfKind(kind); !mask.empty()) FileListBox1.SetMask(mask);
    selectedName_ = rt::Trim(SelectedFile.Text());
    // The field may hold the text displayed for no file. It is turned back into NoFileName, since
    // the code below works on the internal name.
    if (selectedName_ == ShownFileName(NoFileName)) selectedName_ = NoFileName;
    SelectedFile.SetText(ShownFileName(selectedName_));
    FillList();
    ShowNoFileInfo();
}

void TSelectSimpleMenu::FillList() {
    const int n = ListFilesWithDescriptions(FileListBox1, StringGrid1, LabelDo, FileListBox1.Directory(),
                                            selectedName_);
    listFilled_ = true;
    if (n > 0)
        StringGrid1.SetFocus();
    else
        OkButton.SetFocus();
}

void TSelectSimpleMenu::ShowNoFileInfo() {
    // The listing stops on a row also when the selected file is not listed ("(None)", a name no longer in
    // the folder): the row is highlighted only when it holds the selected file.
    const int row = StringGrid1.Row();
    StringGrid1.HighlightSelection = row >= StringGrid1.FixedRows && row < StringGrid1.RowCount() &&
                                     rt::SameText(StringGrid1.Cells(0, row), selectedName_);
    // Tests the selected name, not the current row, so the notice can be shown while the grid
    // still stands on some file.
    const bool none = !FileInUse(selectedName_);
    NoFileInfoLabel.Visible = none;
    NoFileInfoShape.Visible = none;
}

void TSelectSimpleMenu::TakeRow(int row) {
    // Row 0 holds the captions, and with an empty list it is the only row, so it must not become a
    // selection.
    if (row < 1 || row >= StringGrid1.RowCount()) return;
    const std::string kind = FileExtEdit.Text();
    selectedName_ = StringGrid1.Cells(0, row);
    SelectedFile.SetText(ShownFileName(selectedName_));
    LabelDescription.SetCaption(StringGrid1.Cells(1, row));
    LabelFleFull.SetCaption(FullNameOf(selectedName_, kind));
    ShowNoFileInfo();
    // Once a file is taken there is something to undo, even if the button was not offered at
    // opening. Crops and soils are left out.
    if (kind != "CRO" && kind != "SOL") UndoClimateButton.Visible = true;
}

void TSelectSimpleMenu::StringGrid1Click(ui::Control&) {
    if (!listFilled_) return;
    TakeRow(StringGrid1.Row());
}

// Does the work of a click and of OK in one go; the flag and ModalResult are both needed, one for
// the answer and one to close the window.
void TSelectSimpleMenu::StringGrid1DblClick(ui::Control&) {
    if (!listFilled_) return;
    TakeRow(StringGrid1.Row());
    DialogAccepted = true;
    ModalResult = ui::mrOk;
}

void TSelectSimpleMenu::OkButtonClick(ui::Control&) {
    DialogAccepted = true;
}

void TSelectSimpleMenu::CancelButtonClick(ui::Control&) {
    DialogAccepted = false;
}

void TSelectSimpleMenu::UndoClimateButtonClick(ui::Control&) {
    const std::string kind = FileExtEdit.Text();
    // For CO2, undoing goes back to the built-in MaunaLoa.CO2, which FullNameOf places in the
    // SIMUL folder; other kinds go back to no file.
    selectedName_ = kind == "CO2" ? "MaunaLoa.CO2" : NoFileName;
    SelectedFile.SetText(ShownFileName(selectedName_));
    LabelFleFull.SetCaption(FullNameOf(selectedName_, kind));
    LabelDescription.SetCaption(NoFileDescription(kind));
    ShowNoFileInfo();
    UndoClimateButton.Visible = false;
    OkButton.SetFocus();
}

bool OpenSelectSimple(const SimpleFileChoice& choice) {
    // Unlike AskSaveAs, this does not create the dialogs; without the window the answer is the
    // same as a cancel.
    if (!SelectSimpleMenu) return false;
    TSelectSimpleMenu& s = *SelectSimpleMenu;
    s.SetCaption(choice.Caption);
    s.OkButton.SetCaption(choice.OkCaption);
    s.FileExtEdit.SetText(choice.Kind);
    s.SelectedFile.SetText(choice.Name);
    s.LabelFleFull.SetCaption(choice.Full);
    s.LabelDescription.SetCaption(choice.Description);
    const bool noFile = !choice.NoFileText.empty();
    s.NoClimateText.SetCaption(choice.NoFileText);
    s.NoClimateText.Visible = s.Shape1Undo.Visible = s.Shape2Undo.Visible = noFile;
    // Needs both the text and the caller's offer; a text alone shows the notice beside the
    // button's place without the button.
    s.UndoClimateButton.Visible = noFile && choice.UndoOffered;
    // Cleared first, so closing the window without OK or a double click counts as a refusal.
    DialogAccepted = false;
    s.ShowModal();
    const bool accepted = DialogAccepted;
    DialogAccepted = false;
    return accepted;
}
