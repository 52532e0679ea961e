// A bare Qt window with one button, started and ended the way
// startup_window ends: the yardstick of benchmarks/run-all.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QPushButton button(QStringLiteral("OK"));
    button.show();
    bool shown = false;
    QTimer::singleShot(0, &app, [&] {
        shown = button.isVisible();
        QCoreApplication::quit();
    });
    QApplication::exec();
    return shown ? 0 : 1;
}
