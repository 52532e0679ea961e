#include "ui/client_area.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace zarvo::ui {

namespace {

// Room kept around a widget scrolled into view, so that its neighbours'
// labels show with it.
constexpr int kFocusMargin = 16;

// Moves `bar` the least that shows [start, end) in a view `extent` long.
void bringIntoRange(QScrollBar& bar, int start, int end, int extent, int margin) {
    margin = std::clamp((extent - (end - start)) / 2, 0, margin);
    start -= margin;
    end += margin;
    int value = bar.value();
    if (end - start > extent || start < value) {
        value = start;
    } else if (end > value + extent) {
        value = end - extent;
    }
    bar.setValue(value);
}

} // namespace

QRect movedInto(QRect box, const QRect& area) {
    if (box.right() > area.right()) {
        box.moveRight(area.right());
    }
    if (box.bottom() > area.bottom()) {
        box.moveBottom(area.bottom());
    }
    if (box.left() < area.left()) {
        box.moveLeft(area.left());
    }
    if (box.top() < area.top()) {
        box.moveTop(area.top());
    }
    return box;
}

QMargins frameMarginsOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

ClientArea::ClientArea(QSize clientSize, QWidget& window) : QScrollArea(&window), window_(window) {
    setFrameShape(QFrame::NoFrame);
    // The scroll area is no stop of the Tab chain; the widgets on it are.
    setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setFixedSize(clientSize);
    setWidget(content);
    window_.setFixedSize(clientSize);
    setGeometry(window_.rect());
    window_.installEventFilter(this);
    // Whatever gives the focus: Tab, a click, a mnemonic, a handler. (The
    // scroll area's own scrolling on Tab shows no more than a field's
    // cursor.)
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && widget()->isAncestorOf(now)) {
            bringIntoView(*now, kFocusMargin);
        }
    });
}

void ClientArea::fitOnScreen() {
    const QWidget* parent = window_.parentWidget();
    QScreen* screen = parent != nullptr ? parent->screen() : window_.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameMarginsOf(window_);
    const QSize room = available.size().shrunkBy(frame);
    const QSize client = clientSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool wide = client.width() > room.width();
    bool tall = client.height() > room.height();
    // A scroll bar along one edge takes its breadth from the other way.
    tall = tall || (wide && client.height() + bar > room.height());
    wide = wide || (tall && client.width() + bar > room.width());
    QSize size = client;
    if (wide) {
        size.rheight() += bar;
    }
    if (tall) {
        size.rwidth() += bar;
    }
    size = size.boundedTo(room);
    window_.setFixedSize(size);

    QRect box(QPoint(0, 0), size.grownBy(frame));
    if (usualPlace_) {
        box.moveTopLeft(*usualPlace_);
    } else {
        box.moveCenter(available.center());
    }
    window_.move(movedInto(box, available).topLeft());
    fittedFrame_ = frame;
    fitted_ = true;
}

void ClientArea::bringIntoView(const QWidget& child, int margin) {
    const QRect box(child.mapTo(widget(), QPoint(0, 0)), child.size());
    bringIntoRange(*horizontalScrollBar(), box.left(), box.left() + box.width(),
                   viewport()->width(), margin);
    bringIntoRange(*verticalScrollBar(), box.top(), box.top() + box.height(), viewport()->height(),
                   margin);
}

bool ClientArea::showsWhole() const {
    const QSize client = clientSize();
    return window_.width() >= client.width() && window_.height() >= client.height();
}

ClientArea* ClientArea::of(const QWidget& window) {
    return window.findChild<ClientArea*>(QString(), Qt::FindDirectChildrenOnly);
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Resize) {
            setGeometry(window_.rect());
        } else if (event->type() == QEvent::Move && fitted_ && window_.isVisible() &&
                   frameMarginsOf(window_) != fittedFrame_) {
            // The window manager has put its frame around the window.
            fitOnScreen();
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace zarvo::ui
