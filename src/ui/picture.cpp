#include "ui/picture.h"

#include "ui/assets.h"

#include <QFocusEvent>
#include <QPainter>

namespace zarvo::ui {

namespace {

// The frame of a picture button under the pointer or with the focus.
const QColor kActiveFrame{31, 102, 168};

// The pictures are drawn for their widget's size, so this is a plain copy;
// a widget of another size gets the picture stretched to it.
void paintPicture(QPainter& painter, const QIcon& icon, const QWidget& widget) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(widget.rect(), icon.pixmap(widget.size(), widget.devicePixelRatioF()));
}

} // namespace

Picture::Picture(const QString& name, QWidget* parent) : QWidget(parent), icon_(assetIcon(name)) {}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPicture(painter, icon_, *this);
}

PictureButton::PictureButton(const QString& name, QWidget* parent)
    : QAbstractButton(parent), icon_(assetIcon(name)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPicture(painter, icon_, *this);
    if (underMouse() || isDown() || (hasFocus() && tabbedTo_)) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kActiveFrame, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    }
}

void PictureButton::focusInEvent(QFocusEvent* event) {
    tabbedTo_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

} // namespace zarvo::ui
