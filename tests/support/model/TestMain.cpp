// The main of every test program of the model and the windows: the program's hooks installed as the
// program's own main() installs them, and every window test's watch, then every test.
#include "environment/ChangedOnDisk.h"
#include "environment/SaveEdited.h"
#include "support/SessionWatch.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Every window test fails when the program, handling what the user did, wrote a user's file outside the
// save step (the test's own files, written before or between the user's actions, are the test's).
class UserFilesWrittenOutsideSave : public test::SessionWatch {
public:
    std::vector<std::string> Faults() const override {
        std::vector<std::string> faults;
        for (const std::string& file : guard_.Files())
            faults.push_back("a user file was written outside the save step: " + file);
        return faults;
    }

private:
    UserFileWritesOutsideSave guard_{[] { return ui::App().HandlingInput(); }};
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    InstallTransitionHooks();
    test::SetSessionWatch([] { return std::make_unique<UserFilesWrittenOutsideSave>(); });
    return RUN_ALL_TESTS();
}
