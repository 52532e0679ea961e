// "Печат" in a module of its own: the program starts without Qt's print
// support, and the first print loads the module with its function.
#include "ui/print_module.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace zarvo::ui::testing {
namespace {

// Whether Qt's print support is mapped into this process.
bool printSupportLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libQt6PrintSupport") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(PrintModule, QtPrintSupportIsLoadedOnlyWithTheModule) {
#ifdef __linux__
    EXPECT_FALSE(printSupportLoaded());
#endif
    EXPECT_NE(loadPrintModule(), nullptr);
#ifdef __linux__
    EXPECT_TRUE(printSupportLoaded());
#endif
}

// The module's function runs the system's print dialog; cancelled, nothing
// is painted.
TEST(PrintModule, CancellingThePrintDialogPrintsNothing) {
    const PrintPages printPages = loadPrintModule();
    ASSERT_NE(printPages, nullptr);
    bool dialogShown = false;
    QTimer::singleShot(0, qApp, [&dialogShown] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->reject();
        }
    });
    bool painted = false;
    EXPECT_FALSE(printPages(
        nullptr, QStringLiteral("Записка"),
        [&painted](QPainter&, QPaintDevice&, const std::function<void()>&) { painted = true; }));
    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(painted);
}

} // namespace
} // namespace zarvo::ui::testing
