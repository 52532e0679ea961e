#include "ui/link_label.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace zarvo::ui {

namespace {

// What the link hands on when it is opened; the window acts on the label,
// whatever it hands on.
const QString kTarget = QStringLiteral("#");

} // namespace

LinkLabel::LinkLabel(const QString& caption, QWidget* parent) : QLabel(parent), caption_(caption) {
    setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(kTarget, caption.toHtmlEscaped()));
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setOpenExternalLinks(false);
    // After the interaction flags, which set a policy of their own.
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit linkActivated(kTarget);
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    const QRect text = fontMetrics().boundingRect(caption_);
    frame.rect = QRect(contentsRect().left(), contentsRect().top(), text.width() + 4,
                       contentsRect().height());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

} // namespace zarvo::ui
