#pragma once
// Records events in the order they run, as "<event> <sender name>".
#include "ui/Ui.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace uitest {

struct EventLog {
    std::vector<std::string> Entries;
    ui::TNotifyEvent Note(std::string event) {
        return [this, event](ui::Control& sender) { Entries.push_back(event + " " + sender.Name); };
    }
    void Add(std::string entry) { Entries.push_back(std::move(entry)); }
    std::vector<std::string> Take() { return std::exchange(Entries, {}); }
};

} // namespace uitest
