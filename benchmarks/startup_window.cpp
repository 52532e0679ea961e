// The program's start-up, ended as soon as the main window is on the
// screen: what benchmarks/run-all times against a bare Qt window.
#include "ui/assets.h"
#include "ui/program.h"
#include "ui/program_look.h"
#include "ui/qt_prompts.h"
#include "ui/qt_translation.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    zarvo::ui::QtPrompts prompts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvo"));
    QApplication::setOrganizationName(QStringLiteral("Quillor"));
    zarvo::ui::applyProgramLook(app);
    zarvo::ui::loadQtTranslation(app);
    zarvo::ui::initAssets();
    zarvo::ui::Program program(prompts);
    // The first turn of the event loop handles the show and paint events.
    bool shown = false;
    QTimer::singleShot(0, &app, [&] {
        shown = program.mainWindow().isVisible();
        QCoreApplication::quit();
    });
    QApplication::exec();
    return shown ? 0 : 1;
}
