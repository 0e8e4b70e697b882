// The climate file window's saves read back: on a dated climate, a typical year or none, random series
// chosen, kept or given up, the charts' boxes, scales and CO2 years drawn (emptied, with a comma, beyond
// their ends), a description typed, and the climate stored by Main Menu or Save as. The climate file must
// be taken by its reader and name the series and the description the window showed.
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/ControlsDrawn.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <string>
#include <vector>

namespace {

// Each seed feeds one set of dice, and RoundTrip follows them: it loads a climate into the
// program's globals, opens the window on it, draws on the pages, notes what is shown, leaves by
// Save as, Main Menu or Cancel, and reads the stored file back for comparison. Answers to the
// dialogs are queued before the click that opens them, since that click returns only once the
// dialog has closed. The folder and the globals live through all the seeds, so a climate file
// rewritten in one round is the starting point of a later one.
enum class ClimateKind { Dated, TypicalYear, None };

// The series files of each kind of climate, the first of each the climate file's own.
struct SeriesFiles {
    std::vector<std::string> Rain, ETo, Temperature;
};

// The temperature list has one name, so a draw there can only keep that file, take it again or
// give it up. The Monthly files are written in SetUp, the Wageningen ones are expected in the
// copied DATA folder.
const SeriesFiles Dated = {
    {"Wageningen.PLU", "Monthly.PLU"}, {"Wageningen.ETo", "Monthly.ETo"}, {"Wageningen.Tnx"}};
const SeriesFiles Typical = {{"Mean.PLU", "Mean2.PLU"}, {"Mean.ETo"}, {"Mean.Tnx", "Mean2.Tnx"}};

// What the window shows as the climate file's contents.
struct ClimateShown {
    // The order is that of LoadClimateFile's arguments and of the braces in Shown. All five are
    // strings, so a field moved here would still compile and compare the wrong names.
    std::string Description, Temperature, ETo, Rain, CO2;
};

class ClimateFileRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        folder.CopyResource("DATA");
        CreateShellDialogs();
        CreateClimateForms();
        ProgramSettings.GroundwaterConstant = true;
        // 96 monthly records from January 1992 run to December 1999, which holds the 1995 crop
        // that RoundTrip sets. The Mean files below have twelve records in 1901, the year
        // RoundTrip gives the crop for a typical year.
        folder.Write("DATA/Monthly.PLU", test::SeriesText("Monthly rain", 3, 1, 1, 1992, 96, "      55.0"));
        folder.Write("DATA/Monthly.ETo", test::SeriesText("Monthly ETo", 3, 1, 1, 1992, 96, "       2.1"));
        folder.Write("DATA/Mean.PLU", test::SeriesText("Mean rain", 3, 1, 1, 1901, 12, "      60.0"));
        folder.Write("DATA/Mean2.PLU", test::SeriesText("Mean rain, dry", 3, 1, 1, 1901, 12, "      12.5"));
        folder.Write("DATA/Mean.ETo", test::SeriesText("Mean ETo", 3, 1, 1, 1901, 12, "       3.0"));
        folder.Write("DATA/Mean.Tnx",
                     test::SeriesText("Mean temperature", 3, 1, 1, 1901, 12, "   8.0  19.0"));
        folder.Write("DATA/Mean2.Tnx",
                     test::SeriesText("Mean temperature, warm", 3, 1, 1, 1901, 12, "  12.0  26.5"));
        folder.Write("DATA/Mean.CLI",
                     "Typical year\r\n 7.1   : Selvanor Version (August 2023)\r\nMean.Tnx\r\n"
                     "Mean.ETo\r\nMean.PLU\r\nMaunaLoa.CO2\r\n");
        user.AllowMessages(); // a year beyond the CO2 range is brought to it with a message
    }

    // The climate of the main window, as choosing its file gives it.
    static void UseClimate(ClimateKind kind) {
        if (kind == ClimateKind::None) {
            DisplayClimMenu->SetClimateToNone();
            return;
        }
        ClimFile = kind == ClimateKind::Dated ? "Wageningen.CLI" : "Mean.CLI";
        ClimFileFull = DataPath + ClimFile;
        LoadClimateFile(ClimFileFull, ClimDescription, TemperatureFile, EToFile, RainFile, CO2File);
        // LoadClimateFile has only just filled in the names of the four files, so this loop must
        // follow it. It pairs each kind with its global, and CO2 is what remains after the other
        // three.
        for (const char* k : {"PLU", "ETo", "TMP", "CO2"}) {
            const std::string& file = std::string(k) == "PLU"   ? RainFile
                                      : std::string(k) == "ETo" ? EToFile
                                      : std::string(k) == "TMP" ? TemperatureFile
                                                                : CO2File;
            LoadClimateComponent(k, file, ClimContentsNoFileTexts);
        }
    }

    // The next selection: `name`, or none when empty.
    void Choose(const std::string& name) {
        // The name is captured by value because the handler runs after Choose has returned, when
        // the select button is clicked.
        user.OnModal("SelectSimpleMenu", [name](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            if (name.empty()) {
                ASSERT_TRUE(s.UndoClimateButton.Click());
            } else {
                // The search starts below row 0, and -1 stays when the name is missing, so the
                // check fails with that name instead of selecting a wrong row.
                int row = -1;
                for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                    if (s.StringGrid1.Cells(0, r) == name) row = r;
                ASSERT_GT(row, 0) << name << " is not listed";
                s.StringGrid1.SelectCell(0, row);
            }
            s.OkButton.Click();
        });
    }

    // A series page: another file of the climate's kind, none, or the one it has.
    void DrawSeries(TDisplayClimMenu& w, test::Dice& dice, ui::TabSheet& page, ui::Button& select,
                    const std::vector<std::string>& files, const std::string& inUse) {
        ASSERT_TRUE(w.PageControlClim.SelectTab(page.PageIndex()));
        // 0 gives the file up, if there is one; 1 leaves the page alone; 2 and above pick from the
        // list, which may give the file already in use.
        const int choice = dice.Int(0, 3);
        if (choice == 0 && FileInUse(inUse)) {
            Choose("");
            select.Click();
        } else if (choice >= 2) {
            Choose(dice.Pick(files));
            select.Click();
        }
    }

    // A number typed into a field of the charts: a year or a maximum within or beyond its ends, nothing,
    // or with a decimal comma.
    static std::string ChartNumber(test::Dice& dice, int low, int high) {
        // With the CO2 ends 1902 and 2099, a draw of 10 gives 1892 below or 2109 above. With the
        // rain ends 1 and 200 the same draw below gives -9, so zero and negative maxima are typed
        // too. The numbers left over go to the default, a plain value within the ends.
        switch (dice.Int(0, 5)) {
        case 0:
            return "";
        case 1:
            return std::to_string(dice.Int(low, high)) + ",5";
        case 2:
            return std::to_string(low - dice.Int(1, 50));
        case 3:
            return std::to_string(high + dice.Int(1, 50));
        default:
            return std::to_string(dice.Int(low, high));
        }
    }

    void DrawCharts(TDisplayClimMenu& w, test::Dice& dice) {
        ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabRain.PageIndex()));
        if (test::Reachable(w.CheckDailyR) && dice.Chance(60)) w.CheckDailyR.Click();
        // The rain maximum belongs to the daily line, so its box can be reached only after the
        // click above has turned that line on.
        if (test::Reachable(w.EditScaleRainMax)) {
            test::TypeInto(w.EditScaleRainMax, ChartNumber(dice, 1, 200));
            for (int i = dice.Int(0, 3); i > 0; --i)
                dice.Chance(50) ? w.SpinButtonScaleMax.ClickUp() : w.SpinButtonScaleMax.ClickDown();
        }
        ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabETo.PageIndex()));
        if (test::Reachable(w.CheckDailyE) && dice.Chance(60)) w.CheckDailyE.Click();
        ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabTemp.PageIndex()));
        if (test::Reachable(w.CheckDailyT) && dice.Chance(60)) w.CheckDailyT.Click();
        ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabCO2.PageIndex()));
        for (ui::Edit* year : {&w.EditFromCO2, &w.EditToCO2})
            if (dice.Chance(60)) {
                test::TypeInto(*year, ChartNumber(dice, 1902, 2099));
                // The typed year is taken when the box is left, so this comes before the spin
                // buttons, which then step from the year the window accepted.
                year->Leave();
            }
        for (ui::SpinButton* spin : {&w.SpinButtonFromCO2, &w.SpinButtonToCO2})
            for (int i = dice.Int(0, 2); i > 0; --i)
                dice.Chance(50) ? spin->ClickUp() : spin->ClickDown();
    }

    // The file names come from the globals, which the window changes as soon as a series is
    // chosen. They must be noted before the window is left, because Cancel puts the earlier ones
    // back.
    static ClimateShown Shown(const TDisplayClimMenu& w) {
        return {w.DescriptionEdit.Text(), TemperatureFile, EToFile, RainFile, CO2File};
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        const ClimateKind kind = dice.Pick(
            std::vector<ClimateKind>{ClimateKind::Dated, ClimateKind::TypicalYear, ClimateKind::None});
        // Without a climate the series chosen are of either kind, all of one.
        const SeriesFiles& files = kind == ClimateKind::Dated         ? Dated
                                   : kind == ClimateKind::TypicalYear ? Typical
                                   : dice.Chance(50)                  ? Dated
                                                                      : Typical;
        // Comparing addresses works because `files` is a reference bound to one of the two
        // constants; a copy would never compare equal.
        const bool typical = &files == &Typical;
        Crop.FirstCropDay = Simulation.FirstSimDay = DateToDayNumber(1, 4, typical ? 1901 : 1995);
        // 119 days after 1 April is 29 July, a crop of 120 days that stays within one year.
        Crop.LastCropDay = Simulation.LastSimDay = Crop.FirstCropDay + 119;
        UseClimate(kind);
        const std::string name = "RoundTrip" + std::to_string(seed);
        // Without a climate file there is none for Main Menu to rewrite, so that kind goes through
        // Save as.
        const bool saveAs = kind == ClimateKind::None || dice.Chance(50);
        ClimateShown shown;
        bool saved = false;
        test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&](TDisplayClimMenu& w) {
            DrawSeries(w, dice, w.TabRain, w.SelectRainButton, files.Rain, RainFile);
            DrawSeries(w, dice, w.TabETo, w.SelectEToButton, files.ETo, EToFile);
            DrawSeries(w, dice, w.TabTemp, w.SelectTempButton, files.Temperature, TemperatureFile);
            DrawCharts(w, dice);
            ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabDescription.PageIndex()));
            if (test::Reachable(w.DescriptionEdit) && dice.Chance(70))
                test::TypeInto(w.DescriptionEdit,
                               dice.Pick(std::vector<std::string>{"", "Station 4, 1992-1999", "  spaced  ",
                                                                  "Pluie moyenne, année type"}));
            shown = Shown(w);
            // The state of Save as tells whether the window lets the climate be stored at all;
            // series without a common period, for instance, disable it together with Main Menu.
            // Starting from no climate and choosing no series leaves nothing to store either,
            // whatever the button says.
            saved = w.SaveAsButton.Enabled && !(kind == ClimateKind::None && !FileInUse(RainFile) &&
                                                !FileInUse(EToFile) && !FileInUse(TemperatureFile));
            if (!saved) {
                w.CancelButton.Click();
                return;
            }
            if (saveAs) {
                user.OnModal("CopyMenu", [name, &shown](ui::Form& f) {
                    auto& copy = static_cast<TCopyMenu&>(f);
                    test::TypeOver(copy.EditNewName, name);
                    // The dialog has a description box of its own, and its text is what goes into
                    // the new file, so it replaces the one noted from the window.
                    shown.Description = copy.EditDescription.Text();
                    copy.CopyButton.Click();
                });
                w.SaveAsButton.Click();
            } else {
                // Main Menu asks only when the climate differs from its file, so the file is read
                // first and a Yes is queued just for that case. The file is read rather than
                // assumed, as an earlier seed may have rewritten it. Chart settings are not
                // compared, being no part of the file.
                ClimateShown onDisk;
                LoadClimateFile(ClimFileFull, onDisk.Description, onDisk.Temperature, onDisk.ETo, onDisk.Rain,
                                onDisk.CO2);
                // Outer spaces do not count as a change: "  spaced  " typed over a stored "spaced"
                // brings no question.
                const auto differ = [](const std::string& a, const std::string& b) {
                    return rt::Trim(a) != rt::Trim(b);
                };
                if (differ(onDisk.Description, shown.Description) ||
                    differ(onDisk.Temperature, shown.Temperature) || differ(onDisk.ETo, shown.ETo) ||
                    differ(onDisk.Rain, shown.Rain) || differ(onDisk.CO2, shown.CO2))
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                w.MainMenuButton.Click();
            }
            EXPECT_FALSE(w.Showing());
        });
        // The return after Cancel left only the window's handler; this one ends the round, as no
        // file was written.
        if (!saved) return;
        // Save as must also make the new file the climate in use. The name is built from the seed
        // without spaces, so the file name is the typed one plus its extension.
        const std::string file = saveAs ? name + ".CLI" : ClimFile;
        EXPECT_EQ(ClimFile, file);
        ClimateShown read;
        ASSERT_TRUE(test::ReadBack([&] {
            LoadClimateFile(DataPath + file, read.Description, read.Temperature, read.ETo, read.Rain,
                            read.CO2);
        }));
        // The description is compared without its outer spaces, the file names exactly.
        EXPECT_EQ(rt::Trim(read.Description), rt::Trim(shown.Description)) << "field description";
        EXPECT_EQ(read.Temperature, shown.Temperature) << "field temperature file";
        EXPECT_EQ(read.ETo, shown.ETo) << "field ETo file";
        EXPECT_EQ(read.Rain, shown.Rain) << "field rain file";
        EXPECT_EQ(read.CO2, shown.CO2) << "field CO2 file";
    }
};

TEST_F(ClimateFileRoundTrip, RandomClimatesAreReadAsShown) {
    test::ControlsDrawn drawn;
    // A failed ASSERT ends only the function it stands in, so the remaining seeds still run, and
    // the trace names the seed that failed.
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("climate file window", seed));
        RoundTrip(seed);
    }
    // The controls are checked after the last seed, since a single round skips many of them and
    // only the rounds together are expected to reach them all.
    EXPECT_TRUE(test::EveryControlDrawn(*DisplayClimMenu, drawn,
                                        {{"FileExtEdit", "never shown: the kind of the page in front"}},
                                        test::DrawLevel::WithTexts));
}

} // namespace
