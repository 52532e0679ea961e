// The settings store: on Linux the INI file of the organisation "Quillor"
// and the application "Zarvo", on Windows the registry (see
// registry_settings_windows.cpp), read through QtCore's QSettings.
#pragma once

#include "app/data_folder.h"
#include "app/settings_writer.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zarvo {

// $XDG_CONFIG_HOME/Quillor/Zarvo.conf, or ~/.config/Quillor/Zarvo.conf when
// XDG_CONFIG_HOME is unset or not an absolute path. Empty when there is no
// home folder either.
std::filesystem::path userSettingsFile();

// The values of the [General] section of an INI file, as QSettings reads
// them. The file is read again for every value, so that a setting changed
// while the program runs applies to the next scheme selection, as it would
// with the settings store of the system. A missing or unreadable file, a
// missing key, or a value that is not one text (a list, a rectangle) gives
// the empty text. Values are written by replacing the whole file, the other
// keys kept.
class IniFileSettings : public SettingsWriter {
public:
    explicit IniFileSettings(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }
    std::string value(std::string_view key) const override;
    void setValues(const std::map<std::string, std::string>& values) override;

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
