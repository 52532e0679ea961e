// A window's client area of a fixed pixel size, inside a scroll area that is
// the whole window. Where the screen's available area holds the window it
// shows the client area whole, without scroll bars, at the window's usual
// place; where it does not, the window takes the available area and the
// client area scrolls in both directions. Whatever takes the focus inside
// the client area is scrolled into view.
#pragma once

#include <QMargins>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>

#include <optional>

namespace zarvo::ui {

// `box` moved the least that puts it inside `area`; one larger than the area
// has its top left corner there.
QRect movedInto(QRect box, const QRect& area);

// The margins of the frame the window manager put around `window` (none
// until it has).
QMargins frameMarginsOf(const QWidget& window);

class ClientArea : public QScrollArea {
    Q_OBJECT
public:
    // Fills `window`, a top-level widget; the window's widgets go on
    // content(), at their pixel places.
    ClientArea(QSize clientSize, QWidget& window);

    QWidget& content() const { return *widget(); }
    QSize clientSize() const { return content().size(); }

    // Where the window's frame stands when the screen holds it: at
    // `topLeft`, or centred in the available area when there is none.
    void setUsualPlace(std::optional<QPoint> topLeft) { usualPlace_ = topLeft; }

    // Sizes the window and places it on its screen (the screen of its
    // parent window, if it has one): the client area whole at the usual
    // place, moved into the available area where it would stand out of it;
    // where the available area is smaller, the window fills it.
    void fitOnScreen();

    // Scrolls the whole of `child` into view, with a margin around it where
    // there is room; of a child larger than the view, its top left.
    void bringIntoView(const QWidget& child, int margin = 0);

    // True when the window shows all of its client area.
    bool showsWhole() const;

    // A picture of the whole client area, however it is scrolled.
    QPixmap picture() const { return content().grab(); }

    // The client area of `window`, if it has one.
    static ClientArea* of(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::optional<QPoint> usualPlace_;
    // The window frame's margins the last fit went by: the window manager
    // tells them only once the window is on the screen, and then the window
    // is fitted again.
    QMargins fittedFrame_;
    bool fitted_ = false;
};

} // namespace zarvo::ui
