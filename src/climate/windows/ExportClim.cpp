/*
 * Lets the user choose which monthly means and yearly totals of a climate go to text files, checks
 * the file names and hands the choices to ExportAggregatedClimate. The check boxes are the only
 * record of the choices: the click handlers keep group and series boxes in step, and
 * ShowChoicePanels derives from them what is visible. The free functions at the end prepare the
 * single shared window from outside; OpenClimateExport fills in names and folder before showing
 * it. The target folder is the shared OutputPath, which the window displays but does not keep a
 * copy of for writing.
 */
#include "climate/windows/ExportClim.h"

#include "climate/AggregatedClimateFiles.h"
#include "core/Global.h"
#include "dialogs/SetPath.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>

TAggregateForm* AggregateForm = nullptr;

namespace {

// Written without the dot, which ButtonExportClick adds when it builds the paths. The same
// constant is shown in the window, passed to the name check and appended to the names, so the
// three cannot drift apart.
const char* const Extension = "OUT";

} // namespace

// ---------------------------------------------------------------------------------------------------
// The export window
// ---------------------------------------------------------------------------------------------------

TAggregateForm::TAggregateForm() : ui::Form("AggregateForm") {
    SetBounds(0, 0, 560, 548);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;

    LabelTitle.SetBounds(16, 12, 300, 16);
    LabelTitle.Font.Size = 10;
    LabelTitle.Font.Style = ui::fsBold;
    LabelTitle.Font.Color = ui::clNavy;

    CheckBoxMM.SetBounds(16, 40, 204, 20);
    CheckBoxMM.Font.Style = ui::fsBold;
    CheckBoxMMrain.SetBounds(40, 64, 480, 20);
    CheckBoxMMETo.SetBounds(40, 88, 139, 20);
    ShapeSelect.SetBounds(184, 97, 32, 2); // joins the ETo box to its units
    ShapeSelect.Brush.Color = ui::clNavy;
    ShapeSelect.Pen.Color = ui::clNavy;
    PanelSelectTime.SetBounds(220, 84, 200, 28);
    RadioEToDay.SetBounds(8, 4, 90, 20);
    RadioETMonth.SetBounds(102, 4, 90, 20);
    CheckBoxMMtemp.SetBounds(40, 116, 480, 20);
    CheckBoxMMGDD.SetBounds(40, 140, 480, 20);

    CheckBoxY.SetBounds(16, 172, 204, 20);
    CheckBoxY.Font.Style = ui::fsBold;
    CheckBoxYrain.SetBounds(40, 196, 480, 20);
    CheckBoxYETo.SetBounds(40, 220, 480, 20);
    CheckBoxYtemp.SetBounds(40, 244, 480, 20);
    CheckBoxYGDD.SetBounds(40, 268, 480, 20);

    LabelExp.SetBounds(16, 300, 100, 13);
    LabelExp.Font.Style = ui::fsBold;
    PanelPath.SetBounds(16, 320, 528, 36);
    LabelFold.SetBounds(8, 12, 60, 13);
    // A fixed width keeps a long path from running under PathButton: the label ends at 72 + 336 =
    // 408 and the button starts at 416.
    LabelPath.AutoSize = false;
    LabelPath.SetBounds(72, 12, 336, 13);
    PathButton.SetBounds(416, 4, 104, 28);
    PanelFileMM.SetBounds(16, 362, 528, 36);
    LabelFMm.SetBounds(8, 12, 170, 13);
    EditFileNameMMExport.SetBounds(184, 6, 264, 24);
    EditExtensionMM.SetBounds(456, 6, 64, 24);
    PanelFileYT.SetBounds(16, 404, 528, 36);
    LabelFYt.SetBounds(8, 12, 170, 13);
    EditFileNameYExport.SetBounds(184, 6, 264, 24);
    EditExtensionY.SetBounds(456, 6, 64, 24);
    // The extension is shown for information only; the export appends the constant and does not
    // read these boxes. They are skipped by the Tab key, as there is nothing to type in them.
    for (ui::Edit* e : {&EditExtensionMM, &EditExtensionY}) {
        e->SetText(Extension);
        e->ReadOnly = true;
        e->TabStop = false;
    }

    LabelExportMessage.AutoSize = false;
    LabelExportMessage.SetBounds(16, 450, 528, 16);
    LabelExportMessage.Font.Style = ui::fsBold;
    // Unlike CancelButton it gets no ModalResult: ButtonExportClick may refuse the input, and then
    // the window has to stay open. The handler sets the result of the form itself once the export
    // has run.
    ButtonExport.SetBounds(320, 492, 108, 32);
    CancelButton.SetBounds(436, 492, 108, 32);
    CancelButton.Cancel = true;
    CancelButton.ModalResult = ui::mrCancel;

    RadioETMonth.SetChecked(true);
    ShowChoicePanels();

    // The handlers are attached after the initial states are set, so nothing above can run them on
    // a half-built window.
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    CheckBoxMM.OnClick = [this](ui::Control& s) { CheckBoxMMClick(s); };
    CheckBoxY.OnClick = [this](ui::Control& s) { CheckBoxYClick(s); };
    // One handler serves the four boxes because it looks at all of them together and ignores which
    // one was clicked.
    for (ui::CheckBox* c : {&CheckBoxMMrain, &CheckBoxMMETo, &CheckBoxMMtemp, &CheckBoxMMGDD})
        c->OnClick = [this](ui::Control& s) { CheckBoxMMrainClick(s); };
    for (ui::CheckBox* c : {&CheckBoxYrain, &CheckBoxYETo, &CheckBoxYtemp, &CheckBoxYGDD})
        c->OnClick = [this](ui::Control& s) { CheckBoxYrainClick(s); };
    PathButton.OnClick = [this](ui::Control& s) { PathButtonClick(s); };
    ButtonExport.OnClick = [this](ui::Control& s) { ButtonExportClick(s); };
}

void TAggregateForm::SetAggregateFormCaptions() {
    SetCaption(
        LangText("  Export aggregated climatic data ", "  Exporter des données climatiques agrégées "));
    LabelTitle.SetCaption(
        LangText("Export aggregated climatic data", "Exporter des données climatiques agrégées"));
    CheckBoxMM.SetCaption(LangText("Mean monthly data ", "Données moyennes mensuelles "));
    // The widths follow the length of the caption in each language, so a changed text needs its
    // width changed here too.
    CheckBoxMM.Width = Language == 1 ? 226 : 150;
    CheckBoxMMrain.SetCaption(
        LangText("Mean monthly rainfall (mm/month)", "Précipitations mensuelles moyennes (mm/mois)"));
    CheckBoxMMETo.SetCaption(LangText("Mean monthly ETo", "Moyenne mensuelle ETo"));
    CheckBoxMMETo.Width = Language == 1 ? 156 : 128;
    // The line from the ETo box to its units starts where the box ends.
    ShapeSelect.Left = CheckBoxMMETo.Left + CheckBoxMMETo.Width + 2;
    // Left must be set before this, as the width is what remains up to the panel at 220. A box 128
    // wide gives Left 40 + 128 + 2 = 170 and a line of 50; one 156 wide gives 198 and 22. From a
    // box width of 178 on, no line would be left.
    ShapeSelect.Width = PanelSelectTime.Left - ShapeSelect.Left;
    RadioEToDay.SetCaption(LangText("mm/day", "mm/jour"));
    RadioETMonth.SetCaption(LangText("mm/month", "mm/mois"));
    CheckBoxMMtemp.SetCaption(LangText("Mean monthly air temperatures (degree Celsius)",
                                       "Températures mensuelles moyennes de l'air (degré Celsius)"));
    CheckBoxMMGDD.SetCaption(LangText("Mean monthly Growing degree-days ( degree-days/month)",
                                      "Moyenne mensuelle des degrés-jours ( degrés-jours/mois)"));
    CheckBoxY.SetCaption(LangText("Yearly totals", "Total annuel"));
    CheckBoxYrain.SetCaption(
        LangText("Total yearly rainfall (mm/year)", "Précipitations annuelles totales (mm/année)"));
    CheckBoxYETo.SetCaption(LangText("Total yearly ETo (mm/year)", "ETo annuelle totale (mm/année)"));
    CheckBoxYtemp.SetCaption(LangText("Mean yearly air temperatures (degree Celsius)",
                                      "Températures annuelles moyennes de l'air (degré Celsius)"));
    CheckBoxYGDD.SetCaption(LangText("Total yearly Growing degree-days (degree-days/year)",
                                     "Total annuel degrés-jours (degrés-jours/année)"));
    LabelExp.SetCaption(LangText(" Export to ", " Exporter vers "));
    PathButton.SetCaption(LangText("Folder", "Dossier"));
    LabelFold.SetCaption(LangText("Folder:", "Dossier:"));
    LabelFMm.SetCaption(LangText(" File Mean monthly: ", " Fichier Moyenne mensuelle: "));
    LabelFYt.SetCaption(LangText(" File Yearly totals: ", " Fichier Total annuel: "));
    ButtonExport.SetCaption(LangText("Export ", "Exporter "));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
}

// Runs at each activation, so a message left by an earlier attempt is gone and the captions follow
// the current language.
void TAggregateForm::FormActivate(ui::Control&) {
    LabelExportMessage.Visible = false;
    SetAggregateFormCaptions();
}

// Works from the check boxes alone and changes none of them, so it can be called at any time. Code
// that changes a box has to call it afterwards, or the panels no longer match the choices.
void TAggregateForm::ShowChoicePanels() {
    PanelSelectTime.Visible = CheckBoxMMETo.Checked();
    ShapeSelect.Visible = CheckBoxMMETo.Checked();
    PanelFileMM.Visible = CheckBoxMM.Checked();
    PanelFileYT.Visible = CheckBoxY.Checked();
    PanelPath.Visible = CheckBoxMM.Checked() || CheckBoxY.Checked();
}

namespace {

// The series of a kind of export take its state; those the climate does not have stay unchecked.
void FollowGroupBox(const ui::CheckBox& Group, std::initializer_list<ui::CheckBox*> Series) {
    // Read once before the series boxes change, so that they all get the same value whatever
    // happens to the group box meanwhile.
    const bool on = Group.Checked();
    for (ui::CheckBox* c : Series)
        if (c->Enabled) c->SetChecked(on);
    for (ui::CheckBox* c : Series)
        if (!c->Enabled) c->SetChecked(false);
}

bool AnyChecked(std::initializer_list<const ui::CheckBox*> Series) {
    return std::any_of(Series.begin(), Series.end(), [](const ui::CheckBox* c) { return c->Checked(); });
}

// The checked ones of the boxes of rain, ETo, air temperature and degree-days.
std::vector<AggregatedSeries> CheckedSeries(std::array<const ui::CheckBox*, 4> Boxes) {
    // The order here must match the order in which callers pass their boxes, since the two lists
    // are paired by position. With the first and last box checked the result is Rain and GDD; with
    // none checked it is empty.
    const AggregatedSeries series[] = {AggregatedSeries::Rain, AggregatedSeries::ETo,
                                       AggregatedSeries::Temperature, AggregatedSeries::GDD};
    std::vector<AggregatedSeries> checked;
    for (size_t i = 0; i < Boxes.size(); ++i)
        if (Boxes[i]->Checked()) checked.push_back(series[i]);
    return checked;
}

} // namespace

void TAggregateForm::CheckBoxMMClick(ui::Control&) {
    FollowGroupBox(CheckBoxMM, {&CheckBoxMMrain, &CheckBoxMMETo, &CheckBoxMMtemp, &CheckBoxMMGDD});
    ShowChoicePanels();
}

void TAggregateForm::CheckBoxYClick(ui::Control&) {
    FollowGroupBox(CheckBoxY, {&CheckBoxYrain, &CheckBoxYETo, &CheckBoxYtemp, &CheckBoxYGDD});
    ShowChoicePanels();
}

// Unchecking the last monthly series also unchecks the group box, which hides the monthly file
// name through ShowChoicePanels.
void TAggregateForm::CheckBoxMMrainClick(ui::Control&) {
    if (!AnyChecked({&CheckBoxMMrain, &CheckBoxMMETo, &CheckBoxMMtemp, &CheckBoxMMGDD}))
        CheckBoxMM.SetChecked(false);
    ShowChoicePanels();
}

void TAggregateForm::CheckBoxYrainClick(ui::Control&) {
    if (!AnyChecked({&CheckBoxYrain, &CheckBoxYETo, &CheckBoxYtemp, &CheckBoxYGDD}))
        CheckBoxY.SetChecked(false);
    ShowChoicePanels();
}

void TAggregateForm::PathButtonClick(ui::Control&) {
    OpenPathMenu(ProgramFolderKind::Output);
    // The caption is a copy of OutputPath, so it is read again after the folder dialog.
    LabelPath.SetCaption(OutputPath);
}

void TAggregateForm::ShowExportMessage(const std::string& text, ui::TColor colour) {
    LabelExportMessage.Visible = true;
    LabelExportMessage.Font.Color = colour;
    LabelExportMessage.SetCaption(text);
}

// Checks everything before writing anything: each refusal shows its message and returns without
// setting ModalResult, so the user can correct the input and try again.
void TAggregateForm::ButtonExportClick(ui::Control&) {
    ShowExportMessage("", ui::clRed);
    const bool monthly = CheckBoxMM.Checked();
    const bool yearly = CheckBoxY.Checked();
    if (!monthly && !yearly) {
        ShowExportMessage("nothing selected for export", ui::clRed);
        return;
    }
    std::string monthlyName = EditFileNameMMExport.Text();
    // The name is checked only if its file is wanted, so an unsuitable name in a hidden panel
    // cannot block the other export.
    if (monthly && !ValidNewFileName(OutputPath, monthlyName, Extension, true)) {
        ShowExportMessage(LangText("check file name for Mean monthly data",
                                   "vérifier le nom du fichier pour les données mensuelles"),
                          ui::clRed);
        EditFileNameMMExport.SetFocus();
        return;
    }
    std::string yearlyName = EditFileNameYExport.Text();
    if (yearly && !ValidNewFileName(OutputPath, yearlyName, Extension, true)) {
        ShowExportMessage(LangText("check file name for Yearly totals",
                                   "vérifier le nom du fichier pour les totaux annuels"),
                          ui::clRed);
        EditFileNameYExport.SetFocus();
        return;
    }
    // Names that differ only in letter case name one file: the yearly totals would overwrite the means.
    if (monthly && yearly && rt::SameText(monthlyName, yearlyName)) {
        ShowExportMessage(
            LangText("identical file names for Mean monthly data and Yearly totals",
                     "noms de fichiers identiques pour les données mensuelles et les totaux annuels"),
            ui::clRed);
        EditFileNameYExport.SetFocus();
        return;
    }
    ShowExportMessage(LangText("WAIT: exporting data", "PATIENTER: exporter des données"), ui::clNavy);
    // Lets the window paint the waiting message now, because the export below runs within this
    // handler and no painting happens until it returns.
    ui::App().ProcessMessages();

    // The names as checked (blanks removed), so that what is written is what was checked.
    AggregatedClimateExport e;
    // A kind that is not chosen keeps the initial values of the structure for its file and series.
    if (monthly) {
        // The folder and the name are joined without a separator, so OutputPath has to end with
        // one.
        e.MonthlyFile = OutputPath + monthlyName + "." + Extension;
        e.MonthlySeries = CheckedSeries({&CheckBoxMMrain, &CheckBoxMMETo, &CheckBoxMMtemp, &CheckBoxMMGDD});
        e.EToPerDay = RadioEToDay.Checked();
    }
    if (yearly) {
        e.YearlyFile = OutputPath + yearlyName + "." + Extension;
        e.YearlySeries = CheckedSeries({&CheckBoxYrain, &CheckBoxYETo, &CheckBoxYtemp, &CheckBoxYGDD});
    }
    ExportAggregatedClimate(e);
    // Closes the modal window, and is reached only when the export call has returned.
    ModalResult = ui::mrOk;
}

void OfferClimateExport(bool Rain, bool ETo, bool Temperature) {
    if (!AggregateForm) return;
    TAggregateForm& f = *AggregateForm;
    auto offer = [](bool available, std::initializer_list<ui::CheckBox*> boxes) {
        for (ui::CheckBox* c : boxes) {
            // Only the unchecking is automatic: a series that becomes available again is enabled
            // but stays unchecked until the user picks it.
            if (!available) c->SetChecked(false);
            c->Enabled = available;
        }
    };
    offer(Rain, {&f.CheckBoxMMrain, &f.CheckBoxYrain});
    offer(ETo, {&f.CheckBoxMMETo, &f.CheckBoxYETo});
    // Degree-days depend on the air temperature series, so their boxes are offered or withdrawn
    // with it.
    offer(Temperature, {&f.CheckBoxMMtemp, &f.CheckBoxMMGDD, &f.CheckBoxYtemp, &f.CheckBoxYGDD});
    const bool any = Rain || ETo || Temperature;
    if (!any) {
        f.CheckBoxMM.SetChecked(false);
        f.CheckBoxY.SetChecked(false);
    }
    // The list type is spelled out because the addresses are of different control types and no
    // common type could be deduced. CancelButton is not in the list, so the window can still be
    // closed when nothing can be exported.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&f.CheckBoxMM, &f.CheckBoxY, &f.ButtonExport, &f.PathButton,
                                             &f.EditFileNameMMExport, &f.EditFileNameYExport})
        c->Enabled = any;
    f.ShowChoicePanels();
}

// Changes the checks but not which boxes are enabled, so what OfferClimateExport has withdrawn
// stays withdrawn.
void StartClimateExportChoices() {
    if (!AggregateForm) return;
    TAggregateForm& f = *AggregateForm;
    f.CheckBoxMM.SetChecked(false);
    for (ui::CheckBox* c : {&f.CheckBoxMMrain, &f.CheckBoxMMETo, &f.CheckBoxMMtemp, &f.CheckBoxMMGDD})
        c->SetChecked(false);
    f.CheckBoxY.SetChecked(false);
    for (ui::CheckBox* c : {&f.CheckBoxYrain, &f.CheckBoxYETo, &f.CheckBoxYtemp, &f.CheckBoxYGDD})
        c->SetChecked(false);
    f.RadioETMonth.SetChecked(true);
    f.ShowChoicePanels();
}

void OpenClimateExport(const std::string& ClimFileName) {
    if (!AggregateForm) return;
    TAggregateForm& f = *AggregateForm;
    const std::string name = rt::Trim(ClimFileName);
    std::string base;
    if (FileInUse(name)) {
        // Cuts at the last dot only: "Town.CLI" gives "Town", "Town.v2.CLI" gives "Town.v2", and a
        // name without a dot is kept whole.
        const size_t dot = name.rfind('.');
        base = dot == std::string::npos ? name : name.substr(0, dot);
    }
    // Names typed earlier are replaced at each opening, whereas the checked series stay. "Town"
    // gives "TownMeanMonthly" and "TownYearlyTotals", which differ and so pass the check for
    // identical names. An empty base gives empty fields, not a bare suffix.
    f.EditFileNameMMExport.SetText(base.empty() ? "" : base + "MeanMonthly");
    f.EditFileNameYExport.SetText(base.empty() ? "" : base + "YearlyTotals");
    f.LabelPath.SetCaption(OutputPath);
    f.ShowModal();
}
