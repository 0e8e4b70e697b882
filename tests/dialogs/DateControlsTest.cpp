/*
 * Sets a day box, a month box and a year field, calls DateControlsToDayNumber, and checks both of
 * its results: the day number it hands back and the controls, which it rewrites to the date it
 * settled on. One form serves all the cases, so each sets all three controls before the call.
 */
#include "dialogs/DateControls.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "ui/Ui.h"

#include <gtest/gtest.h>

namespace {

class DateForm : public ui::Form {
public:
    DateForm() : ui::Form("DateForm") {
        // Item i holds day i + 1, so index 30 is day 31, on offer whatever the month.
        for (int d = 1; d <= 31; ++d)
            DayBox.Items.push_back(std::to_string(d));
        for (const std::string& m : MonthNamesEN)
            MonthBox.Items.push_back(m);
    }
    ui::ComboBox DayBox{this, "DayBox"};
    ui::ComboBox MonthBox{this, "MonthBox"};
    ui::Edit YearEdit{this, "YearEdit"};
};

} // namespace

TEST(DateControls, ReadTheDateAndShowItNormalised) {
    DateForm form;
    struct {
        int dayIndex, monthIndex;
        const char* year;
        int day, month, expectedYear;
    } cases[] = {
        {30, 1, "1901", 3, 3, 1901},   // 31 February 1901 -> 3 March
        {30, 1, " 1904 ", 2, 3, 1904}, // leap year -> 2 March
        {14, 6, "2023", 15, 7, 2023},
        {30, 10, "2000", 1, 12, 2000}, // 31 November -> 1 December
    };
    for (const auto& c : cases) {
        form.DayBox.SetItemIndex(c.dayIndex);
        form.MonthBox.SetItemIndex(c.monthIndex);
        form.YearEdit.SetText(c.year);
        int dayNr = 0;
        DateControlsToDayNumber(form.DayBox, form.MonthBox, form.YearEdit, dayNr);
        EXPECT_EQ(dayNr, DateToDayNumber(c.day, c.month, c.expectedYear)) << c.year;
        EXPECT_EQ(form.DayBox.ItemIndex(), c.day - 1);
        EXPECT_EQ(form.MonthBox.ItemIndex(), c.month - 1);
        EXPECT_EQ(form.YearEdit.Text(), rt::FormatInt(c.expectedYear, 6));
    }
    // The boxes still hold 1 December from the last case, so the year text alone causes the error.
    form.YearEdit.SetText("19x4");
    int dayNr = 0;
    EXPECT_THROW(DateControlsToDayNumber(form.DayBox, form.MonthBox, form.YearEdit, dayNr), rt::ConvertError);
}
