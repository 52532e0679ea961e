// The base of the side windows' views (terrain picker, towns, wind profile,
// conversion table, help, about, calculator): a dialog over one window
// model. Showing the model shows the dialog (a modal one runs its own loop
// until the model closes); closing the dialog closes the model; after every
// handler the dialog shows its model again.
#pragma once

#include "core/form.h"
#include "ui/control_name.h"
#include "ui/field_binding.h"
#include "ui/handler_runner.h"

#include <QDialog>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zarvo::ui {

class ClientArea;

class SideWindow : public QDialog, public ModelView {
    Q_OBJECT
public:
    // `parent` is the main window. The size is the client area, fixed
    // (scrolled on a screen too small for it). A
    // window whose title bar has no close button is closed only by its own
    // button: Escape and the window manager's close leave it open.
    SideWindow(HandlerRunner& runner, Form& form, const QString& title, QSize clientSize,
               Qt::WindowFlags titleBarButtons, QWidget* parent);
    ~SideWindow() override;

    Form& form() const { return form_; }

    // Shows the dialog as the model was shown: a modal one returns when the
    // model has closed.
    void showAs(ShowMode mode);

    void refreshFromModel() override;

protected:
    // The widget the window's widgets stand on.
    QWidget* client() const;

    // What the window shows of its model beyond the bound widgets.
    virtual void refreshContents() {}

    // Runs a handler of this window's model; false when it failed.
    template <class Window> bool run(void (Window::*handler)()) {
        return runNamed(handlerName(handler).name);
    }

    // Widgets at their pixel places, bound to the model.
    QLineEdit* addField(TextField& field, const QRect& box, bool inputColour = true);
    QLabel* addLabel(const QString& text, const QRect& box,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    QLabel* addBoundLabel(TextField& field, const QRect& box);
    // A button named as the handler's control that runs the handler.
    template <class Window>
    QPushButton* addButton(void (Window::*handler)(), const QString& caption, const QString& icon,
                           const QRect& box) {
        const HandlerName<Window>& entry = handlerName(handler);
        return addButton(entry.control, entry.name, caption, icon, box);
    }
    void bind(std::unique_ptr<Binding> binding);

    void closeEvent(QCloseEvent* event) override;
    void reject() override;

    HandlerRunner& runner_;

private:
    bool runNamed(std::string_view handler);
    QPushButton* addButton(std::string_view control, std::string_view handler,
                           const QString& caption, const QString& icon, const QRect& box);

    Form& form_;
    ClientArea* clientArea_;
    const bool closesOnlyByItsButton_;
    std::vector<std::unique_ptr<Binding>> bindings_;
};

} // namespace zarvo::ui
