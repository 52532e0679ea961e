// The GUI tests' main: one application object for all tests, with the
// program's look. Listing the tests (done at build time) needs no application, so no
// display either.
#include "ui/assets.h"
#include "ui/guarded_application.h"
#include "ui/program_look.h"
#include "ui/qt_translation.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // The program's own application object, which shows the errors that
    // reach the event loop.
    zarvo::ui::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvo"));
    zarvo::ui::applyProgramLook(app);
    // Qt's dialogs in Bulgarian, as main() has them.
    zarvo::ui::loadQtTranslation(app);
    zarvo::ui::initAssets();
    return RUN_ALL_TESTS();
}
