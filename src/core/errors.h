// The failures a handler can meet. Each carries the exact message the user
// sees; the place that runs a handler catches them and shows the message.
#pragma once

#include <stdexcept>
#include <string>

namespace zarvo {

// Any failure whose message goes to the user as it stands.
class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file could not be read or written; the message names the file and the
// reason.
class FileError : public UserError {
public:
    using UserError::UserError;
};

} // namespace zarvo
