/*
 * Lets the user choose, clear, delete, edit or start creating one file of a given kind. The kind
 * is the code held in the hidden FileExtEdit, which has to be set before the dialog is shown,
 * because the first activation of a showing reads it to choose the folder, mask, captions and
 * starting selection. Clicking a row or undoing changes SelectedFileName and the state of the
 * controls; LoadSelection is the step that makes the choice current, so leaving through Cancel
 * changes no current file. The list is refilled under the GridReady flag, which keeps grid events
 * raised by the filling from passing for a choice of the user.
 */
#include "shell/Select.h"

#include "calendar/windows/Calendar.h"
#include "climate/windows/ClimateFileWindow.h"
#include "core/ClimateFile.h"
#include "core/Global.h"
#include "core/Management.h"
#include "core/ProgramSettings.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ChooseFile.h"
#include "environment/Environment.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/ManagementUnit.h"
#include "management/windows/OffSeason.h"
#include "project/windows/ProjectCharact.h"
#include "project/windows/UpdateProject.h"
#include "results/windows/ObsInput.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "soil/windows/SoilUnit.h"

#include <initializer_list>
#include <optional>
#include <vector>

TSelectMenu* SelectMenu = nullptr;

namespace {

// What a kind looks like in the dialog. A kind without a creation caption cannot be created from here.
struct KindView {
    // Compared exactly with the text of FileExtEdit, so the case counts: "ETo" finds its row,
    // "ETO" does not.
    const char* Code;
    // May hold several patterns separated by semicolons, as for temperature and project files.
    const char* Mask;
    const char* UpdateEN;
    const char* UpdateFR;
    const char* CreateEN; // nullptr: no creation
    const char* CreateFR;
    // 1 checks RadioCreate1 and a higher value RadioCreate2; 0 leaves the whole panel hidden.
    int Radio; // creation option checked at opening, 0: the options are not shown
    // How a message names a file of the kind ("Groundwater file: Deep.GWT").
    const char* FileEN;
    const char* FileFR;
};

// PRO and PRM share their mask and texts, so both list single and multiple-run projects together.
// They differ in the creation option checked at opening: 1 for PRO, 2 for PRM.
const KindView Kinds[] = {
    {"SOL", "*.SOL", "Display/Update Soil characteristics", "Afficher/Editer Caractéristiques profil",
     "Create Soil profile file", "Créer Fichier de profil de sol", 0, "Soil profile file",
     "Fichier de profil de sol"},
    {"GWT", "*.GWT", "Display/Update Groundwater characteristics",
     "Afficher/Editer Caractéristiques aquifère", "Create Groundwater file", "Créer Fichier d'aquifère", 2,
     "Groundwater file", "Fichier d'aquifère"},
    {"CRO", "*.CRO", "Display/Update Crop characteristics", "Afficher/Editer Caractéristiques culture",
     "Create Crop file", "Créer Fichier de culture", 0, "Crop file", "Fichier de culture"},
    {"CLI", "*.CLI", "Display/Update Climatic data", "Afficher/Editer Caractéristiques climat",
     "Import/Create", "Importer/Créer", 2, "Climate file", "Fichier climatique"},
    {"PLU", "*.PLU", "Display/Update Rain data", "Afficher/Editer les données Pluie", nullptr, nullptr, 0,
     "Rain file", "Fichier de pluie"},
    {"ETo", "*.ETo", "Display/Update ETo data", "Afficher/Editer les données ETo", nullptr, nullptr, 0,
     "ETo file", "Fichier ETo"},
    {"TMP", "*.TMP;*.Tnx", "Display/Update Temperature data", "Afficher/Editer les données Températures",
     nullptr, nullptr, 0, "Temperature file", "Fichier de températures"},
    {"CO2", "*.CO2", "Display/Update CO2 data", "Afficher/Editer les données CO2", nullptr, nullptr, 0,
     "CO2 file", "Fichier CO2"},
    {"IRR", "*.IRR", "Display/Update Irrigation management", "Afficher/Editer Gestion de l'irrigation",
     "Create Irrigation file", "Créer Fichier d'irrigation", 2, "Irrigation file", "Fichier d'irrigation"},
    {"MAN", "*.MAN", "Display/Update Field management", "Afficher/Editer Gestion de champ",
     "Create Field management file", "Créer Fichier de gestion de champ", 0, "Field management file",
     "Fichier de gestion de champ"},
    {"SW0", "*.SW0", "Display/Update Initial conditions", "Afficher/Editer Conditions initiales",
     "Create Initial conditions file", "Créer Fichier des conditions initiales", 0, "Initial conditions file",
     "Fichier des conditions initiales"},
    {"OFF", "*.OFF", "Display/Update Off-season conditions", "Afficher/Editer Conditions hors-saison",
     nullptr, nullptr, 0, "Off-season file", "Fichier hors saison"},
    {"PRO", "*.PRO;*.PRM", "Display/Update project characteristics",
     "Afficher/Editer Caractéristiques du projet", "Create Project file", "Créer Fichier de projet", 1,
     "Project file", "Fichier de projet"},
    {"PRM", "*.PRO;*.PRM", "Display/Update project characteristics",
     "Afficher/Editer Caractéristiques du projet", "Create Project file", "Créer Fichier de projet", 2,
     "Project file", "Fichier de projet"},
    {"OBS", "*.OBS", "Display/Update Field data", "Afficher/Editer Données de terrain",
     "Create Field data file", "Créer Fichier données terrain", 0, "Field data file",
     "Fichier des données de terrain"},
    {"CAL", "*.CAL", "Display/Update calendar", "Afficher/Editer calendrier", "Create calendar file",
     "Créer Fichier de calendrier", 0, "Calendar file", "Fichier de calendrier"},
};

// Returns a pointer into the constant table, valid for the whole run, or nullptr for an unknown
// code. FileOfKindText then answers with a general word, and FormActivate leaves the mask and the
// button captions as they were.
const KindView* FindKind(const std::string& code) {
    for (const KindView& k : Kinds)
        if (code == k.Code) return &k;
    return nullptr;
}

// The parts a climate file refers to. For these kinds the Update button stays off once the dialog
// is active, and deleting a file first warns about the climate files that name it.
bool IsSeries(const std::string& kind) {
    return kind == "PLU" || kind == "ETo" || kind == "TMP" || kind == "CO2";
}

bool IsProject(const std::string& kind) {
    return kind == "PRO" || kind == "PRM";
}

// One comparison for all the places that ask whether two names mean the same file: the built-in
// defaults, the references in climate files, the highlighted row and the check whether a deleted
// file is the current one.
bool SameFileName(const std::string& a, const std::string& b) {
    return rt::SameText(a, b);
}

// The three files shipped in the SIMUL folder; the dialog never deletes them.
bool IsBuiltInDefault(const std::string& name) {
    // Compares the bare name, without folder or kind, so a file of the same name in another folder
    // is protected as well.
    return SameFileName(name, "DEFAULT.SOL") || SameFileName(name, "DEFAULT.CRO") ||
           SameFileName(name, "MaunaLoa.CO2");
}

// The climate files in DATA that name the series `name`. A climate file that cannot be read names
// nothing here: its own selection reports it.
std::vector<std::string> ClimateFilesUsing(const std::string& name) {
    // Gives the names without their folder, in the order of the listing, and an empty list when
    // nothing refers to the series.
    std::vector<std::string> users;
    for (const std::string& cli : rt::ListFiles(DataPath, "*.CLI")) {
        // Declared inside the loop, so that the names read from one climate file cannot be taken
        // for those of the next.
        std::string description, temperature, eto, rain, co2;
        try {
            LoadClimateFile(DataPath + cli, description, temperature, eto, rain, co2);
        } catch (const std::exception&) {
            // One unreadable climate file must not stop the search, or the warning before a
            // deletion would leave out the users listed after it.
            continue;
        }
        for (const std::string* used : {&temperature, &eto, &rain, &co2})
            if (SameFileName(*used, name)) {
                users.push_back(cli);
                // A climate file that names the series in two places is still listed once.
                break;
            }
    }
    return users;
}

// What a kind falls back to: its built-in default, else no file.
std::string DefaultOfKind(const std::string& kind) {
    // These names must stay in step with IsBuiltInDefault: a default missing there could be
    // deleted, and undoing or deleting would then fall back to a file that is gone.
    if (kind == "SOL") return "DEFAULT.SOL";
    if (kind == "CRO") return "DEFAULT.CRO";
    if (kind == "CO2") return "MaunaLoa.CO2";
    return NoFileName;
}

// The width of 8 pads short numbers with spaces; trimming them lets the number stand inside a
// sentence, 12 becoming "12.0".
std::string OneDecimal(double Value) {
    return rt::Trim(rt::FormatReal(Value, 8, 1));
}

// The result is joined directly to a file name, so both paths have to end with a separator. It
// refers to the global itself, so a changed path is seen at the next call.
const std::string& FolderOfKind(const std::string& kind) {
    return kind == "OBS" ? ObsPath : DataPath;
}

} // namespace

// Prepares the dialog for one climate series and returns when it is closed. The preparation has to
// come before ShowModal; FormActivate runs during it and settles the Update and Delete buttons for
// the kind and the selection.
void TSelectMenu::ShowForClimateSeries(const std::string& kind) {
    TSelectMenu& s = *this;
    s.UndoClimateButton.Visible = false;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&s.NoClimateText, &s.NoClimateShape,
                                                              &s.NoClimateShape2, &s.NoClimateLabel})
        c->Visible = true;
    s.UpdateButton.Enabled = true;
    s.OkButton.SetCaption(LangText("Accept selection", "Accepter sélection"));
    if (kind == "PLU")
        s.SetCaption(LangText("   Select rain file", "   Sélectionner fichier Pluie"));
    else if (kind == "ETo")
        s.SetCaption(LangText("   Select ETo file", "   Sélectionner fichier ETo"));
    else if (kind == "TMP")
        s.SetCaption(LangText("   Select temperature file", "   Sélectionner fichier Température"));
    else
        s.SetCaption(LangText("   Select CO2 file", "   Sélectionner fichier CO2"));
    // Set before ShowModal, because FormActivate takes the folder mask and the current file from
    // this code.
    s.FileExtEdit.SetText(kind);
    // CO2 always has a file to fall back to, MaunaLoa.CO2, so the note telling what happens
    // without a file has no meaning for it and is hidden again.
    if (kind == "CO2") {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&s.NoClimateText, &s.NoClimateShape,
                                                                  &s.NoClimateShape2, &s.NoClimateLabel})
            c->Visible = false;
        s.UpdateButton.Enabled = false;
    } else {
        // CO2 is already excluded here, so the last branch stands for TMP. The reference is bound
        // to the current file name itself, not to a copy.
        const std::string& file = kind == "PLU" ? RainFile : kind == "ETo" ? EToFile : TemperatureFile;
        const bool hasFile = FileInUse(file);
        // Undoing makes sense when there is a file to give up; with none, the button stays hidden
        // until a row is chosen.
        s.UndoClimateButton.Visible = hasFile;
        s.UpdateButton.Enabled = hasFile;
        s.DeleteButton.Enabled = hasFile;
        // Without a temperature file the program's default temperatures apply, so the note shows
        // them: defaults of 12 and 28 give "Tmin = 12.0 and Tmax = 28.0 °C".
        if (kind == "TMP")
            s.NoClimateText.SetCaption("Tmin = " + OneDecimal(ProgramSettings.DefaultTmin) +
                                       LangText(" and Tmax = ", " et Tmax = ") +
                                       OneDecimal(ProgramSettings.DefaultTmax) + " °C");
        else
            s.NoClimateText.SetCaption(LangText("Data is specified during simulation run",
                                                "Données spécifiées à l'exécution de Selvanor"));
    }
    s.ShowModal();
}

// Sets the fixed layout and connects the events. Texts that depend on the language are left to
// SetSelectMenuCaptions and FormActivate, since the language may change between two showings.
TSelectMenu::TSelectMenu() : ui::Form("SelectMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 900, 476);

    // Left: the list, the selection and the way back to the no-file value.
    LabelSelect1.SetBounds(16, 12, 0, 13);
    LabelSelect1.Font.Style = ui::fsBold;
    FileListBox1.SetBounds(16, 32, 120, 80);
    // Never seen by the user: it supplies the folder and the mask, and StringGrid1 shows the names
    // it finds together with their descriptions.
    FileListBox1.Visible = false;
    StringGrid1.SetBounds(16, 32, 470, 220);
    StringGrid1.SetColCount(2);
    StringGrid1.SetRowCount(2);
    StringGrid1.FixedCols = 0;
    // Row 0 holds the column titles, so files start at row 1; TakeGridRow and ShowNoFileInfo rely
    // on this.
    StringGrid1.FixedRows = 1;
    StringGrid1.Options |= ui::goRowSelect;
    StringGrid1.ColWidths(0) = 120;
    StringGrid1.ColWidths(1) = 320;
    LabelDo.SetBounds(16, 258, 0, 13);

    LabelFile.SetBounds(16, 292, 0, 13);
    SelectedFile.SetBounds(136, 288, 170, 21);
    // The choice is held in SelectedFileName and this box merely displays it, so text typed here
    // would have no effect on what is loaded.
    SelectedFile.ReadOnly = true;
    SelectedFile.TabStop = false;
    NoFileInfoShape.SetBounds(314, 286, 172, 25);
    NoFileInfoShape.Brush.Color = ui::clYellow;
    NoFileInfoLabel.SetBounds(318, 292, 0, 13);
    NoFileInfoLabel.Transparent = true;
    LabelTypeProject.SetBounds(136, 316, 0, 13);
    LabelTypeProject.Font.Color = ui::clNavy;

    UndoClimateButton.SetBounds(16, 348, 206, 32);
    NoClimateShape.SetBounds(222, 363, 16, 2);
    NoClimateShape2.SetBounds(238, 346, 330, 36);
    NoClimateShape2.Brush.Color = ui::clInfoBk;
    NoClimateLabel.SetBounds(246, 358, 0, 13);
    NoClimateLabel.SetCaption("=");
    NoClimateLabel.Transparent = true;
    NoClimateText.SetBounds(260, 358, 0, 13);
    NoClimateText.Transparent = true;

    // Right: what can be done with the chosen file.
    UpdateShape1.SetBounds(486, 49, 86, 2);
    Updatelabel.SetBounds(564, 43, 0, 13);
    Updatelabel.SetCaption("►");
    Updatelabel.Transparent = true;
    UpdateShape2.SetBounds(574, 26, 312, 48);
    UpdateShape2.Brush.Style = ui::bsClear;
    UpdateButton.SetBounds(580, 32, 300, 36);
    DeleteButton.SetBounds(580, 88, 300, 30);
    ShapeCreate.SetBounds(574, 132, 312, 144);
    ShapeCreate.Brush.Style = ui::bsClear;
    CreateButton.SetBounds(580, 138, 300, 36);
    MultiplePanel.SetBounds(580, 180, 300, 90);
    MultiplePanel.BevelOuter = ui::bvNone;
    RadioCreate1.SetBounds(4, 4, 294, 24);
    RadioCreate2.SetBounds(4, 32, 294, 24);
    RadioCreate3.SetBounds(4, 60, 294, 24);
    ShapeDisplay.SetBounds(574, 290, 312, 42);
    ShapeDisplay.Brush.Style = ui::bsClear;
    DisplayButton.SetBounds(580, 296, 300, 30);

    OkButton.SetBounds(580, 428, 145, 32);
    OkButton.SetCaption("OK");
    OkButton.Default = true;
    CancelButton.SetBounds(735, 428, 145, 32);
    CancelButton.Cancel = true;
    // The button closes the dialog through this result, which is why its click handler has nothing
    // to do.
    CancelButton.ModalResult = ui::mrCancel;

    FileExtEdit.SetBounds(16, 432, 40, 21);
    // Holds the kind for the whole dialog. Choosing a project can change it between PRO and PRM,
    // so methods read it afresh instead of keeping it from the opening.
    FileExtEdit.Visible = false;

    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &NoClimateShape, &NoClimateShape2, &NoClimateLabel, &NoClimateText, &DisplayButton,
             &ShapeDisplay, &MultiplePanel, &NoFileInfoLabel, &NoFileInfoShape})
        c->Visible = false;

    // Showing only raises the flag; the work is done at the activation that follows, and a later
    // activation of the same showing finds the flag down.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    StringGrid1.OnClick = [this](ui::Control& s) { StringGrid1Click(s); };
    StringGrid1.OnDblClick = [this](ui::Control& s) { StringGrid1DblClick(s); };
    OkButton.OnClick = [this](ui::Control& s) { OkButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    UndoClimateButton.OnClick = [this](ui::Control& s) { UndoClimateButtonClick(s); };
    DeleteButton.OnClick = [this](ui::Control& s) { DeleteButtonClick(s); };
    UpdateButton.OnClick = [this](ui::Control& s) { UpdateButtonClick(s); };
    CreateButton.OnClick = [this](ui::Control& s) { CreateButtonClick(s); };
    DisplayButton.OnClick = [this](ui::Control& s) { DisplayButtonClick(s); };
}

void TSelectMenu::SetSelectMenuCaptions() {
    LabelSelect1.SetCaption(
        LangText("SELECT file from Data Base", "SELECTIONNER un fichier de la base de données"));
    LabelDo.SetCaption(LangText("(double) Click a File in the list to select",
                                "Cliquer (double) sur un fichier dans la liste pour sélectionner"));
    LabelFile.SetCaption(LangText("Selected File :", "Fichier sélectionné:"));
    UndoClimateButton.SetCaption(
        LangText("                UNDO selection", "          ANNULEZ la sélection"));
    DeleteButton.SetCaption(LangText("Delete selected file", "Supprimer le fichier sélectionné"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    NoFileInfoLabel.SetCaption(LangText(" (no file is selected)", " (aucun fichier sélectionné)"));
    DisplayButton.SetCaption(LangText("Display content", "Afficher contenu"));
    StringGrid1.Cells(0, 0) = LangText("File Name", "Nom de fichier");
    // The word is the same in both languages.
    StringGrid1.Cells(1, 0) = "Description";
}

// The file the program uses now, as opposed to SelectedFileName, the one picked in the dialog. The
// two differ from the click on another row until LoadSelection. The two project kinds have
// variables of their own; the others are looked up by code.
std::string TSelectMenu::CurrentFileOfKind() const {
    const std::string kind = FileExtEdit.Text();
    if (kind == "PRO") return ProjectFile;
    if (kind == "PRM") return MultipleProjectFile;
    return FileOfKindInUse(kind);
}

std::string TSelectMenu::FileOfKindText(const std::string& kind) {
    const KindView* k = FindKind(kind);
    return k ? LangText(k->FileEN, k->FileFR) : LangText("File", "Fichier");
}

// Captions at every activation; the kind, the list and the selection once per showing, so that the
// dialog coming back to the front (after the delete question or a message) keeps the user's choice.
void TSelectMenu::FormActivate(ui::Control&) {
    SetSelectMenuCaptions();
    if (!newShowing_) return;
    // Lowered before the rest, so that a further activation of this showing stops at the test
    // above and does not reset the selection.
    newShowing_ = false;

    MultiplePanel.Visible = false;
    RadioCreate3.Enabled = true;
    LabelTypeProject.SetCaption("");
    FileListBox1.SetDirectory(DataPath);
    const std::string kind = FileExtEdit.Text();
    // Starts from the file in use, so pressing OK without touching the list keeps the same choice.
    SelectedFileName = CurrentFileOfKind();
    if (const KindView* k = FindKind(kind)) {
        FileListBox1.SetMask(k->Mask);
        // Field data lie in a folder of their own, so the DATA folder set above is replaced.
        // FolderOfKind makes the same distinction and has to agree with it.
        if (kind == "OBS") FileListBox1.SetDirectory(ObsPath);
        const bool creatable = k->CreateEN != nullptr;
        CreateButton.Visible = creatable;
        ShapeCreate.Visible = creatable;
        if (k->Radio > 0) {
            MultiplePanel.Visible = true;
            (k->Radio == 1 ? RadioCreate1 : RadioCreate2).SetChecked(true);
        }
        UpdateButton.SetCaption(LangText(k->UpdateEN, k->UpdateFR));
        if (creatable) CreateButton.SetCaption(LangText(k->CreateEN, k->CreateFR));
        if (IsSeries(kind)) UpdateButton.Enabled = false;
        // A crop rotation cannot be composed: its option is offered but never available.
        if (IsProject(kind)) RadioCreate3.Enabled = false;
    }
    // Off for "no file" and for the built-in defaults; DeleteButtonClick tests both again.
    DeleteButton.Enabled = FileInUse(SelectedFileName) && !IsBuiltInDefault(SelectedFileName);
    SelectedFile.SetText(ShownFileName(SelectedFileName));
    // Comes after SelectedFileName is set, because the listing looks for that name, and before
    // ShowNoFileInfo, which reads the row the listing stopped at.
    FillFileGrid();
    // A single row is the header alone. With nothing to pick, the focus goes to OK, so that Enter
    // closes the dialog.
    if (StringGrid1.RowCount() > 1)
        StringGrid1.SetFocus();
    else
        OkButton.SetFocus();
    ShowNoFileInfo();
}

void TSelectMenu::FillFileGrid() {
    const std::string kind = FileExtEdit.Text();
    // Filling moves the current row, which can raise a click event. While this is false the click
    // handlers return at once, and SelectedFileName is not overwritten by a row the user never
    // chose.
    GridReady = false;
    // Read again: a file written or erased since the last showing is listed as it is now. A name that
    // is not listed leaves the selection as it is.
    if (ListFilesWithDescriptions(FileListBox1, StringGrid1, LabelDo, FolderOfKind(kind), SelectedFileName) >
        0) {
        // The series cannot be edited from here, whatever is chosen.
        if (!IsSeries(kind)) UpdateButton.Enabled = FileInUse(SelectedFileName);
        // Inside the test on the number of files: an empty list leaves both buttons as the caller
        // set them.
        DisplayButton.Enabled = FileInUse(SelectedFileName);
    }
    GridReady = true;
}

void TSelectMenu::ShowNoFileInfo() {
    // The list's current row is only where the listing stopped when the selected file is not listed (a
    // built-in default, "(None)", a name no longer in the folder): it is highlighted only when it holds
    // the selected file.
    const int row = StringGrid1.Row();
    // The bounds are tested first, so that the cell is read only for an existing row below the
    // header.
    StringGrid1.HighlightSelection = row >= StringGrid1.FixedRows && row < StringGrid1.RowCount() &&
                                     SameFileName(StringGrid1.Cells(0, row), SelectedFileName);
    const bool none = !FileInUse(SelectedFileName);
    NoFileInfoLabel.Visible = none;
    NoFileInfoShape.Visible = none;
    if (!none) return;
    // Single or multiple runs says nothing once no project is selected.
    LabelTypeProject.SetCaption("");
    // The description that stands for a missing series; a file that is still current keeps its own
    // description until the no-file choice is really made (OK), so that Cancel leaves it intact.
    if (FileInUse(CurrentFileOfKind())) return;
    const std::string kind = FileExtEdit.Text();
    // CO2 has no text here because its fallback is a real file with its own description.
    if (kind == "PLU") {
        RainDescription =
            LangText("Specify Rain data when Running Selvanor", "Spécifier les données lors simulation");
    } else if (kind == "ETo") {
        EToDescription =
            LangText("Specify ETo data when Running Selvanor", "Spécifier les données lors simulation");
    } else if (kind == "TMP") {
        const std::string tmin = rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmin, 8, 1));
        const std::string tmax = rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmax, 8, 1));
        TemperatureDescription =
            LangText("Default temperature data: Tmin = ", "Températures par défaut: Tmin = ") + tmin +
            LangText(" and Tmax = ", " et Tmax = ") + tmax + " °C";
    }
}

// Besides the label, this sets the kind itself from the extension. From then on CurrentFileOfKind
// compares with the matching project variable, so it has to run before anything that depends on
// the kind of the chosen project.
void TSelectMenu::ShowProjectKind(const std::string& fileName) {
    const std::string name = rt::Trim(fileName);
    // The length test protects the subtraction below: sizes are unsigned, and a name of two
    // characters would give a huge start position.
    if (!FileInUse(name) || name.size() < 3) {
        LabelTypeProject.SetCaption("");
        return;
    }
    // Upper-cased: "x.prm" is the same multiple-run project as "x.PRM", and must load as one.
    const std::string ext = rt::UpperCase(name.substr(name.size() - 3));
    FileExtEdit.SetText(ext);
    if (ext == "PRO") {
        RadioCreate1.SetChecked(true);
        LabelTypeProject.SetCaption(LangText("(single run project)", "(simulation unique)"));
    } else {
        // The mask for projects lets through PRO and PRM files, so what is not PRO is a project
        // with multiple runs.
        RadioCreate2.SetChecked(true);
        LabelTypeProject.SetCaption(LangText("(multiple runs project)", "(simulations multiples)"));
    }
}

// Makes the current row the selection and adapts the controls, without loading anything. Shared by
// the single and the double click.
void TSelectMenu::TakeGridRow() {
    const int row = StringGrid1.Row();
    // Row 0 is the header, and an empty list has no row to take; in both cases the former
    // selection stays.
    if (row < 1 || row >= StringGrid1.RowCount()) return;
    SelectedFileName = StringGrid1.Cells(0, row);
    // Before ShowNoFileInfo, which asks for the current file of the kind and needs the right one
    // of PRO and PRM.
    if (IsProject(FileExtEdit.Text())) ShowProjectKind(SelectedFileName);
    SelectedFile.SetText(ShownFileName(SelectedFileName));
    ShowNoFileInfo();
    UpdateButton.Enabled = !IsSeries(FileExtEdit.Text());
    UndoClimateButton.Visible = true;
    // A listed row is a real file, so the built-in defaults are all that has to be excluded.
    DeleteButton.Enabled = !IsBuiltInDefault(SelectedFileName);
    DisplayButton.Enabled = UpdateButton.Enabled;
}

void TSelectMenu::StringGrid1Click(ui::Control&) {
    if (!GridReady) return;
    TakeGridRow();
}

void TSelectMenu::StringGrid1DblClick(ui::Control&) {
    if (!GridReady) return;
    TakeGridRow();
    // The dialog closes only when the file could be loaded; otherwise it stays open for another
    // choice.
    if (LoadSelection()) ModalResult = ui::mrOk;
}

void TSelectMenu::OkButtonClick(ui::Control&) {
    if (!LoadSelection()) return;
    // CreateButtonClick sets this to true. Both close with mrOk, so the flag tells a chosen file
    // from a wish to create one.
    DialogAccepted = false;
    ModalResult = ui::mrOk;
}

void TSelectMenu::CancelButtonClick(ui::Control&) {
    // Nothing is loaded: the current files stay as they were.
}

void TSelectMenu::UndoClimateButtonClick(ui::Control&) {
    const std::string kind = FileExtEdit.Text();
    // Changes the selection alone. The file in use is replaced when OK loads the fallback, and
    // Cancel still keeps it.
    SelectedFileName = DefaultOfKind(kind);
    SelectedFile.SetText(ShownFileName(SelectedFileName));
    ShowNoFileInfo();
    // Of the fallbacks, the default soil and the default crop can be opened for editing; the CO2
    // default and "no file" cannot. An exact comparison is enough, as DefaultOfKind has just
    // supplied the name.
    UpdateButton.Enabled = SelectedFileName == "DEFAULT.SOL" || SelectedFileName == "DEFAULT.CRO";
    DisplayButton.Enabled = false;
    DeleteButton.Enabled = false;
    UndoClimateButton.Visible = false;
    OkButton.SetFocus();
}

void TSelectMenu::DeleteButtonClick(ui::Control&) {
    // Tested here as well, so that the rule does not rest on the button having been disabled in
    // time.
    if (!FileInUse(SelectedFileName) || IsBuiltInDefault(SelectedFileName)) return;
    // The warning does not prevent the deletion: it has just an OK button, and the question that
    // follows decides.
    if (IsSeries(FileExtEdit.Text())) {
        const std::vector<std::string> users = ClimateFilesUsing(SelectedFileName);
        if (!users.empty()) {
            std::string names;
            // Each name gets a line of its own, indented under the sentence: "\n   A.CLI\n
            // B.CLI".
            for (const std::string& u : users)
                names += "\n   " + u;
            const std::string text =
                "«" + SelectedFileName +
                LangText("» is used by the climate file(s):",
                         "» est utilisé par le(s) fichier(s) climatique(s):") +
                names +
                LangText(
                    "\nThese climate files can no longer be selected once it is deleted.",
                    "\nCes fichiers climatiques ne pourront plus être sélectionnés après sa suppression.");
            ui::MessageDlg(text, ui::mtWarning, ui::mbOK);
        }
    }
    if (AskConfirm(LangText("Delete File", "Supprimer le fichier"), " «" + SelectedFileName + "» ?", false) !=
        ConfirmAnswer::Yes)
        return;

    const std::string kind = FileExtEdit.Text();
    // The path and the comparison below are worked out before the deletion, while SelectedFileName
    // still names the erased file; it is replaced further down.
    const std::string erased = FolderOfKind(kind) + SelectedFileName;
    const bool wasCurrent = SameFileName(SelectedFileName, CurrentFileOfKind());
    if (const std::optional<EnvironmentKind> environmentKind = EnvironmentKindOfExtension(kind)) {
        // A returned value is a refusal. It is shown and the method ends with selection and list
        // untouched, and before the fallback is loaded.
        if (const EnvironmentResult refused = DeleteEnvironmentFile(*environmentKind, erased, wasCurrent)) {
            ShowRefusal(*refused);
            return;
        }
    } else {
        rt::EraseFile(erased);
    }
    // A project's program parameters belong to it and go with it.
    if (IsProject(kind)) rt::EraseIfExists(GetSettingsFileName(erased));
    // The folder has to be read again before FillFileGrid, or the erased file would still be
    // listed.
    FileListBox1.Update();

    // The program must not go on using the name of an erased file, so the fallback is loaded at
    // once, without waiting for OK. Leaving through Cancel does not bring the former file back.
    if (wasCurrent) {
        SelectedFileName = DefaultOfKind(kind);
        LoadSelection();
        // Soil, crop and CO2 fall back to a real file and skip this. For the other kinds nothing
        // is left to edit or undo.
        if (kind != "SOL" && kind != "CRO" && !FileInUse(SelectedFileName)) {
            UpdateButton.Enabled = false;
            if (IsProject(kind)) DisplayButton.Enabled = false;
            UndoClimateButton.Visible = false;
            OkButton.SetFocus();
        }
    } else {
        // Another file was erased, so the selection returns to the one still in use.
        SelectedFileName = CurrentFileOfKind();
    }
    // After SelectedFileName has its final value, so that the listing can place the row on it and
    // the buttons follow it.
    FillFileGrid();
    SelectedFile.SetText(ShownFileName(SelectedFileName));
    DeleteButton.Enabled = FileInUse(SelectedFileName) && !IsBuiltInDefault(SelectedFileName);
    ShowNoFileInfo();
}

void TSelectMenu::UpdateButtonClick(ui::Control&) {
    const std::string kind = FileExtEdit.Text();
    // A series is not edited from this dialog: it closes without loading the selection.
    if (IsSeries(kind)) {
        ModalResult = ui::mrOk;
        return;
    }
    // The editors work on the current file, so the selection has to become current before one is
    // opened. If that fails, the dialog stays open.
    if (!LoadSelection()) return;
    // The editor opens on what the disk holds, for every file in use.
    if (!TakeFilesChangedOnDisk()) return;
    DialogAccepted = false;
    // The hook may be empty, so it is tested before the call. When it returns true it has dealt
    // with the kind and the windows below are passed over.
    if (EditChosenFile && EditChosenFile(kind)) {
        // However the editor was left, what runs is what the disk holds.
        TakeFilesChangedOnDisk();
        ModalResult = ui::mrOk;
        return;
    }
    if (kind == "IRR") {
        OpenIrrigationMenu(IrrigationOpening::Edit);
    } else if (kind == "OFF") {
        // The window may not exist, hence the test of the pointer; the same holds for the field
        // management window.
        if (OffSeasonForm) OffSeasonForm->ShowModal();
    } else if (kind == "MAN") {
        if (ManagementMenu) ManagementMenu->ShowModal();
    } else if (kind == "CLI") {
        OpenClimateFileWindow();
    } else if (kind == "OBS") {
        OpenObsInputForm(ObsInputOpening::Edit);
    } else if (IsProject(kind)) {
        // Without any project loaded there is nothing the window could update.
        if (FileInUse(ProjectFile) || FileInUse(MultipleProjectFile)) OpenUpdateProject(kind);
    }
    // The editor may have written files, so they are read again before the dialog closes.
    TakeFilesChangedOnDisk();
    ModalResult = ui::mrOk;
}

void TSelectMenu::CreateButtonClick(ui::Control&) {
    const std::string kind = FileExtEdit.Text();
    // The climate stays what it is while its import or creation window is open: only a climate file the
    // user creates there replaces it.
    for (const char* k : {"IRR", "GWT", "MAN", "SW0", "OBS", "CAL"}) {
        // Soil, crop, climate and project files are not in the list, so the file in use stays
        // until the creation replaces it.
        if (kind != k) continue;
        SelectedFileName = NoFileName;
        SelectedFile.SetText(ShownFileName(NoFileName));
        // The kind's "(None)" step, rainfed for irrigation whatever was set without a file.
        if (!LoadSelection(false)) return;
    }
    // Marks the mrOk as a wish to create. The creation window is not opened here: the dialog
    // closes first, and the flag carries the request.
    DialogAccepted = true;
    ModalResult = ui::mrOk;
}

// A preview of the project being chosen: its runs' files, those that are missing marked, and its
// settings. Nothing is loaded, and the selection stays open.
void TSelectMenu::DisplayButtonClick(ui::Control&) {
    const std::string name = SelectedFileName;
    if (!FileInUse(name)) return;
    // Sets the kind from the file's extension, so that the test below asks for the view that fits
    // this project and not the one the dialog was opened for.
    ShowProjectKind(name);
    OpenProjectCharMenu(ProjectCharView::Preview, FileExtEdit.Text() == "PRO" ? "PRO" : "PRM",
                        SelectedFileName);
}
