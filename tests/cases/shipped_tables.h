// The shipped workbooks of the build's data folder as the case service's
// table source, each read once.
#pragma once

#include "cases/table_source.h"
#include "files/xls_reader.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zarvo::cases::test {

class ShippedTables : public TableSource {
public:
    const TextGrid& table(std::string_view name) override {
        auto found = read_.find(std::string(name));
        if (found == read_.end()) {
            found = read_
                        .emplace(std::string(name),
                                 files::readFirstSheet(std::filesystem::path(ZARVO_DATA_DIR) /
                                                       std::string(name)))
                        .first;
        }
        return found->second;
    }

private:
    std::map<std::string, TextGrid> read_;
};

} // namespace zarvo::cases::test
