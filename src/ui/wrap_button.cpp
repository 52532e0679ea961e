#include "ui/wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zarvo::ui {

WrapButton::WrapButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    const QIcon icon = option.icon;
    // The frame and background come from the style; picture and caption are
    // laid out here so that the caption may wrap.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const bool enabled = isEnabled();
    if (!icon.isNull()) {
        const QSize size = iconSize();
        const QRect iconRect(area.left() + 2, area.center().y() - size.height() / 2, size.width(),
                             size.height());
        icon.paint(&painter, iconRect, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
        area.setLeft(iconRect.right() + 4);
    }
    painter.setPen(
        palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
}

} // namespace zarvo::ui
