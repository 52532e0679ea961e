// The program's pictures, compiled in: toolbar and button icons, the window
// icon, the splash picture and the pictures of the side windows. They are
// drawn from the SVG drawings of assets/ while building, at the sizes the
// windows show them (assets/pictures.txt), so that start-up draws no SVG.
#pragma once

#include <QIcon>
#include <QString>

namespace zarvo::ui {

// Makes the compiled-in pictures available; call once before the first
// window is built.
void initAssets();

// The picture `name`, the path of its drawing below assets/ without ".svg"
// ("toolbar/scheme-flat-0"), at every size it was drawn; a null icon when
// there is none.
QIcon assetIcon(const QString& name);

} // namespace zarvo::ui
