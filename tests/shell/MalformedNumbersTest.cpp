// Numbers no file of the program can hold (not a number, infinite, beyond the field's type, a year
// beyond four digits) in the fields of each reader, chosen through the file selection dialog as a user
// chooses them: the message names the file and the line, and the shared state stays as it was.
#include "core/CalendarFile.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/OnsetProcessing.h"
#include "core/SoilFile.h"
#include "management/IrrigationFile.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "shell/Select.h"
#include "shell/ShellForms.h"
#include "support/DataFiles.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include <functional>
#include <sstream>
#include <vector>

using testing::AllOf;
using testing::HasSubstr;

namespace {

// "1e300" is a finite double, so a test for infinity alone would let it through: the reader must
// also compare it with the range of the field.
const std::vector<std::string> RealValues = {"nan", "inf", "-inf", "1e300"};
// The last two pass as finite numbers but lie outside a signed 32-bit integer: "-2147483649" is
// one below the smallest, -2147483648.
const std::vector<std::string> WholeValues = {"nan", "inf", "-inf", "1e300", "99999999999", "-2147483649"};
// "70553877" fits a 32-bit integer, so the limit of four digits for a year is what has to refuse
// it.
const std::vector<std::string> YearValues = {"nan",         "inf",         "-inf",    "1e300",
                                             "99999999999", "-2147483649", "70553877"};

// A field: the file of a kind, the line found by a text it holds, and the values it must refuse.
struct Field {
    const char* Kind;
    const char* File;
    // The first line holding this text is taken and the match is case-sensitive, so the text must
    // not occur on an earlier line. It may stand anywhere in the line, but the number replaced is
    // the first on it.
    const char* LineText;
    // Points to one of the lists above, which live as long as the program, so fields can share
    // them without copies.
    const std::vector<std::string>* Values;
};

// A field of a table read during a run or by an editor, with that reader.
struct TableField {
    Field Where;
    // Has to let the reader's exception out, since the test judges the refusal by what it catches.
    std::function<void(const std::string& path)> Load;
};

// What a load can change, as the writers and the file variables show it.
std::string StateText(const test::ProgramFolder& folder) {
    std::string text;
    for (const std::string* s :
         {&SoilFile, &SoilDescription, &CalendarFile, &CalendarDescription, &CropFile, &CropDescription,
          &ClimFile, &RainFile, &RainDescription, &IrrigationFile, &IrrigationDescription, &ManagementFile,
          &ManagementDescription, &SWCIniFile, &SWCIniDescription, &OffSeasonFile, &OffSeasonDescription,
          &GroundWaterFile, &GroundWaterDescription})
        text += *s + "\n";
    // The casts give the braced list one element type, without which the loop would not compile.
    for (double v :
         {static_cast<double>(RainRecord.RecordCount), static_cast<double>(RainRecord.PeriodStartYear),
          static_cast<double>(IrrigationMode), static_cast<double>(GroundWaterDepth), GroundWaterEC,
          static_cast<double>(Onset.OnsetGenerated), static_cast<double>(Crop.FirstCropDay),
          Simulation.StartCanopyCover})
        text += rt::FloatToStr(v) + " ";
    // The writers take only a path, so what they write comes from the shared state. They write to
    // OUTP, which leaves the Bad files in DATA untouched between two calls.
    WriteCropFile(folder.Path("OUTP/state.CRO"));
    SaveSoilProfile(folder.Path("OUTP/state.SOL"));
    SaveFieldManagement(folder.Path("OUTP/state.MAN"));
    SaveOffSeasonFile(folder.Path("OUTP/state.OFF"));
    // Each call overwrites the four files before reading them, so two returned texts differ when a
    // value the writers put out has changed in between.
    for (const char* file : {"OUTP/state.CRO", "OUTP/state.SOL", "OUTP/state.MAN", "OUTP/state.OFF"})
        text += folder.Read(file);
    return text;
}

class MalformedNumbers : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    void SetUp() override {
        CreateShellDialogs();
        // Comes before the crop and soil are written below, so that those files are made from the
        // initial settings and not from what an earlier test left.
        LoadInitialSettings();
        CropDescription = "a crop";
        WriteCropFile(DataPath + "Bad.CRO");
        SoilDescription = "a soil";
        SaveSoilProfile(DataPath + "Bad.SOL");
        folder.Write("DATA/Bad.MAN", "a field\n     7.1 : version\n    50 : mulches IN growing period\n");
        // "events BEFORE" finds the count in the header, while "before season" in small letters
        // finds the row of the table, where the value replaces the day, 10.
        folder.Write("DATA/Bad.OFF",
                     "off-season\n     7.1 : version\n     0 : mulches BEFORE\n     0 : AFTER\n"
                     "    50 : effect\n     1 : events BEFORE\n     1.5 : quality\n"
                     "     0 : events AFTER\n     0.0 : quality\n   100 : wetted\n\n"
                     "   Day    Depth(mm)    When\n   ====\n    10        30       before season\n");
        // Ends with the header; the test of the readers used during a run adds the table of events
        // itself.
        folder.Write("DATA/Bad.IRR", "irrigation\n   7.1   : version\n   1     : Sprinkler irrigation\n"
                                     " 100     : wetted\n   1     : Irrigation schedule\n"
                                     "      -9 : Day 1 is first day of growing period\n");
        folder.Write("DATA/Bad.SW0", "crop state\n    7.1   : version\n   20.00  : initial canopy cover\n"
                                     "    0.500 : biomass\n    0.30  : rooting depth\n");
        folder.Write("DATA/Bad.CAL", "onset\n   7.1 : version\n   1 : generated\n  60 : window start\n"
                                     "  60 : window length\n   1 : Criterion Nr\n  40 : value\n  -9 : days\n"
                                     "   1 : occurrences\n");
        folder.Write("DATA/Bad.GWT",
                     "water table\n     7.1 : version\n     2 : variable\n     1 : first day\n"
                     "     1 : first month\n  2000 : first year of observations\n\n"
                     "   Day    Depth (m)    ECw (dS/m)\n=====\n     1      2.00          1.0\n"
                     "    90      1.20          1.5\n");
        folder.Write("DATA/Bad.PLU", test::SeriesText("rain", 1, 1, 1, 2000, 365, "    1.0"));
    }

    // Every value of the field in place of its number, in turn; `refused` loads the file and checks the
    // error.
    void ForEachValue(const Field& field, const std::function<void(int line)>& refused) {
        const std::string rel = std::string("DATA/") + field.File;
        const std::string original = folder.Read(rel);
        const std::vector<std::string> lines = test::SplitLines(original);
        size_t index = 0;
        while (index < lines.size() && lines[index].find(field.LineText) == std::string::npos)
            ++index;
        // Stops a field whose text is not found before anything is written. The assertion leaves
        // only this function, so the caller's loop goes on with the next field.
        ASSERT_LT(index, lines.size()) << field.File << " has no line with " << field.LineText;
        for (const std::string& value : *field.Values) {
            SCOPED_TRACE(std::string(field.File) + " line " + std::to_string(index + 1) + ": " + value);
            std::string text;
            for (size_t i = 0; i < lines.size(); ++i) {
                std::string line = lines[i];
                if (i == index) {
                    const size_t start = line.find_first_not_of(' ');
                    // Replaces the first run of characters between spaces: in "    50 : mulches IN
                    // growing period" start is 4 and the next space is at 6, so two characters
                    // give way to "nan" and the rest of the line stays.
                    line.replace(start, line.find(' ', start) - start, value);
                }
                text += line + "\n";
            }
            folder.Write(rel, text);
            // Taken after the bad file is written and again for each value, so a change is
            // reported under the value that caused it and not under those after it.
            const std::string before = StateText(folder);
            refused(static_cast<int>(index) + 1);
            EXPECT_EQ(StateText(folder), before);
        }
        // The next field may be in the same file, and it needs every other number there to be good
        // again.
        folder.Write(rel, original);
    }

    // Opens the selection dialog on a kind and chooses the file, as a user does.
    void Choose(const std::string& kind, const std::string& file) {
        TSelectMenu& s = *SelectMenu;
        s.FileExtEdit.SetText(kind);
        // The script must be in place before ShowModal below, as it is what acts on the dialog
        // once that is open.
        user.OnModal("SelectMenu", [&](ui::Form& f) {
            TSelectMenu& menu = static_cast<TSelectMenu&>(f);
            for (int r = 1; r < menu.StringGrid1.RowCount(); ++r)
                if (menu.StringGrid1.Cells(0, r) == file) menu.StringGrid1.SelectCell(0, r);
            menu.StringGrid1.DoubleClick();
            // A refused file can leave the dialog open; Cancel then closes it so that ShowModal
            // returns and the next value can be tried.
            if (menu.Showing()) menu.CancelButton.Click();
        });
        s.ShowModal();
    }
};

TEST_F(MalformedNumbers, AreRefusedWithTheFileAndLineAndTheStateStays) {
    // The text "1.5" finds the second row of the groundwater table, where the value replaces the
    // day, 90, and not the salinity that located the row.
    const Field fields[] = {
        {"CRO", "Bad.CRO", "Version", &RealValues},
        {"CRO", "Bad.CRO", "Canopy growth coefficient (CGC)", &RealValues},
        {"CRO", "Bad.CRO", "from sowing to emergence", &WholeValues},
        {"SOL", "Bad.SOL", "Version", &RealValues},
        {"SOL", "Bad.SOL", "CN (Curve Number)", &WholeValues},
        {"SOL", "Bad.SOL", "number of soil horizons", &WholeValues},
        {"MAN", "Bad.MAN", "version", &RealValues},
        {"MAN", "Bad.MAN", "mulches IN growing period", &WholeValues},
        {"OFF", "Bad.OFF", "version", &RealValues},
        {"OFF", "Bad.OFF", "events BEFORE", &WholeValues},
        {"OFF", "Bad.OFF", "before season", &WholeValues},
        {"IRR", "Bad.IRR", "version", &RealValues},
        {"IRR", "Bad.IRR", "Irrigation schedule", &WholeValues},
        {"IRR", "Bad.IRR", "Day 1", &WholeValues},
        {"SW0", "Bad.SW0", "version", &RealValues},
        {"CAL", "Bad.CAL", "Criterion Nr", &WholeValues},
        {"GWT", "Bad.GWT", "first year of observations", &YearValues},
        {"GWT", "Bad.GWT", "1.5", &WholeValues},
        {"PLU", "Bad.PLU", "first day", &WholeValues},
        {"PLU", "Bad.PLU", "first year", &YearValues},
    };
    for (const Field& field : fields)
        ForEachValue(field, [&](int line) {
            // Expected before the file is chosen, because the message comes up while the dialog is
            // still running.
            user.ExpectMessage(AllOf(HasSubstr(field.File), HasSubstr("line " + std::to_string(line))));
            Choose(field.Kind, field.File);
        });
}

TEST_F(MalformedNumbers, TablesReadDuringARunOrByAnEditorRefuseThemToo) {
    folder.Write("DATA/Bad.CO2", "CO2\nYear CO2(ppm)\n\n  2000   370.0\n  2001   371.0\n");
    folder.Write("DATA/Bad.IRR", folder.Read("DATA/Bad.IRR") + "   Day    Depth (mm)   ECw (dS/m)\n=====\n"
                                                               "    10        30          0.5\n");
    const TableField fields[] = {
        {{"CO2", "Bad.CO2", "370.0", &YearValues},
         [](const std::string& path) {
             // MeanCO2OfPeriod has no parameter for a file, so the path goes in through this
             // shared variable, which the loop below puts back.
             CO2FileFull = path;
             MeanCO2OfPeriod(DateToDayNumber(1, 1, 2000), DateToDayNumber(31, 12, 2001));
         }},
        {{"IRR", "Bad.IRR", "0.5", &WholeValues},
         [](const std::string& path) { LoadIrrigationEvents(path, 0.0); }},
        {{"CAL", "Bad.CAL", "window start", &WholeValues},
         [](const std::string& path) {
             // The results go into locals that are dropped; only the error and the unchanged
             // shared state matter here.
             rep_CalendarOnset settings;
             rep_OnsetCriteria values;
             LoadCalendarFile(path, settings, values);
         }},
        {{"CAL", "Bad.CAL", "value", &WholeValues},
         [](const std::string& path) {
             rep_CalendarOnset settings;
             rep_OnsetCriteria values;
             LoadCalendarFile(path, settings, values);
         }},
    };
    const std::string co2 = CO2FileFull;
    for (const TableField& field : fields)
        ForEachValue(field.Where, [&](int line) {
            try {
                field.Load(DataPath + field.Where.File);
                // Reached only when the reader returns normally, which means it accepted the
                // value.
                ADD_FAILURE() << "no error";
            } catch (const rt::InOutError& e) {
                // The exception carries the full path, so it is compared whole, where the dialog
                // test looks for the bare file name in the message.
                EXPECT_EQ(e.FileName(), DataPath + field.Where.File);
                EXPECT_EQ(e.Line(), line) << e.what();
            }
            // Stands after the try block so that it runs whether the value was refused or
            // accepted; otherwise the spoiled CO2 file would stay named for whatever runs next.
            CO2FileFull = co2;
        });
}

} // namespace
