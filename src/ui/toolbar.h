// The main window's tabbed toolbar: four pages of large buttons, a picture
// above each caption. A button runs the main window's handler of its name;
// the buttons whose windows this program does not show yet stay disabled.
// The page shown is the model's (a command may turn to another page).
#pragma once

#include "core/components.h"
#include "ui/field_binding.h"
#include "ui/handler_runner.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>

#include <memory>
#include <vector>

namespace zarvo::ui {

class Toolbar : public QTabWidget, public Binding {
    Q_OBJECT
public:
    Toolbar(HandlerRunner& runner, PageControl& pages, QWidget* parent = nullptr);

    void refresh() override;

    // The button of that component name, or null.
    QToolButton* button(const QString& name) const;

private:
    // "Обект", "Изготвил" and "с ветрови профил" beside the report's buttons.
    void addReportHeading(QHBoxLayout& layout, MainWindowModel& model);

    PageControl& pages_;
    std::vector<std::unique_ptr<Binding>> reportBindings_;
};

} // namespace zarvo::ui
