// The series editors on a file written with two decimals: a window only opened asks nothing and writes
// nothing, by its button or its close box; one value edited and saved leaves every other value as its
// file gave it.
#include "climate/windows/ClimateForms.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/SeriesReaders.h"
#include "dialogs/ConfirmUnit.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the ETo, rain and temperature series editors against small files of three daily records,
// one table row per kind. For each row the file is written and made the series in use through the
// global climate variables. The matching editor is then shown modally while a callback clicks or
// types in it, and afterwards the file is read back. The globals must be set before the editor
// opens, and the checks come after its modal run has returned.
struct Editor {
    const char* Name;
    const char* File;
    int Kind; // ClimDataKind: 0 ETo, 1 rain, 2 temperature
    std::vector<std::string> Records;
    // Temperature uses column 5, the maximum, where the other two kinds use column 4.
    int Column;                // the grid column edited
    const char* Typed;         // into row 2
    std::vector<double> Saved; // the values of every record afterwards, column by column
};

// The header gives daily data starting on day 1 of month 5 of 2001, so the records fall on 1, 2
// and 3 May.
std::string SeriesText(const Editor& e) {
    std::vector<std::string> lines = {
        e.Name,
        "     1  : Daily records (1=daily, 2=10-daily and 3=monthly data)",
        "     1  : First day of record (1, 11 or 21 for 10-day or 1 for months)",
        "     5  : First month of record",
        "  2001  : First year of record (1901 if not linked to a specific year)",
        "",
        e.Kind == 2 ? "  Tmin (C)   TMax (C)" : "  values",
        "======================="};
    lines.insert(lines.end(), e.Records.begin(), e.Records.end());
    return test::JoinCrLf(lines);
}

// The file made the series of its kind in use, as the climate window does.
void Use(const test::ProgramFolder& folder, const Editor& e) {
    folder.Write(std::string("DATA/") + e.File, SeriesText(e));
    ClimDataKind = e.Kind;
    // These are references, so the assignments below change the globals of the chosen kind and
    // leave those of the other two alone. Any kind but 0 or 1 falls through to temperature.
    std::string& file = e.Kind == 0 ? EToFile : e.Kind == 1 ? RainFile : TemperatureFile;
    std::string& full = e.Kind == 0 ? EToFileFull : e.Kind == 1 ? RainFileFull : TemperatureFileFull;
    std::string& description = e.Kind == 0   ? EToDescription
                               : e.Kind == 1 ? RainDescription
                                             : TemperatureDescription;
    rep_clim& record = e.Kind == 0 ? EToRecord : e.Kind == 1 ? RainRecord : TemperatureRecord;
    file = e.File;
    full = folder.Path(std::string("DATA/") + e.File);
    // Reads the header back from disk, so the file has to be written and its full path set first.
    LoadClimateHeader(full, description, record);
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2001);
    // First day plus 2 gives a crop period of three days, one for each record in the file.
    Crop.LastCropDay = Crop.FirstCropDay + 2;
    ProgramSettings.GroundwaterConstant = true;
}

// The editor of the series, shown; `act` works in it.
void Open(test::ScriptedUser& user, const Editor& e, const std::function<void(ui::Form&)>& act) {
    CreateShellDialogs();
    CreateClimateForms();
    if (e.Kind == 2)
        test::ShowModal(user, *ClimateTmpMenu, [&](TClimateTmpMenu& f) { act(f); });
    else
        test::ShowModal(user, *ClimateMenu, [&](TClimateMenu& f) { act(f); });
}

// The cast is unchecked: it holds only because Open shows the temperature form for kind 2 and the
// other form for kinds 0 and 1. Pass the same row to both.
ui::StringGrid& GridOf(ui::Form& f, const Editor& e) {
    return e.Kind == 2 ? static_cast<TClimateTmpMenu&>(f).ClimateGrid
                       : static_cast<TClimateMenu&>(f).ClimateGrid;
}
ui::Button& SaveOf(ui::Form& f, const Editor& e) {
    return e.Kind == 2 ? static_cast<TClimateTmpMenu&>(f).SaveButton
                       : static_cast<TClimateMenu&>(f).SaveButton;
}

std::vector<double> ValuesOnDisk(const test::ProgramFolder& folder, const Editor& e) {
    std::vector<double> values;
    for (const rep_SeriesRecord& r :
         ReadSeriesRecords(folder.Path(std::string("DATA/") + e.File), e.Kind == 2   ? SeriesValues::MinMax
                                                                       : e.Kind == 1 ? SeriesValues::Rain
                                                                                     : SeriesValues::ETo)) {
        values.push_back(r.Value);
        // The maximum follows its own minimum, so a temperature file gives six values in the order
        // min, max, min, max, as its Saved list expects.
        if (e.Kind == 2) values.push_back(r.Tmax);
    }
    return values;
}

const Editor Editors[] = {
    {"ETo", "Two.ETo", 0, {"      4.25", "      5.07", "      3.13"}, 4, "6", {4.25, 6.0, 3.13}},
    {"rain", "Two.PLU", 1, {"     12.35", "      0.04", "      7.77"}, 4, "1.5", {12.35, 1.5, 7.77}},
    {"temperature",
     "Two.Tnx",
     2,
     {"      9.55     21.45", "     10.05     22.15", "      8.85     20.95"},
     5,
     "23",
     {9.55, 21.45, 10.05, 23.0, 8.85, 20.95}},
};

} // namespace

TEST(SeriesEditors, AWindowOnlyOpenedAsksNothingAndWritesNothing) {
    for (const Editor& e : Editors) {
        for (bool closeBox : {false, true}) {
            SCOPED_TRACE(std::string(e.Name) + (closeBox ? ", the close box" : ", the exit button"));
            test::ProgramFolder folder;
            test::ScriptedUser user;
            Use(folder, e);
            const std::string before = folder.Read(std::string("DATA/") + e.File);
            // Taken after Use has set the globals, so only what the editor itself changes can show
            // up as a difference.
            const SharedStateSnapshot shown;
            Open(user, e, [&](ui::Form& f) {
                if (closeBox)
                    f.CloseByUser();
                else
                    SaveOf(f, e).Click();
            });
            // The one modal form is the editor itself; a confirmation would make it two.
            EXPECT_EQ(user.ModalForms().size(), 1u) << "no question";
            EXPECT_EQ(folder.Read(std::string("DATA/") + e.File), before);
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), shown));
        }
    }
}

TEST(SeriesEditors, OneValueEditedLeavesTheOthersAsTheirFileGaveThem) {
    for (const Editor& e : Editors) {
        SCOPED_TRACE(e.Name);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        Use(folder, e);
        // The answer is set up before the editor opens, because the modal run does not return
        // until the save is over.
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        Open(user, e, [&](ui::Form& f) {
            test::TypeCell(GridOf(f, e), e.Column, 2, e.Typed);
            SaveOf(f, e).Click();
        });
        // Compares the doubles exactly, with no tolerance, so a small drift in an unedited value
        // fails too.
        EXPECT_EQ(ValuesOnDisk(folder, e), e.Saved);
    }
}
