// The climate as the main window's roads change it: chosen in the file selection dialog, composed in the
// climate window from the Climate panel or from the dialog's "Display/Update", or created; what follows
// for a crop timed in degree-days, the year of simulation and the growing period, in both languages.
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "dialogs/SelectSimple.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "shell/ShellForms.h"
#include "support/DataFiles.h"
#include "support/Dates.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <functional>

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

int RowOf(const TSelectMenu& s, const std::string& name) {
    for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
        if (s.StringGrid1.Cells(0, r) == name) return r;
    ADD_FAILURE() << name << " is not listed";
    return 1;
}

// A climate of daily series from 1 January of `year`, `days` long: temperatures that give a crop with a
// base of 5.5 °C and an upper threshold of 30 °C exactly 10 degree-days a day.
void WriteClimate(const test::ProgramFolder& folder, const std::string& name, int year, int days) {
    folder.Write("DATA/" + name + ".Tnx",
                 test::SeriesText(name + " temperatures", 1, 1, 1, year, days, "       9.5      21.5"));
    folder.Write("DATA/" + name + ".ETo", test::SeriesText(name + " ETo", 1, 1, 1, year, days, "       3.0"));
    folder.Write("DATA/" + name + ".PLU",
                 test::SeriesText(name + " rain", 1, 1, 1, year, days, "       1.0"));
    SaveClimateFile(DataPath + name + ".CLI", name + " climate", name + ".Tnx", name + ".ETo", name + ".PLU",
                    "MaunaLoa.CO2");
}

class MainClimate : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;

    void SetUp() override {
        CreateMainForms();
        CreateClimateForms();
        m = MainMenu;
        folder.CopyResource("DATA");
        LoadInitialSettings();
        user.Show(*m);
    }
    void TearDown() override { Language = 0; }

    // The selection dialog opened from the panel of `button`, with the user's work in it.
    void Select(ui::Button& button, std::function<void(TSelectMenu&)> act) {
        button.Click();
        user.OnModal("SelectMenu", [act](ui::Form& f) { act(static_cast<TSelectMenu&>(f)); });
        m->SelectButton.Click();
    }
    // `name` chosen by OK in the selection dialog opened from the panel of `button`.
    void Choose(ui::Button& button, const std::string& name) {
        Select(button, [name](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, name));
            s.OkButton.Click();
        });
    }
};

// A crop timed in degree-days sown on 1 May 1992 under the example climate (1992-1999). A climate of other
// years places the crop's day and month in the first year of its temperature data, with its stages from
// those data; a climate whose data cannot hold the cycle is refused once, over the dialog, which stays open,
// and the climate in use stays whole; the climate kept, and the first one, can be chosen again.
TEST_F(MainClimate, ADegreeDayCropFollowsAClimateOfOtherYearsAndARefusedClimateKeepsTheOneInUse) {
    WriteClimate(folder, "Later", 2004, 2922); // 2004-2011
    WriteClimate(folder, "Short", 2004, 200);  // up to 18 July 2004: 780 degree-days from 1 May
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        LoadInitialSettings();
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CropButton, "GenericGDD.CRO");
        ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 5, 1992));
        ASSERT_FALSE(Crop.CalendarDaysMode);

        Choose(m->ClimateButton, "Later.CLI");
        EXPECT_EQ(ClimFile, "Later.CLI");
        EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 5, 2004));
        EXPECT_EQ(Crop.DaysToMaturity, 130) << "1294 degree-days at 10 a day";
        EXPECT_EQ(Crop.LastCropDay, test::Day(7, 9, 2004));
        EXPECT_EQ(Simulation.OnsetYear, 2004);
        EXPECT_EQ(m->ClimateFileText.Caption(), "Later.CLI");

        const SharedStateSnapshot kept;
        for (bool update : {false, true}) {
            SCOPED_TRACE(update ? "by Display/Update" : "by OK");
            user.ForgetMessages();
            user.ExpectMessage(AllOf(
                StartsWith(language == 1 ? "ERREUR:" : "ERROR:"), HasSubstr("780.0"), HasSubstr("1294"),
                HasSubstr(language == 1 ? "Fichier climatique: Short.CLI" : "Climate file: Short.CLI")));
            Select(m->ClimateButton, [update](TSelectMenu& s) {
                s.StringGrid1.SelectCell(0, RowOf(s, "Short.CLI"));
                (update ? s.UpdateButton : s.OkButton).Click();
                EXPECT_TRUE(s.Showing()) << "the refused climate closed the selection";
                s.CancelButton.Click();
            });
            EXPECT_EQ(user.Messages().size(), 1u);
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), kept));
            EXPECT_EQ(m->ClimateFileText.Caption(), "Later.CLI");
        }

        Choose(m->ClimateButton, "Later.CLI");
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), kept)) << "the climate kept, chosen again";
        Choose(m->ClimateButton, "Wageningen.CLI");
        EXPECT_EQ(ClimFile, "Wageningen.CLI");
        EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 5, 1992));
        EXPECT_EQ(Simulation.OnsetYear, 1992);
        EXPECT_EQ(user.Messages().size(), 1u);
    }
}

} // namespace
