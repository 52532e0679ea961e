#include "ui/program_look.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace zarvo::ui {

void applyProgramLook(QApplication& application) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    // The windows are laid out in pixels: the font is sized in pixels too,
    // so that the texts fit their places whatever the screen's resolution.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    application.setFont(font);
}

} // namespace zarvo::ui
