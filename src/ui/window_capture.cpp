#include "ui/window_capture.h"

#include "core/errors.h"
#include "ui/client_area.h"
#include "ui/main_window.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace zarvo::ui {

namespace {

// The margins of the picture around the window's client area: 10 pixels
// left of it and 30 above it, where the title bar is.
constexpr int kLeftMargin = 10;
constexpr int kTopMargin = 30;
constexpr int kExtra = 10;

// The screen's pixels, where the platform can read them; null otherwise.
QImage screenPixels(const QWidget& window, QSize size) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return {};
    }
    QScreen* screen = window.screen();
    if (screen == nullptr) {
        return {};
    }
    const QPoint origin = window.mapToGlobal(QPoint(0, 0)) - QPoint(kLeftMargin, kTopMargin);
    const QImage image =
        screen->grabWindow(0, origin.x(), origin.y(), size.width(), size.height()).toImage();
    return image.size() == size ? image : QImage();
}

} // namespace

QImage WindowCapture::capture() {
    // The handler switched the toolbar's page in the model; the picture must
    // show it.
    window_.refreshFromModel();
    const ClientArea& client = window_.clientArea();
    const QSize frame = window_.frameGeometry().size() - window_.size();
    const QSize outer = client.clientSize() + frame;
    const QSize size(outer.width() + kExtra, outer.height() + kExtra);
    const bool framed = !frame.isNull();
    if (framed && window_.isVisible() && client.showsWhole()) {
        if (QImage pixels = screenPixels(window_, size); !pixels.isNull()) {
            return pixels;
        }
    }
    // Rendered: the client area in the middle of the picture, on the
    // window's background.
    QImage image(size, QImage::Format_RGB32);
    image.fill(window_.palette().color(QPalette::Window));
    QPainter painter(&image);
    QWidget& content = client.content();
    const QPoint at((size.width() - content.width()) / 2, (size.height() - content.height()) / 2);
    content.render(&painter, at);
    return image;
}

std::vector<unsigned char> WindowCapture::captureMainWindowJpeg() {
    return encodeJpeg(capture());
}

std::vector<unsigned char> encodeJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "JPG", 100)) {
        throw UserError("The picture of the window could not be made into a JPEG image");
    }
    return {bytes.begin(), bytes.end()};
}

} // namespace zarvo::ui
