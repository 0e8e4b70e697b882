// The irrigation events list: filled by the run day by day, cleared for a new run, shown on request.
#include "run/RunIrrigationList.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "run/EngineForms.h"
#include "support/GridInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks the cells and captions of the irrigation list window by driving the form itself. A test
// fills the list through ClearEvents and AddEvent, then Show opens it modally, runs the test's
// checks on it and leaves by its Close button. Row turns one grid line into five strings for
// comparison. Captions are expected in the Language set at the moment of showing, but dates in the
// one set when the event was added, so the order of these steps matters.
struct IrrigationList : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // Serves both as the first day of the run and as the base of the event days, so an event on
    // firstDay + n is expected as day n + 1.
    const int firstDay = DateToDayNumber(1, 4, 2005);

    void SetUp() override {
        CreateEngineForms();
        ClimDataSetName = "Field.CLI";
        ClimRecord.PeriodStartYear = 2005;
    }

    void Show(const std::function<void(TDisplayIrriMenu&)>& act) {
        // The handler must be registered before ShowModal, which runs it. Holding act by reference
        // works because the list is shown and closed within this call.
        user.OnModal("DisplayIrriMenu", [&act](ui::Form& f) {
            act(static_cast<TDisplayIrriMenu&>(f));
            ASSERT_TRUE(static_cast<TDisplayIrriMenu&>(f).CloseButton.Click());
            EXPECT_FALSE(f.Showing()) << "Close closes the list";
        });
        DisplayIrriMenu->ShowModal();
    }

    static std::vector<std::string> Row(const TDisplayIrriMenu& m, int r) {
        return test::GridRow(m.IrrigationGrid, r, 5);
    }
};

TEST_F(IrrigationList, ListsTheEventsOfARunInBothLanguages) {
    Language = 0; // the dates are written in the language of the run's days
    DisplayIrriMenu->ClearEvents();
    // Before the crop, in the season and after it, each with the salinity of its water.
    DisplayIrriMenu->AddEvent(firstDay + 4, firstDay, 30.0, 0.5);
    // 40 days after 1 April is 11 May, and the list shows it as day 41 because the first day
    // counts as 1.
    DisplayIrriMenu->AddEvent(firstDay + 40, firstDay, 42.4, 1.75);
    DisplayIrriMenu->AddEvent(firstDay + 151, firstDay, 7.5, 0.0);

    // Each date is padded to 17 characters. The same texts are expected in both passes, so the
    // list shown in French still has English months.
    const std::string dates[3] = {"5 April 2005     ", "11 May 2005      ", "30 August 2005   "};
    struct Case {
        int language;
        std::vector<std::string> caption;
    };
    const Case cases[] = {
        {0,
         {" Irrigation Events", "  Event", "  Day", "  Date", " Net application (mm)", " ECw (dS/m)",
          "Close"}},
        {1,
         {" Applications d'irrigation", "Application", "  Jour", "  Date", " Application nette (mm)",
          " ECw (dS/m)", "Fermer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        Language = c.language;
        Show([&](TDisplayIrriMenu& m) {
            EXPECT_EQ(m.Caption(), c.caption[0]);
            // The first caption is the window's title and the last its button; the five between
            // them are the header row.
            EXPECT_EQ(Row(m, 0), std::vector<std::string>(c.caption.begin() + 1, c.caption.end() - 1));
            EXPECT_EQ(m.CloseButton.Caption(), c.caption.back());
            // A header, three events and the empty row; a wrong count ends the checks before the
            // rows are read.
            ASSERT_EQ(m.IrrigationGrid.RowCount(), 5);
            EXPECT_EQ(Row(m, 1),
                      (std::vector<std::string>{"         1", "         5", dates[0], "  30.0", "  0.50"}));
            EXPECT_EQ(Row(m, 2),
                      (std::vector<std::string>{"         2", "        41", dates[1], "  42.4", "  1.75"}));
            EXPECT_EQ(Row(m, 3),
                      (std::vector<std::string>{"         3", "       152", dates[2], "   7.5", "  0.00"}));
            EXPECT_EQ(Row(m, 4), std::vector<std::string>(5)) << "an empty row for the next event";
            test::ExpectUsableLayout(m, "irrigation list");
        });
    }
}

TEST_F(IrrigationList, ANewRunStartsAnEmptyList) {
    // The window lives as long as the program: a run's events stay until the next run clears them.
    DisplayIrriMenu->ClearEvents();
    DisplayIrriMenu->AddEvent(firstDay, firstDay, 20.0, 1.0);
    DisplayIrriMenu->AddEvent(firstDay + 1, firstDay, 20.0, 1.0);
    // The header, two events and the empty row.
    Show([](TDisplayIrriMenu& m) { EXPECT_EQ(m.IrrigationGrid.RowCount(), 4); });
    DisplayIrriMenu->ClearEvents();
    Show([](TDisplayIrriMenu& m) {
        // Clearing leaves the header and one empty row.
        ASSERT_EQ(m.IrrigationGrid.RowCount(), 2);
        EXPECT_EQ(Row(m, 0)[0], "  Event");
        EXPECT_EQ(Row(m, 1), std::vector<std::string>(5));
    });
    // Numbering starts again with the new run.
    DisplayIrriMenu->AddEvent(firstDay + 9, firstDay, 15.0, 2.0);
    // Read without showing the window: AddEvent itself fills the grid.
    EXPECT_EQ(Row(*DisplayIrriMenu, 1)[0], "         1");
    EXPECT_EQ(Row(*DisplayIrriMenu, 1)[1], "        10");
}

} // namespace
