// The evaluation window, the field data editor and display drawn by the Qt front end on a season of 1 May to
// 3 September with observations up to 17 September, every tab and page in both languages, kept in the
// build tree (screenshots/) to be looked at; the layout is checked with Qt's text metrics, the dates of
// the field data and the month names of the charts included.
#include "../results/EvaluationDataFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "dialogs/ValidatedInput.h"
#include "results/windows/DisplayObservations.h"
#include "results/windows/EvaluationWindow.h"
#include "results/windows/ObsInput.h"
#include "results/windows/ResultsForms.h"
#include "shell/ShellForms.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds a small season on disk, a simulation result file and an observation file, and photographs
// the three windows that show it. The globals for the simulation period and the observation file
// must be set before a window opens, since the openings get little or nothing as arguments. In
// each language the evaluation window comes first, then the field data editor, both modal with a
// callback, and last the display window, which is shown without a modal loop. Every picture goes
// through one helper that checks the layout, saves and reads back.
constexpr double N = -9.0;

// Observations on days 1, 61, 91 and 140 (17 September) of a season from 1 May 1992.
std::string ObservationFile() {
    // Each row holds the day number and three pairs of mean and standard deviation. Day 1 is the 1
    // May of the header, so day 61 is 30 June and day 91 is 30 July; day 140 lies past the 126
    // simulated days.
    return "Maize trial, plot 3\n"
           "     7.1   : Selvanor Version (August 2023)\n"
           "     0.60  : depth of sampled soil profile\n"
           "     1     : first day of observations\n"
           "     5     : first month of observations\n"
           "  1992     : first year of observations (1901 if not linked to a specific year)\n"
           "\n"
           "   Day    Canopy cover (%)    dry Biomass (ton/ha)    Soil water content (mm)\n"
           "            Mean     Std         Mean       Std           Mean      Std\n"
           "=============================================================================\n"
           "     1       0.0    -9.0         0.000   -9.000          180.0      6.0\n"
           "    61      99.5     0.5         6.250    0.400          150.0      5.0\n"
           "    91      80.0     6.0        11.800    0.900          140.0     -9.0\n"
           "   140      60.0    -9.0        14.250    1.100          120.0     -9.0\n";
}

// The output folder must exist before the first call. A picture that cannot be read back is
// reported without stopping the walk through the remaining pages.
void Shoot(ui_qt::QtDriver& driver, ui::Form& form, const std::string& name) {
    SCOPED_TRACE(name);
    test::ExpectUsableLayout(form, name);
    const std::string path = std::string(SELVANOR_SCREENSHOT_DIR) + "/" + name + ".png";
    driver.SavePng(form, path);
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull()) << path;
}

TEST(FieldDataOnScreen, EvaluationWindowAndEditorInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateShellDialogs();
    CreateResultsForms();
    LoadInitialSettings();
    std::filesystem::create_directories(SELVANOR_SCREENSHOT_DIR);

    const int first = DateToDayNumber(1, 5, 1992);
    Simulation.FirstSimDay = first;
    // Day 161 of the season, 8 October, so the period also takes in the last observation on day
    // 140.
    Simulation.LastSimDay = first + 160;
    std::vector<test::EvaluationDay> days;
    // Index 0 is 1 May and index 125 is 3 September. Canopy cover grows by 0.8 a day and is capped
    // at 95 from index 119 on (0.8 * 119 = 95.2); biomass ends at 13.75 and soil water at 130. The
    // observed values start out as N.
    for (int i = 0; i < 126; ++i)
        days.push_back({std::min(95.0, 0.8 * i), N, N, 0.11 * i, N, N, 180.0 - 0.4 * i, N, N});
    // The run wrote the observations of its days beside the simulated values.
    const double obs[3][6] = {
        {0.0, N, 0.0, N, 180.0, 6.0}, {99.5, 0.5, 6.25, 0.4, 150.0, 5.0}, {80.0, 6.0, 11.8, 0.9, 140.0, N}};
    for (int k = 0; k < 3; ++k) {
        // Day n of the season sits at index n - 1, so days 1, 61 and 91 become 0, 60 and 90. The
        // observation of day 140 has no entry here, as the vector ends at index 125.
        test::EvaluationDay& d = days[k == 0 ? 0 : k == 1 ? 60 : 90];
        d.ccObs = obs[k][0];
        d.ccStd = obs[k][1];
        d.bObs = obs[k][2];
        d.bStd = obs[k][3];
        d.swcObs = obs[k][4];
        d.swcStd = obs[k][5];
    }
    folder.Write("SIMUL/EvalData.OUT", test::EvaluationDataFile(first, days));
    folder.Write("OBS/Trial.OBS", ObservationFile());
    // These globals name the file written just above; the editor is opened below without being
    // given a file.
    ObservationsFile = "Trial.OBS";
    ObservationsFileFull = ObsPath + ObservationsFile;
    ObservationsDescription = "Maize trial, plot 3";

    for (int language : {0, 1}) {
        Language = language;
        const std::string lang = language == 1 ? "fr" : "en";

        // 1 May to 3 September simulated.
        test::OpenModal(
            user, *ObsMenu, [&] { OpenObsMenu(first + 126, 13.86, "  1"); },
            [&](TObsMenu& w) {
                // Taken before any tab is selected, so it shows the page the window opens on.
                Shoot(driver, w, "ObsMenu-description-" + lang);
                for (int tab = 1; tab <= 3; ++tab) {
                    ASSERT_TRUE(w.PageObs.SelectTab(tab));
                    // Relies on the page control being the first child of each of these three
                    // tabs. The cast is unchecked, so another control placed ahead of it would
                    // break this walk.
                    auto* pages = static_cast<ui::PageControl*>(w.PageObs.ActivePage()->Controls()[0]);
                    // Three tabs of three pages give nine pictures, eleven per language with the
                    // description and field data tabs.
                    for (int page = 0; page < 3; ++page) {
                        ASSERT_TRUE(pages->SelectTab(page));
                        Shoot(driver, w,
                              "ObsMenu-" + w.PageObs.ActivePage()->Name + "-" + std::to_string(page) + "-" +
                                  lang);
                    }
                }
                ASSERT_TRUE(w.PageObs.SelectTab(4));
                Shoot(driver, w, "ObsMenu-field-data-" + lang);
                EXPECT_TRUE(w.OKButton.Click());
            });

        test::OpenModal(
            user, *ObsInputForm, [] { OpenObsInputForm(ObsInputOpening::Edit); },
            [&](TObsInputForm& e) {
                EXPECT_TRUE(e.PageObs.SelectTab(1));
                Shoot(driver, e, "ObsInputForm-" + lang);
                // Opens the first day input over the editor for a second picture; it is closed
                // again before the editor itself is left.
                EXPECT_TRUE(e.Day1Button.Click());
                Shoot(driver, e, "ObsInputForm-day1-" + lang);
                EXPECT_TRUE(e.CloseDButton.Click());
                // Nothing changed: it closes without a question.
                EXPECT_TRUE(e.MainMenuButton.Click());
                // Closes the editor if the button left it open, so that the modal call can return
                // and the next window gets its turn.
                if (e.Showing()) e.CloseByUser();
            });
        EXPECT_FALSE(ObsInputForm->Showing());

        // Shown without a modal loop, so the test drives it directly and must close it before the
        // next language.
        TDisplayObsMenu& d = *DisplayObsMenu;
        d.Show();
        ASSERT_TRUE(d.PageObs.SelectTab(1));
        Shoot(driver, d, "DisplayObsMenu-" + lang);
        d.Close();
    }
    Language = 0;
}

} // namespace
