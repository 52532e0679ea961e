// Qt's own texts (the buttons of the message boxes, the file dialogs) in
// Bulgarian on Windows, as the program's own are: qtbase_bg.qm, shipped in
// the "translations" folder beside zarvo.exe, is installed as soon as the
// application object is made. Linux takes Qt's texts from the system.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace {

void installQtTranslation() {
    // Owned by the application object, so that it lives as long as it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_bg"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installQtTranslation)
