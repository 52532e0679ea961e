// The pictures of the side windows, drawn at the size of their widget from
// the compiled-in pictures (ui/assets.h): a still picture, and one the user
// clicks.
#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <QWidget>

namespace zarvo::ui {

class Picture : public QWidget {
    Q_OBJECT
public:
    // `name` is the picture's name ("side/map").
    explicit Picture(const QString& name, QWidget* parent = nullptr);

    // False when there is no such picture.
    bool isLoaded() const { return !icon_.isNull(); }
    // True when the picture was drawn for the widget's size (not stretched).
    bool isDrawnAtItsSize() const { return icon_.availableSizes().contains(size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
};

// A picture that acts as a button: a pointing hand over it, a frame while the
// pointer is over it or the user has tabbed to it (the focus a window gives
// its first button on opening is not shown: it would look like a choice).
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(const QString& name, QWidget* parent = nullptr);

    bool isLoaded() const { return !icon_.isNull(); }
    bool isDrawnAtItsSize() const { return icon_.availableSizes().contains(size()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QIcon icon_;
    bool tabbedTo_ = false;
};

} // namespace zarvo::ui
