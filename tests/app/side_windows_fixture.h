// The whole program after start-up, reading the generated data folder, for
// driving the side windows through their handlers by name, as the event loop
// and zarvo-cli run them.
#pragma once

#include "app/application.h"
#include "app/scripted_prompts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace side_windows_test {

using Texts = std::vector<std::string>;

class SettingsMap : public zarvo::SettingsStore {
public:
    explicit SettingsMap(std::map<std::string, std::string, std::less<>> values)
        : values_(std::move(values)) {}
    std::string value(std::string_view key) const override {
        const auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

inline std::unique_ptr<zarvo::Application>
startApplication(zarvo::ScriptedPrompts& prompts, const std::filesystem::path& shipped,
                 std::map<std::string, std::string, std::less<>> settings = {}) {
    auto app = std::make_unique<zarvo::Application>(
        prompts, std::make_unique<SettingsMap>(std::move(settings)), shipped);
    app->start();
    return app;
}

inline Texts row(const zarvo::Grid& grid, std::size_t r) {
    Texts texts;
    for (std::size_t c = 0; c < grid.cols(); ++c) {
        texts.push_back(grid.cell(c, r));
    }
    return texts;
}

class SideWindowTest : public testing::Test {
protected:
    SideWindowTest() : app(startApplication(prompts, ZARVO_DATA_DIR)) {
        // Start-up with the generated data folder asks and reports nothing.
        EXPECT_TRUE(prompts.records().empty());
        for (zarvo::Form* form : app->forms()) {
            form->setShowListener([this](zarvo::Form& f, zarvo::ShowMode mode) {
                shown.emplace_back(f.name(), mode);
            });
        }
    }

    // Runs `handler` of `window` by its registered name; false when it
    // failed (its message is then lastError()).
    bool click(std::string_view window, std::string_view handler) {
        const zarvo::HandlerTable* table = app->handlers(window);
        if (table == nullptr || table->find(handler) == nullptr) {
            ADD_FAILURE() << "no handler " << window << "::" << handler;
            return false;
        }
        return app->run(*table->find(handler));
    }

    std::string lastError() const {
        const auto& records = prompts.records();
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            if (it->kind == zarvo::PromptRecord::Kind::Error) {
                return it->text;
            }
        }
        return "(no error)";
    }

    zarvo::ScriptedPrompts prompts;
    std::unique_ptr<zarvo::Application> app;
    zarvo::MainWindowModel& main = app->mainModel();
    // Every show of a window since start-up, with its mode.
    std::vector<std::pair<std::string, zarvo::ShowMode>> shown;
};

} // namespace side_windows_test
