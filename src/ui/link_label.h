// A label that is one link, as the town table's links to the maps are: the
// mouse opens it as any link; from the keyboard it is one Tab stop, framed
// while it has the focus, that Enter or Space opens. (A rich-text label's own
// keyboard links take two Tab stops each, and Shift+Tab does not leave a
// label whose one link has the focus.)
#pragma once

#include <QLabel>

namespace zarvo::ui {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace zarvo::ui
