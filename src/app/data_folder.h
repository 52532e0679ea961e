// The folder the data workbooks are read from. It starts as the folder
// shipped with the program; the settings "ZarvoPath" and "ZarvoP" can name
// another one. The process's working folder is never changed.
#pragma once

#include "files/xls_reader.h"

#include <filesystem>
#include <map>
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

    // The first sheet of a data file, with its column widths and row
    // heights; read from the file every time, so that a table the user
    // edited is seen at once, unless the folder keeps what it read.
    files::LoadedSheet readSheet(std::string_view name);

    // Data files already read, by path.
    using KeptSheets = std::map<std::filesystem::path, files::LoadedSheet>;

    // Reads each data file once into `kept` and answers later reads from
    // it. For programs that start the windows thousands of times over data
    // files that do not change under them (the fuzz targets), keeping one
    // store for the whole process; the windows never do.
    void keepReadSheetsIn(KeptSheets& kept) { kept_ = &kept; }

private:
    const SettingsStore& settings_;
    std::filesystem::path current_;
    KeptSheets* kept_ = nullptr;
};

} // namespace zarvo
