// A picture of the main window as it is shown, for the calculation report.
// The Qt layer renders the window; without a display there is none.
#pragma once

#include <vector>

namespace zarvo {

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // The main window with a margin of 10 pixels (W + 10) x (H + 10), encoded
    // as a JPEG of quality 100. Throws UserError when it cannot be taken.
    virtual std::vector<unsigned char> captureMainWindowJpeg() = 0;
};

} // namespace zarvo
