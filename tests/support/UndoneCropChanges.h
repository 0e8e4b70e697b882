#pragma once
// Changes of a crop editor (annual or perennial) that end where they began, as a user makes them: the mode
// switched and switched back, a spin stepped and stepped back, a field typed over with its own text or typed
// away and back, an option switched and switched back, a first day tried and given back. The crop file the
// editor then saves must hold the bytes it held (its description apart).
#include "crop_annual/CropSheetFields.h"
#include "crop_annual/windows/CropUnit.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "support/CropChangeSequence.h"
#include "support/FieldInput.h"
#include "support/RoundTrip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace test {

// The number a field shows moved by a few steps of its last decimal, written with as many decimals.
inline std::string ShownNumberMoved(const std::string& shown, Dice& dice) {
    const std::string digits = rt::WithoutBlanks(shown);
    const auto point = digits.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
    const double value = rt::ParseReal(digits).value_or(0.0);
    double step = 1.0;
    for (int i = 0; i < decimals; ++i)
        step /= 10;
    const double moved = value + (value > 10 * step ? -1 : 1) * dice.Int(1, 5) * step;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, moved);
    return text;
}

// The fields a user types a value into: the canopy's and the stages', and those of the sheets' table.
inline std::vector<ui::Edit*> TypableCropFields(TCropNewMenu& m) {
    std::vector<ui::Edit*> fields = {&m.EditL0,
                                     &m.EditL12,
                                     &m.EditL123,
                                     &m.EditL1234,
                                     &m.EditCCx,
                                     &m.EditCCo,
                                     &m.EditCDC,
                                     &m.EditPlantDens,
                                     &m.EditL4,
                                     &m.EditCGC,
                                     &m.EditCoverSeedling,
                                     &m.EditGDDCGC,
                                     &m.EditGDDCDC,
                                     &m.EditCoverTransplant};
    for (const CropFieldSpec& spec : CropFields())
        if (TCropNewMenu::FieldRow* row = m.Row(spec.Name); row && row->Edit) fields.push_back(row->Edit);
    return fields;
}

// A field drawn among those the user can type in now, or none.
inline ui::Edit* DrawTypableField(TCropNewMenu& m, Dice& dice, const std::set<std::string>& notTyped = {}) {
    std::vector<ui::Edit*> fields;
    for (ui::Edit* e : TypableCropFields(m))
        if (!notTyped.count(e->Name)) fields.push_back(e);
    for (int tries = 0; tries < 20; ++tries) {
        ui::Edit* e = fields[static_cast<size_t>(dice.Int(0, static_cast<int>(fields.size()) - 1))];
        if (Reachable(*e) && !e->ReadOnly && e->Enabled) return e;
    }
    return nullptr;
}

// The class lists of the editor: the canopy's, those of the sheets' fields, the harvest index's effects.
inline std::vector<ui::ComboBox*> CropClassLists(TCropNewMenu& m) {
    std::vector<ui::ComboBox*> lists = {
        &m.StartCanopySizeComboBox, &m.MaximumCanopyComboBox, &m.CGCComboBox,
        &m.CanopyDeclineComboBox,   &m.ComboBoxHIleaf,        &m.ComboBoxHIStomata};
    for (const CropFieldSpec& spec : CropFields())
        if (TCropNewMenu::FieldRow* row = m.Row(spec.Name); row && row->Class) lists.push_back(row->Class);
    return lists;
}

// A class list brought within reach as a user brings it: the CGC's by typing the CGC, the initial canopy's in
// the limited set (ways of working, which no file holds). False when it stays out of reach.
inline bool ReachClassList(TCropNewMenu& m, ui::ComboBox& list) {
    if (&list == &m.CGCComboBox && !Reachable(list) && Reachable(m.ButtonArrowUP)) m.ButtonArrowUP.Click();
    if (&list == &m.StartCanopySizeComboBox && !Reachable(list) && m.RadioSpecificParam.Visible) {
        ShowSheetsOf(m.RadioSpecificParam);
        m.RadioSpecificParam.Click();
    }
    return Reachable(list);
}

// Each step returns its words for the failure's trace; after it the editor shows what it showed before.
// `notTyped` names fields the steps leave alone.
inline std::vector<CropChangeStep> UndoneCropChanges(const std::set<std::string>& notTyped = {}) {
    return {
        [](TCropNewMenu& m, Dice&) {
            ui::RadioButton& now = m.RadioGDDays.Checked() ? m.RadioGDDays : m.RadioCalendarDays;
            ui::RadioButton& other = &now == &m.RadioGDDays ? m.RadioCalendarDays : m.RadioGDDays;
            ShowSheetsOf(other);
            other.Click();
            now.Click();
            return "mode switched to " + other.Name + " and back";
        },
        [](TCropNewMenu& m, Dice& dice) {
            struct Spin {
                ui::SpinButton& Button;
                ui::Edit& Field;
            };
            Spin spins[] = {{m.SpinButtonL0, m.EditL0},         {m.SpinButtonL12, m.EditL12},
                            {m.SpinButtonL123, m.EditL123},     {m.SpinButtonL1234, m.EditL1234},
                            {m.SpinButtonCCx, m.EditCCx},       {m.SpinButtonCCo, m.EditCCo},
                            {m.SpinButtonCDC, m.EditCDC},       {m.SpinButtonCGC, m.EditCGC},
                            {m.SpinButtonGDDCGC, m.EditGDDCGC}, {m.SpinButtonL4, m.EditL4}};
            Spin& s = spins[dice.Int(0, static_cast<int>(std::size(spins)) - 1)];
            if (!Reachable(s.Button)) return "no " + s.Button.Name;
            // A degree-day crop shows the decline per day its decline per degree-day is read with, which a
            // step does not keep: left out.
            if (&s.Button == &m.SpinButtonCDC && m.RadioGDDays.Checked()) return std::string("no CDC step");
            const std::string before = s.Field.Text();
            const bool up = dice.Chance(50);
            up ? s.Button.ClickUp() : s.Button.ClickDown();
            if (s.Field.Text() == before) return s.Button.Name + " not stepped";
            up ? s.Button.ClickDown() : s.Button.ClickUp();
            EXPECT_EQ(s.Field.Text(), before) << s.Button.Name << " stepped back";
            return s.Button.Name + (up ? " up and down" : " down and up");
        },
        [notTyped](TCropNewMenu& m, Dice& dice) {
            ui::Edit* e = DrawTypableField(m, dice, notTyped);
            if (!e) return std::string("no field typed over");
            const std::string shown = rt::Trim(e->Text());
            TypeInto(*e, shown);
            return e->Name + " typed over with its own " + shown;
        },
        [notTyped](TCropNewMenu& m, Dice& dice) {
            ui::Edit* e = DrawTypableField(m, dice, notTyped);
            if (!e) return std::string("no field typed away");
            const std::string shown = rt::Trim(e->Text());
            const std::string other = ShownNumberMoved(shown, dice);
            TypeInto(*e, other);
            if (Reachable(*e)) TypeInto(*e, shown);
            return e->Name + " typed " + other + " and back to " + shown;
        },
        [](TCropNewMenu& m, Dice& dice) {
            ui::Control* options[] = {&m.RadioZEMCor, &m.RadioNoCor, &m.CheckBoxDeterminancy};
            ui::Control& c = *options[dice.Int(0, 2)];
            if (!Reachable(c)) return "no " + c.Name;
            if (&c == &m.CheckBoxDeterminancy) {
                c.Click();
                c.Click();
                return std::string("determinancy switched and back");
            }
            ui::RadioButton& now = m.RadioZEMCor.Checked() ? m.RadioZEMCor : m.RadioNoCor;
            ui::RadioButton& other = &now == &m.RadioZEMCor ? m.RadioNoCor : m.RadioZEMCor;
            other.Click();
            now.Click();
            return std::string("p adjusted to ETo switched and back");
        },
        [](TCropNewMenu& m, Dice& dice) {
            std::vector<ui::ComboBox*> lists = CropClassLists(m);
            ui::ComboBox& list = *lists[static_cast<size_t>(dice.Int(0, static_cast<int>(lists.size()) - 1))];
            if (!ReachClassList(m, list)) return "no " + list.Name;
            const int was = list.ItemIndex(), count = static_cast<int>(list.Items.size());
            if (was < 0 || count < 2) return "no item in " + list.Name;
            const int away = (was + dice.Int(1, count - 1)) % count;
            list.Pick(away);
            if (Reachable(list)) list.Pick(was);
            return list.Name + " picked " + std::to_string(away) + " and back to " + std::to_string(was);
        },
        [](TCropNewMenu& m, Dice& dice) {
            const int day = m.ComboDay.ItemIndex(), month = m.ComboMonth.ItemIndex();
            const std::string year = m.EditYear.Visible ? rt::Trim(m.EditYear.Text()) : "";
            const auto dayChange = [&m](int d, int mo) {
                ShowSheetsOf(m.ComboDay);
                m.ComboDay.SetItemIndex(d);
                m.ComboMonth.SetItemIndex(mo);
                m.FirstDayChange(m.ComboMonth);
            };
            const int triedDay = dice.Int(1, 28), triedMonth = dice.Int(1, 12);
            dayChange(triedDay - 1, triedMonth - 1);
            dayChange(day, month);
            if (!year.empty() && rt::Trim(m.EditYear.Text()) != year) TypeInto(m.EditYear, year);
            return "first day tried on " + std::to_string(triedDay) + "/" + std::to_string(triedMonth) +
                   " and given back";
        },
    };
}

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of a file with its first line (the description) replaced.
inline std::string WithFirstLine(const std::string& bytes, const std::string& first) {
    const auto end = bytes.find_first_of("\r\n");
    return first + (end == std::string::npos ? std::string() : bytes.substr(end));
}

// The lines of two files that differ, for the failure's message.
inline std::string DifferingLines(const std::string& was, const std::string& now) {
    const auto lines = [](const std::string& s) {
        std::vector<std::string> out;
        std::string line;
        for (char ch : s)
            if (ch == '\n') {
                out.push_back(line);
                line.clear();
            } else if (ch != '\r') {
                line += ch;
            }
        out.push_back(line);
        return out;
    };
    const std::vector<std::string> a = lines(was), b = lines(now);
    std::string differ;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x != y) differ += "\nline " + std::to_string(i + 1) + ": " + x + "\n     now " + y;
    }
    return differ;
}

} // namespace test
