// The program's pictures, compiled in from assets/: toolbar and button
// icons, the window icon and the splash picture.
#pragma once

#include <QIcon>
#include <QString>

namespace zarvo::ui {

// Makes the compiled-in pictures available; call once before the first
// window is built.
void initAssets();

// The picture at `path` below assets/ ("toolbar/scheme-flat-0.svg"); a null
// icon when there is none.
QIcon assetIcon(const QString& path);

} // namespace zarvo::ui
