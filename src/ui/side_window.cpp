#include "ui/side_window.h"

#include "ui/assets.h"
#include "ui/client_area.h"
#include "ui/colours.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zarvo::ui {

SideWindow::SideWindow(HandlerRunner& runner, Form& form, const QString& title, QSize clientSize,
                       Qt::WindowFlags titleBarButtons, QWidget* parent)
    : QDialog(parent), runner_(runner), form_(form), clientArea_(new ClientArea(clientSize, *this)),
      closesOnlyByItsButton_(!titleBarButtons.testFlag(Qt::WindowCloseButtonHint)) {
    setObjectName(QString::fromStdString(form_.name()));
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | titleBarButtons);
    runner_.addView(*this);
}

SideWindow::~SideWindow() {
    runner_.removeView(*this);
}

void SideWindow::showAs(ShowMode mode) {
    refreshFromModel();
    if (!isVisible()) {
        // Centred on the screen the main window is on.
        clientArea_->fitOnScreen();
    }
    if (mode == ShowMode::Modal) {
        setModal(true);
        // The model may have closed before the loop starts (a handler that
        // ran while the window came up); then there is nothing to wait for.
        if (form_.visible()) {
            exec();
        }
        return;
    }
    setModal(false);
    show();
    raise();
    activateWindow();
}

QWidget* SideWindow::client() const {
    return &clientArea_->content();
}

void SideWindow::refreshFromModel() {
    for (const auto& binding : bindings_) {
        binding->refresh();
    }
    refreshContents();
    if (!form_.visible() && isVisible()) {
        // done() ends a modal loop; a modeless window just hides.
        done(QDialog::Accepted);
    }
}

bool SideWindow::runNamed(std::string_view handler) {
    return runner_.run(form_.name(), handler);
}

QLineEdit* SideWindow::addField(TextField& field, const QRect& box, bool inputColour) {
    auto* edit = new QLineEdit(client());
    edit->setGeometry(box);
    edit->setAlignment(Qt::AlignCenter);
    if (inputColour) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, kInputColour);
        edit->setPalette(palette);
    }
    bind(std::make_unique<LineEditBinding>(*edit, field));
    return edit;
}

QLabel* SideWindow::addLabel(const QString& text, const QRect& box, Qt::Alignment alignment) {
    auto* label = new QLabel(text, client());
    label->setGeometry(box);
    label->setAlignment(alignment);
    return label;
}

QLabel* SideWindow::addBoundLabel(TextField& field, const QRect& box) {
    auto* label = new QLabel(client());
    label->setObjectName(QString::fromStdString(field.name()));
    label->setGeometry(box);
    bind(std::make_unique<LabelBinding>(*label, field));
    return label;
}

QPushButton* SideWindow::addButton(std::string_view control, std::string_view handler,
                                   const QString& caption, const QString& icon, const QRect& box) {
    auto* button = new QPushButton(caption, client());
    if (!icon.isEmpty()) {
        button->setIcon(assetIcon(icon));
        button->setIconSize(QSize(20, 20));
    }
    button->setObjectName(latin1(control));
    button->setGeometry(box);
    button->setAutoDefault(false);
    button->setEnabled(runner_.has(form_.name(), handler));
    connect(button, &QPushButton::clicked, this, [this, handler] { runNamed(handler); });
    return button;
}

void SideWindow::bind(std::unique_ptr<Binding> binding) {
    binding->refresh();
    bindings_.push_back(std::move(binding));
}

void SideWindow::closeEvent(QCloseEvent* event) {
    // A window without a close box stays while its model is shown: only its
    // own button closes the model, and the dialog follows.
    if (closesOnlyByItsButton_ && form_.visible()) {
        event->ignore();
        return;
    }
    // The title bar's close box closes the model; its state stays for the
    // next showing.
    form_.close();
    QDialog::closeEvent(event);
}

void SideWindow::reject() {
    // Escape, and the close box.
    if (closesOnlyByItsButton_ && form_.visible()) {
        return;
    }
    form_.close();
    QDialog::reject();
}

} // namespace zarvo::ui
