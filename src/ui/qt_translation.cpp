#include "ui/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zarvo::ui {

bool loadQtTranslation(QCoreApplication& application) {
    // The one file by its path: QTranslator's search by locale would try a
    // row of names in the folder first, which costs start-up time.
    const QString file =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_bg.qm");
    auto* translator = new QTranslator(&application);
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace zarvo::ui
