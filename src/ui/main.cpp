// zarvo: the windowed program. Builds the window models and their Qt views,
// and runs the event loop until the main window closes.
#include "ui/assets.h"
#include "ui/display_check.h"
#include "ui/guarded_application.h"
#include "ui/program.h"
#include "ui/program_look.h"
#include "ui/qt_prompts.h"
#include "ui/qt_translation.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (const auto message = zarvo::ui::missingDisplayMessage(argc, argv)) {
        std::cerr << *message;
        return 1;
    }
    // Made first, so that it outlives everything that reports to it.
    zarvo::ui::QtPrompts prompts;
    zarvo::ui::GuardedApplication qtApp(argc, argv);
    // QApplication has just set the C locale from the environment; the
    // models convert every number themselves, with a decimal point.
    QApplication::setApplicationName(QStringLiteral("Zarvo"));
    QApplication::setOrganizationName(QStringLiteral("Quillor"));
    zarvo::ui::applyProgramLook(qtApp);
    zarvo::ui::loadQtTranslation(qtApp);
    zarvo::ui::initAssets();
    qtApp.setPrompts(&prompts);
    try {
        zarvo::ui::Program program(prompts);
        return QApplication::exec();
    } catch (const std::exception& e) {
        prompts.error(e.what());
        return 1;
    }
}
