// The exchange of climate, calendar and crop across the runs of a project.
#include "project/windows/UpdateCCC.h"

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "project/ProjectWorkFiles.h"
#include "project/windows/ScheduleCalendar.h"
#include "runtime/Numbers.h"

#include <initializer_list>

TUpdateCCCform* UpdateCCCform = nullptr;

TUpdateCCCform::TUpdateCCCform() : ui::Form("UpdateCCCform") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 900, 660);
    FileExtEdit.Visible = false;
    CheckBoxKeep.Visible = false;

    GroupBoxSelectCrop.SetBounds(8, 8, 884, 170);
    int top = 22;
    for (auto [button, file, descr] : {std::tie(ClimateButton, ClimateFileText, ClimateDescrText),
                                       std::tie(CalendarButton, CalendarFileText, CalendarFileDescrText),
                                       std::tie(CropButton, CropFileTextA, CropDescrTextA)}) {
        button.SetBounds(12, top, 130, 26);
        button.OnClick = [this](ui::Control& s) { SelectButtonClick(s); };
        file.AutoSize = false;
        file.SetBounds(156, top + 5, 220, 17);
        file.Color = ui::clSilver;
        file.Font.Style = ui::fsBold;
        descr.AutoSize = false;
        descr.SetBounds(156, top + 27, 710, 13);
        descr.Font.Color = ui::clNavy;
        top += 48;
    }
    PanelNoClimate.SetBounds(600, 186, 292, 28);
    PanelNoClimate.Color = ui::clFuchsia;
    PanelNoClimate.Font.Color = ui::clWhite;

    GroupBoxCropD1.SetBounds(8, 184, 430, 60);
    ComboCropDay.SetBounds(12, 24, 50, 21);
    ComboCropMonth.SetBounds(66, 24, 110, 21);
    EditCropYear.SetBounds(180, 24, 60, 21);
    LabelCalendarFileSelected.SetBounds(12, 28, 0, 13);
    // The label stands where the day and month boxes stand; activation shows one or the other.
    LabelCalendarFileSelected.Visible = false;
    ComboCropDay.Style = ComboCropMonth.Style = ui::csDropDownList;
    for (int d = 1; d <= 31; ++d)
        ComboCropDay.Items.push_back(rt::IntToStr(d));
    MultiplePanel.SetBounds(446, 218, 300, 30);
    LabelNrRuns.SetBounds(8, 8, 0, 13);
    EditNrRuns.SetBounds(180, 4, 80, 21);
    SpinNrRuns.SetBounds(262, 2, 18, 26);
    GroupBoxSimNext.SetBounds(8, 250, 884, 70);
    RadioSimiCycle.SetBounds(12, 20, 400, 17);
    RadioSimiLink.SetBounds(12, 44, 400, 17);

    LabelGrowing.SetBounds(8, 330, 0, 13);
    LabelSim.SetBounds(452, 330, 0, 13);
    for (ui::StringGrid* g : {&StringGridCropCalendarY, &StringGridSimCalendarY}) {
        g->SetBounds(g == &StringGridCropCalendarY ? 8 : 452, 348, 440, 252);
        g->DefaultColWidth = 40;
        g->SetColCount(11);
        g->SetRowCount(2);
        g->FixedRows = 1;
        g->FixedCols = 1;
        g->Options &= ~static_cast<unsigned>(ui::goEditing);
        const int widths[11] = {48, 36, 48, 48, 12, 36, 48, 48, 2, 48, 30};
        for (int c = 0; c < 11; ++c)
            g->ColWidths(c) = widths[c];
        g->ColWidths(4) = 16;
        g->ColWidths(8) = 4;
        g->ColWidths(10) = 36;
    }
    BitBtnCancel.SetBounds(560, 616, 130, 32);
    BitBtnCancel.ModalResult = ui::mrCancel;
    BitBtnCancel.Cancel = true;
    BitBtnAccept.SetBounds(700, 616, 190, 32);

    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    ComboCropDay.OnChange = [this](ui::Control& s) { OnsetChange(s); };
    ComboCropMonth.OnChange = [this](ui::Control& s) { OnsetChange(s); };
    EditCropYear.OnExit = [this](ui::Control& s) {
        int year = rt::ParseInt(rt::Trim(EditCropYear.Text())).value_or(2000);
        CheckIntegerRange(year, 1902, 2099, EditCropYear, 6);
        OnsetChange(s);
    };
    EditNrRuns.OnExit = [this](ui::Control& s) { EditNrRunsExit(s); };
    SpinNrRuns.OnUpClick = [this](ui::Control&) {
        EditNrRuns.SetText(rt::FormatInt(std::min(NrRuns + 1, 1000000), 8));
        EditNrRunsExit(EditNrRuns);
    };
    SpinNrRuns.OnDownClick = [this](ui::Control&) {
        EditNrRuns.SetText(rt::FormatInt(std::max(NrRuns - 1, 1), 8));
        EditNrRunsExit(EditNrRuns);
    };
    RadioSimiCycle.OnClick = [this](ui::Control&) {
        if (!Activating) UpdateRunCalendar();
    };
    RadioSimiLink.OnClick = [this](ui::Control&) {
        if (!Activating) UpdateRunCalendar();
    };
    BitBtnAccept.OnClick = [this](ui::Control& s) { BitBtnAcceptClick(s); };
}

void TUpdateCCCform::SetUpdateCCCCaptions() {
    const auto t = LangText;
    SetCaption(t("  Update of the Growing and/or Simulation period",
                 "  Mise à jour de la Période de Croissance et/ou de Simulation"));
    GroupBoxSelectCrop.SetCaption(t(" Climate, calendar and crop of every run ",
                                    " Climat, calendrier et culture de toutes les simulations "));
    ClimateButton.SetCaption(t("Climate", "Climat"));
    CalendarButton.SetCaption(t("Calendar", "Calendrier"));
    CropButton.SetCaption(t("Crop", "Culture"));
    PanelNoClimate.SetCaption(t("missing climate file", "fichier de climat manquant"));
    GroupBoxCropD1.SetCaption(t(" Onset of the growing period ", " Début de la période de croissance "));
    LabelCalendarFileSelected.SetCaption(
        t("As specified in calendar file ", "Comme spécifié dans le fichier de calendrier "));
    LabelNrRuns.SetCaption(t("Number of runs", "Nombre de simulations"));
    GroupBoxSimNext.SetCaption(
        t(" Next runs (successive years) ", " Simulations suivantes (années successives) "));
    RadioSimiCycle.SetCaption(t("Linked to growing period ", "Liées à la période de croissance "));
    RadioSimiLink.SetCaption(
        t("Link simulation runs ....................", "Lier les simulations ...................."));
    LabelGrowing.SetCaption(t(" Crop growing period  ", " Période de croissance  "));
    LabelSim.SetCaption(t(" Simulation period  ", " Période de simulation  "));
    BitBtnCancel.SetCaption(t("Cancel", "Annuler"));
    BitBtnAccept.SetCaption(t("Project characteristics", "Caractéristiques du projet"));
    const auto& months = Language == 1 ? MonthNamesFR : MonthNamesEN;
    const int index = ComboCropMonth.ItemIndex();
    ComboCropMonth.Items.assign(months.begin(), months.end());
    ComboCropMonth.SetItemIndex(index);
}

void TUpdateCCCform::LoadClimate() {
    if (ClimFile != NoFileName) {
        LoadClimateFile(ClimFileFull, ClimDescription, TemperatureFile, EToFile, RainFile, CO2File);
    } else {
        TemperatureFile = EToFile = RainFile = NoFileName;
    }
    for (auto [name, full, descr, record] :
         {std::tie(TemperatureFile, TemperatureFileFull, TemperatureDescription, TemperatureRecord),
          std::tie(EToFile, EToFileFull, EToDescription, EToRecord),
          std::tie(RainFile, RainFileFull, RainDescription, RainRecord)}) {
        if (name != NoFileName) {
            full = DataPath + name;
            LoadClimateHeader(full, descr, record);
        } else {
            full = NoFileName;
            record = rep_clim{};
        }
    }
    CombineClimateRecords();
}

void TUpdateCCCform::FormActivate(ui::Control&) {
    SetUpdateCCCCaptions();
    if (!newShowing_) return;
    newShowing_ = false;
    Activating = true;
    accepted_ = false;
    SingleRunProject = rt::Trim(FileExtEdit.Text()) == "PRO";
    NrRuns = SingleRunProject ? 1 : Simulation.RunCount;
    ClimFileAtOpening = ClimFile;
    ClimFileFullAtOpening = ClimFileFull;
    ClimDescriptionAtOpening = ClimDescription;
    NewCalendarFile = CalendarFile;
    NewCalendarFileFull = CalendarFileFull;
    NewCalendarDescription = CalendarDescription;
    NewCropFile = CropFile;
    NewCropFileFull = CropFileFull;
    ReadCropFileHeader(NewCropFileFull, CropHeader);
    // The onset of run 1 as the project has it.
    const std::vector<RunDayNumbers> runs = ReadDayNumbersFile(SimulPath + DayNumbersFileName, 1);
    int d = 0, m = 0, y = 0;
    DayNumberToDate(runs.at(0).FirstCropDay, d, m, y);
    ComboCropDay.SetItemIndex(d - 1);
    ComboCropMonth.SetItemIndex(m - 1);
    EditCropYear.SetText(rt::FormatInt(y, 6));
    EditNrRuns.SetText(rt::FormatInt(NrRuns, 8));
    (CheckBoxKeep.Checked() ? RadioSimiLink : RadioSimiCycle).SetChecked(true);
    MultiplePanel.Visible = !SingleRunProject;
    GroupBoxSimNext.Visible = !SingleRunProject;
    SetRunGridHeaders(StringGridCropCalendarY, StringGridSimCalendarY, CropHeader.CropKind);
    UpdateRunCalendar();
    Activating = false;
}

void TUpdateCCCform::UpdateRunCalendar() {
    const bool climate = ClimFile != NoFileName;
    const bool withCalendar = NewCalendarFile != NoFileName;
    ClimateFileText.SetCaption(ClimFile);
    ClimateDescrText.SetCaption(ClimDescription);
    CalendarFileText.SetCaption(NewCalendarFile);
    CalendarFileDescrText.SetCaption(NewCalendarDescription);
    CropFileTextA.SetCaption(NewCropFile);
    CropDescrTextA.SetCaption(CropHeader.Description);
    PanelNoClimate.Visible = !climate;
    EditCropYear.Visible = climate && ClimRecord.PeriodStartYear != 1901;
    ComboCropDay.Visible = ComboCropMonth.Visible = !withCalendar;
    LabelCalendarFileSelected.Visible = withCalendar;
    // Beside the label, the year moves clear of its longer French text.
    EditCropYear.SetBounds(withCalendar ? 350 : 180, 24, 60, 21);

    GrowingSettings s;
    s.ProjectType = SingleRunProject ? ProjectTypeSingleRun : ProjectTypeSuccessiveYears;
    s.NrRuns = NrRuns;
    s.Crop = CropHeader;
    s.CalendarFileFull = withCalendar ? NewCalendarFileFull : std::string(NoFileName);
    s.Year = EditCropYear.Visible ? rt::ParseInt(rt::Trim(EditCropYear.Text())).value_or(2000) : 1901;
    s.OnsetDay = ComboCropDay.ItemIndex() + 1;
    s.OnsetMonth = ComboCropMonth.ItemIndex() + 1;
    s.Lifetime = std::max(NrRuns, 1);
    s.RestartLifetime = true;
    growing_ = ComputeGrowingPeriods(s).Runs;
    SimulationChoices c;
    c.Next = climate && RadioSimiLink.Checked() ? NextRunStart::Link : NextRunStart::Growth;
    simulation_ = ComputeSimulationPeriods(growing_, c, s.ProjectType);
    const int found = static_cast<int>(growing_.size());
    for (ui::StringGrid* g : {&StringGridCropCalendarY, &StringGridSimCalendarY}) {
        g->SetRowCount(std::max(found, 1) + 1);
        for (int col = 0; col < 11; ++col)
            g->Cells(col, 1).clear();
    }
    for (int r = 1; r <= found; ++r) {
        const RunPeriod& gp = growing_[static_cast<size_t>(r - 1)];
        const RunPeriod& sp = simulation_[static_cast<size_t>(r - 1)];
        FillDayNumberRow(StringGridCropCalendarY, StringGridSimCalendarY, r, gp.YearNr, sp.FirstDay,
                         sp.LastDay, gp.FirstDay, gp.LastDay);
        if (CropHeader.CropKind != CropKindForage)
            StringGridCropCalendarY.Cells(10, r) = StringGridSimCalendarY.Cells(10, r) = "   -";
    }
    if (found != NrRuns && !SingleRunProject) {
        NrRuns = found;
        EditNrRuns.SetText(rt::FormatInt(NrRuns, 8));
    }
    BitBtnAccept.Enabled = found >= 1;
    if (found < 1)
        ui::ShowMessage(
            std::string(LangText("Project can not be created", "Le projet ne peut pas être créé")) + "\r" +
            LangText("Climatic data do not cover full growing cycle",
                     "Les données climatiques ne couvrent pas complètement le cycle de croissance"));
}

void TUpdateCCCform::SelectButtonClick(ui::Control& sender) {
    TSelectSimpleMenu& s = *SelectSimpleMenu;
    const bool climate = &sender == &ClimateButton, calendar = &sender == &CalendarButton;
    const std::string kind = climate ? "CLI" : calendar ? "CAL" : "CRO";
    s.UndoClimateButton.Visible = s.Shape1Undo.Visible = s.Shape2Undo.Visible = s.NoClimateText.Visible =
        false;
    s.OkButton.SetCaption(LangText("Accept", "Accepter"));
    s.FileExtEdit.SetText(kind);
    s.SelectedFile.SetText(climate ? ClimFile : calendar ? NewCalendarFile : NewCropFile);
    s.LabelFleFull.SetCaption(climate ? ClimFileFull : calendar ? NewCalendarFileFull : NewCropFileFull);
    s.LabelDescription.SetCaption(climate    ? ClimDescription
                                  : calendar ? NewCalendarDescription
                                             : CropHeader.Description);
    s.SetCaption(climate    ? LangText(" Select climate file", " Sélectionner Fichier de climat")
                 : calendar ? LangText(" Select calendar file", "Sélectionner Fichier de calendrier")
                            : LangText(" Select crop file", " Sélectionner Fichier de culture"));
    if (!(&sender == &CropButton)) {
        s.NoClimateText.SetCaption(climate ? LangText("Data is specified during simulation run",
                                                      "Données spécifiées lors de la simulation")
                                           : LangText("No calendar for the Seeding/Planting year",
                                                      "Pas de calendrier pour l'année de Semis/Plantation"));
        s.NoClimateText.Visible = s.Shape1Undo.Visible = s.Shape2Undo.Visible = true;
        s.UndoClimateButton.Visible = rt::Trim(s.SelectedFile.Text()) != NoFileName;
    }
    DialogAccepted = false;
    s.ShowModal();
    if (!DialogAccepted) return;
    DialogAccepted = false;
    const std::string name = rt::Trim(s.SelectedFile.Text()), full = rt::Trim(s.LabelFleFull.Caption());
    if (climate) {
        ClimFile = name;
        ClimFileFull = full;
        ClimDescription = s.LabelDescription.Caption();
        LoadClimate();
        if (!SingleRunProject) NrRuns = ClimFile != NoFileName ? 120 : 1;
    } else if (calendar) {
        NewCalendarFile = name;
        NewCalendarFileFull = full;
        NewCalendarDescription = s.LabelDescription.Caption();
    } else {
        ReadCropFileHeader(full, CropHeader);
        NewCropFile = name;
        NewCropFileFull = full;
        SetRunGridHeaders(StringGridCropCalendarY, StringGridSimCalendarY, CropHeader.CropKind);
    }
    UpdateRunCalendar();
}

void TUpdateCCCform::OnsetChange(ui::Control&) {
    if (!Activating) UpdateRunCalendar();
}

void TUpdateCCCform::EditNrRunsExit(ui::Control&) {
    int runs = rt::ParseInt(rt::Trim(EditNrRuns.Text())).value_or(3);
    CheckIntegerRange(runs, 1, 1000000, EditNrRuns, 8);
    NrRuns = runs;
    if (!Activating) UpdateRunCalendar();
}

void TUpdateCCCform::BitBtnAcceptClick(ui::Control&) {
    if (growing_.empty()) return;
    std::vector<ComposedRunPeriods> order;
    std::vector<RunDayNumbers> runs;
    for (size_t r = 0; r < growing_.size(); ++r) {
        ComposedRunPeriods p;
        ReadGridPeriod(StringGridSimCalendarY, static_cast<int>(r + 1), p.FirstSimDay, p.LastSimDay);
        ReadGridPeriod(StringGridCropCalendarY, static_cast<int>(r + 1), p.FirstCropDay, p.LastCropDay);
        order.push_back(p);
        runs.push_back({growing_[r].YearNr, p.FirstSimDay, p.LastSimDay, p.FirstCropDay, p.LastCropDay});
    }
    const std::string problem = RunOrderProblem(order);
    if (!problem.empty()) {
        ui::ShowMessage(problem);
        return;
    }
    WriteDayNumbersFile(SimulPath + DayNumbersFileName, runs);
    CalendarFile = NewCalendarFile;
    CalendarFileFull = NewCalendarFileFull;
    CalendarDescription = NewCalendarDescription;
    CropFile = NewCropFile;
    CropFileFull = NewCropFileFull;
    CheckBoxKeep.SetChecked(!SingleRunProject && RadioSimiLink.Checked());
    accepted_ = true;
    DialogAccepted = true;
    ModalResult = ui::mrOk;
}

void TUpdateCCCform::FormClose(ui::Control&, ui::TCloseAction&) {
    if (accepted_) return;
    DialogAccepted = false;
    ClimFile = ClimFileAtOpening;
    ClimFileFull = ClimFileFullAtOpening;
    ClimDescription = ClimDescriptionAtOpening;
    LoadClimate();
}
