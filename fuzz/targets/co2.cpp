// CO2 tables (".CO2"): chosen as the climate file window and the selection dialog choose one, then the mean
// concentration of periods over the years the table holds, as the crop response, the run and the climate
// graph ask for it.
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "support/FuzzFolder.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

namespace {

// The years at the start of the table's lines, as far as they are years of a date at all: the periods
// asked for lie on them, between them and beyond both ends.
std::set<int> YearsOfTable(const uint8_t* data, size_t size) {
    std::set<int> years;
    rt::TextReader f;
    f.OpenText("table", std::string(reinterpret_cast<const char*>(data), size));
    for (int line = 1; !f.Eof() && years.size() < 6; ++line) {
        const std::string text = f.ReadLine();
        double year = 0.0;
        if (line > 3 && rt::ScanReal(text, year) > 0 && std::fabs(year) <= MaxFileYear)
            years.insert(static_cast<int>(std::nearbyint(year)));
    }
    return years;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string co2 = fuzz::WriteInput("DATA/Fuzz.CO2", data, size);
    const bool chosen = fuzz::LoadRestoring([&] {
        CO2File = "Fuzz.CO2";
        CO2FileFull = co2;
        LoadCO2Description(CO2FileFull, CO2Description);
    });
    if (!chosen) return 0;

    std::set<int> years = YearsOfTable(data, size);
    years.insert(2000);
    const int first = *years.begin(), last = *years.rbegin();
    for (int year : {first - 1, last + 1})
        years.insert(year);
    for (int from : years)
        for (int to : {from, from + 1, last + 1}) {
            const int y1 = std::clamp(from, MinFileYear, MaxFileYear), y2 = std::clamp(to, y1, MaxFileYear);
            // Reading the table changes nothing of the shared state, whether it is read or refused.
            fuzz::ReadOnly([&] {
                const double ppm = MeanCO2OfPeriod(DateToDayNumber(1, 3, y1), DateToDayNumber(30, 11, y2));
                (void)rt::Round(1000.0 * ppm);
            });
        }
    return 0;
}
