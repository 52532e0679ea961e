// The one failure of the .xls reading steps below the reader itself: the
// text says in plain words what is wrong with the file, without its name.
#pragma once

#include <stdexcept>
#include <string>

namespace zarvo::files::xlsread {

class InvalidWorkbook : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that is a workbook but whose bytes contradict themselves.
[[noreturn]] inline void throwDamaged(const char* detail) {
    throw InvalidWorkbook(std::string("the workbook is damaged (") + detail + ")");
}

// A well-formed workbook that uses something this program cannot read.
[[noreturn]] inline void throwUnsupported(const char* detail) {
    throw InvalidWorkbook(std::string("the workbook cannot be read: ") + detail);
}

} // namespace zarvo::files::xlsread
