// The project display as a user meets it: from the main window's project picture (a loaded project, or
// only the program settings without one) and as the file selection dialog's preview; the runs with their
// files and periods, moving between runs, missing files, the calendar page and both languages.
#include "project/windows/ProjectCharact.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "project/windows/ProjectForms.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "support/Dates.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using test::Day;

// A climate of daily records from 1 January of FirstYear to 31 December of LastYear; only its period
// matters to the display.
void UseClimateYears(int FirstYear, int LastYear) {
    // All of this goes into the program's shared state. A later WriteRun overwrites ClimFile and
    // ClimFileFull but leaves ClimDataSetName and ClimRecord alone, so the period set here
    // outlives the writing of a run.
    ClimFile = "Tunis.CLI";
    ClimFileFull = DataPath + ClimFile;
    ClimDataSetName = "EToRainTempFile";
    // The whole record is reset first, so no field of an earlier climate survives beside the six
    // period values set below.
    ClimRecord = rep_clim{};
    ClimRecord.PeriodStartYear = FirstYear;
    ClimRecord.PeriodEndYear = LastYear;
    ClimRecord.PeriodStartDayNumber = Day(1, 1, FirstYear);
    ClimRecord.PeriodEndDayNumber = Day(31, 12, LastYear);
}

// What varies between the runs written by WriteRun. The default climate, crop and soil names match
// the files that SetUp puts in DATA, so an untouched run has none of these missing. The four day
// numbers start at 0 and have to be filled in before the run is written.
struct ProjectRun {
    int Year = 1;
    int FirstSim = 0, LastSim = 0, FirstCrop = 0, LastCrop = 0;
    std::string Climate = "Tunis.CLI", Crop = "Maize.CRO", Soil = "Loam.SOL", Ini = "(None)";
};

// A run from 1 April to 30 September of Year around a crop from 1 May to 28 August.
ProjectRun RunOfYear(int Year, int YearNr = 1) {
    // Two different years come in: Year is the calendar year of the dates, YearNr the ordinal year
    // of the crop that goes into r.Year. RunOfYear(2015, 2) gives dates in 2015 for a second-year
    // run; without YearNr the run counts as a first year.
    ProjectRun r;
    r.Year = YearNr;
    r.FirstSim = Day(1, 4, Year);
    r.LastSim = Day(30, 9, Year);
    r.FirstCrop = Day(1, 5, Year);
    r.LastCrop = Day(28, 8, Year);
    return r;
}

// Sets a file's name and its full path as a pair. The two special names stay visible in name but
// get NoFileName as path, because no file in DATA stands behind them; "Loam.SOL" becomes DataPath
// + "Loam.SOL".
void SetFile(std::string& name, std::string& full, const std::string& value) {
    name = value;
    full = value == NoFileName || value == KeepSWCName ? NoFileName : DataPath + value;
}

// Writes run Nr of DATA/File from the shared state, as the program writes a project.
void WriteRun(const std::string& File, int Nr, const ProjectRun& r) {
    // WriteProjectRun receives just the path, the run number and the year, so files and dates have
    // to be in the shared state before it is called. They stay there afterwards: the last run
    // written is also the current environment, unless the test changes it before opening the
    // display. Files not named in ProjectRun are taken as they stand.
    SetFile(ClimFile, ClimFileFull, r.Climate);
    SetFile(CropFile, CropFileFull, r.Crop);
    SetFile(SoilFile, SoilFileFull, r.Soil);
    SetFile(SWCIniFile, SWCIniFileFull, r.Ini);
    Simulation.FirstSimDay = r.FirstSim;
    Simulation.LastSimDay = r.LastSim;
    Crop.FirstCropDay = r.FirstCrop;
    Crop.LastCropDay = r.LastCrop;
    WriteProjectRun(DataPath + File, Nr, r.Year);
}

// Common ground of the display tests: a program folder with small data files, a scripted user who
// answers the modal form, and the forms themselves. Tests first write project files or set the
// loaded project in the shared state, then open the display through ShowDisplay and check its
// controls while it is open.
class ProjectDisplay : public testing::Test {
protected:
    // Declared before the user and so destroyed after it: the folder is there for as long as the
    // script object lives.
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // A shortcut to the shared form, not an owner; it is null until SetUp has created the project
    // forms.
    TProjectCharMenu* d = nullptr;

    void SetUp() override {
        CreateMainForms();
        CreateProjectForms();
        d = ProjectCharMenu;
        LoadInitialSettings();
        // The first line of a data file is the description the display shows beside the file name,
        // so these texts come back in the label checks. The files hold nothing but that line and a
        // version line.
        folder.Write("DATA/Tunis.CLI", "Tunis 2014-2016\n 7.1 : version\n");
        folder.Write("DATA/Maize.CRO", "Maize, Tunis\n 7.1 : version\n");
        folder.Write("DATA/Loam.SOL", "Loam profile\n 7.1 : version\n");
        UseClimateYears(2014, 2016);
        ProjectDescription = "Maize in Tunis";
    }

    // Shows the display as `open` opens it; `look` is the user's work in it, which ends with OK.
    void ShowDisplay(const std::function<void()>& open, const std::function<void()>& look) {
        // The script has to be registered before open() runs, because the modal form is answered
        // from within that call. look is copied into the script. A failing ASSERT inside look
        // returns from look alone, so the OK click still follows and the form closes.
        user.OnModal("ProjectCharMenu", [this, look](ui::Form&) {
            look();
            d->BitBtn2.Click();
        });
        open();
        // Reached once the modal call has returned, so this checks that OK really closed the form.
        EXPECT_FALSE(d->Showing());
    }
};

TEST_F(ProjectDisplay, ASingleRunProjectLoadedInTheMainWindowShowsItsFilesPeriodsAndSettings) {
    WriteRun("Single.PRO", 1, RunOfYear(2014));
    // The project counts as loaded through these two variables; they are set before the main
    // window is shown, so that its caption already carries the name.
    ProjectFile = "Single.PRO";
    ProjectFileFull = DataPath + ProjectFile;
    user.Show(*MainMenu);
    ASSERT_EQ(MainMenu->ProjectFileText.Caption(), "Single.PRO");

    // Three controls of the main window lead to the same display. Each pass opens and closes it
    // afresh, so the second and third also show that nothing is left over from the one before,
    // such as the selected page.
    for (ui::Control* picture : std::initializer_list<ui::Control*>{
             &MainMenu->ImageMProj, &MainMenu->ProjectFileText, &MainMenu->ImageProj}) {
        SCOPED_TRACE(picture->Name);
        if (picture == &MainMenu->ImageProj) MainMenu->ProjectButton.Click(); // the side panel's picture
        ShowDisplay(
            [picture] { EXPECT_TRUE(picture->Click()); },
            [this] {
                EXPECT_EQ(d->Caption(), "  Display of project characteristics");
                EXPECT_TRUE(d->FileInfoPanel.Visible && d->ImageFileProject.Visible);
                // The return button belongs to the preview; opened from the main window, the
                // display goes without it.
                EXPECT_FALSE(d->ReturnButton.Visible);
                EXPECT_FALSE(d->MultiplePanel.Visible) << "one run: no run selector";
                EXPECT_FALSE(d->TabSheetCalendar.TabVisible) << "one run: no calendar page";
                EXPECT_EQ(d->PageControlProj.ActivePage(), &d->TabSheetContent);
                EXPECT_FALSE(d->PanelError.Visible);
                EXPECT_EQ(d->LabelProjDescription.Caption(), "Maize in Tunis");
                EXPECT_EQ(d->LabelClimFile.Caption(), "Tunis.CLI");
                EXPECT_EQ(d->LabelClimFile.Color, ui::clSilver);
                EXPECT_EQ(d->LabelClimDescription.Caption(), "Tunis 2014-2016");
                EXPECT_EQ(d->LabelCropDescription.Caption(), "Maize, Tunis");
                EXPECT_EQ(d->LabelSoilDescription.Caption(), "Loam profile");
                EXPECT_EQ(d->LabelTempFile.Caption(), "(None)");
                // FormatReal pads to the given width, here 8 with one decimal. The padding is
                // trimmed because the sentence holds the bare number, whereas the labels of the
                // settings page keep it.
                const std::string tmin = rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmin, 8, 1));
                const std::string tmax = rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmax, 8, 1));
                EXPECT_EQ(d->LabelTempDescription.Caption(),
                          "Default temperature data: Tmin = " + tmin + " and Tmax = " + tmax + " °C");
                EXPECT_EQ(d->LabelIrriDescription.Caption(), "Rainfed cropping");
                EXPECT_EQ(d->LabelSWCiniDescription.Caption(), "Soil water profile at Field Capacity");
                EXPECT_EQ(d->LabelCO2Description.Caption(),
                          "Default atmospheric CO2 concentration from 1902 to 2099")
                    << "the first line of the CO2 file";
                EXPECT_EQ(d->LabelTypeYear.Caption(), "Seeding/Planting year");
                EXPECT_EQ(d->GrowingPeriodlabel.Caption(),
                          "Growing period:  Sowing: 1 May 2014  -  Maturity: 28 August 2014");
                EXPECT_EQ(d->FromSimLabel.Caption(), "From: 1 April 2014");
                EXPECT_EQ(d->ToSimLabel.Caption(), "-  To: " + DayNumberToText(Day(30, 9, 2014)));
                // The end date is placed 4 units after the start date, whose width depends on its
                // text. A fixed position would overlap a long date or leave a gap after a short
                // one.
                EXPECT_EQ(d->ToSimLabel.Left, d->FromSimLabel.Left + d->FromSimLabel.Width + 4);
                test::ExpectUsableLayout(*d, "project display");

                // Page numbers count hidden pages too: 0 is the files page, 1 the calendar and 2
                // the settings, even though the calendar tab is not visible here.
                EXPECT_TRUE(d->PageControlProj.SelectTab(2));
                EXPECT_TRUE(d->PanelPP.Visible);
                EXPECT_EQ(d->StaticTextPP.Caption(), " (None) ") << "no program-parameter file";
                EXPECT_EQ(d->LabelTmin.Caption(), rt::FormatReal(ProgramSettings.DefaultTmin, 12, 1));
                EXPECT_EQ(d->LabelKe.Caption(), rt::FormatReal(ProgramSettings.KeX, 13, 2));
                EXPECT_EQ(d->LabelEvapDec.Caption(), rt::FormatInt(ProgramSettings.EvapDeclineFactor, 10));
                test::ExpectUsableLayout(*d, "settings page");
                EXPECT_TRUE(d->PageControlProj.SelectTab(0));
                // PanelPP follows the selected page, so going back to the files page has to hide
                // it again.
                EXPECT_FALSE(d->PanelPP.Visible);
            });
    }
}

TEST_F(ProjectDisplay, PreviewOfAMultipleRunProjectMovesBetweenRunsAndMarksMissingFiles) {
    WriteRun("Seq.PRM", 1, RunOfYear(2014));
    ProjectRun second = RunOfYear(2015, 2);
    // No such file is written in SetUp. The run with the missing crop stands between two complete
    // ones, which lets the test see the warning appear at run 2 and clear at run 3.
    second.Crop = "Gone.CRO";
    second.Ini = KeepSWCName;
    WriteRun("Seq.PRM", 2, second);
    WriteRun("Seq.PRM", 3, RunOfYear(2016, 3));
    // The project's own settings differ from the current ones.
    const rep_param current = ProgramSettings;
    // The shared settings are changed just long enough to be saved under the project's name, then
    // put back. A display that showed the current settings instead of the project's would then
    // fail the checks on the settings page.
    ProgramSettings.DefaultTmin = 7.5;
    ProgramSettings.EffectiveRainMethod = 1;
    // Negated rather than set to a fixed value, so that the project differs from the current
    // settings whichever way those stand.
    ProgramSettings.CNAdjustedToAMC = !current.CNAdjustedToAMC;
    SaveProgramSettings(DataPath + "Seq.PPn");
    ProgramSettings = current;
    // A known value before the display opens, against which the last check of the test can tell
    // whether the preview replaced it.
    ProgramParametersFileFull = NoFileName;

    ShowDisplay([] { OpenProjectCharMenu(ProjectCharView::Preview, "PRM", "Seq.PRM"); },
                [this, &current] {
                    EXPECT_TRUE(d->ReturnButton.Visible);
                    EXPECT_TRUE(d->MultiplePanel.Visible);
                    EXPECT_FALSE(d->TabSheetCalendar.TabVisible) << "a preview has no calendar page";
                    EXPECT_EQ(d->LabelRunTot.Caption(), "out of 3");
                    // The run number is right-aligned in a field of 8 characters: seven blanks and
                    // one digit.
                    EXPECT_EQ(d->EditNri.Text(), "       1");
                    EXPECT_FALSE(d->PanelError.Visible);
                    EXPECT_EQ(d->LabelTempDescription.Caption(),
                              "Default temperature data: Tmin = 7.5 and Tmax = " +
                                  rt::Trim(rt::FormatReal(current.DefaultTmax, 8, 1)) + " °C")
                        << "the project's default temperatures";

                    // The click itself is accepted at the lower limit; it is the number that must
                    // not move to 0.
                    EXPECT_TRUE(d->SpinButton1.ClickDown());
                    EXPECT_EQ(d->EditNri.Text(), "       1") << "stops at run 1";

                    EXPECT_TRUE(d->SpinButton1.ClickUp());
                    EXPECT_EQ(d->EditNri.Text(), "       2");
                    EXPECT_EQ(d->LabelTypeYear.Caption(), "2nd year (Not a Seeding/Planting year)");
                    EXPECT_EQ(d->FromSimLabel.Caption(), "From: 1 April 2015");
                    EXPECT_EQ(d->LabelSWCiniFile.Caption(), "KeepSWC");
                    EXPECT_EQ(d->LabelSWCiniFile.Color, ui::clSilver) << "kept soil water is not missing";
                    EXPECT_EQ(d->LabelSWCiniDescription.Caption(), "Keep soil water profile of previous run");
                    // Fuchsia marks the one file that is missing, while the panel checked below
                    // warns for the run as a whole.
                    EXPECT_EQ(d->LabelCropFile.Color, ui::clFuchsia);
                    EXPECT_EQ(d->LabelCropDescription.Caption(), "File not found");
                    EXPECT_EQ(d->LabelSoilDescription.Caption(), "Loam profile")
                        << "the other files still show";
                    EXPECT_TRUE(d->PanelError.Visible);

                    EXPECT_TRUE(d->SpinButton1.ClickUp());
                    EXPECT_EQ(d->LabelTypeYear.Caption(), "3rd year (Not a Seeding/Planting year)");
                    EXPECT_EQ(d->LabelCropFile.Color, ui::clSilver);
                    EXPECT_EQ(d->LabelCropDescription.Caption(), "Maize, Tunis");
                    EXPECT_FALSE(d->PanelError.Visible);
                    EXPECT_TRUE(d->SpinButton1.ClickUp());
                    EXPECT_EQ(d->EditNri.Text(), "       3") << "stops at the last run of the file";

                    EXPECT_TRUE(d->PageControlProj.SelectTab(2));
                    EXPECT_EQ(d->StaticTextPP.Caption(), " Seq.PPn ");
                    EXPECT_EQ(d->LabelTmin.Caption(), "         7.5");
                    // Method 1, as saved in the project's settings; method 0 reads "100%" in the
                    // test without a project.
                    EXPECT_EQ(d->LabelEffRain.Caption(), "USDA");
                    EXPECT_EQ(d->LabelCN.Caption(), current.CNAdjustedToAMC ? "no" : "yes");
                });
    EXPECT_EQ(ProgramSettings.DefaultTmin, current.DefaultTmin) << "a display changes no settings";
    EXPECT_EQ(ProgramParametersFileFull, NoFileName) << "nor the loaded project's settings file";
}

// A run that keeps the soil water runs on the soil of the run before, whatever soil it names: the display
// shows that soil, and a named soil that is not there is not missing.
TEST_F(ProjectDisplay, ARunThatKeepsTheSoilWaterShowsTheSoilItRunsOn) {
    WriteRun("Kept.PRM", 1, RunOfYear(2014));
    // Two such runs in a row matter: the run before run 3 names the absent soil as well, so its
    // soil has to be carried on from run 1, not read from run 2's own entry. The dates fall in
    // 2015 and 2016.
    for (int r : {2, 3}) {
        ProjectRun next = RunOfYear(2013 + r, r);
        next.Soil = "Gone.SOL";
        next.Ini = KeepSWCName;
        WriteRun("Kept.PRM", r, next);
    }
    ShowDisplay([] { OpenProjectCharMenu(ProjectCharView::Preview, "PRM", "Kept.PRM"); },
                [this] {
                    for (int r : {2, 3}) {
                        SCOPED_TRACE(r);
                        // The display opens at run 1, so one click per pass brings it to run 2 and
                        // then run 3.
                        EXPECT_TRUE(d->SpinButton1.ClickUp());
                        EXPECT_EQ(d->LabelSoilFile.Caption(), "Loam.SOL");
                        EXPECT_EQ(d->LabelSoilFile.Color, ui::clSilver);
                        EXPECT_EQ(d->LabelSoilDescription.Caption(), "Loam profile");
                        EXPECT_FALSE(d->PanelError.Visible);
                    }
                });
}

TEST_F(ProjectDisplay, TheLoadedMultipleRunProjectHasACalendarOfAllItsRuns) {
    for (int r = 1; r <= 3; ++r)
        WriteRun("Seq.PRM", r, RunOfYear(2013 + r));
    MultipleProjectFile = "Seq.PRM";
    MultipleProjectFileFull = DataPath + MultipleProjectFile;
    // Loading is imitated by hand here, so RunCount has to agree with the three runs written
    // above.
    Simulation.IsMultipleRun = true;
    Simulation.RunCount = 3;
    user.Show(*MainMenu);
    ShowDisplay(
        [] { EXPECT_TRUE(MainMenu->ImageMProj.Click()); },
        [this] {
            // If the calendar tab is absent, the remaining checks make no sense; the assertion
            // leaves this lambda and ShowDisplay still closes the form.
            ASSERT_TRUE(d->TabSheetCalendar.TabVisible);
            const ui::StringGrid& crop = d->StringGridCropCalendarY;
            const ui::StringGrid& sim = d->StringGridSimCalendarY;
            // One heading row and one row per run, so run r stands in row r.
            EXPECT_EQ(crop.RowCount(), 4);
            EXPECT_EQ(crop.Cells(1, 0), "  Day");
            EXPECT_EQ(crop.Cells(9, 0), "   Days");
            // Columns: run number, then day, month and year of the start, a dash, day, month and
            // year of the end, an empty column and the length. Both end days count: 31 + 30 + 31 +
            // 28 = 120 days from 1 May to 28 August.
            const char* row2[] = {"     2", "     1", "     5", "  2015", " -",
                                  "    28", "     8", "  2015", "",       "     120"};
            for (int c = 0; c < 10; ++c)
                EXPECT_EQ(crop.Cells(c, 2), row2[c]) << "column " << c;
            // 1 April to 30 September with both end days: 30 + 31 + 30 + 31 + 31 + 30 = 183.
            EXPECT_EQ(sim.Cells(9, 3), "     183");
            EXPECT_EQ(sim.Cells(3, 3), "  2016");

            EXPECT_TRUE(d->PageControlProj.SelectTab(1));
            EXPECT_EQ(d->PageControlCalendar.ActivePage(), &d->TabSheetPeriod);
            EXPECT_EQ(d->EditPeriodY1.Text(), "    2014");
            EXPECT_EQ(d->LabelMY1.Caption(), "  2014");
            EXPECT_EQ(d->LabelM5.Caption(), "May");
            // Year rows from January: each growing period lies within its year.
            const int W = d->ShapeThMY2.Left - d->ShapeThMY1.Left;
            // A difference of day numbers, so 364 and not 365. The shapes are scaled by W / L,
            // which makes their positions and widths day differences as well.
            const double L = Day(31, 12, 2014) - Day(1, 1, 2014);
            // One row per year and one run in each of the first three. As no period crosses a row
            // end, part a alone is enough, and the fourth row stays empty.
            EXPECT_TRUE(d->ShapeMYC1.a.Visible && d->ShapeMYC2.a.Visible && d->ShapeMYC3.a.Visible);
            EXPECT_FALSE(d->ShapeMYC4.a.Visible || d->ShapeMYC1.abis.Visible || d->ShapeMYC1.b.Visible);
            // 1 May is day 121 of 2014, thus 120 days after 1 January at the left edge.
            EXPECT_EQ(d->ShapeMYC1.a.Left, d->ShapeThMY1.Left + rt::Round(120 * W / L));
            // The 120 days of growth less one, as the width runs from the first day number to the
            // last; the simulation bar below likewise takes 182 for its 183 days.
            EXPECT_EQ(d->ShapeMYC1.a.Width, rt::Round(W * 119 / L));
            EXPECT_TRUE(d->ShapeMYS1.a.Visible);
            EXPECT_EQ(d->ShapeMYS1.a.Width, rt::Round(W * 182 / L));

            // Rows from July: a growing period crosses into the next row.
            EXPECT_TRUE(d->ComboBoxM1.Pick(6));
            EXPECT_EQ(d->LabelMY1.Caption(), "2013 - 2014");
            EXPECT_EQ(d->LabelM1.Caption(), "Jul");
            // Row 1 now runs from July 2013 to June 2014. The crop of 2014 starts in it on 1 May
            // and runs off its right end, which is part b; part a, a piece coming in from the row
            // before, has nothing to show.
            EXPECT_TRUE(d->ShapeMYC1.b.Visible);
            EXPECT_FALSE(d->ShapeMYC1.a.Visible);
            // Row 2, July 2014 to June 2015, holds two pieces: the rest of the 2014 crop up to 28
            // August as part a, and the start of the 2015 crop in May as part b.
            EXPECT_TRUE(d->ShapeMYC2.a.Visible);
            EXPECT_EQ(d->ShapeMYC2.a.Left, d->ShapeThMY1.Left) << "from the left edge of the next row";
            EXPECT_TRUE(d->ShapeMYC2.b.Visible) << "the next year's period runs on";
            // Row 5 would begin in July 2017, after the climate's last day in December 2016.
            EXPECT_FALSE(d->LabelMY5.Visible) << "rows after the climate lose their year";

            // The climate spans three years: no scrolling either way.
            EXPECT_TRUE(d->SpinY1MY.ClickDown());
            EXPECT_TRUE(d->SpinY1MY.ClickUp());
            EXPECT_EQ(rt::Trim(d->EditPeriodY1.Text()), "2014");
        });
}

TEST_F(ProjectDisplay, WithoutAProjectOnlyTheCurrentProgramSettingsAreOffered) {
    user.Show(*MainMenu);
    // Guards the premise of the test: with a project loaded, the same click would open the project
    // display instead.
    ASSERT_EQ(MainMenu->ProjectFileText.Caption(), NoFileName);
    ProgramSettings.CNAdjustedToAMC = true;
    ProgramSettings.EffectiveRainMethod = 0;
    for (int lang : {0, 1}) {
        // The forms were created in SetUp, before this change, and the same form is opened twice.
        // Its texts therefore have to be written at each opening and not just at creation.
        Language = lang;
        ShowDisplay([] { EXPECT_TRUE(MainMenu->ProjectFileText.Click()); },
                    [this, lang] {
                        EXPECT_EQ(d->Caption(), lang == 1 ? "  Affichage des paramètres du programme"
                                                          : "  Display of program settings");
                        EXPECT_FALSE(d->TabSheetContent.TabVisible);
                        EXPECT_FALSE(d->TabSheetCalendar.TabVisible);
                        EXPECT_FALSE(d->FileInfoPanel.Visible || d->ReturnButton.Visible);
                        EXPECT_EQ(d->PageControlProj.ActivePage(), &d->TabSheetProg);
                        EXPECT_TRUE(d->PanelPP.Visible);
                        EXPECT_EQ(d->StaticTextPP.Caption(), lang == 1 ? " (Aucun) " : " (None) ");
                        // The files page is hidden, yet its labels are still filled, from the
                        // shared state.
                        EXPECT_EQ(d->LabelSoilFile.Caption(), SoilFile) << "the current files";
                        EXPECT_EQ(d->TabSheetProg.Caption(),
                                  lang == 1 ? "  Paramètres du programme  " : "  Program settings  ");
                        EXPECT_EQ(d->LabelEvapDecText.Caption(),
                                  lang == 1 ? "Facteur de déclin de l'évaporation pour la phase II"
                                            : "Evaporation decline factor for Stage II");
                        EXPECT_EQ(d->LabelCN.Caption(), lang == 1 ? "oui" : "yes");
                        EXPECT_EQ(d->LabelEffRain.Caption(), "100%");
                    });
    }
}

TEST_F(ProjectDisplay, FrenchTextsAndARunWithoutClimateFoldsItsDaysIntoTheFirstYear) {
    ProjectRun r;
    r.Climate = NoFileName;
    r.Year = 2;
    // Day numbers without a year, counted on past the year end: 400 - 365 = 35, which is 31 days
    // of January and 4 of February.
    r.FirstSim = 300;
    r.LastSim = 400;
    r.FirstCrop = 310;
    r.LastCrop = 390;
    r.Crop = "Gone.CRO";
    // The soil water is kept although no run comes before this one; that is enough to bring up the
    // French text for it.
    r.Ini = KeepSWCName;
    WriteRun("NoClim.PRO", 1, r);
    // Has to come after WriteRun, which has just set the climate file to none in the shared state.
    UseClimateYears(2014, 2016); // the current climate has years; the run's dates still fold
    Language = 1;
    ShowDisplay([] { OpenProjectCharMenu(ProjectCharView::Preview, "PRO", "NoClim.PRO"); },
                [this] {
                    EXPECT_EQ(d->Caption(), "  Affichage des caractéristiques du projet");
                    EXPECT_EQ(d->TabSheetContent.Caption(),
                              "  Fichiers de l'environnement, des cultures et de la simulation  ");
                    EXPECT_EQ(d->LabelClimDescription.Caption(),
                              "Spécifier les données climatiques lors de l'exécution de Selvanor");
                    EXPECT_EQ(d->LabelTypeYear.Caption(), "2e année (Pas une année de Semis/Repiquage)");
                    EXPECT_EQ(d->LabelErrorFiles.Caption(), "Fichier(s) non trouvé(s)");
                    EXPECT_EQ(d->LabelCropDescription.Caption(), "Fichier introuvable");
                    EXPECT_EQ(d->LabelSWCiniDescription.Caption(),
                              "Garder l'eau du sol de la simulation précédente");
                    EXPECT_EQ(rt::Trim(d->ToSimLabel.Caption()), "-  à: 4 Février")
                        << "day 400 of a run without climate is 4 February, in no year of its own";
                });
    EXPECT_EQ(ClimDataSetName, "EToRainTempFile") << "restored after the dates are written";
}

TEST_F(ProjectDisplay, CropKindAndYearAndGrowingPeriodWords) {
    // The text functions are called directly here, without opening the display.
    Crop.FirstCropDay = Day(1, 5, 2014);
    Crop.LastCropDay = Day(28, 8, 2014);
    // One combination of language and crop with the two texts expected for it. Type also serves as
    // the trace text, so a failure names its case.
    struct Case {
        int Lang, Kind, Planting;
        bool FirstYearSown;
        int Year;
        const char *Type, *Period;
    };
    // For forage, year 1 gives the sowing year and any later year listed "Not a" one, with
    // FirstYearSown choosing between sowing and transplanting. Year 11 checks the ordinal "11th",
    // which a rule on the last digit alone would turn into "11st". The period closes with "End"
    // for the forage and regrowth cases and with "Maturity" for the transplanted leafy crop.
    const Case cases[] = {
        {0, CropKindRootTuber, PlantingRegrowth, true, 1, "Root and Tuber crop (regrowth)",
         "Growing period:  Start: 1 May 2014  -  End: 28 August 2014"},
        {0, CropKindLeafy, PlantingTransplanted, true, 1, "Leafy vegetable crop",
         "Growing period:  Transplanting: 1 May 2014  -  Maturity: 28 August 2014"},
        {0, CropKindForage, PlantingSown, true, 1,
         "Herbaceous forage crop (perennial) -  Sowing year (1st year)",
         "Growing period:  Sowing: 1 May 2014  -  End: 28 August 2014"},
        {0, CropKindForage, PlantingRegrowth, false, 2,
         "Herbaceous forage crop (perennial) -  Not a transplanting year (2nd year)",
         "Growing period:  Start: 1 May 2014  -  End: 28 August 2014"},
        {0, CropKindForage, PlantingRegrowth, true, 11,
         "Herbaceous forage crop (perennial) -  Not a sowing year (11th year)",
         "Growing period:  Start: 1 May 2014  -  End: 28 August 2014"},
        // French follows the first-year planting, English the planting method.
        {1, CropKindForage, PlantingTransplanted, true, 1,
         "Culture fourragère herbacée (vivace) -  Année de semis (1ère année)",
         "Période de croissance:  Semis : 1 Mai 2014  -  Fin: 28 Août 2014"},
        {1, CropKindForage, PlantingRegrowth, true, 3,
         "Culture fourragère herbacée (vivace) -  Pas une année de semis (3e année)",
         "Période de croissance:  Début: 1 Mai 2014  -  Fin: 28 Août 2014"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        Language = c.Lang;
        // ShowGrowingPeriodText takes neither the kind nor the planting method as an argument, so
        // both have to reach it through Crop.
        Crop.CropKind = c.Kind;
        Crop.PlantingMethod = c.Planting;
        Crop.FirstYearSown = c.FirstYearSown;
        EXPECT_EQ(ShowCropTypeAndYear(c.Year, c.Kind), c.Type);
        EXPECT_EQ(ShowGrowingPeriodText(c.Year, Crop.FirstCropDay, Crop.LastCropDay), c.Period);
    }
    // The English counterpart of the French transplanting case: FirstYearSown is still true from
    // the last case, yet the text says "Transplanting".
    Language = 0;
    Crop.CropKind = CropKindForage;
    Crop.PlantingMethod = PlantingTransplanted;
    EXPECT_EQ(ShowGrowingPeriodText(1, Crop.FirstCropDay, Crop.LastCropDay),
              "Growing period:  Transplanting: 1 May 2014  -  End: 28 August 2014");
}

TEST_F(ProjectDisplay, AProjectCutShortIsReportedNamingTheFile) {
    WriteRun("Seq.PRM", 1, RunOfYear(2014));
    // The shortened copy goes to a file of its own; Seq.PRM stays whole and receives runs 2 and 3
    // further down.
    const std::string text = folder.Read("DATA/Seq.PRM");
    folder.Write("DATA/Short.PRM", text.substr(0, text.size() / 2));
    // The message is expected before the display opens, as it comes up during opening. The form
    // still appears after it, so ShowDisplay can close it with OK.
    user.ExpectMessage(testing::HasSubstr("Short.PRM"));
    ShowDisplay([] { OpenProjectCharMenu(ProjectCharView::Preview, "PRM", "Short.PRM"); }, [] {});

    // Three runs, the last without its last line: not two runs, but the line where the third stops, and
    // the file as it was.
    for (int r = 2; r <= 3; ++r)
        WriteRun("Seq.PRM", r, RunOfYear(2013 + r));
    std::string three = folder.Read("DATA/Seq.PRM");
    // Cuts off the last line. The file ends with a line break at size - 2, so the search starts
    // one character earlier and finds the break before the last line; + 2 keeps that break.
    // "a\r\nb\r\n" becomes "a\r\n".
    three.erase(three.rfind("\r\n", three.size() - 3) + 2);
    folder.Write("DATA/Cut.PRM", three);
    user.ExpectMessage(
        testing::AllOf(testing::HasSubstr("Cut.PRM\", line 143"),
                       testing::HasSubstr("run 3 lacks this line and the ones after: it holds 46 "
                                          "of the 47 lines of a run (lines 97 to 142)")));
    ShowDisplay([] { OpenProjectCharMenu(ProjectCharView::Preview, "PRM", "Cut.PRM"); }, [] {});
    // Showing a damaged project must not repair or rewrite it.
    EXPECT_EQ(folder.Read("DATA/Cut.PRM"), three);
    Language = 1;
    user.ExpectMessage(
        testing::AllOf(testing::HasSubstr("Cut.PRM\", ligne 143"),
                       testing::HasSubstr("il manque à la simulation 3 cette ligne et les suivantes: "
                                          "elle a 46 des 47 lignes d'une simulation (lignes 97 à 142)")));
    ShowDisplay([] { OpenProjectCharMenu(ProjectCharView::Preview, "PRM", "Cut.PRM"); }, [] {});
    Language = 0;
}

} // namespace

namespace {

// The display shows the periods the project file holds, whatever the current environment: a forage
// project over two years seen while no climate is in use keeps its dates and years, and its second run
// is a regrowth year.
TEST_F(ProjectDisplay, AForageProjectShowsItsOwnPeriodsWithTheirYears) {
    // WriteCropFile takes the crop from the shared state, so the forage kind and the sowing have
    // to be set before it; the calendar is then appended to the file it wrote.
    Crop.CropKind = CropKindForage;
    Crop.PlantingMethod = PlantingSown;
    Crop.FirstYearSown = true;
    WriteCropFile(DataPath + "Meadow.CRO");
    AppendPerennialCalendar(DataPath + "Meadow.CRO", rep_PerennialPeriod{});
    ProjectRun first;
    first.Year = 1;
    first.Crop = "Meadow.CRO";
    first.FirstSim = first.FirstCrop = Day(1, 5, 1992);
    first.LastSim = first.LastCrop = Day(18, 10, 1992);
    ProjectRun second = first;
    second.Year = 2;
    // The day after the first run ends on 18 October 1992, so the kept soil water passes on
    // without a gap.
    second.FirstSim = Day(19, 10, 1992);
    second.LastSim = Day(22, 10, 1993);
    second.FirstCrop = Day(1, 4, 1993);
    second.LastCrop = Day(18, 10, 1993);
    second.Ini = KeepSWCName;
    WriteRun("Meadow.PRM", 1, first);
    WriteRun("Meadow.PRM", 2, second);
    // The current environment has no climate and another crop.
    ClimFile = ClimDataSetName = NoFileName;
    // Cleared after the runs are written, as WriteRun would have set the climate file again. From
    // here the years can no longer come from the current climate.
    ClimRecord = rep_clim{};
    // With this kind the period would close with "Maturity"; the "End" expected below therefore
    // shows that the kind comes from the project's own crop file.
    Crop.CropKind = CropKindFruitGrain;
    ShowDisplay([] { OpenProjectCharMenu(ProjectCharView::Preview, "PRM", "Meadow.PRM"); },
                [this] {
                    EXPECT_EQ(d->GrowingPeriodlabel.Caption(),
                              "Growing period:  Sowing: 1 May 1992  -  End: 18 October 1992");
                    EXPECT_EQ(d->FromSimLabel.Caption(), "From: 1 May 1992");
                    EXPECT_EQ(d->ToSimLabel.Caption(), "-  To: 18 October 1992");
                    EXPECT_TRUE(d->SpinButton1.ClickUp());
                    EXPECT_EQ(d->GrowingPeriodlabel.Caption(),
                              "Growing period:  Start: 1 April 1993  -  End: 18 October 1993")
                        << "a regrowth year starts, it is not sown";
                    EXPECT_EQ(d->FromSimLabel.Caption(), "From: 19 October 1992");
                    EXPECT_EQ(d->ToSimLabel.Caption(), "-  To: 22 October 1993")
                        << "the period crosses a year end";
                });
}

} // namespace
