// The program's own content cannot be stored in a workbook as asked (a
// table too large, a text too long or not valid UTF-8); the text names the
// cell.
#pragma once

#include <stdexcept>

namespace zarvo::files::biff8 {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zarvo::files::biff8
