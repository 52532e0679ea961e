// The settings store on Linux: the INI file that QSettings keeps for the
// organisation "Quillor" and the application "Zarvo", read without Qt.
#pragma once

#include "app/data_folder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zarvo {

// The value of `key` in the [General] section of an INI text as QSettings
// writes it: quoted values, backslash escapes (\\, \", \n, \xHH, octal),
// %XX escapes in keys, a UTF-8 byte order mark. A missing key, or a value
// that QSettings would not read as one text (a comma-separated list), gives
// the empty text.
std::string iniValue(std::string_view iniText, std::string_view key);

// $XDG_CONFIG_HOME/Quillor/Zarvo.conf, or ~/.config/Quillor/Zarvo.conf when
// XDG_CONFIG_HOME is unset or not an absolute path. Empty when there is no
// home folder either.
std::filesystem::path userSettingsFile();

// Reads the file again for every value, so that a setting changed while the
// program runs applies to the next scheme selection, as it would with the
// settings store of the system. A missing or unreadable file gives empty
// values.
class IniFileSettings : public SettingsStore {
public:
    explicit IniFileSettings(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }
    std::string value(std::string_view key) const override;

private:
    std::filesystem::path file_;
};

// A store without values: the data folder stays the one the program was
// given (a scripted run that names its data folder).
class EmptySettings : public SettingsStore {
public:
    std::string value(std::string_view) const override { return {}; }
};

} // namespace zarvo
