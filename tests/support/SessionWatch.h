#pragma once
// What every window test watches while its user works, from the moment the ScriptedUser is made to its
// end: set once by the tests' main from the model's test support (which knows what the program may not do,
// such as writing a user's file outside the save step), since this support knows nothing of the model.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

class SessionWatch {
public:
    virtual ~SessionWatch() = default;
    // What the program did in the session that fails the test, one text each.
    virtual std::vector<std::string> Faults() const = 0;
};

// Every ScriptedUser made from now on holds the watch `make` gives, and fails its test with each fault.
void SetSessionWatch(std::function<std::unique_ptr<SessionWatch>()> make);

} // namespace test
