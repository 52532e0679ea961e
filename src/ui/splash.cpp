#include "ui/splash.h"

#include "app/main_names.h"
#include "ui/assets.h"

#include <QApplication>
#include <QTimer>

namespace zarvo::ui {

QSplashScreen* showSplash() {
    // The picture is the whole face, white margins included, kept as bare
    // pixels: nothing is decoded or drawn before the splash is up.
    QPixmap face = assetIcon(QStringLiteral("splash")).pixmap(kSplashSize);
    if (face.size() != kSplashSize) {
        face = QPixmap(kSplashSize);
        face.fill(Qt::white);
    }
    auto* splash = new QSplashScreen(face);
    splash->setObjectName(QString::fromLatin1(main_names::splash));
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
