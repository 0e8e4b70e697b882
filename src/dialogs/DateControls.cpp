/*
 * Converts between a window's date controls and day numbers, and fills their lists; list positions
 * stand for days and months, so items must stay in calendar order.
 */
#include "dialogs/DateControls.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Numbers.h"

#include <string>

void DateControlsToDayNumber(ui::ComboBox& DayBox, ui::ComboBox& MonthBox, ui::Edit& YearEdit, int& DayNr) {
    // Converted first, so a bad year raises before DayNr or any control is changed.
    const int year = rt::StrToInt(rt::Trim(YearEdit.Text()));
    DayNr = DateToDayNumber(DayBox.ItemIndex() + 1, MonthBox.ItemIndex() + 1, year);
    int day = 0, month = 0;
    int normalisedYear = 0;
    DayNumberToDate(DayNr, day, month, normalisedYear);
    DayBox.SetItemIndex(day - 1);
    MonthBox.SetItemIndex(month - 1);
    YearEdit.SetText(rt::FormatInt(normalisedYear, 6));
}

void DayItems(ui::ComboBox& box) {
    box.Style = ui::csDropDownList;
    box.DropDownCount = 16;
    box.Items.clear();
    for (int d = 1; d <= 31; ++d)
        box.Items.push_back(std::to_string(d));
}

void MonthItems(ui::ComboBox& box) {
    // Saved before the list is replaced; the position, unlike the name, survives a language
    // change.
    const int chosen = box.ItemIndex();
    box.Style = ui::csDropDownList;
    box.DropDownCount = 12;
    box.Items.assign(Language == 1 ? MonthNamesFR.begin() : MonthNamesEN.begin(),
                     Language == 1 ? MonthNamesFR.end() : MonthNamesEN.end());
    box.SetItemIndex(chosen);
}
