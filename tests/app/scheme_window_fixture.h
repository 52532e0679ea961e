// The main window and the frame comparison window as start-up leaves them,
// reading the generated data folder, for driving the scheme selection, the
// interpolations and the frame command through their handlers as clicks
// would.
#pragma once

#include "../files/writer_test_support.h"

#include "app/data_folder.h"
#include "app/frame_window_model.h"
#include "app/main_window_model.h"
#include "app/scripted_prompts.h"
#include "core/prompts.h"
#include "core/text_grid.h"
#include "files/xls_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace scheme_window_test {

using Handler = void (zarvo::MainWindowModel::*)();
using Texts = std::vector<std::string>;

// What scheme button N (from 1) runs: the selection of its scheme.
inline std::function<void()> schemeButton(zarvo::MainWindowModel& form, int button) {
    return [&form, button] { form.selectScheme(zarvo::schemes::schemeOfButton(button)); };
}

class MapSettings : public zarvo::SettingsStore {
public:
    std::string value(std::string_view key) const override {
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
    std::map<std::string, std::string, std::less<>> values;
};

using zarvo::files::test::TempFolder;

// Writes a workbook whose first sheet holds `rows` from cell A1.
inline void writeTable(const std::filesystem::path& file, const std::vector<Texts>& rows) {
    zarvo::TextGrid grid;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            grid.setCell(c, r, rows[r][c]);
        }
    }
    zarvo::files::writeWorkbook(file, {grid});
}

inline Texts row(const zarvo::Grid& grid, std::size_t r = 0) {
    Texts texts;
    for (std::size_t c = 0; c < grid.cols(); ++c) {
        texts.push_back(grid.cell(c, r));
    }
    return texts;
}

inline Texts column(const zarvo::Grid& grid, std::size_t c, std::size_t first, std::size_t last) {
    Texts texts;
    for (std::size_t r = first; r <= last; ++r) {
        texts.push_back(grid.cell(c, r));
    }
    return texts;
}

inline void setRow(zarvo::Grid& grid, const Texts& texts, std::size_t r = 0) {
    for (std::size_t c = 0; c < texts.size(); ++c) {
        grid.setCell(c, r, texts[c]);
    }
}

class SchemeWindowTest : public ::testing::Test {
protected:
    SchemeWindowTest() {
        form.linkFrameWindow(frame);
        frame.linkMainWindow(form);
        form.start();
        frame.start();
    }

    // Runs a handler of the main window as a click; false when it failed
    // (its message is then lastError()).
    bool click(Handler handler) {
        return zarvo::runHandler(prompts, [&] { (form.*handler)(); });
    }
    bool selectScheme(int button) { return zarvo::runHandler(prompts, schemeButton(form, button)); }

    std::string lastError() const {
        for (auto it = prompts.records().rbegin(); it != prompts.records().rend(); ++it) {
            if (it->kind == zarvo::PromptRecord::Kind::Error) {
                return it->text;
            }
        }
        return "(no error)";
    }

    // Makes the table row labelled `label` the current row of roofCoefficientTable.
    void currentTableRow(std::string_view label) {
        for (std::size_t r = 0; r < form.roofCoefficientTable.rows(); ++r) {
            if (form.roofCoefficientTable.cell(0, r) == label) {
                form.roofCoefficientTable.setRow(r);
                return;
            }
        }
        FAIL() << "no table row labelled " << label;
    }

    // Scheme selections read their tables from `folder` from now on.
    void useDataFolder(const std::filesystem::path& folder) {
        settings.values["ZarvoPath"] = folder.string();
    }

    MapSettings settings;
    zarvo::DataFolder dataFolder{settings, ZARVO_DATA_DIR};
    zarvo::ScriptedPrompts prompts;
    zarvo::MainWindowModel form{prompts, dataFolder};
    zarvo::FrameWindowModel frame{prompts};
};

// The frame window's table as its creation writes it.
inline zarvo::TextGrid freshComparisonTable() {
    zarvo::ScriptedPrompts prompts;
    zarvo::FrameWindowModel fresh(prompts);
    fresh.start();
    return fresh.comparisonTable.texts();
}

} // namespace scheme_window_test
