// The coefficient workbooks of a run of the task commands, each read once
// from the data folder and kept for every case after it.
#pragma once

#include "app/data_folder.h"
#include "app/folder_tables.h"
#include "cases/table_source.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace zarvo::cli {

class CoefficientTables : public cases::TableSource {
public:
    // The shipped folder, or the one the setting "ZarvoPath" names, as a
    // scheme's selection in the window takes it.
    CoefficientTables(std::unique_ptr<SettingsStore> settings, std::filesystem::path shipped);

    // The first sheet of a workbook by its bare name; UserError with the
    // program's message when it cannot be read (every time it is asked for).
    const TextGrid& table(std::string_view name) override { return tables_.table(name); }

    const std::filesystem::path& folder() const { return folder_.current(); }

private:
    std::unique_ptr<SettingsStore> settings_;
    DataFolder folder_;
    FolderTables tables_{folder_};
};

} // namespace zarvo::cli
