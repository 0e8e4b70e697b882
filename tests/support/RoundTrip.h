#pragma once
// The round trip of an editor's save: random valid edits, seeded so that a failure repeats, saved through
// the editor as a user saves, then read back by the file's reader. The file must be taken, and each field
// must be read as the editor showed it. A failure names the editor, the seed and the field.
//
//     for (unsigned seed : test::RoundTripSeeds()) {
//         SCOPED_TRACE(test::RoundTripCase("irrigation editor", seed));
//         test::Dice dice(seed);
//         ... edit with dice.Int(..), save, read back ...
//         test::ExpectFieldsRead(IrrigationFields, shown, read);
//     }
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace test {

// The seeds each round trip runs: a few dozen keep it quick under the sanitizers.
inline std::vector<unsigned> RoundTripSeeds(unsigned count = 32) {
    std::vector<unsigned> seeds;
    for (unsigned s = 1; s <= count; ++s)
        seeds.push_back(s);
    return seeds;
}

inline std::string RoundTripCase(const std::string& editor, unsigned seed) {
    return editor + ", seed " + std::to_string(seed);
}

// Random choices of one seed, the same on every platform (a plain 64-bit generator, no library
// distribution whose draws may differ between standard libraries).
class Dice {
public:
    // The seed is mixed first, so that neighbouring seeds draw unrelated sequences.
    explicit Dice(unsigned seed) : seed_(seed), state_(Mix(seed + 0x5851F42D4C957F2Dull)) {}
    // An index of [0, count) that takes every value over `count` consecutive seeds: what picks an item of
    // a list all of whose items the round trip must draw.
    int Turn(int count, int offset = 0) const {
        return static_cast<int>((seed_ + unsigned(offset)) % unsigned(count));
    }
    // A whole number in [lo, hi].
    int Int(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // A number in [lo, hi] with the given decimals.
    double Real(double lo, double hi, int decimals) {
        const double scale = std::pow(10.0, decimals);
        const int low = static_cast<int>(std::ceil(lo * scale)),
                  high = static_cast<int>(std::floor(hi * scale));
        // A range narrower than one step at these decimals holds no such number: its lower end stands in.
        if (low > high) return lo;
        return Int(low, high) / scale;
    }
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    template <class T> const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(items.size()) - 1))];
    }

private:
    // splitmix64
    static std::uint64_t Mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t Next() { return Mix(state_ += 0x9E3779B97F4A7C15ull); }
    unsigned seed_;
    std::uint64_t state_;
};

// What a person types into a number field: mostly a value within [lo, hi] with `decimals`, at times one of
// its ends, a value beyond them, nothing, or a value with a decimal comma. A field is left holding what it
// took; the last two are refused or brought to a value by the window.
inline std::string TypedNumber(Dice& dice, double lo, double hi, int decimals) {
    const auto text = [decimals](double v) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
        return std::string(buffer);
    };
    switch (dice.Int(0, 9)) {
    case 0:
        return text(lo);
    case 1:
        return text(hi);
    case 2:
        return text(dice.Chance(50) ? lo - dice.Int(1, 20) : hi + dice.Int(1, 20));
    case 3:
        return "";
    case 4:
        return std::to_string(static_cast<int>(dice.Real(lo, hi, 0))) + ",5";
    default:
        return text(dice.Real(lo, hi, decimals));
    }
}

// Picks every item of a list once, in an order of the dice, and ends on one of them: each item a person
// can choose is drawn, and what stays chosen is random.
inline void PickEach(ui::ItemsControl& list, Dice& dice) {
    const int count = static_cast<int>(list.Items.size());
    const int first = count > 0 ? dice.Int(0, count - 1) : 0;
    for (int i = 0; i < count; ++i)
        list.Pick((first + i) % count);
    if (count > 0) list.Pick(dice.Int(0, count - 1));
}

// A field of a record as its file holds it, named for the failure.
template <class T> struct SavedField {
    const char* Name;
    std::function<double(const T&)> Value;
    double Tolerance = 0.0; // a real written with a few decimals
};

// Each field read back as the editor showed it.
template <class T>
void ExpectFieldsRead(const std::vector<SavedField<T>>& fields, const T& shown, const T& read) {
    for (const SavedField<T>& f : fields) {
        const double a = f.Value(shown), b = f.Value(read);
        EXPECT_LE(std::fabs(a - b), f.Tolerance) << "field " << f.Name << ": shown " << a << ", read " << b;
    }
}

// The reader takes the file; else the failure gives its refusal.
inline ::testing::AssertionResult ReadBack(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "the reader refuses the saved file: " << e.what();
    }
    return ::testing::AssertionSuccess();
}

// Brings the pages of a field to the front as a person clicks their tabs, where they can be; whether the
// user can then act in the field (a page or panel the editor hides leaves it out of reach).
inline bool Reachable(ui::Control& field) {
    std::vector<ui::TabSheet*> chain;
    for (ui::Control* c = &field; c; c = c->Parent())
        if (c->Type() == ui::ControlType::TabSheet)
            chain.insert(chain.begin(), static_cast<ui::TabSheet*>(c));
    for (ui::TabSheet* s : chain)
        if (s->Owner().ActivePage() != s && !s->Owner().SelectTab(s->PageIndex())) return false;
    return field.CanUserAct();
}

} // namespace test
