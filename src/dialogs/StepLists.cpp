#include "dialogs/StepLists.h"

#include "runtime/Numbers.h"
#include "ui/Controls.h"

#include <cmath>
#include <optional>

void FillStepList(ui::ComboBox& Box, double Low, double High, double Step, double Value, int Width,
                  int Decimals) {
    // The steps counted in whole numbers, so that 0.95 + 7 x 0.05 is 1.30 and not a value near it.
    const long long steps = rt::Round((High - Low) / Step);
    const std::string shown = rt::FormatReal(Value, Width, Decimals);
    // A value beyond the limits (no reader gives one) is shown as no item.
    const bool within = Value >= Low && Value <= High;
    Box.Items.clear();
    int chosen = -1;
    for (long long i = 0; i <= steps; ++i) {
        const double step = Low + static_cast<double>(i) * Step;
        const std::string item = rt::FormatReal(step, Width, Decimals);
        if (within && chosen < 0 && Value < step && item != shown) {
            chosen = static_cast<int>(Box.Items.size());
            Box.Items.push_back(shown);
        }
        if (within && chosen < 0 && item == shown) chosen = static_cast<int>(Box.Items.size());
        Box.Items.push_back(item);
    }
    if (within && chosen < 0) {
        chosen = static_cast<int>(Box.Items.size());
        Box.Items.push_back(shown);
    }
    Box.SetItemIndex(chosen);
}

double StepListValue(const ui::ComboBox& Box, double Otherwise) {
    const int index = Box.ItemIndex();
    if (index < 0) return Otherwise;
    const std::optional<double> value = rt::ParseReal(Box.Items[static_cast<size_t>(index)]);
    return value ? *value : Otherwise;
}
