// The folder the data workbooks are read from. It starts as the folder
// shipped with the program; the settings "ZarvoPath" and "ZarvoP" can name
// another one. The process's working folder is never changed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zarvo {

// Where the settings live (an INI file on Linux). A missing value, or a
// store that cannot be read, gives the empty text: that is never an error.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string value(std::string_view key) const = 0;
};

class DataFolder {
public:
    DataFolder(const SettingsStore& settings, std::filesystem::path shipped)
        : settings_(settings), current_(std::move(shipped)) {}

    const std::filesystem::path& current() const { return current_; }

    // Makes the folder named by the setting `key` current when it names an
    // existing folder; an empty, missing or invalid setting changes nothing.
    void useSetting(std::string_view key);

    // A data file by its bare name ("roof angle 0 cpe10.xls") in the current
    // folder.
    std::filesystem::path file(std::string_view name) const;

private:
    const SettingsStore& settings_;
    std::filesystem::path current_;
};

} // namespace zarvo
