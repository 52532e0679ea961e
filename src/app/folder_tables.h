// The coefficient workbooks of a data folder for the case service, each
// read once (a workbook that cannot be read gives its message every time it
// is asked for).
#pragma once

#include "app/data_folder.h"
#include "cases/table_source.h"
#include "core/text_grid.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zarvo {

class FolderTables : public cases::TableSource {
public:
    explicit FolderTables(DataFolder& folder) : folder_(folder) {}

    const TextGrid& table(std::string_view name) override { return sheet(name).texts; }
    // The workbook's sheet with its column widths and row heights.
    const files::LoadedSheet& sheet(std::string_view name);

private:
    DataFolder& folder_;
    // A workbook's texts, or the message of its failed read.
    std::map<std::string, std::variant<files::LoadedSheet, std::string>, std::less<>> read_;
};

} // namespace zarvo
