// The groundwater editor window.
#include "groundwater/windows/GroundWaterUnit.h"
#include "core/RunDays.h"
#include "dialogs/DateControls.h"
#include "environment/Environment.h"
#include "environment/SaveEdited.h"
#include "environment/Transition.h"

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/GridRows.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "environment/windows/EditorExit.h"
#include "environment/windows/SaveAsTaken.h"
#include "management/windows/FieldDrawings.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <cmath>

// Null until CreateGroundwaterForms has run; OpenGroundWaterMenu answers mrCancel in that case.
TGroundWaterMenu* GroundWaterMenu = nullptr;

namespace {

// Marks "no table" in the working depth, which is otherwise in centimetres. SharedGroundwaterKind
// takes a negative shared depth as no table, so storing this value is enough to record the
// absence.
constexpr int NoDepth = -9;
constexpr double NoSalinity = -9.0;
constexpr int DefaultDepthCm = 200;   // "Present" for a table that had no depth
constexpr double TextNotNumber = 1.0; // what the fields take for text that is not a number
constexpr int MaxSpinDepthCm = 1000;  // the spin buttons stay within 10 m
constexpr int DepthStepCm = 10;

// The enum is local to this file, so AutomaticDescription takes an int and casts it back; callers
// cast the other way.
enum class AutoText { Absent, Constant, Variable };

// Sets a flag for as long as it lives, also when a reader raises.
class Filling {
public:
    // The earlier value is put back rather than false, because guards nest:
    // InitialiseGroundWaterEditor holds one while ShowFirstDayControls opens its own, and the
    // handlers must stay quiet after the inner one ends.
    explicit Filling(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Filling() { flag_ = before_; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

private:
    bool& flag_;
    bool before_;
};

// Blanks around the number are ignored. An empty or unreadable text gives the fallback and no
// message; the range check is left to the caller.
double FieldValue(const ui::Edit& edit, double whenNotNumber) {
    double v = 0.0;
    return rt::TryStrToFloat(rt::Trim(edit.Text()), v) ? v : whenNotNumber;
}

void SelectAllOnClick(ui::Edit& edit) {
    edit.OnClick = [&edit](ui::Control&) { edit.SelectAll(); };
}

std::string ErrorText(const std::string& text) {
    return std::string(LangText(SErrorEN, SErrorFR)) + "\n" + text;
}

} // namespace

// The constant flag decides first, so the depth says nothing about a variable table. With the flag
// set, a depth of 0 is still a constant table, at the surface, and a negative depth means no
// table.
int SharedGroundwaterKind() {
    if (!ProgramSettings.GroundwaterConstant) return GwtVariable;
    return GroundWaterDepth < 0 ? GwtNoTable : GwtConstant;
}

TGroundWaterMenu::TGroundWaterMenu() : ui::Form("GroundWaterMenu") {
    CloseWhenOpeningFails = true; // a file it cannot read leaves nothing to edit
    CloseBoxButton =
        &SaveButton; // the close box asks about unsaved edits as the exit button does (see FormActivate)
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 800, 640);
    // The hidden label carries the type of a file to create from OpenGroundWaterMenu to
    // FormActivate.
    LabelType.Visible = false;

    PageControlWT.SetBounds(8, 8, 784, 580);
    for (ui::TabSheet* page : {&TabSheetDescription, &TabSheetTable, &TabSheetPlot})
        page->SetBounds(4, 24, 776, 552);

    LabelFile.SetBounds(16, 28, 0, 13);
    EditFile.SetBounds(130, 24, 300, 21);
    EditFile.ReadOnly = true;
    ImageFile.SetBounds(440, 18, 32, 32);
    DrawFilePicture(ImageFile);
    LabelDescription.SetBounds(16, 68, 0, 13);
    EditDescription.SetBounds(130, 64, 630, 21);

    PanelCreate.SetBounds(8, 8, 760, 66);
    LabelCreateFile.SetBounds(8, 10, 0, 13);
    EditFileName.SetBounds(100, 6, 220, 21);
    LabelDot.SetBounds(324, 10, 0, 13);
    LabelDot.SetCaption(".");
    EditExt.SetBounds(332, 6, 40, 21);
    // The extension is shown but cannot be typed: CreateGroundWaterFile appends ".GWT" itself.
    EditExt.Enabled = false;
    EditExt.SetText("GWT");
    LabelTypeCaption.SetBounds(390, 10, 0, 13);
    LabelTypeCreate.SetBounds(440, 10, 0, 13);
    LabelTypeCreate.Font.Style = ui::fsBold;
    LabelCreateDescription.SetBounds(8, 40, 0, 13);
    EditCreateDescription.SetBounds(100, 36, 650, 21);

    GroupBoxKind.SetBounds(8, 8, 400, 92);
    PanelPresence.BevelOuter = ui::bvNone;
    PanelPresence.SetBounds(8, 18, 100, 66);
    RadioAquifer.SetBounds(4, 8, 90, 17);
    RadioNoAquifer.SetBounds(4, 38, 90, 17);
    PanelVariation.BevelOuter = ui::bvNone;
    PanelVariation.SetBounds(112, 18, 280, 66);
    RadioConst.SetBounds(4, 8, 272, 17);
    RadioVariable.SetBounds(4, 38, 272, 17);
    KindPicture.PanelPicture.SetBounds(420, 8, 160, 150);

    GroupBoxConstant.SetBounds(8, 108, 400, 92);
    LabelDepth.SetBounds(12, 28, 0, 13);
    EditDepth.SetBounds(100, 24, 60, 21);
    SpinDepth.SetBounds(162, 24, 17, 21);
    LabelDepthUnit.SetBounds(186, 28, 0, 13);
    LabelSalinity.SetBounds(12, 60, 0, 13);
    EditSalinity.SetBounds(100, 56, 60, 21);
    SpinSalinity.SetBounds(162, 56, 17, 21);
    LabelSalinityUnit.SetBounds(186, 60, 0, 13);

    PanelObservations.BevelOuter = ui::bvNone;
    PanelObservations.SetBounds(8, 166, 760, 282);
    ConfigureObservationGrid(ObservationsGrid, true);
    // The buttons and boxes stand right of the table.
    const int right =
        PlaceObservationTable(ObservationsGrid, LabelWhen, LabelColDepth, LabelColSalinity, 8, 20, 258) + 12;
    AddButton.SetBounds(right, 20, 80, 25);
    ComboBoxCount.Style = ui::csDropDownList;
    // Item 0 is the count 1, so AddButtonClick adds one to the index.
    for (int i = 1; i <= 10; ++i)
        ComboBoxCount.Items.push_back(rt::FormatInt(i, 2));
    ComboBoxCount.SetBounds(right + 86, 22, 46, 21);
    LabelObservations.SetBounds(right + 138, 26, 0, 13);
    ClearButton.SetBounds(right, 52, 220, 25);
    GroupBoxECw.SetBounds(right, 84, 286, 56);
    LabelECw.SetBounds(8, 24, 0, 13);
    LabelECwGwt.SetBounds(26, 30, 0, 13);
    EditECw.SetBounds(56, 22, 60, 21);
    SpinECw.SetBounds(118, 22, 17, 21);
    LabelECwUnit.SetBounds(140, 26, 0, 13);
    AssignButton.SetBounds(190, 20, 88, 25);
    Day1Button.SetBounds(right, 148, 96, 25);
    GroupBoxDay1.SetBounds(right, 178, 286, 100);
    LinkCheckBox.SetBounds(8, 20, 270, 17);
    ComboDay1Gwt.Style = ui::csDropDownList;
    for (int d = 1; d <= 31; ++d)
        ComboDay1Gwt.Items.push_back(rt::FormatInt(d, 3));
    ComboDay1Gwt.SetBounds(8, 44, 50, 21);
    ComboMonth1Gwt.Style = ui::csDropDownList;
    ComboMonth1Gwt.SetBounds(62, 44, 120, 21);
    EditYear1Gwt.SetBounds(186, 44, 60, 21);
    CloseDButton.SetBounds(8, 70, 96, 25);

    CancelButton.SetBounds(340, 598, 130, 30);
    CancelButton.Cancel = true;
    SaveButton.SetBounds(480, 598, 150, 30);
    SaveAsButton.SetBounds(640, 598, 152, 30);

    OnShow = [this](ui::Control& s) { FormShow(s); };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    SaveButton.OnClick = [this](ui::Control& s) { SaveButtonClick(s); };
    SaveAsButton.OnClick = [this](ui::Control& s) { SaveAsButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    RadioNoAquifer.OnClick = [this](ui::Control& s) { RadioNoAquiferClick(s); };
    RadioAquifer.OnClick = [this](ui::Control& s) { RadioAquiferClick(s); };
    RadioConst.OnClick = [this](ui::Control& s) { RadioConstClick(s); };
    RadioVariable.OnClick = [this](ui::Control& s) { RadioVariableClick(s); };
    PageControlWT.OnChange = [this](ui::Control& s) { PageControlWTChange(s); };

    for (ui::Edit* e : {&EditFileName, &EditDepth, &EditSalinity, &EditECw, &EditYear1Gwt})
        SelectAllOnClick(*e);
    EditDepth.OnExit = [this](ui::Control& s) { EditDepthExit(s); };
    // Enter checks the field just as leaving it does, without moving the focus. The salinity,
    // first-year and assigned-salinity fields follow the same pattern.
    EditDepth.OnKeyDown = [this](ui::Control& s, int& k) {
        if (k == ui::VK_RETURN) EditDepthExit(s);
    };
    SpinDepth.OnUpClick = [this](ui::Control& s) { SpinDepthUpClick(s); };
    SpinDepth.OnDownClick = [this](ui::Control& s) { SpinDepthDownClick(s); };
    EditSalinity.OnExit = [this](ui::Control& s) { EditSalinityExit(s); };
    EditSalinity.OnKeyDown = [this](ui::Control& s, int& k) {
        if (k == ui::VK_RETURN) EditSalinityExit(s);
    };
    SpinSalinity.OnUpClick = [this](ui::Control& s) { SpinSalinityUpClick(s); };
    SpinSalinity.OnDownClick = [this](ui::Control& s) { SpinSalinityDownClick(s); };
    EditECw.OnClick = [this](ui::Control& s) { EditECwClick(s); };
    EditECw.OnExit = [this](ui::Control& s) { EditECwExit(s); };
    EditECw.OnKeyDown = [this](ui::Control& s, int& k) { EditECwKeyDown(s, k); };
    SpinECw.OnUpClick = [this](ui::Control& s) { SpinECwUpClick(s); };
    SpinECw.OnDownClick = [this](ui::Control& s) { SpinECwDownClick(s); };

    ObservationsGrid.OnSelectCell = [this](ui::Control& s, int c, int r, bool& ok) {
        ObservationsGridSelectCell(s, c, r, ok);
    };
    // The cell is checked and the rows are ordered on leaving the grid, since no further cell
    // selection will do it once the focus is on another control.
    ObservationsGrid.OnExit = [this](ui::Control&) { ObservationCellEdited(); };
    ObservationsGrid.OnDblClick = [this](ui::Control&) { CheckObservationCell(); };
    ObservationsGrid.OnKeyDown = [this](ui::Control& s, int& k) { ObservationsGridKeyDown(s, k); };
    AddButton.OnClick = [this](ui::Control& s) { AddButtonClick(s); };
    ClearButton.OnClick = [this](ui::Control& s) { ClearButtonClick(s); };
    AssignButton.OnClick = [this](ui::Control& s) { AssingECwButtonClick(s); };
    Day1Button.OnClick = [this](ui::Control& s) { Day1ButtonClick(s); };
    CloseDButton.OnClick = [this](ui::Control& s) { CloseDButtonClick(s); };
    LinkCheckBox.OnClick = [this](ui::Control& s) { LinkCheckBoxClick(s); };
    ComboDay1Gwt.OnChange = [this](ui::Control& s) { ComboDay1GwtChange(s); };
    ComboMonth1Gwt.OnChange = [this](ui::Control& s) { ComboDay1GwtChange(s); };
    EditYear1Gwt.OnExit = [this](ui::Control& s) { EditYear1GwtExit(s); };
    EditYear1Gwt.OnKeyDown = [this](ui::Control& s, int& k) { EditYear1GwtKeyDown(s, k); };

    // The chart gets the working copy and the grid of this window, not the shared state, so it
    // shows edits that are not saved yet.
    Plot.Values = [this] {
        return GwtPlotValues{constant_, depth_, salinity_, &ObservationsGrid, firstDayNr_};
    };
}

// ---------------------------------------------------------------------------------------------------
// Captions
// ---------------------------------------------------------------------------------------------------

void TGroundWaterMenu::SetGroundWaterCaptions() {
    // The titles and the text of the save button depend on creating_ and createConstant_, so
    // FormActivate sets both before it calls this at a new showing. Later activations call it
    // again with the same values.
    if (!creating_) {
        SetCaption(LangText("  Groundwater characteristics", "  Caractéristiques de l'aquifère"));
    } else if (createConstant_) {
        SetCaption(LangText(" Create groundwater file (Constant depth and salinity)",
                            " Créer un fichier d'aquifère (Profondeur et salinité constantes)"));
    } else {
        SetCaption(LangText(" Create groundwater file (Varying depth and/or salinity)",
                            " Créer un fichier d'aquifère (Profondeur et salinité variables)"));
    }
    TabSheetDescription.SetCaption(" Description  ");
    TabSheetTable.SetCaption(LangText(" Groundwater table ", " Nappe phréatique "));
    TabSheetPlot.SetCaption(LangText(" Plot  ", " Graphique  "));
    LabelFile.SetCaption(LangText("File", "Fichier"));
    LabelDescription.SetCaption("Description");
    LabelCreateFile.SetCaption(LangText("File", "Fichier"));
    LabelTypeCaption.SetCaption("Type:");
    LabelTypeCreate.SetCaption(
        createConstant_
            ? LangText("Constant depth and salinity", "Profondeur et salinité constantes")
            : LangText("Varying in depth and/or salinity", "Variable en profondeur et/ou en salinité"));
    LabelCreateDescription.SetCaption("Description");
    GroupBoxKind.SetCaption(LangText(" Groundwater table ", " Nappe phréatique "));
    RadioAquifer.SetCaption(LangText("Present", "Présent"));
    RadioNoAquifer.SetCaption("Absent");
    RadioConst.SetCaption(LangText("Constant depth and salinity", "Profondeur et salinité constantes"));
    RadioVariable.SetCaption(
        LangText("Varying in depth and/or salinity", "Variable en profondeur et/ou en salinité"));
    KindPicture.SetCaptions();
    GroupBoxConstant.SetCaption(
        LangText(" Characteristics of groundwater table ", " Caractéristiques de l'aquifère "));
    LabelDepth.SetCaption(LangText("Depth", "Profondeur"));
    LabelDepthUnit.SetCaption(LangText("meter below soil surface", "mètre sous la surface du sol"));
    LabelSalinity.SetCaption(LangText("Salinity", "Salinité"));
    LabelSalinityUnit.SetCaption("dS/m ");
    LabelWhen.SetCaption(LangText("When ?", "Quand ?"));
    LabelColDepth.SetCaption(LangText("Depth", "Profondeur"));
    LabelColSalinity.SetCaption(LangText("Salinity", "Salinité"));
    AddButton.SetCaption(LangText("Add", "Ajouter"));
    LabelObservations.SetCaption("observations");
    ClearButton.SetCaption(LangText("Clear observations", "Effacer toutes les observations"));
    GroupBoxECw.SetCaption(LangText(" Salinity of groundwater ", " Salinité de l'aquifère "));
    LabelECw.SetCaption("EC ");
    LabelECwGwt.SetCaption("gwt");
    LabelECwUnit.SetCaption(" dS/m ");
    const char* ecwHint =
        LangText("Electrical conductivity of the groundwater", "Conductivité électrique de l'aquifère");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelECw, &LabelECwGwt, &EditECw})
        c->Hint = ecwHint;
    AssignButton.SetCaption(LangText("assign", "attribuer"));
    Day1Button.SetCaption(LangText("Day 1", "Jour 1"));
    GroupBoxDay1.SetCaption(LangText(" First day of observations ", " Premier jour d'observations "));
    LinkCheckBox.SetCaption(LangText("Not linked to a specific year", "Pas lié à une année spécifique"));
    // The months are put in calendar order, which ShowFirstDayControls relies on when it selects
    // index month - 1.
    ComboMonth1Gwt.Items.assign((Language == 1 ? MonthNamesFR : MonthNamesEN).begin(),
                                (Language == 1 ? MonthNamesFR : MonthNamesEN).end());
    CloseDButton.SetCaption(LangText("Close", "Fermer"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    // The same button creates a file or leaves the editor, and SaveButtonClick branches on the
    // same flag.
    SaveButton.SetCaption(creating_ ? LangText("Create", "Créer") : LangText("Main Menu", "Menu Principal"));
    SaveAsButton.SetCaption(!FileInUse(GroundWaterFile) ? LangText("Save on disk", "Enregistrer sur disque")
                                                        : LangText("Save as", "Enregistrer sous"));
    ObservationsGrid.Cells(2, 0) = LangText(" day number ", " Nr du jour ");
    ObservationsGrid.Cells(3, 0) = LangText("     meter ", "     mètre ");
    Plot.SetCaptions();
}

// ---------------------------------------------------------------------------------------------------
// Activation
// ---------------------------------------------------------------------------------------------------

void TGroundWaterMenu::FormShow(ui::Control&) {
    // Tells the activation that follows that the window is newly shown. FormActivate clears the
    // flag, so the full set-up runs once for each showing.
    newShowing_ = true;
}

// The working copy is filled once per showing: an activation that follows a message or a dialog opened
// from here only relabels, so that nothing typed is lost.
void TGroundWaterMenu::FormActivate(ui::Control&) {
    if (!newShowing_) {
        SetGroundWaterCaptions();
        return;
    }
    newShowing_ = false;
    // DialogAccepted is set by OpenGroundWaterMenu just before the window is shown and serves here
    // as the mark for creating a file. It is copied at once, as it is shared and this window needs
    // the answer until it closes.
    creating_ = DialogAccepted;
    // The comparison is with the untranslated text OpenGroundWaterMenu puts in the label;
    // translating one of the two would turn each creation into one of a varying table. When a file
    // is edited the label may hold an older text, which shows nowhere because the create panel is
    // hidden.
    createConstant_ = rt::Trim(LabelType.Caption()) == "Constant depth and salinity";
    SetGroundWaterCaptions();
    PageControlWT.SetActivePage(&TabSheetDescription);
    Plot.Prepare();
    // These three calls depend on their order: the first sets the kind and its layout, the second
    // fills the fields and finds the first day in the file, and the third takes both as the state
    // that later changes are compared with.
    ShowGroundWaterFile();
    InitialiseGroundWaterEditor();
    RememberGroundWaterState();

    // Room for the create panel at the top of the table page.
    const int top = creating_ ? 80 : 8;
    GroupBoxKind.Top = top;
    KindPicture.PanelPicture.Top = top;
    GroupBoxConstant.Top = top + 100;
    PanelObservations.Top = top + 158;
    PanelCreate.Visible = creating_;
    TabSheetDescription.TabVisible = !creating_;
    SaveAsButton.Visible = !creating_;
    if (!creating_) {
        SaveButton.SetFocus();
    } else {
        if (createConstant_) {
            Choose(RadioAquifer);
        } else {
            // Choosing "Present" first replaces the marks of a missing table by a usable depth and
            // salinity. It ends on the constant kind, because heldKind_ has just been reset to
            // that, so the variable kind must be chosen after it.
            Choose(RadioAquifer);
            Choose(RadioVariable);
        }
        PageControlWT.SetActivePage(&TabSheetTable);
        // The name starts empty, so a file is not created under the name of the one in use without
        // the user typing it.
        EditFileName.SetText("");
        EditFileName.SetFocus();
    }
    // A new file is made by "Create" only: its close box closes as Cancel would.
    CloseBoxButton = creating_ ? &CancelButton : &SaveButton;
    // Armed for the whole showing. The exits that close the window on purpose clear it, and
    // FormClose warns when it is still set.
    closeWarning_ = true;
}

void TGroundWaterMenu::ShowGroundWaterFile() {
    EditFile.SetText(ShownFileName(GroundWaterFile));
    EditDescription.SetText(GroundWaterDescription);
    EditCreateDescription.SetText(GroundWaterDescription);
    ImageFile.Visible = FileInUse(GroundWaterFile);
    const int kind = SharedGroundwaterKind();
    {
        // The click handlers of these buttons return while filling_ is set. Without the guard,
        // setting them could run RadioNoAquiferClick and replace the working depth with the mark
        // for no table.
        Filling filling(filling_);
        RadioNoAquifer.SetChecked(kind == GwtNoTable);
        RadioAquifer.SetChecked(kind != GwtNoTable);
        RadioConst.SetChecked(kind == GwtConstant);
        RadioVariable.SetChecked(kind == GwtVariable);
    }
    // Called after the buttons are set, since it makes the checked ones bold.
    ApplyKindLayout(kind);
}

// Fills the controls from the table in use: from its file for a variable table, from the shared
// depth and salinity otherwise. The guard covers the whole method, because moving the grid's
// cursor and setting the date controls would otherwise count as edits.
void TGroundWaterMenu::InitialiseGroundWaterEditor() {
    Filling filling(filling_);
    if (SharedGroundwaterKind() == GwtVariable) {
        const std::string file = GroundwaterFileInUse();
        int kind = 0, first = 1, rows = GwtEmptyTableRows;
        // The header comes first, because the grid must have its rows before the observations are
        // put in. Both loaders read the same file, so the first day is the same after either.
        LoadGwtHeader(file, kind, first, rows);
        SetUpObservationGrid(ObservationsGrid, rows);
        std::vector<rep_GwtObservation> obs;
        LoadGwtObservations(file, first, obs);
        FillObservationGrid(ObservationsGrid, first, obs);
        fileFirstDayNr_ = first;
    } else {
        // Without a table the negative depth gives a text such as -0.09. It is not seen, as the
        // box is hidden for that kind, and RadioAquiferClick writes the field again before the box
        // appears.
        EditDepth.SetText(rt::FormatReal(GroundWaterDepth / 100.0, 6, 2));
        EditSalinity.SetText(rt::FormatReal(GroundWaterEC, 7, 1));
        fileFirstDayNr_ = 1;
        SetUpObservationGrid(ObservationsGrid, GwtEmptyTableRows);
    }
    ComboBoxCount.SetItemIndex(0);
    // Observations added next get the water of the table's first one, so that a table of saline water
    // does not grow rows of fresh water unasked.
    ECwToAssign_ = 0.0;
    // A table whose first row has no day, or whose first salinity is not a number, gives 0. The
    // second reset is needed because the value must not depend on what a failed conversion leaves
    // behind.
    if (!rt::Trim(ObservationsGrid.Cells(GwtColDay, 1)).empty() &&
        !rt::TryStrToFloat(rt::Trim(ObservationsGrid.Cells(GwtColECw, 1)), ECwToAssign_))
        ECwToAssign_ = 0.0;
    EditECw.SetText(rt::FormatReal(ECwToAssign_, 7, 1));
    ObservationsGrid.SetCol(GwtColDay);
    ObservationsGrid.SetRow(1);
    AddButton.Enabled = true;
    // The controls show the first day of the file, while firstDayNr_ follows in
    // RememberGroundWaterState.
    ShowFirstDayControls(fileFirstDayNr_);
}

// Records the state the editor starts from. kindAtActivation_ and fileFirstDayNr_ stay fixed for
// GroundWaterFileChanged, while depth_, salinity_ and firstDayNr_ are the working copy the
// controls change.
void TGroundWaterMenu::RememberGroundWaterState() {
    kindAtActivation_ = SharedGroundwaterKind();
    // Nothing is held yet for a change from absent to present, so a first "Present" on a missing
    // table gives a constant one with the default depth.
    heldKind_ = GwtConstant;
    heldDepth_ = NoDepth;
    heldSalinity_ = NoSalinity;
    depth_ = GroundWaterDepth;
    salinity_ = GroundWaterEC;
    firstDayNr_ = fileFirstDayNr_;
}

// ---------------------------------------------------------------------------------------------------
// Kinds
// ---------------------------------------------------------------------------------------------------

void TGroundWaterMenu::ApplyKindLayout(int Kind) {
    kind_ = Kind;
    // No table counts as constant too, as in the shared settings; the negative depth tells the two
    // apart when the state is read again.
    constant_ = Kind != GwtVariable;
    PanelVariation.Visible = Kind != GwtNoTable;
    GroupBoxConstant.Visible = Kind == GwtConstant;
    PanelObservations.Visible = Kind == GwtVariable;
    if (Kind == GwtVariable) GroupBoxDay1.Visible = false;
    KindPicture.ShowKind(Kind);
    // The bold type follows the checked state, so the buttons must be set before this runs.
    for (ui::RadioButton* r : {&RadioAquifer, &RadioNoAquifer, &RadioConst, &RadioVariable})
        r->Font.Style = r->Checked() ? ui::fsBold : 0u;
}

// A groundwater without a file name describes itself as the table changes.
void TGroundWaterMenu::AutomaticDescription(int Text) {
    if (FileInUse(GroundWaterFile)) return;
    std::string description;
    switch (static_cast<AutoText>(Text)) {
    case AutoText::Absent:
        description = LangText("no shallow groundwater table", "pas de nappe peu profonde");
        break;
    case AutoText::Constant:
        // The depth comes from the text of the field, as in "constant groundwater table at 2.00
        // m". The radio and spin handlers therefore write the field before they ask for a
        // description.
        description = std::string(LangText("constant groundwater table at ", "nappe constante à ")) +
                      rt::Trim(EditDepth.Text()) + " m";
        break;
    case AutoText::Variable:
        description = LangText("variable groundwater table", "nappe variable");
        break;
    }
    EditDescription.SetText(description);
    EditCreateDescription.SetText(description);
}

// As a person chooses the button, also when it is chosen already.
void TGroundWaterMenu::Choose(ui::RadioButton& Button) {
    // A button that is not checked yet is left to report its own change; for a checked one the
    // handler is called directly, so the steps behind the choice run in both cases.
    if (!Button.Checked()) {
        Button.SetChecked(true);
    } else if (Button.OnClick) {
        Button.OnClick(Button);
    }
}

void TGroundWaterMenu::RadioNoAquiferClick(ui::Control&) {
    if (filling_) return;
    // The table is held only when there is one to leave. Choosing "Absent" twice would otherwise
    // hold the marks and lose the real values. Example: from 150 cm the first click holds 150 and
    // sets -9, the second changes nothing held, and "Present" brings 150 back.
    if (kind_ != GwtNoTable) {
        heldKind_ = kind_;
        heldDepth_ = depth_;
        heldSalinity_ = salinity_;
    }
    depth_ = NoDepth;
    salinity_ = NoSalinity;
    ApplyKindLayout(GwtNoTable);
    AutomaticDescription(static_cast<int>(AutoText::Absent));
}

void TGroundWaterMenu::RadioAquiferClick(ui::Control&) {
    if (filling_) return;
    // Absent and present again gives back the table as it was.
    if (depth_ == NoDepth) depth_ = heldDepth_ == NoDepth ? DefaultDepthCm : heldDepth_;
    // Compared in tenths, so the mark -9.0 is recognised as -90 without testing doubles for
    // equality. When the held salinity is the mark as well, the table starts with fresh water, 0.
    if (rt::Round(10 * salinity_) == -90)
        salinity_ = rt::Round(10 * heldSalinity_) == -90 ? 0.0 : heldSalinity_;
    EditDepth.SetText(rt::FormatReal(depth_ / 100.0, 6, 2));
    EditSalinity.SetText(rt::FormatReal(salinity_, 7, 1));
    AutomaticDescription(static_cast<int>(AutoText::Constant));
    // This comes last because the chosen button's own handler sets the layout and the description.
    // For a held variable table it replaces the constant description written just above.
    Choose(heldKind_ == GwtVariable ? RadioVariable : RadioConst);
}

void TGroundWaterMenu::RadioConstClick(ui::Control&) {
    if (filling_) return;
    // The fields are rewritten from the working copy, so a constant table chosen after a variable
    // one shows the depth and salinity that would be stored. The description is built from the
    // depth field and so comes after it.
    EditDepth.SetText(rt::FormatReal(depth_ / 100.0, 6, 2));
    EditSalinity.SetText(rt::FormatReal(salinity_, 7, 1));
    AutomaticDescription(static_cast<int>(AutoText::Constant));
    ApplyKindLayout(GwtConstant);
}

void TGroundWaterMenu::RadioVariableClick(ui::Control&) {
    if (filling_) return;
    // The grid is left alone, so observations typed before a change to another kind are still
    // there.
    ApplyKindLayout(GwtVariable);
    AutomaticDescription(static_cast<int>(AutoText::Variable));
}

void TGroundWaterMenu::PageControlWTChange(ui::Control&) {
    // The chart is drawn when its page opens, and so includes the edits made on the table page up
    // to then.
    if (PageControlWT.ActivePage() == &TabSheetPlot) Plot.DrawGroundWaterPlot();
}

// ---------------------------------------------------------------------------------------------------
// Fields of a constant table and the salinity to assign
// ---------------------------------------------------------------------------------------------------

void TGroundWaterMenu::ReadDepthField() {
    // Text that is no number counts as 1.0 m and then passes through the range check like a typed
    // value.
    double v = FieldValue(EditDepth, TextNotNumber);
    CheckRealRange(v, 6, 2, limits::GroundwaterDepth.Low, limits::GroundwaterDepth.High, EditDepth);
    // Rounding is needed before the cast: 100 * 1.15 comes out just below 115 in binary, and the
    // cast alone would give 114 cm.
    depth_ = static_cast<int>(rt::Round(100 * v));
    AutomaticDescription(static_cast<int>(AutoText::Constant));
}

void TGroundWaterMenu::ReadSalinityField() {
    double v = FieldValue(EditSalinity, TextNotNumber);
    CheckRealRange(v, 7, 1, limits::GroundwaterECw.Low, limits::GroundwaterECw.High, EditSalinity);
    salinity_ = v;
}

// Changes the salinity that new observations get. Rows already filled keep theirs until the assign
// button is pressed.
void TGroundWaterMenu::ReadECwField() {
    double v = FieldValue(EditECw, TextNotNumber);
    CheckRealRange(v, 7, 1, limits::ObservedGroundwaterECw.Low, limits::ObservedGroundwaterECw.High, EditECw);
    ECwToAssign_ = v;
}

void TGroundWaterMenu::EditDepthExit(ui::Control&) {
    ReadDepthField();
}

void TGroundWaterMenu::SpinDepthUpClick(ui::Control&) {
    // A step that would pass the limit stops on it: 995 cm becomes 1000. A depth already at or
    // above 1000 is left as it is, not pulled back.
    if (depth_ < MaxSpinDepthCm) depth_ = std::min(MaxSpinDepthCm, depth_ + DepthStepCm);
    EditDepth.SetText(rt::FormatReal(depth_ / 100.0, 6, 2));
    AutomaticDescription(static_cast<int>(AutoText::Constant));
}

void TGroundWaterMenu::SpinDepthDownClick(ui::Control&) {
    // The depth stops at the surface: 5 cm becomes 0, not -5. This also keeps the spin button away
    // from negative depths, which would mean no table.
    if (depth_ > 0) depth_ = std::max(0, depth_ - DepthStepCm);
    EditDepth.SetText(rt::FormatReal(depth_ / 100.0, 6, 2));
    AutomaticDescription(static_cast<int>(AutoText::Constant));
}

namespace {
// The limit is tested in tenths, so the small errors that repeated steps of 0.1 build up do not
// allow a step too many: a value a hair below 50 rounds to 500 and stays. A value above 50 is
// returned unchanged.
double SalinityUp(double v) {
    return rt::Round(10 * v) < 500 ? std::min(50.0, v + 0.1) : v;
}
// The counterpart of SalinityUp: 0.1 goes to 0, and a value that rounds to 0 tenths is returned as
// it is.
double SalinityDown(double v) {
    return rt::Round(10 * v) > 0 ? std::max(0.0, v - 0.1) : v;
}
} // namespace

void TGroundWaterMenu::EditSalinityExit(ui::Control&) {
    ReadSalinityField();
}

void TGroundWaterMenu::SpinSalinityUpClick(ui::Control&) {
    salinity_ = SalinityUp(salinity_);
    EditSalinity.SetText(rt::FormatReal(salinity_, 7, 1));
}

void TGroundWaterMenu::SpinSalinityDownClick(ui::Control&) {
    salinity_ = SalinityDown(salinity_);
    EditSalinity.SetText(rt::FormatReal(salinity_, 7, 1));
}

void TGroundWaterMenu::EditECwClick(ui::Control&) {
    EditECw.SelectAll();
}

void TGroundWaterMenu::EditECwExit(ui::Control&) {
    ReadECwField();
}

void TGroundWaterMenu::EditECwKeyDown(ui::Control&, int& key) {
    if (key == ui::VK_RETURN) ReadECwField();
}

// Steps the salinity to assign, under the same limits as the salinity of a constant table, and
// leaves the grid untouched.
void TGroundWaterMenu::SpinECwUpClick(ui::Control&) {
    ECwToAssign_ = SalinityUp(ECwToAssign_);
    EditECw.SetText(rt::FormatReal(ECwToAssign_, 7, 1));
}

void TGroundWaterMenu::SpinECwDownClick(ui::Control&) {
    ECwToAssign_ = SalinityDown(ECwToAssign_);
    EditECw.SetText(rt::FormatReal(ECwToAssign_, 7, 1));
}

// ---------------------------------------------------------------------------------------------------
// Observation table
// ---------------------------------------------------------------------------------------------------

// The rows are put in order only when the cursor leaves its row, or with Enter, which the cursor follows:
// the depth and salinity typed after a day must land in that day's observation.
void TGroundWaterMenu::ObservationsGridSelectCell(ui::Control&, int col, int row, bool& canSelect) {
    // Cursor moves made by the program, as in ObservationsMissing, are not edits and must not
    // check or reorder anything.
    if (filling_) return;
    // The check works on the grid's current column and row, the cell being left, so it has to come
    // before the reordering that may move that row.
    CheckObservationCell();
    ReorderWhenRowIsLeft(ObservationsGrid, col, row, canSelect,
                         [this] { OrderObservationRows(ObservationsGrid); });
}

void TGroundWaterMenu::ObservationsGridKeyDown(ui::Control&, int& key) {
    if (key == ui::VK_DELETE) {
        // Delete empties a day, depth or salinity but not a date, which is computed from the day.
        if (ObservationsGrid.Col() >= GwtColDay)
            ObservationsGrid.Cells(ObservationsGrid.Col(), ObservationsGrid.Row()).clear();
    } else if (key == ui::VK_RETURN) {
        CheckObservationCell();
        ReorderFollowingCursor(ObservationsGrid, [this] { OrderObservationRows(ObservationsGrid); });
    }
}

// Leaving the grid leaves the row as well.
void TGroundWaterMenu::ObservationCellEdited() {
    CheckObservationCell();
    OrderObservationRows(ObservationsGrid);
}

// Checks the grid's current cell and writes it back in its column's format. The text must be a
// number, is rounded to the decimals shown and is then held to the limits. A valid day also fills
// the date, an empty salinity and, at the end of the table, a new row.
void TGroundWaterMenu::CheckObservationCell() {
    ui::StringGrid& g = ObservationsGrid;
    const int col = g.Col();
    const int row = g.Row();
    // The heading row and the date column hold nothing typed, and the cursor may stand outside the
    // rows.
    if (col < GwtColDay || col > GwtColECw || row < 1 || row >= g.RowCount()) return;
    double minimum = 0.0, maximum = 0.0;
    switch (col) {
    // The limits of a day depend on the first day: below day number 366 the day-of-year limits
    // apply, from 366 on the other set. A change of the first day can thus change which days are
    // accepted.
    case GwtColDay: {
        const FieldLimits& days =
            firstDayNr_ < 366 ? limits::ObservedGroundwaterDayOfYear : limits::ObservedGroundwaterDay;
        minimum = days.Low;
        maximum = days.High;
        break;
    }
    case GwtColDepth:
        minimum = limits::ObservedGroundwaterDepth.Low;
        maximum = limits::ObservedGroundwaterDepth.High;
        break;
    default:
        minimum = limits::ObservedGroundwaterECw.Low;
        maximum = limits::ObservedGroundwaterECw.High;
    }
    // Both messages are built when they are shown, because minimum and maximum are captured by
    // reference and depend on the column.
    const auto smaller = [&] {
        return ErrorText(NamedMessage(ColumnHeading(g, col),
                                      std::string(LangText("value is smaller than Minimum (= ",
                                                           "la valeur est plus petite que le minimum (= ")) +
                                          rt::FormatInt(rt::Round(minimum)) + ")"));
    };
    const auto larger = [&] {
        return ErrorText(NamedMessage(ColumnHeading(g, col),
                                      std::string(LangText("value is larger than Maximum (=",
                                                           "la valeur est plus grande que le maximum (=")) +
                                          rt::FormatInt(rt::Round(maximum)) + ")"));
    };
    if (!CellHoldsNumber(g, col, row,
                         [&](bool TooLarge) { ui::ShowMessage(TooLarge ? larger() : smaller()); }))
        return;
    const std::string text = rt::Trim(g.Cells(col, row));
    // An empty cell is accepted here, so a row can be filled in any order; ObservationsMissing
    // finds the gaps before a save.
    if (!text.empty()) {
        double v = 0.0;
        // If the text still cannot be read without its blanks, a salinity takes the value to
        // assign and the other columns take 1.
        if (!rt::TryStrToFloat(rt::WithoutBlanks(text), v))
            v = col == GwtColECw ? ECwToAssign_ : TextNotNumber;
        // The cell keeps the value at the decimals it shows, and that value is what the limits hold: a
        // depth of -0.04 m stays -0.04 and lies above the surface, 10.04 m lies below the deepest table.
        v = rt::AsShown(v, col == GwtColDay ? 0 : col == GwtColDepth ? 2 : 1);
        // When the helper reports that it has given the cell back, the text is not changed here.
        // Otherwise the value is set to the limit it passed, with a message, and goes on to be
        // formatted.
        if ((v < minimum || v > maximum) && CellBeyondLimitsGivenBack(g, col, row, [&] {
                ui::ShowMessage(v < minimum ? smaller() : larger());
            }))
            return;
        if (v < minimum) {
            v = minimum;
            ui::ShowMessage(smaller());
        } else if (v > maximum) {
            v = maximum;
            ui::ShowMessage(larger());
        }
        if (col == GwtColDay) {
            const int day = static_cast<int>(rt::Round(v));
            // This test stands before the writes, so a day given back leaves the date, the
            // salinity and the number of rows as they were.
            if (RepeatedDayGivenBack(g, col, row, day, DayRows::Observations)) return;
            g.Cells(col, row) = rt::FormatInt(day, 10);
            // Day 1 is the first day itself, hence the minus one: with first day number 100, day 5
            // falls on number 104.
            g.Cells(GwtColDate, row) = ObservationDateText(firstDayNr_ + day - 1);
            // A salinity already given is kept; the value to assign fills an empty cell only.
            if (rt::Trim(g.Cells(GwtColECw, row)).empty())
                g.Cells(GwtColECw, row) = rt::FormatReal(ECwToAssign_, 9, 1);
            // RowCount includes the heading, so one is taken off for the number of observation
            // rows. A day typed in the last row opens the next one until the limit is reached.
            if (row == g.RowCount() - 1 && g.RowCount() - 1 < GwtAutoRowLimit) AddObservationRow(g);
        } else {
            g.Cells(col, row) = col == GwtColDepth ? rt::FormatReal(v, 10, 2) : rt::FormatReal(v, 9, 1);
        }
    }
}

void TGroundWaterMenu::AddObservationRows(int Count) {
    // Count may be cut below, while the chosen number is needed afterwards to see whether the same
    // choice would fit again.
    const int chosen = Count;
    const int rows = ObservationsGrid.RowCount() - 1;
    // With too little room the rows still free are added. For a table already above the limit
    // Count turns negative and the loop adds nothing.
    if (rows + Count > GwtMaxRows) Count = GwtMaxRows - rows;
    for (int i = 0; i < Count; ++i)
        AddObservationRow(ObservationsGrid);
    const int now = ObservationsGrid.RowCount() - 1;
    // Prepares the next press: with 5 chosen and room for 3, index 2 is selected, which is the
    // count 3. With no room left the button is switched off.
    if (chosen + now > GwtMaxRows) {
        const int room = GwtMaxRows - now;
        if (room <= 0) {
            AddButton.Enabled = false;
            ComboBoxCount.SetItemIndex(0);
        } else {
            AddButton.Enabled = true;
            if (room < chosen) ComboBoxCount.SetItemIndex(room - 1);
        }
    }
}

void TGroundWaterMenu::AddButtonClick(ui::Control&) {
    // Without a selection the index is below 0 and is taken as item 0, so one row is added.
    AddObservationRows(std::max(ComboBoxCount.ItemIndex(), 0) + 1);
}

void TGroundWaterMenu::ClearButtonClick(ui::Control&) {
    ClearObservations(ObservationsGrid);
}

void TGroundWaterMenu::AssingECwButtonClick(ui::Control&) {
    // Rows without a day are skipped, so that they stay blank rows and do not come to hold a lone
    // salinity.
    for (int r = 1; r < ObservationsGrid.RowCount(); ++r)
        if (!rt::Trim(ObservationsGrid.Cells(GwtColDay, r)).empty())
            ObservationsGrid.Cells(GwtColECw, r) = rt::FormatReal(ECwToAssign_, 9, 1);
}

void TGroundWaterMenu::Day1ButtonClick(ui::Control&) {
    GroupBoxDay1.Visible = true;
}

void TGroundWaterMenu::CloseDButtonClick(ui::Control&) {
    GroupBoxDay1.Visible = false;
}

void TGroundWaterMenu::ShowFirstDayControls(int FirstDayNr) {
    // Setting the lists and the check box could run their handlers, which would compute the first
    // day again from controls that are only half filled.
    Filling filling(filling_);
    int day = 0, month = 0, year = 0;
    DayNumberToDate(FirstDayNr, day, month, year);
    // Days and months count from 1 and the list items from 0.
    ComboDay1Gwt.SetItemIndex(day - 1);
    ComboMonth1Gwt.SetItemIndex(month - 1);
    EditYear1Gwt.SetText(rt::FormatInt(year, 6));
    const bool linked = !WithoutYears(year);
    LinkCheckBox.SetChecked(!linked);
    EditYear1Gwt.Visible = linked;
    Plot.ShowYear(year);
}

// Makes the date controls, the plot's year, firstDayNr_ and the date column agree after a change
// of the first day. The year is written to its field before the controls are read, because the new
// day number is derived from them, and the date cells come last because they need that number.
void TGroundWaterMenu::RecomputeObservationDates() {
    int year = 1901;
    // A table not linked to a year keeps the year 1901, which the range of a linked year would refuse.
    if (!LinkCheckBox.Checked()) {
        // A year that cannot be read becomes 2000 before the range check.
        if (!rt::TryStrToInt(rt::Trim(EditYear1Gwt.Text()), year)) year = 2000;
        CheckIntegerRange(year, limits::LowestTypedFileYear, limits::FileYear.HighWhole(), EditYear1Gwt, 6);
    }
    EditYear1Gwt.SetText(rt::FormatInt(year, 6));
    Plot.EditYear.SetText(rt::FormatInt(year, 6));
    DateControlsToDayNumber(ComboDay1Gwt, ComboMonth1Gwt, EditYear1Gwt, firstDayNr_);
    RecomputeDateCells(ObservationsGrid, firstDayNr_);
}

// Switches between a table of one year and one without a year. The year fields are filled first,
// since RecomputeObservationDates reads a linked year back from its field.
void TGroundWaterMenu::LinkCheckBoxClick(ui::Control&) {
    if (filling_) return;
    int year = 1901;
    const bool unlinked = LinkCheckBox.Checked();
    if (!unlinked) {
        int d = 0, m = 0;
        // A table that becomes linked starts with the year of the first simulation day, or with
        // 2000 when that day has no year itself.
        DayNumberToDate(Simulation.FirstSimDay, d, m, year);
        if (WithoutYears(year)) year = 2000;
    }
    EditYear1Gwt.Visible = !unlinked;
    Plot.PanelYear.Visible = !unlinked;
    EditYear1Gwt.SetText(rt::FormatInt(year, 6));
    Plot.EditYear.SetText(rt::FormatInt(year, 6));
    RecomputeObservationDates();
    // Done after the dates are recomputed, as it needs the new first day. For a table that becomes
    // linked the year is not one without years and the days stay as they are.
    if (WithoutYears(year)) FoldObservationDays(ObservationsGrid, firstDayNr_);
}

void TGroundWaterMenu::ComboDay1GwtChange(ui::Control&) {
    if (!filling_) RecomputeObservationDates();
}

void TGroundWaterMenu::EditYear1GwtExit(ui::Control&) {
    RecomputeObservationDates();
}

void TGroundWaterMenu::EditYear1GwtKeyDown(ui::Control&, int& key) {
    if (key == ui::VK_RETURN) RecomputeObservationDates();
}

// ---------------------------------------------------------------------------------------------------
// Storing, change test and the exits
// ---------------------------------------------------------------------------------------------------

void TGroundWaterMenu::StoreGroundWaterEdits() {
    // The description has one field on the create panel and one on the description page; the one
    // the user could see is taken.
    GroundWaterDescription = creating_ ? EditCreateDescription.Text() : EditDescription.Text();
    ProgramSettings.GroundwaterConstant = constant_;
    // Also reached without a table: depth_ is then negative and records the absence. A variable
    // table leaves the shared depth and salinity as they were.
    if (constant_) {
        GroundWaterDepth = depth_;
        GroundWaterEC = salinity_;
    }
}

bool TGroundWaterMenu::GroundWaterTableDiffers() {
    try {
        return GroundWaterFileChanged();
    } catch (const rt::InOutError&) {
        return true; // a cell that holds no number is an edit the file does not hold
    }
}

bool TGroundWaterMenu::GroundWaterFileChanged() {
    // Blanks around the description do not count as an edit. The tests that need no file come
    // first, so the file is read only for a variable table whose description, kind and first day
    // are unchanged.
    if (rt::Trim(EditDescription.Text()) != rt::Trim(GroundWaterDescription)) return true;
    if (kind_ != kindAtActivation_) return true;
    if (kind_ == GwtConstant)
        return std::abs(depth_ - GroundWaterDepth) > 0.0001 || salinity_ != GroundWaterEC;
    if (kind_ == GwtVariable) {
        if (firstDayNr_ != fileFirstDayNr_) return true;
        int fileFirst = 1;
        std::vector<rep_GwtObservation> inFile;
        // Without a file, the table held is in the work file of the table in use.
        const std::string held = FileInUse(GroundWaterFile) ? GroundWaterFileFull : GroundwaterFileInUse();
        LoadGwtObservations(held, fileFirst, inFile);
        const std::vector<rep_GwtObservation> shown =
            GwtObservationsFromCells(ObservationCells(ObservationsGrid), held);
        if (shown.size() != inFile.size()) return true;
        // Compared at the decimals of the file, two for depth and one for salinity. A depth of
        // 1.234 in the file and 1.23 in the cell both give 123, so showing a table does not make
        // it look edited.
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i].Day != inFile[i].Day ||
                rt::Round(100 * shown[i].Depth) != rt::Round(100 * inFile[i].Depth) ||
                rt::Round(10 * shown[i].ECw) != rt::Round(10 * inFile[i].ECw))
                return true;
    }
    return false;
}

// Gathers the observations from the grid and passes them with the working kind and first day to
// the writer of the same name. FullName also goes into the message of a cell that holds no number,
// which raises before the writer is called.
void TGroundWaterMenu::SaveGroundWaterFile(const std::string& FullName) {
    std::vector<rep_GwtObservation> obs;
    if (kind_ == GwtVariable) obs = GwtObservationsFromCells(ObservationCells(ObservationsGrid), FullName);
    ::SaveGroundWaterFile(FullName, kind_, firstDayNr_, obs);
}

// A variable table needs an observation with a day, a depth and a salinity. A day typed without its depth
// or salinity is refused, and the cursor put on the empty cell, rather than left out of the file.
bool TGroundWaterMenu::ObservationsMissing() {
    if (kind_ != GwtVariable) return false;
    ui::StringGrid& g = ObservationsGrid;
    // The rows are ordered before the search, so the row number in the message is the one the user
    // then sees in the table.
    OrderObservationRows(g);
    int emptyCol = 0;
    if (const int row = IncompleteObservation(g, emptyCol); row > 0) {
        PageControlWT.SetActivePage(&TabSheetTable);
        {
            // Keeps ObservationsGridSelectCell quiet, which would otherwise check and reorder
            // while the cursor is being put on the empty cell.
            Filling filling(filling_);
            g.SetRow(row);
            g.SetCol(emptyCol);
        }
        g.SetFocus();
        const std::string observation = std::string(LangText("Observation ", "Observation ")) +
                                        rt::IntToStr(row) + " (" + LangText("day ", "jour ") +
                                        rt::Trim(g.Cells(GwtColDay, row)) + ")";
        const std::string missing = emptyCol == GwtColDepth
                                        ? LangText("the depth of the water table is not given",
                                                   "la profondeur de la nappe n'est pas donnée")
                                        : LangText("the salinity of the groundwater is not given",
                                                   "la salinité de l'aquifère n'est pas donnée");
        ui::ShowMessage(ErrorText(NamedMessage(observation, missing) + "\n" +
                                  LangText("Give it, or empty the day to leave the observation out",
                                           "Donnez-la, ou effacez le jour pour omettre l'observation")));
        return true;
    }
    // Reached when no row is incomplete. A result above 0 lets the save go on; otherwise a
    // variable table without a single observation is refused below.
    if (CompactObservationRows(g) > 0) return false;
    PageControlWT.SetActivePage(&TabSheetTable);
    ui::ShowMessage(ErrorText(
        std::string(LangText("Groundwater table varying in depth and/or water quality",
                             "La nappe phréatique varie en profondeur et/ou en qualité d'eau")) +
        "\n" + LangText("but no observations are specified", "mais aucune observation n'est spécifiée")));
    return true;
}

// Runs the save and shows the reason when it is refused. False keeps the caller in the window, and
// the caller has no message of its own to add.
bool TGroundWaterMenu::SaveAndTake(const std::string& FullName, const std::function<void()>& Store) {
    const EnvironmentResult refused = SaveEditedFileAsked(GroundWaterSave(FullName, Store));
    if (refused) ShowRefusal(*refused);
    return !refused;
}

EditorSave TGroundWaterMenu::GroundWaterSave(const std::string& FullName,
                                             const std::function<void()>& Store) {
    // The edits are stored before the file is written, because the writer takes the description,
    // depth and salinity from the shared state. Store is captured by copy, since the save can run
    // after this method has returned.
    return EditorSaveOf(EnvironmentKind::Groundwater, FullName, [this, Store](const std::string& Path) {
        if (Store) Store();
        SaveGroundWaterFile(Path);
    });
}

bool TGroundWaterMenu::CreateGroundWaterFile() {
    std::string name = rt::Trim(EditFileName.Text());
    // A refused name puts the cursor back in its field, and nothing has been stored or written by
    // then.
    if (!ValidNewFileName(DataPath, name, "GWT", false)) {
        EditFileName.SetFocus();
        return false;
    }
    const std::string file = name + ".GWT";
    // The new name enters the shared state inside the store step, together with the edits, so a
    // name and a table that do not belong together are not set apart from the save.
    if (!SaveAndTake(DataPath + file, [&] {
            StoreGroundWaterEdits();
            GroundWaterFile = file;
            GroundWaterFileFull = DataPath + file;
        }))
        return false;
    // The list window may not exist; when it does, it reads its files again so that the new one
    // appears.
    if (SelectSimpleMenu) SelectSimpleMenu->FileListBox1.Update();
    return true;
}

void TGroundWaterMenu::SaveButtonClick(ui::Control&) {
    if (creating_) {
        // The file name and the observations are both on this page, so a refusal is shown where it
        // can be corrected.
        PageControlWT.SetActivePage(&TabSheetTable);
        if (ObservationsMissing()) return;
        // A new file that cannot be written or read back never becomes the table in use.
        if (!CreateGroundWaterFile()) return;
    } else if (FileInUse(GroundWaterFile)) {
        // The question first; the table is checked by the save, so No leaves whatever the table holds.
        EditorExitStep exit{SaveTarget::Groundwater, GroundWaterTableDiffers(), [this] {
                                // The observations are checked before the save is started, so an
                                // incomplete table stores and writes nothing. False from either
                                // part makes the exit step fail.
                                return !ObservationsMissing() &&
                                       SaveAndTake(GroundWaterFileFull, [this] { StoreGroundWaterEdits(); });
                            }};
        // Describes the same save as a list without running it; the step above is the one that
        // checks the table and shows a refusal.
        exit.Written = [this] {
            return std::vector<EditorSave>{
                GroundWaterSave(GroundWaterFileFull, [this] { StoreGroundWaterEdits(); })};
        };
        if (LeaveEditor(exit) == EditorLeaving::Stay) return;
    } else {
        // Without a file, by the same step: the close box asks whether to keep the table, then the table
        // is checked. A table held without a file: a varying one lives in the work file of the table in
        // use, written once the table is taken.
        bool declined = false;
        EditorExitStep exit{SaveTarget::Groundwater, GroundWaterTableDiffers(),
                            [this] {
                                if (ObservationsMissing()) return false;
                                if (!ApplyAsTransition([this] { StoreGroundWaterEdits(); })) return false;
                                // A constant table or none needs no work file, as the shared depth
                                // and salinity hold it completely.
                                if (kind_ == GwtVariable) SaveGroundWaterFile(GroundwaterFileInUse());
                                return true;
                            },
                            [&declined] { declined = true; }};
        exit.WithoutFile = true;
        exit.ByCloseBox = CloseBoxPressing();
        if (LeaveEditor(exit) == EditorLeaving::Stay) return;
        // The user chose not to keep the table. This leaves by the cancel path, so the steps below
        // do not fit the profile to edits that were dropped.
        if (declined) {
            CancelButtonClick(SaveButton);
            return;
        }
    }
    // The table of the first day, and the profile fitted to it, as every road that takes a groundwater
    // file; a table held without one is fitted through a transition too.
    if (FileInUse(GroundWaterFile)) {
        RaiseIfRefused(TakeWrittenFile(EnvironmentKind::Groundwater));
    } else if (const EnvironmentResult refused = FitProfileToTableHeld()) {
        ShowRefusal(*refused);
        return;
    }
    // Cleared before the result is set, as FormClose would otherwise warn about updates that have
    // been taken.
    closeWarning_ = false;
    ModalResult = ui::mrOk;
}

void TGroundWaterMenu::SaveAsButtonClick(ui::Control&) {
    // The name first, as every editor's Save as: the table is checked by the save, which refuses it with
    // the window open and nothing written.
    const auto write = [this] {
        if (ObservationsMissing()) return false;
        // The field takes the shared description as it stands after the dialog. The store step
        // below leaves the description alone, so the text from the field does not overwrite it.
        EditDescription.SetText(GroundWaterDescription);
        // The dialog has already made the new name the current file, so this path is the new one
        // and not the file that was opened.
        return SaveAndTake(GroundWaterFileFull, [this] {
            GroundWaterDepth = depth_;
            GroundWaterEC = salinity_;
            ProgramSettings.GroundwaterConstant = constant_;
        });
    };
    // On False the window stays open with the edits in its controls, and the warning stays armed
    // for a later close.
    if (!SaveAsTaken(GroundWaterFile, "GWT", EditDescription.Text(), write)) return;
    closeWarning_ = false;
    ModalResult = ui::mrOk;
}

void TGroundWaterMenu::CancelButtonClick(ui::Control&) {
    closeWarning_ = false;
    // The working copy is simply dropped, so editing needs nothing put back. A cancelled creation
    // also sets the shared description to that of a missing table.
    if (creating_)
        GroundWaterDescription = LangText("no shallow groundwater table", "pas de nappe peu profonde");
    ModalResult = ui::mrCancel;
}

void TGroundWaterMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    // A cleared flag means that one of the exits has dealt with the edits. The flag is reset
    // before the message, so a showing warns at most once.
    if (!closeWarning_) return;
    closeWarning_ = false;
    ui::ShowMessage(
        LangText("WARNING\n 'Groundwater characteristics' menu is closing without considering any update",
                 "ATTENTION\nLe menu 'Caractéristiques de l'aquifère' se ferme sans tenir compte des "
                 "mises à jour"));
}

int OpenGroundWaterMenu(GroundWaterOpening opening) {
    if (!GroundWaterMenu) return ui::mrCancel;
    // FormActivate compares this text word for word to tell the two types apart, so it stays in
    // English whatever the language. For editing, the label keeps its last text.
    if (opening == GroundWaterOpening::CreateConstant)
        GroundWaterMenu->LabelType.SetCaption("Constant depth and salinity");
    else if (opening == GroundWaterOpening::CreateVarying)
        GroundWaterMenu->LabelType.SetCaption("Varying depth and/or salinity");
    // Set before ShowModal, because the activation reads it to decide between creating and
    // editing.
    DialogAccepted = opening != GroundWaterOpening::Edit;
    return GroundWaterMenu->ShowModal();
}
