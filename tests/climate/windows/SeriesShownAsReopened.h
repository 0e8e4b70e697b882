#pragma once
// What the series editors and the climate window show after a change, against what they show when opened
// again on the files their save wrote: a small climate of a rain, an ETo and a temperature series, each
// editor opened from its page of the climate window as the user opens it.
#include "ClimateTexts.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "dialogs/ConfirmUnit.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"

#include <functional>
#include <string>
#include <vector>

namespace series_shown_as_reopened {

// What window `w` shows, then its save by `exit` and Yes, which must leave it (else it is left by Cancel).
template <class W> test::ShownTexts ShownThenSaved(test::ScriptedUser& user, W& w, ui::Control& exit) {
    const test::ShownTexts shown = test::ShownTextsOf(w);
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    exit.Click();
    if (w.Showing()) {
        ADD_FAILURE() << w.Name << " did not save: " << testing::PrintToString(user.MessageTexts());
        w.CancelButton.Click();
    }
    return shown;
}

// What the window shows when `open` opens it again on the climate the save wrote, read from disk.
template <class W>
test::ShownTexts ShownReopened(const std::function<void(const std::function<void(W&)>&)>& open) {
    test::ReadClimateInUse();
    test::ShownTexts reopened;
    open([&](W& w) {
        reopened = test::ShownTextsOf(w);
        w.CancelButton.Click();
    });
    return reopened;
}

// The three series of one random kind (daily, 10-daily, monthly), first date, linked to a year or not, each
// of a random length over the crop's cycle, in Drawn.CLI; the crop sown on the first day they share.
// Other.PLU holds another rain series the crop can take.
inline void UseDrawnClimate(test::ProgramFolder& folder, test::Dice& dice) {
    LoadInitialSettings();
    Language = dice.Chance(30) ? 1 : 0; // the dates and names of the French showing too
    const int kind = dice.Int(1, 3);
    const int year = dice.Chance(30) ? 1901 : dice.Int(1990, 2010);
    const int day = kind == 2 ? dice.Pick(std::vector<int>{1, 11, 21}) : kind == 3 ? 1 : dice.Int(1, 28);
    const int month = dice.Int(1, 12);
    const auto series = [&](const std::string& name, const std::string& description,
                            const std::function<std::string()>& record) {
        std::vector<std::string> records;
        for (int i = kind == 1   ? dice.Int(140, 200)
                     : kind == 2 ? dice.Int(15, 25)
                                 : dice.Int(6, 15);
             i > 0; --i)
            records.push_back(record());
        folder.Write("DATA/" + name, test::SeriesText(description, kind, day, month, year, records));
    };
    series("Drawn.PLU", "drawn rain", [&] { return rt::FormatReal(dice.Real(0, 40, 1), 10, 1); });
    series("Drawn.ETo", "drawn ETo", [&] { return rt::FormatReal(dice.Real(0, 8, 1), 10, 1); });
    series("Drawn.Tnx", "drawn temperatures", [&] {
        const double tmin = dice.Real(-5, 20, 1);
        return rt::FormatReal(tmin, 10, 1) + rt::FormatReal(tmin + dice.Real(0, 15, 1), 10, 1);
    });
    // Another rain series over the crop's cycle: monthly from the crop's month for a year of dates, the
    // rain's records otherwise.
    const std::string rain = folder.Read("DATA/Drawn.PLU");
    std::vector<std::string> months;
    for (int i = dice.Int(8, 14); i > 0; --i)
        months.push_back(rt::FormatReal(dice.Real(0, 150, 1), 10, 1));
    folder.Write("DATA/Other.PLU", year == 1901 ? "other rain" + rain.substr(rain.find('\r'))
                                                : test::SeriesText("other rain", 3, 1, month, year, months));
    folder.Write("DATA/Drawn.CLI", test::ClimateFileText("drawn climate", "Drawn.Tnx", "Drawn.ETo",
                                                         "Drawn.PLU", "MaunaLoa.CO2"));
    Crop.FirstCropDay = DateToDayNumber(kind == 3 ? 1 : day, month, year);
    ProgramSettings.GroundwaterConstant = true;
    ClimFile = "Drawn.CLI";
    test::ReadClimateInUse();
}

// The editor `Editor` of the series on `page`, opened by its Display button from the climate window, then
// the climate window left by Cancel.
template <class F>
void OpenFromClimateWindow(test::ScriptedUser& user, ui::TabSheet TDisplayClimMenu::*page,
                           ui::Button TDisplayClimMenu::*display, const std::string& Editor,
                           const std::function<void(F&)>& work) {
    test::OpenModal(user, *DisplayClimMenu, OpenClimateFileWindow, [&](TDisplayClimMenu& w) {
        user.OnModal(Editor, [&](ui::Form& f) { work(static_cast<F&>(f)); });
        ASSERT_TRUE(w.PageControlClim.SelectTab((w.*page).PageIndex()));
        ASSERT_TRUE((w.*display).Click());
        w.CancelButton.Click();
    });
}

// A change of the records a person makes: a value typed near the one a cell shows (or beyond the limits,
// which the editor holds it to), records added and filled, records removed.
template <class F>
std::string ChangeRecords(F& f, test::Dice& dice, const std::vector<ui::Edit*>& fills,
                          const std::function<std::string(int col)>& value) {
    const int valueCols = f.ClimateGrid.ColCount() - 4;
    switch (dice.Int(0, 2)) {
    case 0: {
        const int r = dice.Int(1, f.ClimGridRowCount);
        const int c = 4 + dice.Int(0, valueCols - 1);
        test::TypeCell(f.ClimateGrid, c, r, value(c));
        return "cell " + std::to_string(c) + "," + std::to_string(r);
    }
    case 1:
        f.AddBox.Pick(dice.Int(0, 3));
        f.AddButton.Click();
        for (ui::Edit* e : fills)
            test::TypeInto(*e, value(e == fills.front() ? 4 : 5));
        f.SetButton.Click();
        return "records added and filled";
    default:
        f.RemoveButton.Click();
        return "a record removed";
    }
}

} // namespace series_shown_as_reopened
