// New field data, and the editor on them, read back: crops of random rooting depths (the sampled depth a new
// file proposes), typed depths, observations of random days and values, created under a new name and read by
// the field data reader as the editor showed them; the edited file also with its description, another
// depth stepped, rows added and its first day moved (linked to a year or not).
#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "results/ObservationFile.h"
#include "results/windows/ObsInput.h"
#include "results/windows/ResultsForms.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ControlsDrawn.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <string>
#include <vector>

namespace {

// The values of the grid's rows as numbers (an empty cell: -9), from the first as long as a day is given.
std::vector<std::vector<double>> RowValues(const ui::StringGrid& grid) {
    std::vector<std::vector<double>> rows;
    for (int r = 1; r < grid.RowCount() && !rt::Trim(grid.Cells(ObsColDayNr, r)).empty(); ++r) {
        std::vector<double> row;
        for (int c = ObsColDayNr; c < ObsColumns; ++c) {
            const std::string cell = rt::Trim(grid.Cells(c, r));
            row.push_back(cell.empty() ? limits::ObservationNotMeasured : rt::StrToFloat(cell));
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::vector<double>> RowValues(const ObservationRows& read) {
    std::vector<std::vector<double>> rows;
    for (const ObservationRow& cells : read) {
        std::vector<double> row;
        for (int c = ObsColDayNr; c < ObsColumns; ++c) {
            const std::string cell = rt::Trim(cells[c]);
            row.push_back(cell.empty() ? limits::ObservationNotMeasured : rt::StrToFloat(cell));
        }
        rows.push_back(row);
    }
    return rows;
}

class FieldDataRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateResultsForms();
        Language = 0;
        Simulation.FirstSimDay = DateToDayNumber(1, 1, 2014);
        DialogAccepted = false;
        user.AllowMessages(); // values beyond a cell's limits are brought to them with a message
    }

    // Observations on ascending days, each with a mean of canopy cover, biomass or soil water, and
    // perhaps its deviation.
    static void TypeObservations(TObsInputForm& f, test::Dice& dice) {
        test::SelectPage(f.TabObs);
        int day = 0;
        for (int r = 1, rows = dice.Int(1, 6); r <= rows; ++r) {
            day += dice.Int(1, 40);
            test::TypeCell(f.ObservationsGrid, ObsColDayNr, r, std::to_string(day));
            const int mean = dice.Pick(std::vector<int>{ObsColCCMean, ObsColBMean, ObsColSWCMean});
            const double high = 1.1 * (mean == ObsColBMean ? limits::ObservedBiomass.High : 100);
            const int decimals = mean == ObsColBMean ? 3 : 1;
            test::TypeCell(f.ObservationsGrid, mean, r,
                           rt::FormatReal(dice.Real(0, high, decimals), 1, decimals));
            if (dice.Chance(50))
                test::TypeCell(f.ObservationsGrid, mean + 1, r,
                               rt::FormatReal(dice.Real(0, high / 10, decimals), 1, decimals));
        }
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        ObservationsFile = ObservationsFileFull = "(None)";
        ObservationsDescription = "No field observations";
        Crop.Zmax = dice.Chance(30) ? dice.Real(0.1, 0.3, 2) : dice.Real(0.1, 4.0, 2);
        const std::string name = "RoundTrip" + std::to_string(seed);
        double shownDepth = 0;
        int shownDay1 = -1;
        std::vector<std::vector<double>> shown;
        test::OpenModal(
            user, *ObsInputForm, [] { OpenObsInputForm(ObsInputOpening::Create); },
            [&](TObsInputForm& f) {
                if (dice.Chance(60)) {
                    // Perhaps beyond the depths a sampled profile can have, which the editor holds it to.
                    const double high = limits::ObservedDepth.High, low = limits::ObservedDepth.Low;
                    const double depth = dice.Pick(std::vector<double>{
                        dice.Real(0.1, low, 2), dice.Real(low, high, 2), dice.Real(high, 1.1 * high, 2)});
                    test::TypeOver(f.EditZsoil, rt::FormatReal(depth, 1, 2));
                    f.EditZsoil.Leave();
                }
                TypeObservations(f, dice);
                test::TypeOver(f.EditFileName, name);
                test::TypeOver(f.EditDescriptionCreate, "Created data " + std::to_string(seed));
                shownDepth = rt::StrToFloat(rt::Trim(f.EditZsoil.Text()));
                shown = RowValues(f.ObservationsGrid);
                f.MainMenuButton.Click();
            });
        EXPECT_FALSE(ObsInputForm->Showing());
        ASSERT_EQ(ObservationsFile, name + ".OBS");
        ExpectRead(shownDepth, shown);
        // The editor on the file just made: more observations and another depth, saved under a new name.
        const std::string edited = "Edited" + std::to_string(seed);
        user.OnModal("CopyMenu", [edited](ui::Form& c) {
            auto& copy = static_cast<TCopyMenu&>(c);
            test::TypeOver(copy.EditNewName, edited);
            copy.CopyButton.Click();
        });
        test::OpenModal(
            user, *ObsInputForm, [] { OpenObsInputForm(ObsInputOpening::Edit); },
            [&](TObsInputForm& f) {
                if (test::Reachable(f.EditZsoil)) {
                    test::TypeOver(f.EditZsoil, rt::FormatReal(dice.Real(0.1, 5.5, 2), 1, 2));
                    f.EditZsoil.Leave();
                }
                test::SelectPage(f.TabDescription);
                test::TypeOver(f.ObsDescriptionEdit, "Edited data " + std::to_string(seed));
                test::SelectPage(f.TabObs);
                for (int k = dice.Int(0, 4); k > 0; --k)
                    dice.Chance(50) ? f.SpinButtonZ.ClickUp() : f.SpinButtonZ.ClickDown();
                test::PickEach(f.ComboBoxAdd, dice);
                f.AddButton.Click();
                EditFirstDay(f, dice);
                const int row = dice.Int(1, static_cast<int>(shown.size()));
                const int mean = dice.Pick(std::vector<int>{ObsColCCMean, ObsColBMean, ObsColSWCMean});
                test::TypeCell(f.ObservationsGrid, mean, row, rt::FormatReal(dice.Real(0, 110, 1), 1, 1));
                shownDepth = rt::StrToFloat(rt::Trim(f.EditZsoil.Text()));
                shown = RowValues(f.ObservationsGrid);
                shownDay1 = ShownFirstDay(f);
                f.SaveAsButton.Click();
            });
        ASSERT_EQ(ObservationsFile, edited + ".OBS");
        ExpectRead(shownDepth, shown, shownDay1);
    }

    // The first day of the observations: linked to a year or not, every day and month, a year typed.
    static void EditFirstDay(TObsInputForm& f, test::Dice& dice) {
        f.Day1Button.Click();
        for (int k = dice.Int(1, 2); k > 0; --k)
            f.LinkCheckBox.Click();
        test::PickEach(f.ComboDay1Obs, dice);
        f.ComboDay1Obs.Pick(dice.Turn(31));
        test::PickEach(f.ComboMonth1Obs, dice);
        f.ComboMonth1Obs.Pick(dice.Turn(12, 5));
        if (f.EditYear1Obs.Visible) test::TypeInto(f.EditYear1Obs, test::TypedNumber(dice, 1902, 2099, 0));
        f.CloseDButton.Click();
    }

    static int ShownFirstDay(const TObsInputForm& f) {
        const int year = f.LinkCheckBox.Checked() ? 1901 : test::ShownInt(f.EditYear1Obs);
        return DateToDayNumber(f.ComboDay1Obs.ItemIndex() + 1, f.ComboMonth1Obs.ItemIndex() + 1, year);
    }

    static void ExpectRead(double shownDepth, const std::vector<std::vector<double>>& shown,
                           int shownDay1 = -1) {
        double depth = 0;
        int day1 = 0, rows = 0;
        ObservationRows read;
        ASSERT_TRUE(test::ReadBack([&] {
            ReadObservationFile(ObservationsFileFull);
            ReadObservationsHeader(depth, day1, rows);
            read.resize(static_cast<std::size_t>(rows));
            LoadObservationRows(read, day1);
        }));
        EXPECT_NEAR(depth, shownDepth, 0.005) << "field sampled depth";
        if (shownDay1 >= 0) EXPECT_EQ(day1, shownDay1) << "field first day";
        const std::vector<std::vector<double>> values = RowValues(read);
        ASSERT_EQ(values.size(), shown.size()) << "field rows";
        for (std::size_t r = 0; r < shown.size(); ++r)
            for (std::size_t c = 0; c < shown[r].size(); ++c)
                EXPECT_NEAR(values[r][c], shown[r][c], 0.0005) << "field row " << r + 1 << " column " << c;
    }
};

TEST_F(FieldDataRoundTrip, NewFieldDataAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("new field data", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*ObsInputForm, drawn,
                                        {{"EditExt", "shows the extension only, never enabled"}}));
}

} // namespace
