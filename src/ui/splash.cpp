#include "ui/splash.h"

#include "ui/assets.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

namespace zarvo::ui {

namespace {

constexpr QSize kSplashSize(550, 415);
constexpr QSize kPictureBox(490, 355);

} // namespace

QPixmap splashFace(const QPixmap& picture) {
    QPixmap face(kSplashSize);
    face.fill(Qt::white);
    if (picture.isNull()) {
        return face;
    }
    const QSize fitted = picture.size().scaled(kPictureBox, Qt::KeepAspectRatio);
    const QPoint topLeft((kSplashSize.width() - fitted.width()) / 2,
                         (kSplashSize.height() - fitted.height()) / 2);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(topLeft, fitted), picture);
    return face;
}

QSplashScreen* showSplash() {
    // The picture is drawn at the size it will be shown, so that an SVG stays
    // sharp.
    const QIcon picture = assetIcon(QStringLiteral("splash"));
    const QPixmap source = picture.isNull() ? QPixmap() : picture.pixmap(kPictureBox);
    auto* splash = new QSplashScreen(splashFace(source));
    splash->setObjectName(QStringLiteral("AdvSmoothSplashScreen1"));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    // The lifetime counts from the moment the splash is on the screen.
    QApplication::processEvents();
    // The slot by name: the functor form allocates its call inside Qt's
    // header, where the static analyser takes it for a leak.
    QTimer::singleShot(kSplashLifetimeMs, splash, SLOT(close()));
    return splash;
}

} // namespace zarvo::ui
