#pragma once
// The current date and time as the output headers show them.
#include <string>

namespace rt {

// Short date "dd/mm/yyyy" and long time "hh:mm:ss" of the local clock.
std::string CurrentDateText();
std::string CurrentTimeText();

} // namespace rt
