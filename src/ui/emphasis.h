// Texts set off by their font: bold headings and the smaller caption. Set
// as fonts, not style sheets: the first style sheet makes Qt build its
// style-sheet style, which costs start-up time.
#pragma once

#include <QFont>
#include <QWidget>

namespace zarvo::ui {

inline void setBold(QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    widget.setFont(font);
}

inline void setPointSize(QWidget& widget, double points) {
    QFont font = widget.font();
    font.setPointSizeF(points);
    widget.setFont(font);
}

} // namespace zarvo::ui
