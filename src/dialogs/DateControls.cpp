#include "dialogs/DateControls.h"

#include "core/DayNumbers.h"
#include "runtime/Numbers.h"

void DateControlsToDayNumber(ui::ComboBox& DayBox, ui::ComboBox& MonthBox, ui::Edit& YearEdit, int& DayNr) {
    const int year = rt::StrToInt(rt::Trim(YearEdit.Text()));
    DayNr = DateToDayNumber(DayBox.ItemIndex() + 1, MonthBox.ItemIndex() + 1, year);
    int day = 0, month = 0;
    int normalisedYear = 0;
    DayNumberToDate(DayNr, day, month, normalisedYear);
    DayBox.SetItemIndex(day - 1);
    MonthBox.SetItemIndex(month - 1);
    YearEdit.SetText(rt::FormatInt(normalisedYear, 6));
}
