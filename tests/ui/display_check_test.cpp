// Without a display the program says so instead of letting Qt abort.
#include "ui/display_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::ui {
namespace {

// Sets the display variables for one case and restores them afterwards.
class DisplayEnvironment {
public:
    // Records each of the three variables, or nullopt when it is unset, in the same order as
    // kNames, then unsets it, so every case starts with no way to a display configured.
    DisplayEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value == nullptr ? std::nullopt : std::optional<std::string>(value));
            unsetenv(name);
        }
    }
    // Restores by index into kNames: a variable that was set gets its old value back and one that
    // was unset is unset again, so whatever a case set with setenv does not reach the next case or
    // test.
    ~DisplayEnvironment() {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    DisplayEnvironment(const DisplayEnvironment&) = delete;
    DisplayEnvironment& operator=(const DisplayEnvironment&) = delete;

private:
    static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::vector<std::optional<std::string>> saved_;
};

// With all three variables unset and only the program name as argument, the message must exist and
// name both the offscreen platform and xvfb-run.
TEST(DisplayCheck, NamesWhatToDoWhenThereIsNoDisplay) {
    const DisplayEnvironment none;
    const char* argv[] = {"zarvo"};
    const auto message = missingDisplayMessage(1, argv);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("needs a display"), std::string::npos);
    EXPECT_NE(message->find("QT_QPA_PLATFORM=offscreen"), std::string::npos);
    EXPECT_NE(message->find("xvfb-run"), std::string::npos);
}

TEST(DisplayCheck, AnyWayToADisplayIsEnough) {
    struct Case {
        const char* variable; // set to a value, or null
        bool platformArgument;
    };
    // Each case opens one way only: one variable set to a non-empty value, or the arguments
    // "-platform offscreen" with nothing set.
    const Case cases[] = {{"DISPLAY", false},
                          {"WAYLAND_DISPLAY", false},
                          {"QT_QPA_PLATFORM", false},
                          {nullptr, true}};
    for (const Case& c : cases) {
        // Built inside the loop so each iteration starts cleared and its setenv is undone before
        // the next case.
        const DisplayEnvironment environment;
        if (c.variable != nullptr) {
            setenv(c.variable, "x", 1);
        }
        const char* withPlatform[] = {"zarvo", "-platform", "offscreen"};
        const char* plain[] = {"zarvo"};
        const auto message = c.platformArgument ? missingDisplayMessage(3, withPlatform)
                                                : missingDisplayMessage(1, plain);
        EXPECT_FALSE(message.has_value()) << (c.variable ? c.variable : "-platform");
    }
    // An empty variable names no display.
    const DisplayEnvironment empty;
    // The object `empty` is built after the loop, so it saves the restored values and puts the
    // original DISPLAY back when the test ends.
    setenv("DISPLAY", "", 1);
    const char* plain[] = {"zarvo"};
    EXPECT_TRUE(missingDisplayMessage(1, plain).has_value());
}

} // namespace
} // namespace zarvo::ui
