// The coefficient workbooks of a run of the task commands, each read once
// from the data folder and kept for every case after it.
#pragma once

#include "app/data_folder.h"
#include "cases/table_source.h"
#include "core/text_grid.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace zarvo::cli {

class CoefficientTables : public cases::TableSource {
public:
    // The shipped folder, or the one the setting "ZarvoPath" names, as a
    // scheme's selection in the window takes it.
    CoefficientTables(std::unique_ptr<SettingsStore> settings, std::filesystem::path shipped);

    // The first sheet of a workbook by its bare name; UserError with the
    // program's message when it cannot be read (every time it is asked for).
    const TextGrid& table(std::string_view name) override;

    const std::filesystem::path& folder() const { return folder_.current(); }

private:
    std::unique_ptr<SettingsStore> settings_;
    DataFolder folder_;
    // A workbook's texts, or the message of its failed read.
    std::map<std::string, std::variant<TextGrid, std::string>, std::less<>> read_;
};

} // namespace zarvo::cli
