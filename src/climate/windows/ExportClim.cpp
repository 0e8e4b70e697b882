#include "climate/windows/ExportClim.h"

#include "climate/windows/ClimateCharts.h"
#include "core/ClimateTotals.h"
#include "core/Global.h"
#include "dialogs/SetPath.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Clock.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>

TAggregateForm* AggregateForm = nullptr;

namespace {

const char* const Extension = "OUT";
const char* const WorkFiles[] = {"TotalRain.OUT", "TotalETo.OUT", "TotalTmp.OUT", "TotalGDD.OUT"};
constexpr int NotLinkedYear = 1901;

// The work files of the yearly totals never outlive an export, whether it ends well or not.
struct WorkFilesEraser {
    ~WorkFilesEraser() {
        for (const char* name : WorkFiles)
            rt::EraseIfExists(SimulPath + name);
    }
};

std::string WorkFileOf(YearlySeries s) {
    return SimulPath + WorkFiles[static_cast<int>(s)];
}

// Line 1 after its first words, and line 2, of both export files.
std::string HeaderTail() {
    return "(Climate file: " + rt::Trim(ClimFile) + ";  Crop file: " + rt::Trim(CropFile) +
           ";  Tbase:" + rt::FormatReal(Crop.Tbase, 5, 1) +
           "°C and Tupper:" + rt::FormatReal(Crop.Tupper, 5, 1) + "°C)";
}

std::string CreatedLine() {
    return "Selvanor 6.0 (March 2017) - Output created on (date) : " + rt::CurrentDateText() +
           "   at (time) : " + rt::CurrentTimeText();
}

// One column of the table of yearly totals: the lines of its work file, taken one year at a time.
struct Column {
    YearlySeries Series;
    std::string File;
    std::vector<rep_YearTotalLine> Lines;
    size_t Next = 0;
    int Width() const { return Series == YearlySeries::Temperature ? 20 : 10; }
    bool Finished() const { return Next >= Lines.size(); }

    // The year of the next line, and its values as written in the table.
    int NextYear(std::string& Values) const {
        const rep_YearTotalLine& line = Lines[Next];
        Values = rt::FormatReal(line.Value, 10, 1);
        if (Series == YearlySeries::Temperature) Values += rt::FormatReal(line.Second, 10, 1);
        return line.Year;
    }
};

Column ReadColumn(YearlySeries s) {
    Column c{s, WorkFileOf(s), {}, 0};
    c.Lines = ReadYearTotalsFile(c.File, s == YearlySeries::Temperature);
    return c;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The table of yearly totals
// ---------------------------------------------------------------------------------------------------

std::string YearStatusText(int NrYears, int FirstYear, bool FirstYearIncomplete, bool LastYearIncomplete) {
    if (NrYears >= 2) {
        if (FirstYearIncomplete && LastYearIncomplete) return "incomplete first and last year";
        if (FirstYearIncomplete) return "incomplete first year";
        if (LastYearIncomplete) return "incomplete last year";
        return rt::FormatInt(NrYears, 4) + " complete years";
    }
    const bool incomplete = FirstYearIncomplete || LastYearIncomplete;
    if (FirstYear == NotLinkedYear)
        return incomplete ? "undefined (incomplete) year" : "undefined (complete) year";
    return incomplete ? "incomplete year" : rt::FormatInt(NrYears, 4) + " complete years";
}

void WriteAggregatedClimateFiles(const std::string& FileName, const std::vector<YearlySeries>& Series) {
    std::vector<Column> columns;
    for (YearlySeries s : Series)
        columns.push_back(ReadColumn(s));

    rt::TextWriter out(FileName, rt::TextWriter::Mode::Append);
    std::string header = "Year";
    for (size_t i = 0; i < columns.size(); ++i) {
        const bool last = i + 1 == columns.size();
        switch (columns[i].Series) {
        case YearlySeries::Rain:
            header += last ? "     Rain" : "     Rain ";
            break;
        case YearlySeries::ETo:
            header += last ? "     ETo" : "     ETo  ";
            break;
        case YearlySeries::Temperature:
            header += "      Tmin      Tmax";
            break;
        case YearlySeries::GDD:
            header += "     GDD";
            break;
        }
    }
    out.WriteLn(header);

    // The series not linked to a year have a single value, on a line of their own.
    std::string values;
    const bool anyNotLinked = std::any_of(columns.begin(), columns.end(), [&](const Column& c) {
        return !c.Finished() && c.NextYear(values) == NotLinkedYear;
    });
    if (anyNotLinked) {
        std::string line = "none";
        for (Column& c : columns) {
            if (!c.Finished() && c.NextYear(values) == NotLinkedYear) {
                line += values;
                c.Next = c.Lines.size();
            } else {
                line += std::string(c.Width(), ' ');
            }
        }
        out.WriteLn(line);
    }

    int year = 0;
    bool first = true;
    for (const Column& c : columns) {
        if (c.Finished()) continue;
        const int y = c.NextYear(values);
        if (first || y < year) year = y;
        first = false;
    }
    while (std::any_of(columns.begin(), columns.end(), [](const Column& c) { return !c.Finished(); })) {
        std::string line = rt::FormatInt(year, 4);
        for (Column& c : columns) {
            if (!c.Finished()) {
                const int y = c.NextYear(values);
                // A year left behind would never be written: the loop would not end.
                if (y < year) throw rt::InOutError(c.File, c.Lines[c.Next].LineNr, "the years do not ascend");
                if (y == year) {
                    line += values;
                    ++c.Next;
                    continue;
                }
            }
            line += std::string(c.Width(), ' ');
        }
        out.WriteLn(line);
        ++year;
    }
    out.Close();
}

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
    for (ui::Edit* e : {&EditExtensionMM, &EditExtensionY}) {
        e->SetText(Extension);
        e->ReadOnly = true;
        e->TabStop = false;
    }

    LabelExportMessage.AutoSize = false;
    LabelExportMessage.SetBounds(16, 450, 528, 16);
    LabelExportMessage.Font.Style = ui::fsBold;
    ButtonExport.SetBounds(320, 492, 108, 32);
    CancelButton.SetBounds(436, 492, 108, 32);
    CancelButton.Cancel = true;
    CancelButton.ModalResult = ui::mrCancel;
    PanelImage.Visible = false;
    PanelImage.SetBounds(0, 0, 240, 240);
    ImageRainETo.SetBounds(0, 0, 240, 240);

    RadioETMonth.SetChecked(true);
    ShowChoicePanels();

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    CheckBoxMM.OnClick = [this](ui::Control& s) { CheckBoxMMClick(s); };
    CheckBoxY.OnClick = [this](ui::Control& s) { CheckBoxYClick(s); };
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
    CheckBoxMM.Width = Language == 1 ? 226 : 150;
    CheckBoxMMrain.SetCaption(
        LangText("Mean monthly rainfall (mm/month)", "Précipitations mensuelles moyennes (mm/mois)"));
    CheckBoxMMETo.SetCaption(LangText("Mean monthly ETo", "Moyenne mensuelle ETo"));
    CheckBoxMMETo.Width = Language == 1 ? 156 : 128;
    // The line from the ETo box to its units starts where the box ends.
    ShapeSelect.Left = CheckBoxMMETo.Left + CheckBoxMMETo.Width + 2;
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

void TAggregateForm::FormActivate(ui::Control&) {
    LabelExportMessage.Visible = false;
    SetAggregateFormCaptions();
}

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
    const bool on = Group.Checked();
    for (ui::CheckBox* c : Series)
        if (c->Enabled) c->SetChecked(on);
    for (ui::CheckBox* c : Series)
        if (!c->Enabled) c->SetChecked(false);
}

bool AnyChecked(std::initializer_list<const ui::CheckBox*> Series) {
    return std::any_of(Series.begin(), Series.end(), [](const ui::CheckBox* c) { return c->Checked(); });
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
    LabelPath.SetCaption(OutputPath);
}

void TAggregateForm::ShowExportMessage(const std::string& text, ui::TColor colour) {
    LabelExportMessage.Visible = true;
    LabelExportMessage.Font.Color = colour;
    LabelExportMessage.SetCaption(text);
}

void TAggregateForm::ButtonExportClick(ui::Control&) {
    ShowExportMessage("", ui::clRed);
    const bool monthly = CheckBoxMM.Checked();
    const bool yearly = CheckBoxY.Checked();
    if (!monthly && !yearly) {
        ShowExportMessage("nothing selected for export", ui::clRed);
        return;
    }
    std::string monthlyName = EditFileNameMMExport.Text();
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
    ui::App().ProcessMessages();

    WorkFilesEraser eraser;
    // The names as checked (blanks removed), so that what is written is what was checked.
    if (monthly) WriteMonthlyFile(OutputPath + monthlyName + "." + Extension);
    if (yearly) WriteYearlyFile(OutputPath + yearlyName + "." + Extension);
    ModalResult = ui::mrOk;
}

void TAggregateForm::WriteMonthlyFile(const std::string& FileName) {
    rt::TextWriter out(FileName, rt::TextWriter::Mode::Replace);
    out.WriteLn("Mean monthly data " + HeaderTail());
    out.WriteLn(CreatedLine());
    out.WriteLn();
    out.WriteLn("Month       1         2         3         4         5         6         7         8"
                "         9        10        11        12     Years     Unit");
    out.Close();

    struct MonthlyExport {
        const ui::CheckBox& Box;
        int Kind;
        bool AirTemperature;
        bool PerDay;
    };
    // Degree-days are summed per month, as the unit of their line says.
    const MonthlyExport series[] = {{CheckBoxMMrain, 1, true, false},
                                    {CheckBoxMMETo, 0, true, RadioEToDay.Checked()},
                                    {CheckBoxMMtemp, 2, true, true},
                                    {CheckBoxMMGDD, 2, false, true}};
    for (const MonthlyExport& s : series) {
        if (!s.Box.Checked()) continue;
        ClimDataKind = s.Kind;
        bool lastIncomplete = false, firstIncomplete = false;
        int nrYears = 0, axisMin = 0, axisMax = 0;
        PlotMonthlyClimate(ImageRainETo, true, s.AirTemperature, lastIncomplete, firstIncomplete, nrYears,
                           axisMin, axisMax, 1, FileName, Crop.TranspirationGDDMin, Crop.Tupper, Crop.Tbase,
                           true, s.PerDay);
    }
}

void TAggregateForm::WriteYearlyFile(const std::string& FileName) {
    struct YearlyExport {
        const ui::CheckBox& Box;
        YearlySeries Series;
        int Kind;
        bool AirTemperature;
        const char* Heading;
        const std::string& SeriesFile;
    };
    const YearlyExport series[] = {
        {CheckBoxYrain, YearlySeries::Rain, 1, true,
         "Rainfall expressed in mm/year - (Rainfall file: ", RainFile},
        {CheckBoxYETo, YearlySeries::ETo, 0, true, "ETo expressed in mm/year - (ETo file: ", EToFile},
        {CheckBoxYtemp, YearlySeries::Temperature, 2, true,
         "Tmin and Tmax expressed in degree Celsius - (Temperature file: ", TemperatureFile},
        {CheckBoxYGDD, YearlySeries::GDD, 2, false,
         "GDD expressed in degree-days/year - (Temperature file: ", TemperatureFile}};

    rt::TextWriter out(FileName, rt::TextWriter::Mode::Replace);
    out.WriteLn("Yearly totals " + HeaderTail());
    out.WriteLn(CreatedLine());
    out.WriteLn();
    std::vector<YearlySeries> written;
    for (const YearlyExport& s : series) {
        if (!s.Box.Checked()) continue;
        ClimDataKind = s.Kind;
        int axisMax = 0, axisMin = 0, firstYear = 0, lastYear = 0, nrYears = 0;
        bool firstIncomplete = false, lastIncomplete = false;
        WriteClimateTotals(ImageRainETo, s.AirTemperature, true, axisMax, axisMin, firstYear, lastYear,
                           nrYears, firstIncomplete, lastIncomplete);
        out.WriteLn(s.Heading + rt::Trim(s.SeriesFile) +
                    "): " + YearStatusText(nrYears, firstYear, firstIncomplete, lastIncomplete));
        written.push_back(s.Series);
    }
    out.WriteLn();
    out.Close();
    WriteAggregatedClimateFiles(FileName, written);
}

void OfferClimateExport(bool Rain, bool ETo, bool Temperature) {
    if (!AggregateForm) return;
    TAggregateForm& f = *AggregateForm;
    auto offer = [](bool available, std::initializer_list<ui::CheckBox*> boxes) {
        for (ui::CheckBox* c : boxes) {
            if (!available) c->SetChecked(false);
            c->Enabled = available;
        }
    };
    offer(Rain, {&f.CheckBoxMMrain, &f.CheckBoxYrain});
    offer(ETo, {&f.CheckBoxMMETo, &f.CheckBoxYETo});
    offer(Temperature, {&f.CheckBoxMMtemp, &f.CheckBoxMMGDD, &f.CheckBoxYtemp, &f.CheckBoxYGDD});
    const bool any = Rain || ETo || Temperature;
    if (!any) {
        f.CheckBoxMM.SetChecked(false);
        f.CheckBoxY.SetChecked(false);
    }
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&f.CheckBoxMM, &f.CheckBoxY, &f.ButtonExport, &f.PathButton,
                                             &f.EditFileNameMMExport, &f.EditFileNameYExport})
        c->Enabled = any;
    f.ShowChoicePanels();
}
