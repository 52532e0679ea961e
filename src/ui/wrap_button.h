// A push button with its picture on the left and a caption that wraps onto
// more lines when the button is too narrow for it (the frame window's
// buttons have two-line captions).
#pragma once

#include <QPushButton>

namespace zarvo::ui {

class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zarvo::ui
