#include "ui/guarded_application.h"

#include <exception>
#include <iostream>
#include <new>

namespace zarvo::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        report("Out of memory");
    } catch (const std::exception& e) {
        report(e.what());
    }
    return false;
}

void GuardedApplication::report(const char* text) {
    if (prompts_ != nullptr) {
        prompts_->error(text);
    } else {
        std::cerr << "zarvo: " << text << '\n';
    }
}

} // namespace zarvo::ui
