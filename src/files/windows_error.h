// The reason a Windows call failed, in the words the Linux build uses for
// the same failure (strerror's), so that a message reads the same on both.
#pragma once

#include <string>

namespace zarvo::files {

// "Permission denied" for a denied access, "No such file or directory" for
// a missing file or folder, and so on; Windows' own text for the others.
std::string windowsReason(unsigned long error);

} // namespace zarvo::files
