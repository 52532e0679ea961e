// Pictures of the side windows drawn from the compiled-in SVG assets at the
// size of their widget (stretched to it), so that lines and texts stay sharp
// at any size and screen scale: a still picture, and one the user clicks.
#pragma once

#include <QAbstractButton>
#include <QSvgRenderer>
#include <QWidget>

namespace zarvo::ui {

class SvgPicture : public QWidget {
    Q_OBJECT
public:
    // `path` is below assets/ ("side/map.svg").
    explicit SvgPicture(const QString& path, QWidget* parent = nullptr);

    // False when the asset is missing or not a drawing.
    bool isLoaded() const { return renderer_.isValid(); }
    QSize sizeHint() const override { return renderer_.defaultSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
};

// A picture that acts as a button: a pointing hand over it, a frame while the
// pointer is over it or the user has tabbed to it (the focus a window gives
// its first button on opening is not shown: it would look like a choice).
class SvgButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SvgButton(const QString& path, QWidget* parent = nullptr);

    bool isLoaded() const { return renderer_.isValid(); }
    QSize sizeHint() const override { return renderer_.defaultSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QSvgRenderer renderer_;
    bool tabbedTo_ = false;
};

} // namespace zarvo::ui
