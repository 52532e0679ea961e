// Windows has no DejaVu Sans, the report's font (and the window's): the
// programs bring it in the "fonts" folder beside the .exe and add it to Qt's
// fonts as soon as the application object is made, before any text is laid
// out. Compiled into every Windows program that links the report.
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

namespace {

void addShippedFonts() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    const QStringList fonts = folder.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    for (const QString& font : fonts) {
        QFontDatabase::addApplicationFont(folder.filePath(font));
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(addShippedFonts)
