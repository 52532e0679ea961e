// The one failure of reading a workbook or its compound file, for reading a
// sheet and for adding one alike: the text says in plain words what is
// wrong with the file, without its name.
#pragma once

#include <stdexcept>
#include <string>

namespace zarvo::files::biff {

class InvalidWorkbook : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that is a workbook but whose bytes contradict themselves.
[[noreturn]] inline void throwDamaged(const std::string& detail) {
    throw InvalidWorkbook("the workbook is damaged (" + detail + ")");
}

// A well-formed workbook that uses something this program cannot read.
[[noreturn]] inline void throwUnsupported(const std::string& detail) {
    throw InvalidWorkbook("the workbook cannot be read: " + detail);
}

} // namespace zarvo::files::biff
