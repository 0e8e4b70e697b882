#pragma once
// The run window reached as a user reaches it: the program's forms, the example project chosen through the
// main window, the run window opened with Run and left without saving unless asked.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "support/FieldInput.h"
#include "support/FileSelection.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace test {

// The main window and the run window's forms, the initial settings and the example files in DATA.
inline void PrepareRunWindow(ProgramFolder& folder) {
    CreateMainForms();
    CreateEngineForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
}

// As a new user does: Project, Select, the project `name` of the data folder in the list, OK.
inline void SelectProject(ScriptedUser& user, const std::string& name) {
    PickInSelectMenu(user, name);
    ASSERT_TRUE(MainMenu->ProjectButton.Click());
    ASSERT_TRUE(MainMenu->SelectButtonBis.Click());
}

// The example project, selected as a new user does.
inline void SelectExampleProject(ScriptedUser& user) {
    SelectProject(user, "Wageningen.PRM");
    ASSERT_EQ(MultipleProjectFile, "Wageningen.PRM");
}

// The user clicks Run in the main window and works in the run window with `work`; the window is then
// left when `work` did not leave it, saving the results only when `save`.
inline void RunInWindow(ScriptedUser& user, const std::function<void(TRunMenu&)>& work, bool save = false) {
    user.OnModal("RunMenu", [&work, save](ui::Form& f) {
        auto& r = static_cast<TRunMenu&>(f);
        work(r);
        if (r.Showing()) {
            ASSERT_TRUE(r.ExitButton.Click());
            if (save) {
                ASSERT_TRUE(r.RadioButtonSave.Click());
                ASSERT_TRUE(r.BitBtnExitS.Click());
            } else {
                ASSERT_TRUE(r.BitBtnExitNOS.Click());
            }
        }
        EXPECT_FALSE(r.Showing());
    });
    ASSERT_TRUE(MainMenu->SimulationButton.Click());
}

// Sets the date the next run stops at, as the user picks its day and month and types its year.
inline void ChooseStopDate(TRunMenu& r, int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    ASSERT_TRUE(r.ToDayRunBox.Pick(d - 1));
    ASSERT_TRUE(r.ToMonthRunBox.Pick(m - 1));
    ASSERT_TRUE(test::TypeInto(r.ToYearRunEdit, std::to_string(y)));
}

// The program's cutting schedule (SIMUL/Cuttings.Svn) with a cut on each of the given days of the crop.
inline void WriteCuttingDays(ProgramFolder& folder, std::initializer_list<int> days) {
    std::string list = "Schedule of multiple cuttings\n     7.1       : Selvanor Version (August 2023)\n";
    for (int line = 3; line <= 11; ++line)
        list += "     0         : setting " + std::to_string(line) + "\n";
    list += "\n Harvest Day\n==============\n";
    for (int day : days)
        list += "    " + std::to_string(day) + "\n";
    folder.Write("SIMUL/Cuttings.Svn", list);
}

} // namespace test
