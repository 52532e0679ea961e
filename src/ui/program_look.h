// The look every window of the program shares: one widget style and one
// small font, so that the fixed pixel layout of the windows holds on every
// desktop.
#pragma once

class QApplication;

namespace zarvo::ui {

void applyProgramLook(QApplication& application);

} // namespace zarvo::ui
