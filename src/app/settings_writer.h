// A settings store the program also writes: the report's heading is kept
// there between runs.
#pragma once

#include "app/data_folder.h"

#include <map>
#include <string>

namespace zarvo {

class SettingsWriter : public SettingsStore {
public:
    // Sets the values and keeps the others; the file is replaced all or
    // nothing. Throws FileError when it cannot be written (a read-only file
    // included).
    virtual void setValues(const std::map<std::string, std::string>& values) = 0;
};

} // namespace zarvo
