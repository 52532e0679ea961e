// The Qt application object of the program: an error that reaches the event
// loop from any event goes to the standard error box, and the program goes
// on, as with the errors of the window handlers.
#pragma once

#include "core/prompts.h"

#include <QApplication>

namespace zarvo::ui {

class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    // Where errors go; until set, to standard error.
    void setPrompts(Prompts* prompts) { prompts_ = prompts; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(const char* text);

    Prompts* prompts_ = nullptr;
};

} // namespace zarvo::ui
