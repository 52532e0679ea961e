#include "ui/svg_picture.h"

#include <QFocusEvent>
#include <QPainter>

namespace zarvo::ui {

namespace {

QString resourcePath(const QString& path) {
    return QStringLiteral(":/") + path;
}

// The frame of a picture button under the pointer or with the focus.
const QColor kActiveFrame{31, 102, 168};

} // namespace

SvgPicture::SvgPicture(const QString& path, QWidget* parent)
    : QWidget(parent), renderer_(resourcePath(path)) {}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    renderer_.render(&painter, QRectF(rect()));
}

SvgButton::SvgButton(const QString& path, QWidget* parent)
    : QAbstractButton(parent), renderer_(resourcePath(path)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void SvgButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&painter, QRectF(rect()));
    if (underMouse() || isDown() || (hasFocus() && tabbedTo_)) {
        painter.setPen(QPen(kActiveFrame, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    }
}

void SvgButton::focusInEvent(QFocusEvent* event) {
    tabbedTo_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

} // namespace zarvo::ui
