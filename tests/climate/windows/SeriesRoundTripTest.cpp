// The climate series editors' saves read back (ETo and rain, temperature): series of random kinds (daily,
// 10-daily, monthly), first dates (linked to a year or not) and lengths; records added and removed, values
// typed (perhaps beyond the limits, which the editor holds them to) and saved with Yes. The series must be
// taken whole by its reader, and the editor opened on it shows what it showed when it was saved.
#include "climate/windows/ClimateForms.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "core/SeriesReaders.h"
#include "dialogs/ConfirmUnit.h"
#include "environment/ClimateEnvironment.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/ControlsDrawn.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int ValueColumn = 4;

std::vector<std::string> ShownRecords(const TClimateMenu& f) {
    std::vector<std::string> rows;
    for (int r = 1; r <= f.ClimGridRowCount; ++r)
        rows.push_back(f.ClimateGrid.Cells(1, r) + "|" + f.ClimateGrid.Cells(2, r) + "|" +
                       f.ClimateGrid.Cells(3, r) + "|" + rt::Trim(f.ClimateGrid.Cells(ValueColumn, r)));
    return rows;
}

class SeriesRoundTrip : public testing::Test {
protected:
    // What both editors share: the number of records to add, the value that fills every record, the period
    // the chart shows.
    template <class Editor>
    static void DrawSharedControls(Editor& f, test::Dice& dice, double high, std::vector<ui::Edit*> fills) {
        if (test::Reachable(f.AddBox)) f.AddBox.Pick(dice.Turn(static_cast<int>(f.AddBox.Items.size())));
        if (dice.Chance(30)) {
            for (ui::Edit* e : fills)
                if (test::Reachable(*e) && !test::TypeInto(*e, test::TypedNumber(dice, 0, high, 1)))
                    e->Leave();
            if (test::Reachable(f.SetButton)) f.SetButton.Click();
        }
        for (ui::RadioButton* r : {&f.RadioDay, &f.RadioDecade, &f.RadioMonth, &f.RadioYear})
            if (test::Reachable(*r) && dice.Chance(40)) r->Click();
    }

    test::ProgramFolder folder;
    test::ScriptedUser user;

    // The series `Name` of DATA made the one in use, the others none, as the climate window's choices
    // make them: the climate combined with it, and the crop placed in it.
    static void UseSeriesAlone(ClimateSeriesKind Kind, const std::string& Name) {
        for (ClimateSeriesKind k :
             {ClimateSeriesKind::Temperature, ClimateSeriesKind::ETo, ClimateSeriesKind::Rain})
            ASSERT_FALSE(ChooseClimateSeries(k, NoFileName, ""));
        const EnvironmentResult refused = ChooseClimateSeries(Kind, Name, "");
        ASSERT_FALSE(refused) << refused->Text;
    }

    void SetUp() override {
        CreateShellDialogs();
        CreateClimateForms();
        ProgramSettings.GroundwaterConstant = true;
        user.AllowMessages(); // values beyond the limits are brought to them with a message
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        const bool rain = dice.Chance(50);
        const int kind = dice.Int(1, 3);
        const int year = dice.Chance(30) ? 1901 : dice.Int(1990, 2010);
        const int day = kind == 2 ? dice.Pick(std::vector<int>{1, 11, 21}) : kind == 3 ? 1 : dice.Int(1, 28);
        const int month = dice.Int(1, 12);
        const int count = dice.Int(1, 40);
        std::vector<std::string> records;
        for (int i = 0; i < count; ++i)
            records.push_back(rt::FormatReal(dice.Real(0, rain ? 60 : 8, 1), 10, 1));
        const std::string name = rain ? "RoundTrip.PLU" : "RoundTrip.ETo";
        folder.Write("DATA/" + name, test::SeriesText("round trip", kind, day, month, year, records));
        ClimDataKind = rain ? 1 : 0;
        const std::string full = DataPath + name;
        Crop.FirstCropDay = DateToDayNumber(1, 5, year);
        Crop.LastCropDay = Crop.FirstCropDay + 119;
        ASSERT_NO_FATAL_FAILURE(
            UseSeriesAlone(rain ? ClimateSeriesKind::Rain : ClimateSeriesKind::ETo, name));
        std::vector<std::string> shown, reopened;
        test::ShowModal(user, *ClimateMenu, [&](TClimateMenu& f) {
            DrawSharedControls(f, dice, rain ? limits::SeriesRain.High : limits::SeriesETo.High,
                               {&f.EditSet});
            for (int i = dice.Int(0, 3); i > 0; --i)
                (dice.Chance(50) ? f.AddButton : f.RemoveButton).Click();
            // Values perhaps beyond the limits: a refused one gives the cell back what it held; a cell left
            // empty gets one the editor takes.
            const double high = rain ? limits::SeriesRain.High : limits::SeriesETo.High;
            for (int r = 1; r <= f.ClimGridRowCount; ++r) {
                if (!dice.Chance(40) && !rt::Trim(f.ClimateGrid.Cells(ValueColumn, r)).empty()) continue;
                test::TypeCell(f.ClimateGrid, ValueColumn, r,
                               rt::FormatReal(dice.Real(0, 1.1 * high, 2), 1, 2));
                if (rt::Trim(f.ClimateGrid.Cells(ValueColumn, r)).empty())
                    test::TypeCell(f.ClimateGrid, ValueColumn, r,
                                   rt::FormatReal(dice.Real(0, high, 1), 1, 1));
            }
            test::TypeOver(f.DescriptionEdit, "round trip " + std::to_string(seed)); // a change to save
            shown = ShownRecords(f);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            f.SaveButton.Click();
            if (f.Showing()) f.CancelButton.Click();
        });
        ASSERT_TRUE(
            test::ReadBack([&] { CheckClimateSeries(full, rain ? SeriesValues::Rain : SeriesValues::ETo); }));
        LoadClimateHeader(full, rain ? RainDescription : EToDescription, rain ? RainRecord : EToRecord);
        test::ShowModal(user, *ClimateMenu, [&](TClimateMenu& f) {
            reopened = ShownRecords(f);
            f.CancelButton.Click();
        });
        ASSERT_EQ(reopened.size(), shown.size()) << "field count of records";
        for (std::size_t r = 0; r < shown.size(); ++r)
            EXPECT_EQ(reopened[r], shown[r]) << "field record " << r + 1;
    }
};

TEST_F(SeriesRoundTrip, RandomSeriesAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("ETo and rain series editor", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(
        test::EveryControlDrawn(*ClimateMenu, drawn,
                                {{"FileNameEdit", "names a new series file: this editor opens on one"},
                                 {"EditNumber", "shows the number of records, never enabled"}}));
}

// The temperature editor's saves read back, as the ETo and rain editor's: minimum and maximum
// temperatures typed into random cells, each within its column's limits or beyond them.
std::vector<std::string> ShownTemperatures(const TClimateTmpMenu& f) {
    std::vector<std::string> rows;
    for (int r = 1; r <= f.ClimGridRowCount; ++r)
        rows.push_back(f.ClimateGrid.Cells(1, r) + "|" + f.ClimateGrid.Cells(2, r) + "|" +
                       f.ClimateGrid.Cells(3, r) + "|" + rt::Trim(f.ClimateGrid.Cells(4, r)) + "|" +
                       rt::Trim(f.ClimateGrid.Cells(5, r)));
    return rows;
}

TEST_F(SeriesRoundTrip, RandomTemperaturesAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("temperature series editor", seed));
        test::Dice dice(seed);
        const int kind = dice.Int(1, 3);
        const int year = dice.Chance(30) ? 1901 : dice.Int(1990, 2010);
        const int day = kind == 2 ? dice.Pick(std::vector<int>{1, 11, 21}) : kind == 3 ? 1 : dice.Int(1, 28);
        std::vector<std::string> records;
        for (int i = dice.Int(1, 40); i > 0; --i) {
            const double tmin = dice.Real(-5, 20, 1);
            records.push_back(rt::FormatReal(tmin, 10, 1) +
                              rt::FormatReal(tmin + dice.Real(0, 15, 1), 10, 1));
        }
        folder.Write("DATA/RoundTrip.Tnx",
                     test::SeriesText("round trip", kind, day, dice.Int(1, 12), year, records));
        ClimDataKind = 2;
        Crop.FirstCropDay = DateToDayNumber(1, 5, year);
        Crop.LastCropDay = Crop.FirstCropDay + 119;
        ASSERT_NO_FATAL_FAILURE(UseSeriesAlone(ClimateSeriesKind::Temperature, "RoundTrip.Tnx"));
        std::vector<std::string> shown, reopened;
        test::ShowModal(user, *ClimateTmpMenu, [&](TClimateTmpMenu& f) {
            DrawSharedControls(f, dice, 40, {&f.EditSetTmin, &f.EditSetTmax});
            for (int i = dice.Int(0, 3); i > 0; --i)
                (dice.Chance(50) ? f.AddButton : f.RemoveButton).Click();
            // What is typed keeps the record's minimum at or below its maximum, beyond the column's own
            // limits perhaps; the editor refuses a record whose minimum lies above its maximum.
            for (int r = 1; r <= f.ClimGridRowCount; ++r)
                for (int c : {4, 5}) {
                    const FieldLimits& limit = c == 4 ? limits::SeriesTmin : limits::SeriesTmax;
                    if (!dice.Chance(30) && !rt::Trim(f.ClimateGrid.Cells(c, r)).empty()) continue;
                    const std::string other = rt::Trim(f.ClimateGrid.Cells(c == 4 ? 5 : 4, r));
                    double low = limit.Low, high = limit.High;
                    if (!other.empty() && c == 4) high = std::min(high, rt::StrToFloat(other));
                    if (!other.empty() && c == 5) low = std::max(low, rt::StrToFloat(other));
                    const double below = c == 4 || other.empty() ? low - 5 : low;
                    const double above = c == 5 || other.empty() ? high + 5 : high;
                    test::TypeCell(f.ClimateGrid, c, r, rt::FormatReal(dice.Real(below, above, 1), 1, 1));
                    if (rt::Trim(f.ClimateGrid.Cells(c, r)).empty())
                        test::TypeCell(f.ClimateGrid, c, r, rt::FormatReal(dice.Real(low, high, 1), 1, 1));
                }
            test::TypeOver(f.DescriptionEdit, "round trip " + std::to_string(seed)); // a change to save
            shown = ShownTemperatures(f);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            f.SaveButton.Click();
            if (f.Showing()) f.CancelButton.Click();
        });
        ASSERT_TRUE(test::ReadBack([&] { CheckClimateSeries(TemperatureFileFull, SeriesValues::MinMax); }));
        LoadClimateHeader(TemperatureFileFull, TemperatureDescription, TemperatureRecord);
        test::ShowModal(user, *ClimateTmpMenu, [&](TClimateTmpMenu& f) {
            reopened = ShownTemperatures(f);
            f.CancelButton.Click();
        });
        ASSERT_EQ(reopened.size(), shown.size()) << "field count of records";
        for (std::size_t r = 0; r < shown.size(); ++r)
            EXPECT_EQ(reopened[r], shown[r]) << "field record " << r + 1;
    }
    EXPECT_TRUE(
        test::EveryControlDrawn(*ClimateTmpMenu, drawn,
                                {{"FileNameEdit", "names a new series file: this editor opens on one"},
                                 {"EditNumber", "shows the number of records, never enabled"}}));
}

} // namespace
