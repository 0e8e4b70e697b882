/*
 * Lets the user choose which result files to keep and what their names start with, working on the
 * controls until OK copies the choice to the shared state. OpenOutputMenu sets the evaluation
 * switch and shows the form; the first activation then fills the controls from OutputFilesSelected
 * and OutputFilePrefix. The twelve file lines are handled by index through lines_, LineTexts and
 * the result of SavedOutputFiles, which must keep the same order. DialogAccepted carries the
 * answer back to OpenOutputMenu, while PrefixPending tells FormClose whether the common name still
 * has to be stored.
 */
#include "results/windows/OutputFilesDialog.h"

#include "dialogs/ConfirmUnit.h"
#include "dialogs/SetPath.h"
#include "dialogs/ValidatedInput.h"
#include "results/OutputDescriptions.h"
#include "runtime/Numbers.h"

TOutputMenu* OutputMenu = nullptr;

namespace {

// Texts of one file line. Plain is used only when the language is not French, since the French
// plain text is cut from DescriptionFr; Ending is the same in both languages and follows the
// common name part directly.
struct LineText {
    const char* DescriptionEn;
    const char* DescriptionFr;
    const char* Plain;
    const char* Ending;
};

// In the order of lines_.
const LineText LineTexts[12] = {
    {"  Totals simulation runs", "  Totaux des simulations", "Totals simulation runs", "Run.OUT"},
    {"  Climate input data ", "  Données d'entrée du climat ", "Climate input data", "Clim.OUT"},
    {"  Crop development and production", "  Développement et production de la culture",
     "Crop development and production", "Crop.OUT"},
    {"  Soil water balance", "  Bilan hydrique du sol", "Parameters of the soil water balance", "Wabal.OUT"},
    {"  Soil water content (profile and root zone)", "  Teneur en eau du sol (profil et zone racinaire)",
     "Soil water content (profile and root zone)", "Prof.OUT"},
    {"  Salt balance (profile and root zone)", "  Bilan de sel (profil et zone racinaire)",
     "Salt balance (profile and root zone)", "Salt.OUT"},
    {"  Soil water content (compartments)", "  Teneur en eau du sol (compartiments)",
     "Soil water content (compartments)", "CompWC.OUT"},
    {"  Soil salinity (compartments)", "  Salinité du sol (compartiments)", "Soil salinity (compartments)",
     "CompEC.OUT"},
    {"  Net irrigation requirement", "  Besoin net d'irrigation", "Net irrigation requirement", "Inet.OUT"},
    {"  Biomass and Yield at Multiple cuttings", "  Biomasse et Rendement aux multiples récoltes",
     "Biomass and Yield at Multiple cuttings", "Harvest.OUT"},
    {"  Evaluation - data", "  Evaluation - données", "Evaluation - data", "EvalData.OUT"},
    {"  Evaluation - statistics", "  Evaluation - statistiques", "Evaluation - statistics", "EvalStat.OUT"},
};

constexpr int RunLine = 0;
constexpr int FirstDailyLine = 1; // flags 2..10
constexpr int DailyLineCount = 9;
constexpr int EvalDataLine = 10;
constexpr int EvalStatLine = 11;

// Flag n (1..14) of OutputFilesSelected.
bool& Flag(std::array<bool, NrOutputFiles>& flags, int n) {
    // Flag 14 is element 13; n must be at least 1, as 0 would wrap to a huge index.
    return flags[static_cast<size_t>(n - 1)];
}

// Columns of a file line inside its group box.
constexpr int BoxLeft = 10;
constexpr int TextLeft = 32;
constexpr int NameLeft = 340;
constexpr int LineHeight = 22;

} // namespace

// Sets up what stays the same between showings: the line table, the layout and the handlers. Most
// captions wait for FormActivate, because they depend on the language.
TOutputMenu::TOutputMenu() : ui::Form("OutputMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 580, 590);

    // Each entry follows the field order of FileLine: box, description, plain text, name, ending.
    // The last four share one type, so the compiler would not notice two of them swapped.
    lines_ = {{{&CheckBoxRun, &StaticTextRun, &LabelRunS, &LabelRun, &LabelXRun},
               {&CheckBoxClim, &StaticTextClim, &LabelClimS, &LabelClim, &LabelXclim},
               {&CheckBoxCrop, &StaticTextCrop, &LabelCropS, &LabelCrop, &LabelXcrop},
               {&CheckBoxWabal, &StaticTextWabal, &LabelWabalS, &LabelWabal, &LabelXWabal},
               {&CheckBoxProf, &StaticTextProf, &LabelProfS, &LabelProf, &LabelXProf},
               {&CheckBoxSalt, &StaticTextSalt, &LabelSaltS, &LabelSalt, &LabelXSalt},
               {&CheckBoxCompWC, &StaticTextCompWC, &LabelWCS, &LabelCompWC, &LabelXCompWC},
               {&CheckBoxCompEC, &StaticTextCompEC, &LabelCompECS, &LabelCompEC, &LabelXCompEC},
               {&CheckBoxInet, &StaticTextInet, &LabelInetS, &LabelInet, &LabelXInet},
               {&CheckBoxHarvest, &StaticTextHarvest, &LabelHarvestS, &LabelHarvest, &LabelXHarvest},
               {&CheckBoxEvalData, &StaticTextEvalData, &LabelEvalDataS, &LabelEvalData, &LabelXEvalData},
               {&CheckBoxEvalStat, &StaticTextEvalStat, &LabelEvalStatS, &LabelEvalStat, &LabelXEvalStat}}};

    LabelOut2.SetBounds(16, 10, 0, 13);
    LabelOut2.Font.Style = ui::fsBold;
    LabelOut2.Font.Color = ui::clNavy;
    PathButton.SetBounds(16, 34, 90, 26);
    // With a fixed width of 450 the path is aligned to the right edge of the label, not sized to
    // its text.
    LabelPathName.AutoSize = false;
    LabelPathName.Alignment = ui::taRightJustify;
    LabelPathName.SetBounds(114, 40, 450, 13);
    LabelOut1.SetBounds(16, 70, 0, 13);
    EditFileName.SetBounds(16, 88, 230, 21);
    AcceptButton.SetBounds(254, 86, 90, 26);
    // The group boxes start at 8, so adding it puts the heading straight above the names inside
    // them.
    LabelNameHeading.SetBounds(8 + NameLeft, 124, 0, 13);
    LabelNameHeading.Font.Style = ui::fsBold;

    GroupBoxSeasonal.SetBounds(8, 142, 564, 46);
    GroupBoxDaily.SetBounds(8, 194, 564, 262);
    GroupBoxEval.SetBounds(8, 462, 564, 68);

    // Lines of the group boxes; the harvest line lies on its own panel below the eight other daily lines.
    auto place = [](const FileLine& line, int top, int shift) {
        // shift is the left offset of a parent panel within the group box; subtracting it keeps
        // the line in the same columns as lines placed directly in the box.
        line.Box->SetBounds(BoxLeft - shift, top, 17, 17);
        line.Description->SetBounds(TextLeft - shift, top + 2, 0, 13);
        line.Plain->SetBounds(TextLeft - shift, top + 2, 0, 13);
        line.Name->SetBounds(NameLeft - shift, top + 2, 0, 13);
        // Only a starting position: ShowOutputFileNames moves the ending behind the name once that
        // has its text.
        line.Ending->SetBounds(NameLeft - shift, top + 2, 0, 13);
        line.Ending->Font.Style = ui::fsBold;
        line.Name->Font.Style = ui::fsBold;
    };
    place(lines_[RunLine], 20, 0);
    for (int i = 0; i < DailyLineCount - 1; ++i)
        place(lines_[FirstDailyLine + i], 20 + i * LineHeight, 0);
    // With eight lines of 22 above it this is 20 + 176 = 196. The panel lies at 4, 194 and the
    // line inside it at top 2 with shift 4, so the box ends up at 10, 196 like a ninth ordinary
    // line.
    const int harvestTop = 20 + (DailyLineCount - 1) * LineHeight;
    PanelHarvest.BevelOuter = ui::bvNone;
    PanelHarvest.SetBounds(4, harvestTop - 2, 556, LineHeight);
    place(lines_[FirstDailyLine + DailyLineCount - 1], 2, 4);
    BitBtnDailyAll.SetBounds(BoxLeft, harvestTop + 30, 70, 24);
    PanelNone.SetBounds(BoxLeft + 80, harvestTop + 30, 90, 24);
    Image1.SetBounds(3, 3, 18, 18);
    LabelOut3.SetBounds(26, 5, 0, 13);
    place(lines_[EvalDataLine], 20, 0);
    place(lines_[EvalStatLine], 20 + LineHeight, 0);

    ReturnButton.SetBounds(186, 544, 96, 30);
    ReturnButton.SetCaption("OK");
    CancelButton.SetBounds(298, 544, 96, 30);
    CancelButton.Cancel = true;
    CheckBoxNotEval.Visible = false;
    CheckBoxNotEval.SetBounds(8, 550, 17, 17);

    // FormActivate relies on this being set before the first activation of a showing, and clears
    // it there.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    PathButton.OnClick = [this](ui::Control& s) { PathButtonClick(s); };
    EditFileName.OnClick = [this](ui::Control& s) { EditFileNameClick(s); };
    AcceptButton.OnClick = [this](ui::Control& s) { AcceptButtonClick(s); };
    ReturnButton.OnClick = [this](ui::Control& s) { ReturnButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    BitBtnDailyAll.OnClick = [this](ui::Control& s) { BitBtnDailyAllClick(s); };
    // The image and the label lie on the panel, so all three get the same handler and act as one
    // button.
    for (ui::Control* none : {static_cast<ui::Control*>(&PanelNone), static_cast<ui::Control*>(&Image1),
                              static_cast<ui::Control*>(&LabelOut3)})
        none->OnClick = [this](ui::Control& s) { PanelNoneClick(s); };
    for (int i = 0; i < 12; ++i) {
        const FileLine& line = lines_[static_cast<size_t>(i)];
        // Captures the index and looks the line up at the click; Checked() must already give the
        // new state by then.
        line.Box->OnClick = [this, i](ui::Control&) {
            const FileLine& l = lines_[static_cast<size_t>(i)];
            ShowOutputFileLine(l, l.Box->Checked());
        };
        // A click on the line's text toggles its box as a click on the box does.
        line.Plain->OnClick = [this, i](ui::Control&) { ToggleLine(i); };
        line.Description->OnClick = [this, i](ui::Control&) { ToggleLine(i); };
    }
}

// Runs at each activation, so a language changed since the last showing is picked up. It leaves
// the boxes, the name and the selection alone.
void TOutputMenu::SetOutputMenuCaptions() {
    SetCaption(LangText(" Output files", " Fichiers Output"));
    PathButton.SetCaption(LangText("Path", "Dossier"));
    AcceptButton.SetCaption(LangText("Assign", "Attribuer"));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    LabelOut1.SetCaption(LangText("Common part File Name", "Partie commune du nom de fichier"));
    LabelOut2.SetCaption(LangText("Output files", "Fichiers Output"));
    GroupBoxSeasonal.SetCaption(LangText(" seasonal results: ", " résultats saisonniers: "));
    GroupBoxDaily.SetCaption(LangText(" daily results: ", " résultats journalières: "));
    BitBtnDailyAll.SetCaption(LangText("all", "tous"));
    LabelOut3.SetCaption(LangText("none", "aucun"));
    GroupBoxEval.SetCaption(
        LangText(" evaluation of simulation results: ", " évaluation des résultats de la simulation: "));
    LabelNameHeading.SetCaption(LangText("  file name            ", "  nom de fichier       "));
    CheckBoxNotEval.SetCaption("Eval-data NOT available");
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i].Description->SetCaption(LangText(LineTexts[i].DescriptionEn, LineTexts[i].DescriptionFr));
        // Shown while the file is not selected: French as well, without the description's indent.
        lines_[i].Plain->SetCaption(Language == 1 ? rt::Trim(LineTexts[i].DescriptionFr)
                                                  : LineTexts[i].Plain);
        lines_[i].Ending->SetCaption(LineTexts[i].Ending);
    }
}

// A new showing is rebuilt from the shared state, so a cancelled visit leaves no trace. Activation comes
// again whenever the folder dialog, the confirm dialog or a message box closes: then only captions and
// the folder are refreshed, so the boxes and name the user has set are kept.
void TOutputMenu::FormActivate(ui::Control&) {
    SetOutputMenuCaptions();
    LabelPathName.SetCaption(OutputPath);
    if (!newShowing_) return;
    newShowing_ = false;
    // From here on closing the window stores EditedPrefix, unless OK or Cancel clears this first.
    PrefixPending = true;
    EditedPrefix = OutputFilePrefix;
    EditFileName.SetText(EditedPrefix);
    ShowOutputFileNames(EditedPrefix);
    // Reads CheckBoxNotEval, which OpenOutputMenu has set before showing the form.
    ShowOutputSelection(OutputFilesSelected);
    ReturnButton.SetFocus();
}

// OK and Cancel clear PrefixPending before they end the dialog, so only another way of closing
// stores the name here. Text typed but not assigned is lost, as EditedPrefix does not hold it.
void TOutputMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    if (PrefixPending) StoreOutputPrefix();
}

void TOutputMenu::ShowOutputFileNames(const std::string& Prefix) {
    const std::string name = rt::Trim(Prefix);
    for (const FileLine& line : lines_) {
        // The name goes in first because the ending is placed at its right edge: a name at 340
        // that is 45 wide puts the ending at 385, so "Project" and "Clim.OUT" read as one file
        // name. Both labels share a parent, so their Left values can be compared.
        line.Name->SetCaption(name);
        line.Ending->Left = line.Name->Left + line.Name->Width;
    }
}

// The plain label lies beneath the description and shows only while the description is hidden.
void TOutputMenu::ShowOutputFileLine(const FileLine& Line, bool Checked) {
    Line.Description->Visible = Checked;
    Line.Plain->Visible = !Checked;
    // The file name of an unselected line stays visible but disabled.
    Line.Name->Enabled = Checked;
    Line.Ending->Enabled = Checked;
}

// Changes the box only. Unlike SetDailyLines it does not call ShowOutputFileLine, so the labels
// depend on SetChecked running the box's OnClick handler.
void TOutputMenu::ToggleLine(int Index) {
    ui::CheckBox& box = *lines_[static_cast<size_t>(Index)].Box;
    box.SetChecked(!box.Checked());
}

// Covers the nine daily lines, harvest included; the run and evaluation lines keep their state.
// OutputFilesSelected is not touched until OK.
void TOutputMenu::SetDailyLines(bool Checked) {
    for (int i = 0; i < DailyLineCount; ++i) {
        const FileLine& line = lines_[static_cast<size_t>(FirstDailyLine + i)];
        line.Box->SetChecked(Checked);
        ShowOutputFileLine(line, Checked);
    }
}

void TOutputMenu::ShowOutputSelection(const std::array<bool, NrOutputFiles>& Flags) {
    // A line is checked for the file a save would write: the lines follow the order of SavedOutputFiles.
    const std::array<SavedOutputFile, 12> saved = SavedOutputFiles(Flags);
    PanelHarvest.Visible = true;
    for (int i = 0; i < DailyLineCount; ++i) {
        const FileLine& line = lines_[static_cast<size_t>(FirstDailyLine + i)];
        line.Box->SetChecked(saved[static_cast<size_t>(FirstDailyLine + i)].Written);
        ShowOutputFileLine(line, line.Box->Checked());
    }
    CheckBoxRun.SetChecked(saved[RunLine].Written);
    ShowOutputFileLine(lines_[RunLine], CheckBoxRun.Checked());
    // Without evaluation the two boxes are hidden and keep their old state, which
    // ReadOutputSelection then ignores.
    if (!CheckBoxNotEval.Checked()) {
        GroupBoxEval.Visible = true;
        CheckBoxEvalData.SetChecked(saved[EvalDataLine].Written);
        CheckBoxEvalStat.SetChecked(saved[EvalStatLine].Written);
        ShowOutputFileLine(lines_[EvalDataLine], CheckBoxEvalData.Checked());
        ShowOutputFileLine(lines_[EvalStatLine], CheckBoxEvalStat.Checked());
    } else {
        GroupBoxEval.Visible = false;
    }
}

// Counterpart of ShowOutputSelection, writing the boxes back as flags. Flags 11 and 14 are
// derived: with only harvest checked, flags 10 and 11 become true and the other daily flags false.
void TOutputMenu::ReadOutputSelection(std::array<bool, NrOutputFiles>& Flags) {
    Flag(Flags, 1) = CheckBoxRun.Checked();
    bool anyDaily = false;
    for (int i = 0; i < DailyLineCount; ++i) {
        Flag(Flags, 2 + i) = lines_[static_cast<size_t>(FirstDailyLine + i)].Box->Checked();
        anyDaily = anyDaily || Flag(Flags, 2 + i);
    }
    Flag(Flags, 11) = anyDaily;
    // When evaluation is not possible, flags 12 to 14 keep the values they came with, so an
    // earlier choice survives.
    if (!CheckBoxNotEval.Checked()) {
        Flag(Flags, 12) = CheckBoxEvalData.Checked();
        Flag(Flags, 13) = CheckBoxEvalStat.Checked();
        Flag(Flags, 14) = Flag(Flags, 12) || Flag(Flags, 13);
    }
}

// The name is checked without writing anything into the output folder, so a file of that name already
// there is never emptied or erased by the check.
void TOutputMenu::CheckOutputFileName(bool& Ok) {
    std::string name = EditFileName.Text();
    if (ValidNewFileName(OutputPath, name, "OUT", true)) {
        Ok = true;
        EditFileName.SetText(name);
        EditedPrefix = name;
        ShowOutputFileNames(EditedPrefix);
    } else {
        // EditedPrefix and the name labels keep the last accepted name while the edit box offers
        // "Project". If "Maize" was accepted before, pressing OK now asks whether to assign
        // "Project".
        Ok = false;
        EditFileName.SetText("Project");
        EditFileName.SetFocus();
    }
}

void TOutputMenu::StoreOutputPrefix() {
    OutputFilePrefix = EditedPrefix;
}

void TOutputMenu::PathButtonClick(ui::Control&) {
    OpenPathMenu(ProgramFolderKind::Output);
    LabelPathName.SetCaption(OutputPath);
}

void TOutputMenu::EditFileNameClick(ui::Control&) {
    EditFileName.SelectAll();
}

void TOutputMenu::AcceptButtonClick(ui::Control&) {
    // The result is not needed here: CheckOutputFileName shows the outcome in the controls and the
    // dialog stays open.
    bool ok = false;
    CheckOutputFileName(ok);
}

void TOutputMenu::ReturnButtonClick(ui::Control&) {
    // Stays true when the name is unchanged or the question is not answered with Yes. With "Maize"
    // typed over "Project", Yes checks and assigns "Maize"; any other answer goes on with
    // "Project". Both sides are trimmed, so outer spaces alone raise no question.
    bool ok = true;
    const std::string typed = rt::Trim(EditFileName.Text());
    if (typed != rt::Trim(EditedPrefix)) {
        if (AskConfirm(LangText("Assign '", "Assigner '") + typed + "'",
                       LangText("as common part of File Name ?", "comme pièce commune du nom de fichier?"),
                       false) == ConfirmAnswer::Yes)
            CheckOutputFileName(ok);
    }
    // A rejected name keeps the dialog open before any shared state has been written.
    if (!ok) return;
    ReadOutputSelection(OutputFilesSelected);
    // Cleared before the dialog ends, so FormClose does not store the name a second time.
    PrefixPending = false;
    DialogAccepted = true;
    StoreOutputPrefix();
    ModalResult = ui::mrOk;
}

// Leaves OutputFilesSelected and OutputFilePrefix as they were; the edited name and boxes are
// overwritten at the next showing.
void TOutputMenu::CancelButtonClick(ui::Control&) {
    PrefixPending = false;
    DialogAccepted = false;
    ModalResult = ui::mrCancel;
}

void TOutputMenu::BitBtnDailyAllClick(ui::Control&) {
    SetDailyLines(true);
}

void TOutputMenu::PanelNoneClick(ui::Control&) {
    SetDailyLines(false);
}

bool OpenOutputMenu(bool evaluationPossible) {
    // Without a form the answer is the same as for Cancel, and DialogAccepted is not touched.
    if (!OutputMenu) return false;
    // Only Cancel clears it: the close box counts as OK.
    DialogAccepted = true;
    // Must come before ShowModal, since the first activation decides from it whether the
    // evaluation group is shown.
    OutputMenu->CheckBoxNotEval.SetChecked(!evaluationPossible);
    OutputMenu->ShowModal();
    // Copied first, because the shared flag is reset before returning.
    const bool accepted = DialogAccepted;
    DialogAccepted = false;
    return accepted;
}
