#pragma once
// For the test programs of the Qt front end only (they link Qt): one QApplication for the whole program,
// without a screen, and a wait for a window that comes up inside an event loop.
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace test {

// One QApplication for the whole run, offscreen unless QT_QPA_PLATFORM names another platform.
class QtEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "selvanor_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Registered once in each program that includes this header, however many of its sources do.
[[maybe_unused]] inline testing::Environment* const qtEnvironment =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

// Runs `act` once `ready` holds, polling the event loop that is running by then (a modal form or a
// message box); gives up after five seconds and ends every loop, so that a fault fails instead of
// hanging.
inline void When(std::function<bool()> ready, std::function<void()> act, int triesLeft = 500) {
    QTimer::singleShot(10, [=] {
        if (ready()) {
            act();
        } else if (triesLeft > 0) {
            When(ready, act, triesLeft - 1);
        } else {
            ADD_FAILURE() << "the expected window never came up";
            QCoreApplication::exit(1);
        }
    });
}

} // namespace test
