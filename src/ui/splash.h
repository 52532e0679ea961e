// The splash picture: a white window 550 pixels wide with the picture
// centred in it, shown while the main window is built. It closes itself
// 1700 ms after it appeared, whether the main window is up by then or not.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QSplashScreen>

#include <memory>

namespace zarvo::ui {

inline constexpr int kSplashLifetimeMs = 1700;

// The splash's face: a white ground of the splash's size with `picture`
// fitted into 490 x 355, proportions kept, and centred.
QPixmap splashFace(const QPixmap& picture);

// Shows the splash and starts its timer. The splash deletes itself when it
// closes.
QSplashScreen* showSplash();

} // namespace zarvo::ui
