#pragma once
// A short sequence of changes in a crop editor (annual or perennial), drawn as a user makes them in one
// session: the first day's month or year moved, the mode switched, a value typed and typed back, a first
// day tried and given back. What the editor then saves must be what it shows.
#include "crop_annual/windows/CropUnit.h"
#include "runtime/Numbers.h"
#include "support/FieldInput.h"
#include "support/RoundTrip.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

// One change of the sequence; returns its words for the failure's trace.
using CropChangeStep = std::function<std::string(TCropNewMenu&, Dice&)>;

inline std::vector<CropChangeStep> CropChangeSteps() {
    const auto dayChange = [](TCropNewMenu& m, int day, int month) {
        ShowSheetsOf(m.ComboDay);
        m.ComboDay.SetItemIndex(day - 1);
        m.ComboMonth.SetItemIndex(month - 1);
        m.FirstDayChange(m.ComboMonth);
    };
    return {
        [dayChange](TCropNewMenu& m, Dice& dice) {
            const int month = m.ComboMonth.ItemIndex() + 1, to = dice.Chance(50) ? month + 1 : month - 1;
            if (to < 1 || to > 12) return std::string("no month moved");
            dayChange(m, m.ComboDay.ItemIndex() + 1 > 28 ? 28 : m.ComboDay.ItemIndex() + 1, to);
            return "month moved to " + std::to_string(to);
        },
        [](TCropNewMenu& m, Dice& dice) {
            if (!m.EditYear.Visible) return std::string("no year shown");
            const int year = rt::StrToInt(rt::Trim(m.EditYear.Text())) + (dice.Chance(50) ? 1 : -1);
            TypeInto(m.EditYear, std::to_string(year));
            return "year typed " + std::to_string(year);
        },
        [](TCropNewMenu& m, Dice&) {
            ui::RadioButton& other = m.RadioGDDays.Checked() ? m.RadioCalendarDays : m.RadioGDDays;
            ShowSheetsOf(other);
            other.Click();
            return std::string("mode switched to ") + other.Name;
        },
        [](TCropNewMenu& m, Dice& dice) {
            ui::Edit* fields[] = {&m.EditL12, &m.EditCCx, &m.EditPlantDens};
            ui::Edit& e = *fields[dice.Int(0, 2)];
            if (!e.Visible || e.ReadOnly) return std::string("no ") + e.Name;
            ShowSheetsOf(e);
            const std::string shown = rt::Trim(e.Text());
            const int value = rt::StrToInt(rt::WithoutBlanks(shown));
            const int other = value + (value > 20 ? -dice.Int(1, 5) : dice.Int(1, 5));
            TypeInto(e, std::to_string(other));
            TypeInto(e, shown);
            return e.Name + " typed " + std::to_string(other) + " and back to " + shown;
        },
        [dayChange](TCropNewMenu& m, Dice& dice) {
            const int day = m.ComboDay.ItemIndex() + 1, month = m.ComboMonth.ItemIndex() + 1;
            const int triedDay = dice.Int(1, 28), triedMonth = dice.Int(1, 12);
            dayChange(m, triedDay, triedMonth);
            dayChange(m, day, month);
            return "first day tried on " + std::to_string(triedDay) + "/" + std::to_string(triedMonth) +
                   " and given back";
        },
    };
}

// Two to four steps drawn from `steps`, made in `m`; their words, one after the other.
inline std::string MakeCropChanges(TCropNewMenu& m, Dice& dice, const std::vector<CropChangeStep>& steps) {
    std::string made;
    const int count = dice.Int(2, 4);
    for (int i = 0; i < count; ++i)
        made += (i ? "; " : "") +
                steps[static_cast<size_t>(dice.Int(0, static_cast<int>(steps.size()) - 1))](m, dice);
    return made;
}

} // namespace test
