// The picture of the main window for the calculation report: the window as
// it is on the screen when the platform lets the program read the screen
// and the window has a frame, otherwise the window rendered into an image
// (offscreen, Wayland, a display without a window manager) or when the
// window scrolls its client area on a small screen: then the whole client
// area is rendered, however it is scrolled.
#pragma once

#include "core/screen_capture.h"

#include <QImage>

namespace zarvo::ui {

class MainWindow;

class WindowCapture : public ScreenCapture {
public:
    explicit WindowCapture(MainWindow& window) : window_(window) {}

    // The picture before encoding: (W + 10) x (H + 10) pixels, W and H the
    // window's outer size with the whole client area.
    QImage capture();
    std::vector<unsigned char> captureMainWindowJpeg() override;

private:
    MainWindow& window_;
};

// JPEG of quality 100; throws UserError when the image cannot be encoded.
std::vector<unsigned char> encodeJpeg(const QImage& image);

} // namespace zarvo::ui
