// The splash picture: a white window 550 x 415 pixels with the program's
// picture in it, shown while the main window is built. It closes itself
// 1700 ms after it appeared, whether the main window is up by then or not.
#pragma once

#include <QSize>
#include <QSplashScreen>

namespace zarvo::ui {

inline constexpr int kSplashLifetimeMs = 1700;
inline constexpr QSize kSplashSize(550, 415);

// Shows the splash and starts its timer. The splash deletes itself when it
// closes.
QSplashScreen* showSplash();

} // namespace zarvo::ui
