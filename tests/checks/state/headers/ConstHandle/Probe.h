#pragma once
// A model header that no source includes yet: the smart pointer is constant, but the day record it hands
// out is not, and any caller may write it for the whole program. Beside it, constants of types that own
// their value may stay.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct ProbeDayRecord {
    int Day = 0;
};

inline constexpr ProbeDayRecord ProbeFirstDay{1};
inline const std::string ProbeCropName = "maize";
inline const std::array<const char*, 2> ProbeSeasonNames{"dry", "wet"};
inline const std::vector<std::pair<int, double>> ProbeStageLengths = {{1, 0.5}, {2, 0.8}};

inline const std::unique_ptr<ProbeDayRecord> ProbeToday = std::make_unique<ProbeDayRecord>();
