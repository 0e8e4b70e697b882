// A number too large for its field and text that is no number get one wording each, whichever reader
// meets them, and the error box gives both in French too.
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "core/SettingsFiles.h"
#include "dialogs/ErrorTexts.h"
#include "engine/Cuttings.h"
#include "engine/GroundwaterOfDay.h"
#include "engine/IrrigationOfDay.h"
#include "groundwater/GroundwaterFile.h"
#include "management/CuttingsFile.h"
#include "management/IrrigationFile.h"
#include "results/ObservationFile.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/Dates.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

using test::Day;

// Puts `token` in place of the only `marker` of the file.
void Spoil(const std::string& path, const std::string& marker, const std::string& token) {
    // Binary mode here and in the write below keeps the line ends as they are, so the marker is
    // the only thing that changes.
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const size_t at = text.find(marker);
    // A failed assertion leaves only this helper, not the test: the caller goes on and reads the
    // file unspoiled.
    ASSERT_NE(at, std::string::npos) << path;
    ASSERT_EQ(text.find(marker, at + 1), std::string::npos) << marker << " is not the only one in " << path;
    // Both tokens carry a blank on each side, so they stay apart from their neighbours even where
    // the marker has none, as with "1.37".
    text.replace(at, marker.size(), token);
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before a reader opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// 9e99 is well formed and fits a double, but is far beyond an int or a float: its size is the only
// thing wrong with it.
constexpr const char* OutOfRange = "the number 9e99 lies outside the range of its field";
constexpr const char* NotANumber = "\"abc\" is not a number";

// One reader under test. Each pass calls Write, puts a token in place of Marker, then calls Read,
// which must throw InOutError with the wording given for that token.
struct Case {
    const char* Reader;
    // Writes a sound file that holds the marker once; returns its path.
    std::function<std::string(const test::ProgramFolder&)> Write;
    // Left empty when Write returns no path, as there is then no file to spoil.
    const char* Marker;
    // The token comes trimmed. File readers meet it in the file and ignore this argument; the grid
    // takes it directly.
    std::function<void(const std::string& path, const std::string& token)> Read;
    // The members are filled by position, so a case that changes only NoNumber has to repeat
    // OutOfRange first.
    std::string TooLarge = OutOfRange;
    std::string NoNumber = NotANumber;
};

TEST(NumberMessages, OneWordingForANumberOutOfRangeAndOneForTextThatIsNoNumber) {
    test::ProgramFolder folder;
    // Shared by two cases. The marker 1.37 stands in the row of day 90, and no other value given
    // here contains it.
    const auto gwt = [](const test::ProgramFolder& f) {
        GroundWaterDescription = "a table of 2000";
        SaveGroundWaterFile(f.Path("DATA/T.GWT"), GwtVariable, Day(1, 1, 2000),
                            {{1, 2.0, 1.0}, {90, 1.37, 1.5}});
        return f.Path("DATA/T.GWT");
    };
    const auto irr = [](const test::ProgramFolder& f) {
        IrrigationMode = 1;
        SaveIrrigationFile(f.Path("DATA/T.IRR"), rep_IrriEditorSettings{}, {{10, 137, 0.5}}, {});
        return f.Path("DATA/T.IRR");
    };
    const std::vector<Case> cases = {
        {"CO2 table",
         [](const test::ProgramFolder& f) {
             f.Write("DATA/T.CO2", "a table\n\nYear  CO2 (ppm)\n  2000  369.70\n  2010  389.90\n");
             return f.Path("DATA/T.CO2");
         },
         "389.90",
         [](const std::string& path, const std::string&) {
             CO2FileFull = path;
             // The period runs from 2000 to 2010, so it reaches the second row, whose value is the
             // spoiled one.
             MeanCO2OfPeriod(Day(1, 1, 2000), Day(31, 12, 2010));
         }},
        {"groundwater table", gwt, "1.37",
         [](const std::string& path, const std::string&) {
             int first = Day(1, 1, 2000);
             std::vector<rep_GwtObservation> observations;
             LoadGwtObservations(path, first, observations);
         }},
        {"groundwater of a day in a run", gwt, "1.37",
         [](const std::string& path, const std::string&) {
             GroundWaterFile = "T.GWT";
             GroundWaterFileFull = path;
             Simulation.FirstSimDay = Day(1, 1, 2000);
             Simulation.LastSimDay = Day(30, 6, 2000);
             rep_GwtInterval interval;
             // 1 February is day 32 of the table, between its rows of day 1 and day 90, so the
             // spoiled row bounds the day asked for.
             ReadGroundwaterOfDay(Day(1, 2, 2000), interval);
         }},
        {"off-season events",
         [](const test::ProgramFolder& f) {
             IrriBeforeSeason[0] = {10, 137};
             SaveOffSeasonFile(f.Path("DATA/T.OFF"));
             return f.Path("DATA/T.OFF");
         },
         " 137 ", [](const std::string& path, const std::string&) { LoadOffSeasonFile(path); }},
        {"irrigation events", irr, " 137 ",
         [](const std::string& path, const std::string&) { LoadIrrigationEvents(path, 0.0); }},
        {"irrigation schedule in a run", irr, " 137 ",
         [](const std::string& path, const std::string&) {
             IrrigationMode = 1;
             IrrigationFile = "T.IRR";
             IrrigationFileFull = path;
             OpenIrrigationSchedule(Crop.FirstCropDay);
         }},
        {"field observations",
         [](const test::ProgramFolder& f) {
             ObservationsDescription = "field data";
             ObsDay1Stored = Day(1, 5, 2000);
             SaveObservationsFile(f.Path("OBS/T.OBS"), {{"", "day 10", "10", "47.3", "", "", "", "", ""}});
             return f.Path("OBS/T.OBS");
         },
         "47.3",
         [](const std::string& path, const std::string&) {
             ObservationsFileFull = path;
             ObservationRows rows(MaxObservationRows);
             int day1 = 0;
             LoadObservationRows(rows, day1);
         }},
        {"cuttings list in a run",
         [](const test::ProgramFolder& f) {
             FieldManagement.CuttingsOn = true;
             SaveFieldManagement(f.Path("DATA/T.MAN"));
             // The list is appended to the file saved just before, so the order of these two calls
             // matters.
             AppendCuttingsList(f.Path("DATA/T.MAN"), {137, 200}, {});
             return f.Path("DATA/T.MAN");
         },
         " 137",
         [](const std::string& path, const std::string&) {
             ManagementFile = "T.MAN";
             ManagementFileFull = path;
             FieldManagement.CuttingsOn = true;
             rep_CuttingCounters counters;
             StartCuttingsOfRun(counters);
         },
         OutOfRange, "a harvest day (a whole number) was expected"},
        {"settings file",
         [](const test::ProgramFolder& f) {
             rep_OnsetCriteria values;
             values.CumulRain = 137;
             WriteOnsetPAR(values);
             // Neither the writer nor the reader of these settings takes a path; this one only
             // tells Spoil which file to change.
             return f.Path("SIMUL/Onset.PAR");
         },
         " 137 ",
         [](const std::string&, const std::string&) {
             rep_OnsetCriteria values;
             ReadOnsetPAR(values);
         },
         OutOfRange, "a whole number was expected: correct the line"},
        {"grid of harvest days", [](const test::ProgramFolder&) { return std::string(); }, "",
         [](const std::string&, const std::string& token) {
             // The bad text goes in as a cell of the first row, which is why the expected wordings
             // start with "harvest row 1".
             CuttingsScheduleFromCells({{"1 May", token}}, "T.MAN");
         },
         "harvest row 1: the day 9e99 lies outside the range of its field",
         "harvest row 1: the day \"abc\" is not a number"},
    };
    for (const Case& c : cases)
        for (const char* token : {" 9e99 ", " abc "}) {
            SCOPED_TRACE(std::string(c.Reader) + " with" + token);
            // Written anew for each token: after the first pass the marker is gone, and Spoil
            // would not find it.
            const std::string path = c.Write(folder);
            if (!path.empty()) Spoil(path, c.Marker, token);
            // Set on every pass, because the checks below leave the language at 1.
            Language = 0;
            try {
                c.Read(path, rt::Trim(token));
                // This failure does not end the test, so the remaining readers are still tried.
                ADD_FAILURE() << "read without an error";
                continue;
            } catch (const rt::InOutError& e) {
                // Converted to a string because comparing two character pointers would compare
                // addresses, not text.
                const bool tooLarge = std::string(token) == " 9e99 ";
                EXPECT_EQ(e.What(), tooLarge ? c.TooLarge : c.NoNumber);
                Language = 1;
                if (tooLarge) {
                    // Only the ending is compared, so one check serves both "the number 9e99" and
                    // the grid's "the day 9e99".
                    EXPECT_THAT(LanguageErrorText(e), EndsWith("9e99 est hors de la plage de son champ"));
                } else if (c.NoNumber.ends_with("is not a number")) {
                    EXPECT_THAT(LanguageErrorText(e), EndsWith("\"abc\" n'est pas un nombre"));
                }
            }
        }
    // Set again because a last pass that read without an error would leave the language at 0.
    Language = 1;
    // An error built by hand also covers what the endings above leave out: the line number and the
    // words "le nombre".
    EXPECT_THAT(LanguageErrorText(rt::InOutError("T.CO2", 4, OutOfRange)),
                EndsWith("ligne 4: le nombre 9e99 est hors de la plage de son champ"));
}

} // namespace
