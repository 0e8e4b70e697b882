// The main window as a user meets it after the start window: the current files of every kind, the
// periods, the side panels, the windows reached from it and the refresh when each of them closes.
#include "shell/Main.h"
#include "calendar/windows/Calendar.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/ParamTemp.h"
#include "climate_import/windows/ClimateImportForms.h"
#include "climate_import/windows/ImportClimData.h"
#include "core/CalendarFile.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "core/SettingsFiles.h"
#include "crop_annual/windows/CreateCrop.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ValidatedInput.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "management/windows/IrriUnit.h"
#include "project/windows/ProjectForms.h"
#include "project/windows/UpdateProject.h"
#include "project_files/ProjectLoading.h"
#include "run/SelectDisplay.h"
#include "runtime/Numbers.h"
#include "shell/Select.h"
#include "shell/ShellForms.h"
#include "soil/windows/SoilComp.h"
#include "soil/windows/SoilForms.h"
#include "support/ConfirmAnswer.h"
#include "support/Dates.h"
#include "support/FieldInput.h"
#include "support/MeadowCrop.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "environment/EnvironmentInternal.h"
#include "support/LayoutCheck.h"
#include "support/StatesEqual.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

// Daily climate data of a whole year (without series files: only the period matters here).
void UseClimateOfYear(int Year) {
    // Fills the shared climate state by hand instead of loading a station file. Call it before
    // fitting the simulation period, because the fit reads the record's period.
    ClimFile = "Station.CLI";
    ClimDescription = "Station 2001";
    ClimDataSetName = "EToRainTempFile";
    ClimRecord = rep_clim{};
    ClimRecord.SeriesKind = SeriesDaily;
    ClimRecord.PeriodStartYear = Year;
    ClimRecord.RecordCount = 365;
    // Comes after the kind, start year and record count are set, since the rest of the period is
    // worked out from them; tests further down read PeriodEndDayNumber, which is not assigned
    // here.
    CompleteClimRecord(ClimRecord);
    // The crops of these tests stand in that year: the year of simulation is the crop's.
    Simulation.OnsetYear = Year;
}

// Googletest builds a new fixture object for each test, so the program folder and the scripted
// user start afresh, while the shared model state and the forms are globals that SetUp has to put
// back. The pointer m is a shorthand for the global MainMenu and owns nothing.
class MainWindow : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;

    void SetUp() override {
        // Each test starts in English, whatever language the test before it left.
        Language = 0;
        // MainMenu is copied into m only after this call has created the forms; copied earlier, m
        // would miss the window the test is to drive.
        CreateMainForms();
        m = MainMenu;
        LoadInitialSettings();
    }
};

// Walks through both languages with a table of expected texts, then compares the file and
// description labels with the shared state. A caption left in the previous language shows up in
// the second pass.
TEST_F(MainWindow, AfterTheInitialSettingsShowsTheDefaultFilesAndCaptionsInBothLanguages) {
    struct Case {
        int Lang;
        const char *Title, *Environment, *Exit, *Soil, *Run, *SimP, *From, *Mode, *SoilSelect, *Irrigation;
    };
    const Case cases[] = {
        {0, " Main menu", "Environment and Crop", "Exit Program", "Soil profile", "Run", "Simulation period:",
         "from ", "Calendar mode", "Select/Create Soil profile file", "Rainfed cropping"},
        {1, " Menu principal", "Environnement/Culture", "Fin de session", "Profil de sol", "Simuler",
         "Période de simulation:", "de ", "Jours calendaires", "Sélectionner/Créer Fichier de profil de sol",
         "Culture pluviale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lang);
        Language = c.Lang;
        // SetUp loaded the settings in English. They are loaded again under the case's language,
        // so the texts kept in the shared state and those on the window belong together.
        LoadInitialSettings();
        user.Show(*m);
        EXPECT_EQ(m->Caption(), c.Title);
        EXPECT_EQ(m->DataBaseText.Caption(), c.Environment);
        EXPECT_EQ(m->ExitButton.Caption(), c.Exit);
        EXPECT_EQ(m->SoilButton.Caption(), c.Soil);
        EXPECT_EQ(m->SimulationButton.Caption(), c.Run);
        EXPECT_EQ(m->LabelSimP.Caption(), c.SimP);
        EXPECT_EQ(m->LabelGDDay.Caption(), c.Mode);
        EXPECT_EQ(m->SelectButton.Caption(), c.SoilSelect);
        EXPECT_EQ(m->IrriDescrText.Caption(), c.Irrigation);
        // The two close buttons, and the hints of the soil name and picture, are compared with
        // each other: they must agree in either language without their wording being fixed here.
        EXPECT_EQ(m->CloseSimulButton.Caption(), m->CloseDBButton.Caption());
        EXPECT_EQ(m->ProfFileText.Hint, m->ImageSSoil.Hint);
        // A search with rfind from position 0 can match only at the very start, so a result of 0
        // means "begins with". The date that follows depends on the default settings and is left
        // open; the whole caption is printed on failure.
        EXPECT_EQ(m->FromSimLabel.Caption().rfind(c.From, 0), 0u) << m->FromSimLabel.Caption();

        // Every kind shows its current file and description.
        const std::pair<ui::Label*, std::string> files[] = {
            {&m->ProfFileText, "DEFAULT.SOL"},   {&m->CropFileText, "DEFAULT.CRO"},
            {&m->ClimateFileText, NoFileName},   {&m->CalendarFileText, NoFileName},
            {&m->IrriFileText, NoFileName},      {&m->ManFileText, NoFileName},
            {&m->PhreatFileText, NoFileName},    {&m->SWCIniFileText, NoFileName},
            {&m->OffSeasonFileText, NoFileName}, {&m->ObsFileText, NoFileName},
            {&m->ProjectFileText, NoFileName},
        };
        // An empty slot reads "no file" in the window's language; the name kept stays "(None)".
        for (const auto& [label, name] : files)
            EXPECT_EQ(label->Caption(), name == NoFileName && c.Lang == 1 ? "(Aucun)" : name) << label->Name;
        // The label may read "(Aucun)", but the stored name must still equal NoFileName, because
        // other code compares against that value.
        EXPECT_EQ(ClimFile, NoFileName);
        const std::pair<ui::Label*, std::string*> descriptions[] = {
            {&m->SoilDescrText, &SoilDescription},        {&m->CropDescrText, &CropDescription},
            {&m->ClimateDescrText, &ClimDescription},     {&m->CalendarDescrText, &CalendarDescription},
            {&m->ManDescrText, &ManagementDescription},   {&m->PhreatDescrText, &GroundWaterDescription},
            {&m->SWCIniDescrText, &SWCIniDescription},    {&m->OffSeasonDescrText, &OffSeasonDescription},
            {&m->ObsDescrText, &ObservationsDescription}, {&m->ProjectDescrText, &ProjectDescription},
        };
        // Checks first that the stored text is not empty: an empty description beside an empty
        // label would compare equal and prove nothing.
        for (const auto& [label, text] : descriptions) {
            EXPECT_FALSE(text->empty()) << label->Name;
            EXPECT_EQ(label->Caption(), *text) << label->Name;
        }

        // No project: every kind button can be used; the side panels are closed on the soil kind.
        EXPECT_FALSE(m->DisplayProjectPanel.Visible);
        EXPECT_FALSE(m->UndoProjButton2.Visible);
        EXPECT_TRUE(m->SoilButton.CanUserAct());
        EXPECT_TRUE(m->PeriodButton.CanUserAct());
        EXPECT_FALSE(m->BackPanel.Visible);
        EXPECT_FALSE(m->BackPanelSimul.Visible);
        EXPECT_EQ(m->FileExtEdit.Text(), "SOL");
        EXPECT_FALSE(m->GroupBoxPerennials.Visible);
        // Without climate data the run needs the data typed during the run: the button stays usable.
        EXPECT_TRUE(m->SimulationButton.Enabled);
        // The run button has to be usable as well as focused, so that a user who accepts the
        // defaults can start the run from the keyboard.
        EXPECT_TRUE(m->SimulationButton.Focused());
        EXPECT_EQ(m->WarningLabel.Caption(), "");
        test::ExpectUsableLayout(*m, "main window");
        // Hides the window so that the next pass shows it anew and builds its texts in the other
        // language.
        ui::App().HideAll();
    }
}

// A French program shows the names that stand for no file and for the soil water kept from the run before
// in French, while it keeps, compares and writes them as the files have them.
TEST_F(MainWindow, InFrenchTheNamesThatStandForNoFileReadInFrenchAndStayAsStored) {
    // Set before the settings are loaded, unlike in SetUp, so the default descriptions are loaded
    // with French in force.
    Language = 1;
    LoadInitialSettings();
    // Puts the stored name and the English description straight into the shared state, as the
    // files have them, so that any French on the labels must come from the window itself.
    SWCIniFile = KeepSWCName;
    SWCIniDescription = "Keep soil water profile of previous run";
    user.Show(*m);
    const std::pair<const ui::Label*, const char*> rows[] = {
        {&m->ClimateFileText, "(Aucun)"},
        {&m->ClimateDescrText, "Spécifier les données climatiques lors de l'exécution de Selvanor"},
        {&m->ProjectFileText, "(Aucun)"},
        {&m->SWCIniFileText, "KeepSWC"},
        {&m->SWCIniDescrText, "Garder l'eau du sol de la simulation précédente"}, // as every window
    };
    for (const auto& [label, french] : rows)
        EXPECT_EQ(label->Caption(), french) << label->Name;
    // Translation stops at the label: had the window written the French text back, the next save
    // would carry it into a file and comparisons with the stored names would fail.
    EXPECT_EQ(SWCIniDescription, "Keep soil water profile of previous run");
    EXPECT_EQ(ProjectFile, NoFileName);
    // The project slot reads "(Aucun)", and the project panel still knows that no project is loaded.
    ASSERT_TRUE(m->ProjectButton.Click());
    // "No project" must be decided from the stored name. A test on the label's text would take
    // "(Aucun)" for a file and enable the button.
    EXPECT_FALSE(m->CharacteristicsButtonBis.Enabled);
    EXPECT_TRUE(m->ShapeGray.Visible);
    Language = 0;
}

// Two parts share one cropping period from 1 April 2001. The first moves the simulation period
// around it and checks the warning and the off-season controls; the second fixes both periods and
// checks the wording, the placing of the labels and that showing the window writes nothing.
TEST_F(MainWindow, SimulationPeriodTextsAndTheWarningsOfItsRelationToTheCroppingPeriod) {
    UseClimateOfYear(2001);
    Crop.FirstCropDay = test::Day(1, 4, 2001);
    std::string text;
    // Works out the last crop day from the first one, so the cases below can be placed against the
    // real length of the default crop's cycle. The text it also returns is not used.
    ComputeMaturityDay(Crop.FirstCropDay, Crop.LastCropDay, text);
    const int C1 = Crop.FirstCropDay, CN = Crop.LastCropDay;

    struct Case {
        const char* What;
        int S1, SN;
        bool NoCover, OffSeason;
    };
    // The off-season applies as soon as the simulation period has a day outside the cropping
    // period, and the no-cover warning when the two share no day. The third case ends at C1 - 1,
    // which is 31 March 2001, and the fourth starts at CN + 1: one day nearer and they would
    // overlap.
    const Case cases[] = {
        {"equal to the cropping period", C1, CN, false, false},
        {"wider than the cropping period", test::Day(1, 3, 2001), test::Day(30, 9, 2001), false, true},
        {"entirely before", test::Day(1, 1, 2001), C1 - 1, true, true},
        {"entirely after", CN + 1, test::Day(31, 12, 2001), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Simulation.FirstSimDay = c.S1;
        Simulation.LastSimDay = c.SN;
        // The window takes the period from the shared state when it is shown, so the values are
        // set first and the window is hidden again after each case.
        user.Show(*m);
        EXPECT_EQ(m->PanelSimCropNoCover.Visible, c.NoCover);
        EXPECT_EQ(m->OffSeasonButton.Enabled, c.OffSeason);
        EXPECT_EQ(m->OffSeasonFileText.Visible, c.OffSeason);
        // This label takes the place of the off-season file name; the two must never be visible
        // together.
        EXPECT_EQ(m->LabelNoOffS.Visible, !c.OffSeason);
        EXPECT_EQ(m->DockOffS.Pen.Color, c.OffSeason ? ui::clNavy : ui::clGray);
        ui::App().HideAll();
    }

    // The texts of a period from 1 March to 30 September 2001, each placed right of the one before.
    struct Texts {
        int Lang;
        const char *From, *To, *Growing;
    };
    // The growing period is given only up to its dash, because the test is about its first day and
    // the language; the simulation period is compared in full.
    const Texts texts[] = {
        {0, "from 1 March 2001", "-  to 30 September 2001", "Period:  1 April 2001 - "},
        {1, "de 1 Mars 2001", "-  à 30 Septembre 2001", "Période:  1 Avril 2001 - "},
    };
    for (const Texts& t : texts) {
        SCOPED_TRACE(t.Lang);
        Language = t.Lang;
        Simulation.FirstSimDay = test::Day(1, 3, 2001);
        Simulation.LastSimDay = test::Day(30, 9, 2001);
        // A cropping period a project ends before maturity is the project's.
        Crop.LastCropDay = test::Day(30, 6, 2001);
        // Taken after all the values are set and just before Show. The crop end of 30 June is not
        // what the maturity calculation gives, so a window that recalculated the period while
        // showing it would be caught by the comparison.
        const SharedStateSnapshot before;
        user.Show(*m);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "showing the window changes nothing";
        EXPECT_EQ(m->FromSimLabel.Caption(), t.From);
        EXPECT_EQ(m->ToSimLabel.Caption(), t.To);
        // The labels are chained from left to right: each one's place follows from the width of
        // the text before it, and that width changes with the language. The gaps are 2 and 4
        // pixels.
        EXPECT_EQ(m->FromSimLabel.Left, m->LabelSimP.Left + m->LabelSimP.Width + 2);
        EXPECT_EQ(m->ToSimLabel.Left, m->FromSimLabel.Left + m->FromSimLabel.Width + 4);
        EXPECT_EQ(m->GrowingPeriodlabel.Caption().rfind(t.Growing, 0), 0u) << m->GrowingPeriodlabel.Caption();
        EXPECT_EQ(m->LabelGrowingCycle.Caption(), m->GrowingPeriodlabel.Caption());
        // The year of simulation shows with the climate linked to it.
        EXPECT_TRUE(m->YearPanel.Visible);
        EXPECT_EQ(m->EditYear.Text(), "  2001");
        // Combo indices count from 0, so 1 April is day index 0 and month index 3.
        EXPECT_EQ(m->ComboDay.ItemIndex(), 0);
        EXPECT_EQ(m->ComboMonth.ItemIndex(), 3);
        ui::App().HideAll();
    }
}

// A climate data set is named but holds no records, unlike the case of no climate file at all,
// where the run stays possible because the data are typed during the run. The description of the
// data set doubles as the reason shown.
TEST_F(MainWindow, WithoutClimateRecordsTheRunIsBarredAndTheReasonShown) {
    ClimDataSetName = "EToRainTempFile";
    ClimRecord.RecordCount = 0;
    ClimDataSetDescription = "ETo and Rain data do not overlap";
    user.Show(*m);
    EXPECT_FALSE(m->SimulationButton.Enabled);
    EXPECT_EQ(m->WarningLabel.Caption(), "ETo and Rain data do not overlap");
    // No project is loaded: the period can still be set.
    EXPECT_TRUE(m->PeriodButton.Enabled);
}

// Each case opens a window from the main one. While it is open, its handler changes the
// observation file in the shared state, as that window might have done; once it is closed, the
// main window must show the change. The observation slot is used because it can be altered without
// disturbing the windows under test.
TEST_F(MainWindow, EveryWindowItOpensLeavesItRefreshedFromTheSharedState) {
    struct Case {
        const char* Form;
        std::function<void(TMainMenu&)> Open;
        const char* CloseWith = nullptr; // a button of that window; else its close box
    };
    // Where two clicks are joined by a comma, the first opens the side panel of a kind and the
    // second uses a button whose meaning depends on that kind, so their order matters. SoilButton
    // occurs in several cases, and a second click on an open kind closes its panel: the list works
    // only because each window leaves the panels closed.
    const Case cases[] = {
        {"SoilNewMenu", [](TMainMenu& w) { w.SoilButton.Click(), w.CharacteristicsButton.Click(); },
         "CancelButton"},
        {"GroundWaterMenu", [](TMainMenu& w) { w.PhreatButton.Click(), w.CharacteristicsButton.Click(); },
         "CancelButton"},
        {"IrrigationMenu", [](TMainMenu& w) { w.IrrigationButton.Click(), w.CharacteristicsButton.Click(); },
         "CancelButton"},
        {"CropNewMenu", [](TMainMenu& w) { w.CropButton.Click(), w.CharacteristicsButton.Click(); },
         "CancelButton"},
        {"IniCondMenu", [](TMainMenu& w) { w.InitialButton.Click(), w.CharacteristicsButtonBis.Click(); },
         "CancelButton"},
        {"PeriodMenu", [](TMainMenu& w) { w.PeriodButton.Click(); }, "CancelButton"},
        {"DisplayPeriodForm", [](TMainMenu& w) { w.ImagePeriod.Click(); }},
        {"DisplaySoilForm", [](TMainMenu& w) { w.ProfFileText.Click(); }},
        {"DisplaySoilForm", [](TMainMenu& w) { w.ImageSSoil.Click(); }},
        {"DisplaySoilForm", [](TMainMenu& w) { w.SoilButton.Click(), w.ImageSoil.Click(); }},
        {"DisplayGwtForm", [](TMainMenu& w) { w.ImageSPhreat.Click(); }},
        {"DisplayGwtForm", [](TMainMenu& w) { w.PhreatButton.Click(), w.ImagePhreat.Click(); }},
        {"DisplayFieldForm", [](TMainMenu& w) { w.ManFileText.Click(); }},
        {"DisplayIniForm", [](TMainMenu& w) { w.SWCIniFileText.Click(); }},
        {"PathMenu", [](TMainMenu& w) { w.SoilButton.Click(), w.PathButton.Click(); }},
    };
    // What the editors say on leaving without saving is theirs, not the main window's.
    user.AllowMessages();
    user.Show(*m);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Form);
        // The counter makes the file name and description differ from case to case, for example
        // Trial1.OBS and then Trial2.OBS, so a label left over from the case before cannot pass.
        const std::string description = "Observations seen after " + std::to_string(++n);
        user.OnModal(c.Form, [&](ui::Form& f) {
            // As a window that chose or saved another file would leave it (a file on disk: one gone would
            // refuse the next window).
            ObservationsFile = "Trial" + std::to_string(n) + ".OBS";
            ObservationsFileFull = folder.Path("OBS/" + ObservationsFile);
            folder.Write("OBS/" + ObservationsFile, description + "\n");
            ObservationsDescription = description;
            // Editors are left by their Cancel button, plain displays by the close box. Both ways
            // out must lead to the same refresh.
            if (c.CloseWith)
                ASSERT_TRUE(f.FindControl(c.CloseWith)->Click());
            else
                f.CloseByUser();
        });
        c.Open(*m);
        // Guards the call to back() on the next line, which is undefined on an empty list, and
        // makes a click that opened nothing fail clearly.
        ASSERT_FALSE(user.ModalForms().empty());
        EXPECT_EQ(user.ModalForms().back(), c.Form);
        EXPECT_EQ(m->ObsFileText.Caption(), ObservationsFile);
        EXPECT_EQ(m->ObsDescrText.Caption(), description);
        // After the window closes, the main window is back on the soil kind with both side panels
        // shut, the same state in which it first appears.
        EXPECT_EQ(m->FileExtEdit.Text(), "SOL");
        EXPECT_FALSE(m->BackPanel.Visible);
        EXPECT_FALSE(m->BackPanelSimul.Visible);
    }
}

// The same folder button serves all kinds of the simulation panel, so the kind chosen just before
// decides which folder is edited. The two flags are read while the dialog is open and must be
// opposite to each other.
TEST_F(MainWindow, TheFolderButtonsEditTheObservationFolderOnlyForFieldData) {
    user.Show(*m);
    for (bool obs : {false, true}) {
        SCOPED_TRACE(obs);
        user.OnModal("PathMenu", [&](ui::Form& f) {
            EXPECT_EQ(PathDialogObs, obs);
            EXPECT_EQ(PathDialogData, !obs);
            f.CloseByUser();
        });
        if (obs) {
            m->ObservationsButton.Click();
            m->PathButtonBis.Click();
        } else {
            m->InitialButton.Click();
            m->PathButtonBis.Click();
        }
    }
}

// Follows one session through the panels without reloading anything between the steps, so each
// block starts from the panel state the previous one left. Moving a step may turn an opening click
// into a closing one.
TEST_F(MainWindow, SidePanelsOpenBesideTheirKindAndCloseOnASecondClick) {
    user.Show(*m);
    m->ClimateButton.Click();
    EXPECT_TRUE(m->BackPanel.Visible);
    EXPECT_EQ(m->FileExtEdit.Text(), "CLI");
    EXPECT_EQ(m->SelectButton.Caption(), "Select/Create Climate file");
    // ShapeDock's position is relative to DBPanel. Adding the panel's own Top brings it into the
    // coordinates of DockClim, where the two must coincide.
    EXPECT_EQ(m->DBPanel.Top + m->ShapeDock.Top, m->DockClim.Top);
    EXPECT_TRUE(m->ImageClimate.Visible);
    m->ClimateButton.Click();
    EXPECT_FALSE(m->BackPanel.Visible);

    // Climate is opened again so that the crop click meets an open panel of another kind: it must
    // switch the contents rather than close the panel.
    m->ClimateButton.Click();
    m->CropButton.Click();
    EXPECT_TRUE(m->BackPanel.Visible);
    EXPECT_EQ(m->FileExtEdit.Text(), "CRO");
    EXPECT_TRUE(m->ImageCrop.Visible);
    EXPECT_FALSE(m->ImageClimate.Visible);
    EXPECT_EQ(m->CharacteristicsButton.Caption(), "Display/Update Crop characteristics");
    EXPECT_EQ(m->DBPanel.Top + m->ShapeDock.Top, m->DockCrop.Top);

    // The management kinds sit in their own panel: the side panel lines up with them all the same.
    m->FieldButton.Click();
    // DockField lies inside ManagementPanel, so both sides need the Top of their container before
    // they can be compared.
    EXPECT_EQ(m->DBPanel.Top + m->ShapeDock.Top, m->ManagementPanel.Top + m->DockField.Top);
    test::ExpectUsableLayout(*m, "field panel open");

    // The simulation side panel closes the environment one.
    m->OffSeasonButton.Enabled = true;
    Simulation.FirstSimDay = Crop.FirstCropDay - 10; // so that off-season conditions apply
    m->InitialButton.Click();
    EXPECT_FALSE(m->BackPanel.Visible);
    EXPECT_TRUE(m->BackPanelSimul.Visible);
    // The simulation panel has its own dock shape and its own offset, and lines up by the same sum
    // as the environment one.
    EXPECT_EQ(m->DBPanelBis.Top + m->ShapeDockBis.Top, m->DockIni.Top);
    EXPECT_EQ(m->SelectButtonBis.Caption(), "Select/Create Initial conditions file");
    // Another switch of kind within an open panel; the repeated click further down then closes it.
    m->ObservationsButton.Click();
    EXPECT_EQ(m->FileExtEdit.Text(), "OBS");
    EXPECT_TRUE(m->ImageObs.Visible);
    EXPECT_FALSE(m->ImageIni.Visible);
    test::ExpectUsableLayout(*m, "field data panel open");
    m->ObservationsButton.Click();
    EXPECT_FALSE(m->BackPanelSimul.Visible);

    // Without a project file the project characteristics cannot be asked for.
    m->ProjectButton.Click();
    EXPECT_EQ(m->FileExtEdit.Text(), "PRO");
    EXPECT_FALSE(m->CharacteristicsButtonBis.Enabled);
    EXPECT_TRUE(m->ShapeGray.Visible);
    // The panel's own close button is the other way to shut it, beside the second click on the
    // kind's button.
    m->CloseSimulButton.Click();
    EXPECT_FALSE(m->BackPanelSimul.Visible);

    // The calendar kind shows the growing-period group; without a calendar file the start is typed.
    m->CallendarButton.Click();
    EXPECT_TRUE(m->CropPanel.Visible);
    // With no calendar file in use, the choice falls on a typed start: selecting a file is
    // disabled, the group of the selected file is hidden and the day and month fields are shown in
    // its place.
    EXPECT_TRUE(m->RadioCalSpecify.Checked());
    EXPECT_FALSE(m->SelectButton.Enabled);
    EXPECT_FALSE(m->GroupBoxSelected.Visible);
    EXPECT_TRUE(m->PanelSpecifyStart.Visible);
    test::ExpectUsableLayout(*m, "calendar panel open");
    m->CloseDBButton.Click();
    EXPECT_FALSE(m->BackPanel.Visible);
}

// The project exists only in the shared state and this test writes no Sequence.PRM. It shows that
// the window takes its project view from these variables, first on Show and later, after a change
// by hand, on ShowProjectState.
TEST_F(MainWindow, AProjectHidesTheEnvironmentButtonsAndUndoingItBringsThemBack) {
    MultipleProjectFile = "Sequence.PRM";
    MultipleProjectFileFull = DataPath + "Sequence.PRM";
    MultipleProjectDescription = "five years of maize";
    // The type label is built from these two: a multiple run with a count of 5 reads "Sequence of
    // 5 runs".
    Simulation.IsMultipleRun = true;
    Simulation.RunCount = 5;
    user.Show(*m);
    EXPECT_TRUE(m->DisplayProjectPanel.Visible);
    EXPECT_EQ(m->LabelTypeProject.Caption(), "Sequence of 5 runs");
    EXPECT_EQ(m->ProjectFileText.Caption(), "Sequence.PRM");
    EXPECT_EQ(m->ProjectDescrText.Caption(), "five years of maize");
    EXPECT_TRUE(m->MultiplePanel.Visible);
    EXPECT_EQ(m->EditRunNr.Text(), "       1");
    // Hidden is not enough, the buttons must be disabled too; the condition fails if either
    // property is still set.
    for (ui::Button* b : {&m->ClimateButton, &m->SoilButton, &m->PeriodButton, &m->InitialButton})
        EXPECT_FALSE(b->Visible || b->Enabled) << b->Name;
    EXPECT_FALSE(m->EditYforage.Visible);
    EXPECT_TRUE(m->LabelYforage.Visible) << "the year of cultivation is shown where it cannot be changed";
    // Run 1 is the first: going down loads nothing.
    m->SpinButtonRun.ClickDown();
    EXPECT_EQ(m->RunNr(), 1);

    // Undoing it: the start state, and the soil can be changed only when the profile is reset at the
    // start of a simulation.
    ASSERT_TRUE(m->UndoProjButton2.CanUserAct());
    m->UndoProjButton2.Click();
    EXPECT_EQ(MultipleProjectFile, NoFileName);
    EXPECT_FALSE(m->DisplayProjectPanel.Visible);
    EXPECT_EQ(m->ProjectFileText.Caption(), NoFileName);
    EXPECT_EQ(m->FileExtEdit.Text(), "PRO");
    EXPECT_TRUE(m->ClimateButton.CanUserAct());
    EXPECT_TRUE(m->SoilButton.CanUserAct());

    // From here the globals are changed directly, so ShowProjectState has to be called for the
    // window to follow. The name with extension PRO is taken as a single project and the panel for
    // run numbers goes away.
    Simulation.ResetProfileAtStart = false;
    ProjectFile = "Single.PRO";
    m->ShowProjectState();
    EXPECT_EQ(m->LabelTypeProject.Caption(), "Single project");
    EXPECT_FALSE(m->MultiplePanel.Visible);
    ProjectFile = NoFileName;
    m->ShowProjectState();
    EXPECT_TRUE(m->ClimateButton.CanUserAct());
    // With ResetProfileAtStart false, the end of a project gives back the climate button but not
    // the soil button: another soil would not match the water kept from the run before.
    EXPECT_FALSE(m->SoilButton.Enabled);
}

// Under KEEP the soil button is greyed: a note beside it, in the user's language, says why and which way
// leads to another soil, and that way gives the button back; a project, which hides the kind buttons,
// hides the note with them.
TEST_F(MainWindow, UnderKeepANoteSaysWhyTheSoilButtonIsGreyedAndTheWayItNamesFreesIt) {
    // The walk below goes through a window of the soil group, so its forms are created in addition
    // to those made by SetUp.
    CreateSoilForms();
    user.Show(*m);
    // Initial conditions > Display/Update Initial conditions > Program Settings > KEEP or RESET.
    auto chooseStart = [&](bool keep) {
        // The handlers are nested like the windows. The inner one is registered before the click
        // that opens CompartmentsMenu, and each Click returns only when its window has closed, so
        // chooseStart comes back with both windows gone and the main window refreshed.
        user.OnModal("IniCondMenu", [&, keep](ui::Form& f) {
            auto& e = static_cast<TIniCondMenu&>(f);
            EXPECT_EQ(e.UpdateButton.Caption(), Language == 1 ? "Paramètres" : "Program Settings");
            user.OnModal("CompartmentsMenu", [keep](ui::Form& g) {
                auto& w = static_cast<TCompartmentsMenu&>(g);
                ASSERT_TRUE((keep ? w.KeepWC : w.ResetWC).Click());
                ASSERT_TRUE(w.OKButton.Click());
            });
            ASSERT_TRUE(e.UpdateButton.Click());
            ASSERT_TRUE(e.MainMenuButton.Click());
        });
        ASSERT_TRUE(m->InitialButton.Click());
        // The same button serves every kind of the simulation panel. Its caption is checked after
        // the click on InitialButton, because the note sends the user to it by this very text.
        EXPECT_EQ(m->CharacteristicsButtonBis.Caption(), Language == 1
                                                             ? "Afficher/Editer Conditions initiales"
                                                             : "Display/Update Initial conditions");
        ASSERT_TRUE(m->CharacteristicsButtonBis.Click());
    };
    EXPECT_TRUE(m->SoilButton.CanUserAct());
    EXPECT_FALSE(m->LabelSoilKept.Visible) << "RESET: nothing to explain";
    struct Case {
        int Lang;
        const char* Note;
    };
    const Case cases[] = {
        {0, "Soil profile: not changed while the soil water of the previous run is kept (KEEP).\n"
            "To choose another soil: Initial conditions > Display/Update Initial conditions\n"
            "> Program Settings > RESET."},
        {1, "Profil de sol: inchangé tant que l'eau du sol de la simulation précédente est gardée (GARDER).\n"
            "Pour choisir un autre sol: Conditions initiales > Afficher/Editer Conditions initiales\n"
            "> Paramètres > RÉINITIALISER."},
    };
    // Each pass goes to KEEP and back to RESET through the windows, so the second language starts
    // from the same state as the first. The main window is not shown again after Language changes;
    // its refresh on return has to bring the new wording.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lang);
        Language = c.Lang;
        chooseStart(true);
        ASSERT_FALSE(Simulation.ResetProfileAtStart);
        EXPECT_FALSE(m->SoilButton.Enabled);
        EXPECT_TRUE(m->LabelSoilKept.Visible);
        EXPECT_EQ(m->LabelSoilKept.Caption(), c.Note);
        EXPECT_EQ(m->SoilButton.Hint, c.Note) << "the greyed button says it too";
        // The note's way.
        chooseStart(false);
        EXPECT_TRUE(Simulation.ResetProfileAtStart);
        EXPECT_TRUE(m->SoilButton.CanUserAct());
        EXPECT_FALSE(m->LabelSoilKept.Visible);
        // The hint must be cleared with the note, or a usable button would still explain why it is
        // greyed.
        EXPECT_EQ(m->SoilButton.Hint, "");
    }
    Language = 0;
    // KEEP is chosen once more so that the note is visible before the project arrives; otherwise
    // its absence under the project would prove nothing.
    chooseStart(true);
    ASSERT_TRUE(m->LabelSoilKept.Visible);
    ProjectFile = "Single.PRO";
    m->ShowProjectState();
    EXPECT_FALSE(m->LabelSoilKept.Visible) << "the project's panel stands there";
    ProjectFile = NoFileName;
    m->ShowProjectState();
    EXPECT_TRUE(m->LabelSoilKept.Visible);
}

// The user's way through the program settings and a project with settings of its own: a project's
// settings stay in the project, the program's settings files of SIMUL change only where the user changes
// the program's settings, and undoing the project brings back the environment the user had composed.
TEST_F(MainWindow, AProjectsSettingsStayInTheProjectAndUndoingItBringsBackTheUsersEnvironment) {
    // Three values of Tmin tell whose settings are in force: 3.0 is the project's own, 7.5 the
    // user's for the program, 9.5 the project's after it is edited. None is used for two purposes,
    // so a mix-up between the two sets of files shows in the number.
    folder.CopyResource("DATA");
    CreateProjectForms();
    // Returns the whole file, so that a comparison notices any rewriting of it, not just a changed
    // Tmin.
    const auto simulText = [&] { return folder.Read("SIMUL/Temperature.PAR"); };
    // Reads Tmin from the project's file by loading it over the running settings, so those are
    // saved first and put back afterwards. Without that, the check itself would replace the values
    // the test goes on to examine.
    const auto projectTmin = [&] {
        const rep_param running = ProgramSettings;
        LoadProgramSettings(DataPath + "Single.PP1");
        const double tmin = ProgramSettings.DefaultTmin;
        ProgramSettings = running;
        return tmin;
    };
    // A single-run project of run 1 of the example, with its own settings (Tmin 3.0).
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    ProjectDescription = "One season";
    WriteProjectRun(DataPath + "Single.PRO", 1, 1);
    ProgramSettings.DefaultTmin = 3.0;
    // Written under the same base name as Single.PRO; this is the file projectTmin reads back.
    SaveProgramSettings(DataPath + "Single.PP1");
    // Building the project changed the shared state, Tmin 3.0 included. Loading the initial
    // settings clears that away, so the user's part starts from the program's own values.
    LoadInitialSettings();

    // 1. The user composes an environment and sets Tmin 7.5 for the program.
    user.Show(*m);
    ProgramSettings.DefaultTmin = 7.5;
    WriteTemperatureSettings(); // what the main window's temperature settings dialog stores
    LoadProjectRun(DataPath + "Wageningen.PRM", 2);
    ObservationsFile = "plot.OBS";
    // Set a second time because a project run has been loaded since the first, so that the copy
    // taken next surely holds 7.5.
    ProgramSettings.DefaultTmin = 7.5;
    // A full copy of the shared state, taken while no project is chosen. Step 4 compares with it
    // after the undo, so later changes to the user's environment in this test would have to come
    // before this line.
    const ModelState composed = SharedState;
    const std::string simul = simulText();

    // 2. The project is chosen: its settings are in force, the program's files untouched.
    ASSERT_TRUE(m->ProjectButton.Click());
    // The handler is registered before the click on SelectButtonBis, which does not return until
    // the dialog has closed. The search starts at row 1, below the grid's top row.
    user.OnModal("SelectMenu", [](ui::Form& f) {
        auto& s = static_cast<TSelectMenu&>(f);
        for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
            if (s.StringGrid1.Cells(0, r) == "Single.PRO") s.StringGrid1.SelectCell(0, r);
        s.OkButton.Click();
    });
    ASSERT_TRUE(m->SelectButtonBis.Click());
    ASSERT_EQ(ProjectFile, "Single.PRO");
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmin, 3.0);
    // Choosing the project puts its Tmin in force in memory, but the text of the program's file
    // must still be what it was before the choice.
    EXPECT_EQ(simulText(), simul);
    EXPECT_DOUBLE_EQ(projectTmin(), 3.0);

    // 3. Its Tmin becomes 9.5 in the project's window, stored on leaving by Main Menu, Yes.
    ASSERT_TRUE(m->ProjectButton.Click());
    user.OnModal("UpdateProjectForm", [&](ui::Form& f) {
        auto& w = static_cast<TUpdateProjectForm&>(f);
        // The settings button lies on the program tab, so that tab is brought to the front before
        // the button is used, as a person would have to do.
        ASSERT_TRUE(w.PageControlProj.SelectTab(w.TabSheetProg.PageIndex()));
        user.OnModal("DefTempMenu", [](ui::Form& d) {
            auto& t = static_cast<TDefTempMenu&>(d);
            t.EditTmin.SelectAll();
            test::TypeOver(t.EditTmin, "9.5");
            t.OKButton.Click();
        });
        // Opens the temperature dialog and returns after its OK. The comparison on the next line
        // therefore falls after the dialog has accepted 9.5 and before the project is saved, the
        // moment when a wrong write to SIMUL would show.
        w.SettingTempButton.Click();
        EXPECT_EQ(simulText(), simul) << "the settings dialog wrote the program's file";
        // The answer must be waiting before MainButton is clicked, because the question is asked
        // during that click.
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        w.MainButton.Click();
    });
    ASSERT_TRUE(m->CharacteristicsButtonBis.Click());
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmin, 9.5);
    EXPECT_EQ(simulText(), simul);
    EXPECT_DOUBLE_EQ(projectTmin(), 9.5);

    // 4. Undoing the project: the environment the user had composed, the program's Tmin among it.
    ASSERT_TRUE(m->ProjectButton.Click());
    ASSERT_TRUE(m->UndoProjButton2.CanUserAct());
    // Undoing must bring back the environment kept from before the project was chosen, not the
    // program's defaults: plot.OBS is part of the former and would be missing from the latter.
    m->UndoProjButton2.Click();
    EXPECT_EQ(ProjectFile, NoFileName);
    EXPECT_EQ(ObservationsFile, "plot.OBS");
    EXPECT_EQ(SoilFile, composed.SoilFile);
    EXPECT_EQ(Simulation.FirstSimDay, composed.Simulation.FirstSimDay);
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmin, 7.5);
    // The environment as composed; the main window's refresh on its return may place the period again.
    EXPECT_TRUE(test::StatesEqual(ProgramSettings, composed.ProgramSettings));
    EXPECT_TRUE(test::StatesEqual(Crop, composed.Crop));
    EXPECT_TRUE(test::StatesEqual(SoilProfile, composed.SoilProfile));
    EXPECT_TRUE(test::StatesEqual(SoilCompartments, composed.SoilCompartments));
    EXPECT_TRUE(test::StatesEqual(FieldManagement, composed.FieldManagement));
    EXPECT_EQ(IrrigationFile, composed.IrrigationFile);
    EXPECT_EQ(OutputFilePrefix, composed.OutputFilePrefix);
    // The last checks confirm that the undo touched neither side's files: the text in SIMUL is as
    // the user stored it, and the project keeps its 9.5.
    EXPECT_TRUE(m->ClimateButton.CanUserAct());
    EXPECT_EQ(simulText(), simul);
    EXPECT_DOUBLE_EQ(projectTmin(), 9.5);

    // 5. The next start reads the program's settings as the user left them.
    LoadInitialSettings();
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmin, 7.5);
}

// Steps to run 3, opens and leaves the update window, and checks that the run shown, the run
// loaded and the run counter agree again afterwards.
TEST_F(MainWindow, AfterTheUpdateWindowAMultipleRunProjectShowsItsFirstRun) {
    folder.CopyResource("DATA");
    ASSERT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded);
    // Kept as the mark of run 1, which is the run in force right after the project is loaded.
    const int firstDay = Simulation.FirstSimDay;
    user.Show(*m);
    m->SpinButtonRun.ClickUp();
    m->SpinButtonRun.ClickUp();
    ASSERT_EQ(m->EditRunNr.Text(), "       3");
    // The comparison at the end is worth something only if run 3 starts on another day than run 1,
    // so this is required rather than assumed.
    ASSERT_NE(Simulation.FirstSimDay, firstDay);
    ASSERT_TRUE(m->ProjectButton.Click());
    user.OnModal("UpdateProjectForm", [](ui::Form& f) { f.FindControl("MainButton")->Click(); });
    ASSERT_TRUE(m->CharacteristicsButtonBis.Click());
    EXPECT_EQ(Simulation.FirstSimDay, firstDay) << "the update window loads run 1";
    EXPECT_EQ(m->RunNr(), 1);
    EXPECT_EQ(m->EditRunNr.Text(), "       1");
    // The next step up goes to run 2 of what is shown.
    m->SpinButtonRun.ClickUp();
    EXPECT_EQ(m->RunNr(), 2);
}

// The update window left by Cancel when the project as stored can no longer be loaded (run 3's irrigation
// broken on disk meanwhile): the project is refused as it would be when chosen, and the environment the user
// had composed before it is in force again.
TEST_F(MainWindow, AProjectThatCanNoLongerBeLoadedLeavesTheEnvironmentBeforeIt) {
    folder.CopyResource("DATA");
    const std::string project = DataPath + "Wageningen.PRM";
    // The example project is rewritten so that its third run uses Sprinkler.IRR. Runs are indexed
    // from 0, hence Runs[2] for run 3. The first line of the entry is kept, and the file name and
    // folder replace the others.
    ProjectContents contents = ReadProjectFile(project);
    ProjectRunEntry& irrigation = contents.Runs[2].Entries[EntryIrrigation];
    irrigation = ProjectEntryOfLines(irrigation.Lines[0], "   Sprinkler.IRR", "   DATA/");
    WriteProjectFile(project, contents);
    user.Show(*m);
    LoadProjectRun(project, 2); // the environment the user composed: run 2's files
    // Taken after run 2 was loaded and before any project is chosen, so it describes the
    // environment that the failed reload has to give back.
    const SharedStateSnapshot composed;

    ASSERT_TRUE(m->ProjectButton.Click());
    user.OnModal("SelectMenu", [](ui::Form& f) {
        auto& s = static_cast<TSelectMenu&>(f);
        for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
            if (s.StringGrid1.Cells(0, r) == "Wageningen.PRM") s.StringGrid1.SelectCell(0, r);
        s.OkButton.Click();
    });
    ASSERT_TRUE(m->SelectButtonBis.Click());
    // The irrigation file is still intact at this point, so the project must load without trouble;
    // the failure is to come later, from the update window.
    ASSERT_EQ(MultipleProjectFile, "Wageningen.PRM");

    ASSERT_TRUE(m->ProjectButton.Click());
    user.OnModal("UpdateProjectForm", [&](ui::Form& f) {
        // The file is broken while the update window is open, after the project was loaded and
        // before Cancel loads it again. Turning 25 into 2x5 leaves a line that can no longer be
        // read as numbers.
        std::string broken = folder.Read("DATA/Sprinkler.IRR");
        // The searched text is 16 characters long, the count given to replace. If the example file
        // ever loses this line, find returns npos and replace throws, so the test stops instead of
        // running with an intact file.
        broken.replace(broken.find("    60        25"), 16, "    60        2x5");
        folder.Write("DATA/Sprinkler.IRR", broken);
        // Expected before Cancel is clicked, as the message appears during the click. It has to
        // name the project and the run, so that the user knows which file to mend.
        user.ExpectMessage(testing::AllOf(testing::HasSubstr("can no longer be loaded"),
                                          testing::HasSubstr("Wageningen.PRM"), testing::HasSubstr("run 3")));
        f.FindControl("CancelButton")->Click();
    });
    ASSERT_TRUE(m->CharacteristicsButtonBis.Click());
    EXPECT_FALSE(UpdateProjectForm->Showing());
    EXPECT_EQ(MultipleProjectFile, NoFileName);
    // With the project gone the run counter must be back at 1, or the next multiple-run project
    // would be shown at a run left over from this one.
    EXPECT_EQ(m->RunNr(), 1);
    // Compares the whole shared state, not selected fields, so a part of the refused project that
    // stayed behind is found wherever it is.
    EXPECT_TRUE(test::StatesEqual(composed, SharedStateSnapshot()));
}

// No comes first, because Yes closes the window and would leave nothing to ask about. After No the
// window must still be showing for the second pass.
TEST_F(MainWindow, ExitAsksAYesNoQuestionAndClosesOnlyOnYes) {
    user.Show(*m);
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        user.OnModal("ConfirmForm", [&](ui::Form& f) {
            auto& confirm = static_cast<TConfirmForm&>(f);
            EXPECT_EQ(confirm.StaticTextLine1.Caption(), "Exit Selvanor ?");
            // The question offers Yes and No only, so the dialog's third button must be out of
            // use.
            EXPECT_FALSE(confirm.BitBtnCancel.Enabled);
            (yes ? confirm.BitBtnYes : confirm.BitBtnNo).Click();
        });
        m->ExitButton.Click();
        EXPECT_EQ(m->Showing(), !yes);
    }
}

// The close box of the main window asks as Exit Program does.
TEST_F(MainWindow, TheCloseBoxAsksTheExitQuestion) {
    user.Show(*m);
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        user.OnModal("ConfirmForm", [&](ui::Form& f) {
            auto& confirm = static_cast<TConfirmForm&>(f);
            EXPECT_EQ(confirm.StaticTextLine1.Caption(), "Exit Selvanor ?");
            (yes ? confirm.BitBtnYes : confirm.BitBtnNo).Click();
        });
        // The result tells whether the window really closed: false when the user answered No, in
        // step with Showing on the next line.
        EXPECT_EQ(m->CloseByUser(), yes);
        EXPECT_EQ(m->Showing(), !yes);
    }
}

// Changes first the day and then the month, and checks that the crop, the linked simulation period
// and the texts on the window move together. The month is picked with the 15th in force, so the
// second step also shows that the day is kept.
TEST_F(MainWindow, TypedStartDayMovesTheCropAndTheLinkedSimulationPeriod) {
    UseClimateOfYear(2001);
    Crop.FirstCropDay = test::Day(1, 4, 2001);
    // The link has to be set before the fit, which then places the simulation period on the
    // cropping period; the picks below are expected to keep that link.
    Simulation.PeriodFollowsCrop = true;
    FitSimPeriodToCrop();
    user.Show(*m);
    m->CallendarButton.Click();
    ASSERT_TRUE(m->ComboDay.CanUserAct());
    // Indices count from 0: 14 is the 15th, and with the month left on April the crop starts on 15
    // April 2001.
    m->ComboDay.Pick(14); // the 15th
    EXPECT_EQ(Crop.FirstCropDay, test::Day(15, 4, 2001));
    EXPECT_EQ(Simulation.FirstSimDay, test::Day(15, 4, 2001));
    EXPECT_EQ(Simulation.CropDay1Selected, 0) << "the day a change is measured from is not kept once done";
    EXPECT_EQ(m->GrowingPeriodlabel.Caption().rfind("Period:  15 April 2001 - ", 0), 0u);
    m->ComboMonth.Pick(5); // June
    EXPECT_EQ(Crop.FirstCropDay, test::Day(15, 6, 2001));
    EXPECT_EQ(m->FromSimLabel.Caption(), "from 15 June 2001");
}

// A growing period or a simulation period beyond the climate data cannot be run: a year of simulation
// without data is refused with a message and everything stays as it was.
TEST_F(MainWindow, AYearOfSimulationOutsideTheClimateDataIsRefused) {
    UseClimateOfYear(2000);
    Crop.FirstCropDay = test::Day(1, 4, 2000);
    Simulation.PeriodFollowsCrop = true;
    FitSimPeriodToCrop();
    // The state is not rebuilt between the languages. The refusal in the first pass must leave
    // crop, year and period untouched, because the second pass starts from them.
    for (int lang : {0, 1}) {
        Language = lang;
        user.Show(*m);
        m->CallendarButton.Click();
        // Remembers the period before the entry, so "unchanged" is checked against the fitted
        // dates and not against dates worked out by hand.
        const int first = Simulation.FirstSimDay;
        const int last = Simulation.LastSimDay;
        // Registered before the year is typed, since the message appears while the entry is being
        // handled.
        user.ExpectMessage(testing::HasSubstr(lang == 1 ? "en dehors des données climatiques"
                                                        : "outside the climatic data"));
        test::TypeInto(m->EditYear, "2005");
        EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 4, 2000));
        EXPECT_EQ(Simulation.OnsetYear, 2000);
        // The field must go back to the year in force; left at 2005 it would show a year that the
        // run does not use.
        EXPECT_EQ(m->EditYear.Text(), "  2000");
        EXPECT_EQ(Simulation.FirstSimDay, first);
        EXPECT_EQ(Simulation.LastSimDay, last);
        EXPECT_LE(Simulation.LastSimDay, ClimRecord.PeriodEndDayNumber);
        // The refusal gave the focus back to the year, which would take its exit at the next test's first
        // click: the year shown is left here, as a person moving on leaves it.
        ASSERT_TRUE(m->EditYear.Leave());
        EXPECT_EQ(Simulation.OnsetYear, 2000);
        ui::App().HideAll();
    }
    // A period no longer linked to the crop ends with the data, however long the crop's cycle.
    Simulation.PeriodFollowsCrop = false;
    Crop.LastCropDay = test::Day(2, 9, 2005);
    FitSimPeriodToCrop();
    EXPECT_EQ(Simulation.LastSimDay, ClimRecord.PeriodEndDayNumber);
}

// Takes the limits of two year fields in turn, the year of simulation and the year of cultivation,
// and for both the rule that a refused entry leaves the stored value and shows it again.
TEST_F(MainWindow, YearFieldsFallBackAndKeepTheirLimits) {
    UseClimateOfYear(2001);
    Crop.FirstCropDay = test::Day(1, 4, 2001);
    user.Show(*m);
    m->CallendarButton.Click();
    // One entry draws two messages in this order: 1850 is first replaced by the lowest year
    // allowed, and that year is then refused for want of climate data. So the field ends on 2001,
    // neither on the typed year nor on the limit.
    user.ExpectMessage(testing::HasSubstr("value is smaller than Minimum (="));
    // 1902 holds no climate data of the station either.
    user.ExpectMessage(testing::HasSubstr("outside the climatic data"));
    test::TypeInto(m->EditYear, "1850");
    EXPECT_EQ(Simulation.OnsetYear, 2001);
    EXPECT_EQ(m->EditYear.Text(), "  2001");

    // The year of cultivation of a perennial crop, whose growing period is fitted from its file.
    test::WriteAsMeadow("Meadow.CRO", "Meadow");
    CropFile = "Meadow.CRO";
    CropFileFull = DataPath + CropFile;
    Simulation.CultivationYear = 1;
    // The crop file and the year were changed in the shared state behind the window's back; this
    // call makes it read them again and offer the year of cultivation.
    m->ShowCurrentFiles();
    ASSERT_TRUE(m->SpinYforage.CanUserAct());
    EXPECT_FALSE(m->LabelYforage.Visible) << "the edit shows the year; it is not shown twice";
    // Year 1 is the lower end and 125 the upper one. A step beyond either must leave the value as
    // it is, without wrapping round to the other end.
    m->SpinYforage.ClickDown();
    EXPECT_EQ(Simulation.CultivationYear, 1);
    Simulation.CultivationYear = 125;
    m->ShowCurrentFiles();
    m->SpinYforage.ClickUp();
    EXPECT_EQ(Simulation.CultivationYear, 125);
    EXPECT_EQ(m->EditYforage.Text(), "  125");
    user.ExpectMessage(testing::HasSubstr("\"abc\" is not a number"));
    test::TypeInto(m->EditYforage, "abc");
    EXPECT_EQ(Simulation.CultivationYear, 125) << "text that is not a number leaves the year";
    EXPECT_EQ(m->EditYforage.Text(), "  125");
}

// Tests the shared functions directly, without showing the window. The function returns an empty
// text when the onset can stay; otherwise it replaces the onset with the fallback and returns the
// message for the user.
TEST_F(MainWindow, APerennialOnsetTooCloseToTheEndOfItsGrowingPeriodIsReplaced) {
    UseClimateOfYear(2001);
    Simulation.OnsetYear = 2001;
    PerennialPeriod.GenerateRestart = false;
    PerennialPeriod.RestartDay = 1;
    PerennialPeriod.RestartMonth = 3;
    PerennialPeriod.GenerateEnd = false;
    PerennialPeriod.EndDay = 15;
    PerennialPeriod.EndMonth = 10;
    PerennialPeriod.EndYearsToAdd = 0;
    // Chosen different from the restart day of 1 March, so that it is clear which of the two dates
    // replaces a refused onset.
    const int fallback = test::Day(1, 4, 2001);

    // The two dates lie on either side of the limit: from 25 September to the end on 15 October
    // are 20 days, which is accepted, and from 26 September 19 days, which is refused.
    Crop.FirstCropDay = test::Day(25, 9, 2001);
    EXPECT_EQ(CheckPerennialOnsetAgainstEnd(fallback), "");
    EXPECT_EQ(Crop.FirstCropDay, test::Day(25, 9, 2001));

    Crop.FirstCropDay = test::Day(26, 9, 2001);
    EXPECT_THAT(CheckPerennialOnsetAgainstEnd(fallback),
                testing::AllOf(testing::HasSubstr("Conflict:   Onset day <-> End of growing period"),
                               testing::HasSubstr("1 April 2001:  is considered as the onset")));
    EXPECT_EQ(Crop.FirstCropDay, fallback);

    // A generated end counts from the first day of its window.
    PerennialPeriod.GenerateEnd = true;
    // A window of 10 days that closes on 15 October opens on 6 October, since both ends count: 15
    // - 10 + 1 = 6. That first day is taken as the end of the period, while the restart on 1 March
    // is not affected.
    PerennialPeriod.EndWindow = 10;
    int first, last;
    GetPerennialPeriodDays(2001, PerennialPeriod, first, last);
    EXPECT_EQ(first, test::Day(1, 3, 2001));
    EXPECT_EQ(last, test::Day(6, 10, 2001));
}

// The counterpart of the previous test for an onset that comes from a calendar file. No fallback
// is passed here: the calendar is dropped and the crop takes the restart day of the period, 1
// March.
TEST_F(MainWindow, ACalendarWhoseOnsetFallsTooLateIsDropped) {
    UseClimateOfYear(2001);
    folder.Write("DATA/Late.CAL", "Late onset\n7.1\n0\n-9\n-9\n280\n");
    CalendarFile = "Late.CAL";
    CalendarFileFull = DataPath + "Late.CAL";
    CalendarDescription = "Late onset";
    // Marks the onset as a fixed day rather than one generated from the weather, so the day in the
    // file is the one that is judged.
    Onset.OnsetGenerated = false;
    PerennialPeriod.RestartDay = 1;
    PerennialPeriod.RestartMonth = 3;
    PerennialPeriod.EndDay = 15;
    PerennialPeriod.EndMonth = 10;
    // Day 280 is 7 October: later than 25 September.
    EXPECT_THAT(CheckPerennialCalendarAgainstEnd(2001), testing::HasSubstr("Calendar file NOT loaded"));
    // The file itself may stay on disk, but it must no longer be the current calendar, as the crop
    // now starts on another day than it states.
    EXPECT_EQ(CalendarFile, NoFileName);
    EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 3, 2001));
}

// A calendar starting on a fixed day, 1 April, made the current calendar.
void UseFixedCalendar() {
    // Declared without initial values, so ResetOnsetSettings must fill it before the fixed day is
    // set. In the other order the reset would overwrite that day.
    rep_CalendarOnset settings;
    ResetOnsetSettings(settings);
    settings.FixedOnsetDay = DateToDayNumber(1, 4, 1901);
    CalendarDescription = "Sown on 1 April";
    CalendarFile = "April.CAL";
    CalendarFileFull = DataPath + CalendarFile;
    // The file is really written, not just named in the shared state, because the windows opened
    // in these tests read the calendar from disk.
    SaveCalendarFile(CalendarFileFull, settings, rep_OnsetCriteria{}, Onset);
}

// Works like the refresh test above for the remaining windows, with two additions: a calendar is
// in use, and a case may inspect the window before it closes. The soil description carries the
// change here, so the observation windows can be among those opened.
TEST_F(MainWindow, ClimateCalendarIrrigationOffSeasonAndFieldDataWindowsOpenFromItAndLeaveItRefreshed) {
    UseFixedCalendar();
    // A simulation period beyond the cropping period: the off-season can be set and shown.
    Simulation.FirstSimDay = Crop.FirstCropDay - 30;
    Simulation.LastSimDay = Crop.LastCropDay + 30;
    struct Case {
        const char* Form;
        std::function<void(TMainMenu&)> Open;
        const char* CloseWith = nullptr; // a button of that window; else its close box
        std::function<void(ui::Form&)> Check = nullptr;
    };
    // Builds the check for one title. The inner lambda copies the pointer, as it is stored in the
    // table and called long after title has returned.
    auto title = [](const char* expected) {
        return [expected](ui::Form& f) {
            EXPECT_EQ(static_cast<TSelectDisplayForm&>(f).LabelTitle.Caption(), expected);
        };
    };
    // The menu of climate components has more than one opener, so the four selection buttons may
    // have been hidden by an earlier one; reached from the main window they must all be visible.
    auto climateComponentsChosen = [](ui::Form& f) {
        auto& d = static_cast<TDisplayClimMenu&>(f);
        for (ui::Button* b :
             {&d.SelectRainButton, &d.SelectEToButton, &d.SelectTempButton, &d.SelectCO2Button})
            EXPECT_TRUE(b->Visible) << b->Name;
    };
    const Case cases[] = {
        {"DisplayTheCalendar", [](TMainMenu& w) { w.CalendarFileText.Click(); }},
        {"DisplayTheCalendar", [](TMainMenu& w) { w.ImageCalendar.Click(); }},
        {"DisplayIrriForm", [](TMainMenu& w) { w.IrriFileText.Click(); }},
        {"DisplayIrriForm", [](TMainMenu& w) { w.ImageMIrri.Click(); }},
        {"DisplayIrriForm", [](TMainMenu& w) { w.IrrigationButton.Click(), w.ImageIrri.Click(); }},
        {"SelectDisplayForm", [](TMainMenu& w) { w.ImageMSoil.Click(); }, nullptr,
         title("Soil characteristics")},
        {"SelectDisplayForm", [](TMainMenu& w) { w.ImageMManag.Click(); }, nullptr, title("Management")},
        {"DisplayOffForm", [](TMainMenu& w) { w.ImageMOff.Click(); }},
        {"DisplayOffForm", [](TMainMenu& w) { w.OffSeasonFileText.Click(); }},
        {"DisplayOffForm", [](TMainMenu& w) { w.OffSeasonButton.Click(), w.ImageOffS.Click(); }},
        {"OffSeasonForm", [](TMainMenu& w) { w.OffSeasonButton.Click(), w.CharacteristicsButtonBis.Click(); },
         "CancelButton"},
        {"DisplayObsMenu", [](TMainMenu& w) { w.ObsFileText.Click(); }},
        {"DisplayObsMenu", [](TMainMenu& w) { w.ImageMObs.Click(); }},
        {"DisplayObsMenu", [](TMainMenu& w) { w.ObservationsButton.Click(), w.ImageObs.Click(); }},
        // A request for a new file left over from elsewhere must not turn the editor to creation.
        {"ObsInputForm",
         [](TMainMenu& w) {
             w.ObservationsButton.Click();
             // Raised after the panel is open and just before the editor is asked for, so nothing
             // but the main window's own handling stands between the stale flag and the editor.
             DialogAccepted = true;
             w.CharacteristicsButtonBis.Click();
         },
         "CancelButton", [](ui::Form& f) { EXPECT_FALSE(f.FindControl("CreatePanel")->Visible); }},
        {"CalendarForm",
         [](TMainMenu& w) {
             w.CallendarButton.Click();
             // The same stale flag for the calendar. An editor opened on an existing calendar
             // shows its description page, which is hidden when a new one is created.
             DialogAccepted = true;
             w.CharacteristicsButton.Click();
         },
         "BitBtnCancel",
         [](ui::Form& f) { EXPECT_TRUE(static_cast<TCalendarForm&>(f).TabSheetDescription.TabVisible); }},
        // Last: leaving the climate file window may refit the simulation period.
        {"DisplayClimForm", [](TMainMenu& w) { w.ImageMClim.Click(); }},
        {"DisplayClimForm", [](TMainMenu& w) { w.ClimateFileText.Click(); }},
        {"DisplayClimForm", [](TMainMenu& w) { w.ClimateButton.Click(), w.ImageClimate.Click(); }},
        {"DisplayClimForm", [](TMainMenu& w) { w.CallendarButton.Click(), w.CalendarFileTextBis.Click(); }},
        {"DisplayClimMenu",
         [](TMainMenu& w) {
             // As another opener may leave them.
             DisplayClimMenu->SelectRainButton.Visible = DisplayClimMenu->SelectCO2Button.Visible = false;
             // Only these clicks may bring the two hidden buttons back: the buttons were hidden
             // just before, so finding them visible in the check means the main window set them.
             w.ClimateButton.Click();
             w.CharacteristicsButton.Click();
         },
         "MainMenuButton", climateComponentsChosen},
    };
    user.AllowMessages();
    user.Show(*m);
    int n = 0;
    for (const Case& c : cases) {
        // The trace shows the index of the case, counted from 0, because several cases open the
        // same form; the description uses the number after it has been raised by one.
        SCOPED_TRACE(std::to_string(n) + " " + c.Form);
        const std::string description = "Soil seen after " + std::to_string(++n);
        user.OnModal(c.Form, [&](ui::Form& f) {
            if (c.Check) c.Check(f);
            // Changed after the window's own check has run and before it closes, so what the label
            // shows later can only come from the refresh.
            SoilDescription = description; // as a window that saved the soil would leave it
            if (c.CloseWith)
                ASSERT_TRUE(f.FindControl(c.CloseWith)->Click());
            else
                f.CloseByUser();
        });
        c.Open(*m);
        ASSERT_FALSE(user.ModalForms().empty());
        EXPECT_EQ(user.ModalForms().back(), c.Form);
        EXPECT_EQ(m->SoilDescrText.Caption(), description);
        EXPECT_EQ(m->FileExtEdit.Text(), "SOL");
        EXPECT_FALSE(m->BackPanel.Visible);
        EXPECT_FALSE(m->BackPanelSimul.Visible);
    }
    // Several calendar windows have been opened and closed by now, the editor among them, and none
    // of them was allowed to drop or replace the calendar.
    EXPECT_EQ(CalendarFile, "April.CAL") << "the calendar left unchanged stays";
    EXPECT_EQ(m->CalendarDescrTextBis.Caption(), "Sown on 1 April");
}

// One dialog serves all kinds, so the main window has to prepare it each time. The kinds follow
// each other with one dialog object, which makes captions or options left over from the kind
// before visible as errors.
TEST_F(MainWindow, TheSelectButtonsOpenTheSelectionDialogPreparedForTheKind) {
    // Gives irrigation, and no other kind in the table, a current file of its own, so the undo
    // button is expected there and must be hidden for the rest.
    IrrigationFile = "Drip.IRR";
    struct Case {
        std::function<void(TMainMenu&)> Open;
        const char *Kind, *Caption, *NoFile;
        bool Undo;                     // a current file other than the kind's no-file value
        const char *Option1, *Option2; // creation options; nullptr: hidden
        bool Display;
    };
    const Case cases[] = {
        {[](TMainMenu& w) { w.SoilButton.Click(), w.SelectButton.Click(); }, "SOL",
         " Select soil profile file", "DEFAULT soil profile (deep loamy soil)", false, nullptr, nullptr,
         false},
        {[](TMainMenu& w) { w.PhreatButton.Click(), w.SelectButton.Click(); }, "GWT",
         " Select groundwater file", "No shallow groundwater table", false, nullptr,
         "Constant depth and water quality", false},
        {[](TMainMenu& w) { w.IrrigationButton.Click(), w.SelectButton.Click(); }, "IRR",
         " Select irrigation file", "Rainfed cropping", true, "Net irrigation water requirement",
         "Irrigation schedule", false},
        {[](TMainMenu& w) { w.ProjectButton.Click(), w.SelectButtonBis.Click(); }, "PRO",
         " Select project file", "No specific project", false, "Single simulation run",
         "Successive years (multiple runs)", true},
        {[](TMainMenu& w) { w.ObservationsButton.Click(), w.SelectButtonBis.Click(); }, "OBS",
         " Select field data file", "No field observations", false, nullptr, nullptr, false},
    };
    user.Show(*m);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        // All checks run inside the dialog, before it is cancelled, since its texts are prepared
        // anew for the next kind.
        user.OnModal("SelectMenu", [&](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            EXPECT_EQ(s.FileExtEdit.Text(), c.Kind);
            EXPECT_EQ(s.Caption(), c.Caption);
            EXPECT_EQ(s.OkButton.Caption(), "Main Menu");
            EXPECT_TRUE(s.NoClimateText.Visible);
            EXPECT_EQ(s.NoClimateText.Caption(), c.NoFile);
            EXPECT_EQ(s.UndoClimateButton.Visible, c.Undo);
            EXPECT_EQ(s.DisplayButton.Visible, c.Display);
            // The panel of creation options is hidden for kinds that have none, and then the table
            // must not name one. When it is visible, the second option is always in use, while the
            // first may be hidden, as for groundwater.
            if (s.MultiplePanel.Visible) {
                EXPECT_EQ(s.RadioCreate1.Visible, c.Option1 != nullptr);
                if (c.Option1) {
                    EXPECT_EQ(s.RadioCreate1.Caption(), c.Option1);
                }
                EXPECT_EQ(s.RadioCreate2.Caption(), c.Option2);
            } else {
                EXPECT_EQ(c.Option2, nullptr);
            }
            ASSERT_TRUE(s.CancelButton.Click());
        });
        c.Open(*m);
        ASSERT_EQ(user.ModalForms().back(), "SelectMenu");
        // Unlike after the other windows, the kind stays selected when the dialog closes, although
        // the side panel is shut.
        EXPECT_EQ(m->FileExtEdit.Text(), c.Kind);
        EXPECT_FALSE(m->BackPanel.Visible);
        EXPECT_FALSE(m->BackPanelSimul.Visible);
    }
    EXPECT_EQ(IrrigationFile, "Drip.IRR") << "cancel chooses nothing";

    // The main window stays open while the language changes, so the French texts below show that
    // the dialog is worded when it opens and not when the window was created.
    Language = 1;
    user.OnModal("SelectMenu", [](ui::Form& f) {
        auto& s = static_cast<TSelectMenu&>(f);
        EXPECT_EQ(s.Caption(), "Sélectionner Fichier d'aquifère");
        EXPECT_EQ(s.OkButton.Caption(), "Menu principal");
        EXPECT_EQ(s.NoClimateText.Caption(), "Pas de nappe peu profonde");
        EXPECT_EQ(s.RadioCreate3.Caption(), "Profondeur et/ou qualité d'eau variable");
        s.CancelButton.Click();
    });
    m->PhreatButton.Click();
    m->SelectButton.Click();
    user.OnModal("SelectMenu", [](ui::Form& f) {
        auto& s = static_cast<TSelectMenu&>(f);
        EXPECT_EQ(s.NoClimateText.Caption(), "DÉFAUT (sol limoneux profond)");
        s.CancelButton.Click();
    });
    // A second kind in French: the text for "no file" belongs to the kind, a default profile for
    // soil where groundwater has none.
    m->SoilButton.Click();
    m->SelectButton.Click();
}

// Each case goes through two windows in one click: the selection dialog, where a new file is asked
// for, and the creation window of the kind. All creations are cancelled, so the shared state stays
// the same from case to case.
TEST_F(MainWindow, ANewFileAskedForInTheSelectionDialogOpensTheCreationWindowOfTheKind) {
    UseFixedCalendar();
    using Check = std::function<void(ui::Form&)>;
    // The checks are built by functions that copy their arguments into the stored lambda, because
    // they run later, when the creation window is open.
    auto groundwater = [](const char* type, const char* description) -> Check {
        return [type, description](ui::Form& f) {
            auto& g = static_cast<TGroundWaterMenu&>(f);
            EXPECT_EQ(g.LabelType.Caption(), type);
            EXPECT_THAT(g.EditCreateDescription.Text(), testing::StartsWith(description));
        };
    };
    auto irrigation = [](const char* type) -> Check {
        return [type](ui::Form& f) { EXPECT_EQ(static_cast<TIrrigationMenu&>(f).LabelType.Caption(), type); };
    };
    struct Case {
        std::function<void(TMainMenu&)> Open;
        // A pointer to a member, because the table is built before the dialog that holds the
        // button is at hand; it is applied to the dialog inside the handler.
        ui::RadioButton TSelectMenu::*Option; // nullptr: the kind has no options
        const char *Form, *CloseWith;
        Check InCreateMode = nullptr;
    };
    const Case cases[] = {
        {[](TMainMenu& w) { w.PhreatButton.Click(), w.SelectButton.Click(); }, &TSelectMenu::RadioCreate2,
         "GroundWaterMenu", "CancelButton",
         groundwater("Constant depth and salinity", "constant groundwater table")},
        {[](TMainMenu& w) { w.PhreatButton.Click(), w.SelectButton.Click(); }, &TSelectMenu::RadioCreate3,
         "GroundWaterMenu", "CancelButton",
         groundwater("Varying depth and/or salinity", "variable groundwater table")},
        {[](TMainMenu& w) { w.IrrigationButton.Click(), w.SelectButton.Click(); }, &TSelectMenu::RadioCreate1,
         "IrrigationMenu", "CancelButton", irrigation("Determination of Net irrigation water requirement")},
        {[](TMainMenu& w) { w.IrrigationButton.Click(), w.SelectButton.Click(); }, &TSelectMenu::RadioCreate2,
         "IrrigationMenu", "CancelButton", irrigation("Irrigation Schedule")},
        {[](TMainMenu& w) { w.IrrigationButton.Click(), w.SelectButton.Click(); }, &TSelectMenu::RadioCreate3,
         "IrrigationMenu", "CancelButton", irrigation("Generation of Irrigation Schedule")},
        {[](TMainMenu& w) { w.ClimateButton.Click(), w.SelectButton.Click(); }, &TSelectMenu::RadioCreate3,
         "CreateClimMenu", "CancelButton"},
        {[](TMainMenu& w) { w.SoilButton.Click(), w.SelectButton.Click(); }, nullptr, "CreateSoilMenu",
         "CancelButton"},
        {[](TMainMenu& w) { w.CropButton.Click(), w.SelectButton.Click(); }, nullptr, "CreateCropMenu",
         "CancelButton"},
        {[](TMainMenu& w) { w.InitialButton.Click(), w.SelectButtonBis.Click(); }, nullptr, "IniCondMenu",
         "CancelButton"},
        {[](TMainMenu& w) { w.ObservationsButton.Click(), w.SelectButtonBis.Click(); }, nullptr,
         "ObsInputForm", "CancelButton",
         [](ui::Form& f) { EXPECT_TRUE(f.FindControl("CreatePanel")->Visible); }},
        {[](TMainMenu& w) { w.CallendarButton.Click(), w.SelectButton.Click(); }, nullptr, "CalendarForm",
         "BitBtnCancel",
         [](ui::Form& f) {
             // While a new calendar is being made its description page is hidden and no calendar
             // is current. The test ends by checking that cancelling gives the former one back.
             EXPECT_FALSE(static_cast<TCalendarForm&>(f).TabSheetDescription.TabVisible);
             EXPECT_EQ(CalendarFile, NoFileName) << "a new calendar starts from none";
         }},
    };
    user.AllowMessages();
    user.Show(*m);
    const std::string calendar = CalendarFile;
    // There must be a calendar in use before the loop, or the check that it survives a cancelled
    // creation would pass without meaning anything.
    ASSERT_NE(calendar, NoFileName);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(n++) + " " + c.Form);
        // Both handlers are registered before Open, which does not return until the selection
        // dialog and the creation window have been through their course.
        user.OnModal("SelectMenu", [&](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            if (c.Option) {
                ASSERT_TRUE((s.*c.Option).Click());
            }
            ASSERT_TRUE(s.CreateButton.Click());
        });
        user.OnModal(c.Form, [&](ui::Form& f) {
            if (c.InCreateMode) c.InCreateMode(f);
            ASSERT_TRUE(f.FindControl(c.CloseWith)->Click());
        });
        c.Open(*m);
        // At least two entries are needed, since the next line reads the last but one. The order
        // is part of the test: first the selection dialog, then the creation window.
        ASSERT_GE(user.ModalForms().size(), 2u);
        EXPECT_EQ(user.ModalForms()[user.ModalForms().size() - 2], "SelectMenu");
        EXPECT_EQ(user.ModalForms().back(), c.Form);
        EXPECT_FALSE(DialogAccepted) << "the request is spent";
        EXPECT_FALSE(m->BackPanel.Visible);
        EXPECT_FALSE(m->BackPanelSimul.Visible);
    }
    EXPECT_EQ(CalendarFile, calendar) << "a creation cancelled keeps the calendar in use";
}

// A name typed in a creation window and its close box: nothing is written and the current files stay;
// only "Create" makes a file.
TEST_F(MainWindow, TheCloseBoxOfACreationWindowCreatesNothing) {
    // Puts the calendar file on disk before the first listing is taken, so it is part of both
    // lists and does not count as a difference.
    UseFixedCalendar();
    struct Case {
        std::function<void(TMainMenu&)> Open;
        ui::RadioButton TSelectMenu::*Option; // nullptr: the kind has no options
        const char *Form, *NameField;
    };
    // Shared by the kinds of the environment panel. The table's lambdas refer to it by reference,
    // which is valid because both live until the end of the test.
    auto select = [](TMainMenu& w) { w.SelectButton.Click(); };
    const Case cases[] = {
        {[&](TMainMenu& w) { w.PhreatButton.Click(), select(w); }, &TSelectMenu::RadioCreate2,
         "GroundWaterMenu", "EditFileName"},
        {[&](TMainMenu& w) { w.PhreatButton.Click(), select(w); }, &TSelectMenu::RadioCreate3,
         "GroundWaterMenu", "EditFileName"},
        {[&](TMainMenu& w) { w.IrrigationButton.Click(), select(w); }, &TSelectMenu::RadioCreate2,
         "IrrigationMenu", "EditFileName"},
        {[&](TMainMenu& w) { w.ClimateButton.Click(), select(w); }, &TSelectMenu::RadioCreate3,
         "CreateClimMenu", "EditFileName"},
        {[&](TMainMenu& w) { w.SoilButton.Click(), select(w); }, nullptr, "CreateSoilMenu", "EditFileName"},
        {[&](TMainMenu& w) { w.CropButton.Click(), select(w); }, nullptr, "CreateCropMenu", "EditFileName"},
        {[&](TMainMenu& w) { w.FieldButton.Click(), select(w); }, nullptr, "CreateManagementMenu",
         "EditFileName"},
        {[](TMainMenu& w) { w.InitialButton.Click(), w.SelectButtonBis.Click(); }, nullptr, "IniCondMenu",
         "EditCreateName"},
        {[](TMainMenu& w) { w.ObservationsButton.Click(), w.SelectButtonBis.Click(); }, nullptr,
         "ObsInputForm", "EditFileName"},
    };
    // Lists the names in the two data folders. A folder may not exist yet, and iterating over a
    // missing one would throw; the names are sorted because the order of a directory listing is
    // not defined.
    auto files = [&] {
        std::vector<std::string> names;
        for (const char* dir : {"DATA", "OBS"})
            if (std::filesystem::exists(folder.Path(dir)))
                for (const auto& e : std::filesystem::directory_iterator(folder.Path(dir)))
                    names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    user.AllowMessages();
    user.Show(*m);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Form);
        // Taken anew for each case, so a file that appears is charged to the window that made it
        // and not to those after it.
        const std::vector<std::string> before = files();
        user.OnModal("SelectMenu", [&](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            if (c.Option) {
                ASSERT_TRUE((s.*c.Option).Click());
            }
            ASSERT_TRUE(s.CreateButton.Click());
        });
        user.OnModal(c.Form, [&](ui::Form& f) {
            // The cast gives a null pointer both when the control does not exist and when it is
            // not an edit, and the ASSERT then stops before the pointer is used.
            auto* name = dynamic_cast<ui::Edit*>(f.FindControl(c.NameField));
            ASSERT_NE(name, nullptr);
            ASSERT_TRUE(test::TypeInto(*name, "Closed"));
            EXPECT_TRUE(f.CloseByUser());
        });
        c.Open(*m);
        EXPECT_EQ(user.ModalForms().back(), c.Form);
        EXPECT_EQ(files(), before);
        // Looks for the typed name in the current file of every kind in the list, not just the one
        // under test. A search for part of the name works whatever extension a window would add.
        for (const std::string* current : {&GroundWaterFile, &IrrigationFile, &SoilFile, &CropFile,
                                           &ManagementFile, &SWCIniFile, &ObservationsFile})
            EXPECT_EQ(current->find("Closed"), std::string::npos) << *current;
    }
}

// Chooses the same file twice. The first time it replaces the default crop and must reset what was
// set for the former one; the second time nothing changes, and the values the user has set must
// survive.
TEST_F(MainWindow, AnotherCropResetsTheCompartmentsAndTheCropAtTheStartButTheSameCropDoesNot) {
    CropDescription = "Maize, Ghent";
    WriteCropFile(DataPath + "Maize.CRO");
    // Writing the file needed a changed description in the shared crop. Loading the settings again
    // makes DEFAULT.CRO current, so Maize.CRO counts as another crop at the first choice.
    LoadInitialSettings();
    ProgramSettings.DefaultCompartmentThickness = 0.15;
    // Sets the same starting values before each choice, so the two results can be compared:
    // whatever differs afterwards comes from the choice alone.
    auto chooseMaize = [&] {
        Simulation.StartCanopyCover = 40.0;
        Simulation.StartBiomass = 2.0;
        Simulation.StartRootingDepth = 0.5;
        NrCompartments = 8;
        user.OnModal("SelectMenu", [](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                if (s.StringGrid1.Cells(0, r) == "Maize.CRO") s.StringGrid1.SelectCell(0, r);
            s.OkButton.Click();
        });
        m->CropButton.Click();
        m->SelectButton.Click();
    };
    user.Show(*m);
    chooseMaize();
    EXPECT_EQ(CropFile, "Maize.CRO");
    EXPECT_EQ(m->CropFileText.Caption(), "Maize.CRO");
    // The 8 compartments become 12, each given the program's default thickness. Index 11 is the
    // last of the 12, so a profile filled only in part would be noticed.
    EXPECT_EQ(NrCompartments, 12);
    EXPECT_DOUBLE_EQ(SoilCompartments[11].Thickness, 0.15);
    EXPECT_EQ(Simulation.StartCanopyCover, -9.0);
    EXPECT_EQ(Simulation.StartBiomass, 0.0);
    EXPECT_EQ(Simulation.StartRootingDepth, -9.0);

    // The file is already current, so the 8 compartments, the cover of 40 and the rooting depth of
    // 0.5 set by the lambda must still be there.
    chooseMaize();
    EXPECT_EQ(NrCompartments, 8);
    EXPECT_EQ(Simulation.StartCanopyCover, 40.0);
    EXPECT_EQ(Simulation.StartRootingDepth, 0.5);
}

} // namespace

// Every picture of the window is a drawing, not a box with a code in it, and the right of the window
// shows a picture wherever a side panel is closed.
TEST_F(MainWindow, PicturesAreDrawingsAndTheClosedSidePanelsLeaveAPictureInTheirPlace) {
    user.Show(*m);
    std::vector<const ui::Image*> images;
    // Visits all controls below the window, depth first, because pictures also lie inside panels.
    // A std::function is used since the lambda has to call itself by name.
    std::function<void(const ui::Control&)> collect = [&](const ui::Control& parent) {
        for (const ui::Control* c : parent.Controls()) {
            if (c->Type() == ui::ControlType::Image) images.push_back(static_cast<const ui::Image*>(c));
            collect(*c);
        }
    };
    collect(*m);
    // Without a lower bound a walk that found no picture would let the loop below pass without
    // checking anything.
    ASSERT_GE(images.size(), 25u);
    for (const ui::Image* image : images) {
        const auto& ops = image->Picture.Ops;
        EXPECT_GE(ops.size(), 3u) << image->Name << " is drawn";
        for (const ui::DrawOp& op : ops)
            EXPECT_NE(op.Kind, ui::DrawKind::TextOut) << image->Name << " is a picture, not text";
    }
    // A scene fills the place of a closed panel when it is visible, has the same parent and takes
    // up exactly the same rectangle; the shared parent is what makes the coordinates comparable.
    auto covered = [&](const ui::Control& panel, const ui::Image& scene) {
        return scene.Visible && scene.Parent() == panel.Parent() && scene.Left == panel.Left &&
               scene.Top == panel.Top && scene.Width == panel.Width && scene.Height == panel.Height;
    };
    EXPECT_TRUE(covered(m->BackPanel, m->ImageEnvirScene));
    EXPECT_TRUE(covered(m->BackPanelSimul, m->ImageSimulScene));
    test::ExpectUsableLayout(*m, "side panels closed");
    m->ClimateButton.Click();
    EXPECT_TRUE(m->BackPanel.Visible);
    EXPECT_FALSE(m->ImageEnvirScene.Visible);
    // The two sides are independent here: opening the environment panel hides the scene behind it
    // and leaves the other scene where it was.
    EXPECT_TRUE(covered(m->BackPanelSimul, m->ImageSimulScene));
    test::ExpectUsableLayout(*m, "environment panel open");
    // Opening the simulation panel closes the environment one, so the scenes have to change places
    // in a single click.
    m->InitialButton.Click();
    EXPECT_TRUE(m->BackPanelSimul.Visible);
    EXPECT_FALSE(m->ImageSimulScene.Visible);
    EXPECT_TRUE(covered(m->BackPanel, m->ImageEnvirScene));
    test::ExpectUsableLayout(*m, "simulation panel open");
}

namespace {

TEST_F(MainWindow, ImportingClimaticDataOpensTheImportWindowAndListsItsSeries) {
    // The import is reached through several groups of windows, which are created here before the
    // first click can ask for one of them.
    CreateShellDialogs();
    CreateClimateForms();
    CreateClimateImportForms();
    // A text file must lie in the import folder beforehand, because the import window is expected
    // to list it in the first row below the heading.
    folder.Write("IMPORT/SITE.TXT", "12.0 3.0 1.5\r\n");
    user.OnModal("SelectMenu", [](ui::Form& f) {
        auto& s = static_cast<TSelectMenu&>(f);
        s.RadioCreate2.Click();
        s.CreateButton.Click();
    });
    user.OnModal("ImportClimMenu", [this](ui::Form& f) {
        EXPECT_EQ(static_cast<TImportClimMenu&>(f).FileImportStringGrid.Cells(0, 1), "SITE.TXT");
        // The climate file appears while the import window is open, and the window is then left by
        // Cancel. The list has to be read again on return, whatever the way out.
        folder.Write("DATA/SITE.CLI", "a new climate file\r\n");
        static_cast<TImportClimMenu&>(f).CancelButton.Click();
    });
    user.AllowMessages();
    user.Show(*m);
    m->ClimateButton.Click();
    m->SelectButton.Click();
    EXPECT_FALSE(SelectMenu->FileListBox1.Items.empty()) << "a file the import window made is listed";
}

// A crop made in the creation dialog becomes the current crop, opens in the editor and is listed.
TEST_F(MainWindow, ACreatedCropIsCurrentShownAndListed) {
    // Three windows open one after the other from a single click: the selection dialog, the
    // creation dialog and the crop editor. Their handlers are all registered before the main
    // window is used.
    user.OnModal("SelectMenu",
                 [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
    user.OnModal("CreateCropMenu", [](ui::Form& f) {
        auto& d = static_cast<TCreateCropMenu&>(f);
        ASSERT_TRUE(d.EditFileName.Click());
        test::TypeOver(d.EditFileName, "Fresh");
        ASSERT_TRUE(d.EditDescription.Click());
        test::TypeOver(d.EditDescription, "a fresh crop");
        ASSERT_TRUE(d.CreateButton.Click());
    });
    // Cancel in the editor gives up changes made there; the crop created in the step before must
    // remain.
    user.OnModal("CropNewMenu", [](ui::Form& f) { ASSERT_TRUE(f.FindControl("CancelButton")->Click()); });
    user.Show(*m);
    m->CropButton.Click();
    m->SelectButton.Click();
    // The name was typed without an extension, and .CRO is added on creation. The description
    // label then shows that the main window was refreshed from the new crop.
    EXPECT_EQ(CropFile, "Fresh.CRO");
    EXPECT_EQ(m->CropDescrText.Caption(), "a fresh crop");
    const auto& listed = SelectMenu->FileListBox1.Items;
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Fresh.CRO"), listed.end());
}

} // namespace

namespace {

// A forage crop whose annual cycle starts in March runs across the year end: its season, in the creation
// dialog, the perennial editor and the main window, is the sowing day to 28 February.
TEST_F(MainWindow, AForageCycleAcrossTheYearEndKeepsItsSeasonAndItsSowingDay) {
    // The perennial editor opens at the end of the creation, so its forms must exist as well.
    CreateCropPerennialForms();
    // Dates of 1901 are used for a season tied to no year, which is why the caption checked at the
    // end shows day and month only. The end falls in 1902, past the turn of the year.
    const int sowing = DateToDayNumber(1, 5, 1901);
    const int end = DateToDayNumber(28, 2, 1902);
    Crop.FirstCropDay = sowing;
    user.OnModal("SelectMenu",
                 [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
    user.OnModal("CreateCropMenu", [&](ui::Form& f) {
        auto& d = static_cast<TCreateCropMenu&>(f);
        ASSERT_TRUE(d.EditFileName.Click());
        test::TypeOver(d.EditFileName, "Meadow");
        ASSERT_TRUE(d.RadioForage.Click());
        // Month indices count from 0, so 2 is March. A cycle of twelve months that starts there
        // ends with February, and the field for the last month must follow the pick.
        ASSERT_TRUE(d.ComboBoxMonth.Pick(2)); // the annual cycle starts in March
        EXPECT_EQ(rt::Trim(d.EditMonth.Text()), "February");
        EXPECT_EQ(d.ComboDay.ItemIndex(), 0) << "the sowing day stays on 1 May";
        EXPECT_EQ(d.ComboMonth.ItemIndex(), 4);
        EXPECT_EQ(rt::Trim(d.LabelEndDate.Caption()), "28 February");
        ASSERT_TRUE(d.CreateButton.Click());
    });
    // No message: the editor opens on the season from 1 May to 28 February.
    user.OnModal("CropPlusMenu", [&](ui::Form& f) {
        auto& e = static_cast<TCropPlusMenu&>(f);
        EXPECT_EQ(e.Work.c.FirstCropDay, sowing);
        // Both the first and the last day count, hence the added 1: from 1 May to 28 February are
        // 304 days.
        EXPECT_EQ(e.Work.c.DaysToMaturity, end - sowing + 1);
        // The editor is left without changes, so the dates checked in the main window below come
        // from the creation and not from an edit.
        ASSERT_TRUE(e.CancelButton.Click());
    });
    user.Show(*m);
    m->CropButton.Click();
    m->SelectButton.Click();
    EXPECT_EQ(CropFile, "Meadow.CRO");
    EXPECT_EQ(Crop.FirstCropDay, sowing);
    // The end must lie after the sowing day, in the following year; placed in the same year, 28
    // February would come before 1 May.
    EXPECT_EQ(Crop.LastCropDay, end);
    EXPECT_EQ(m->GrowingPeriodlabel.Caption(), "Period:  1 May - 28 February");
    EXPECT_EQ(Simulation.LastSimDay, end) << "the run simulates the whole season";
}

} // namespace
