// The view of "Товарни случаи" (model LoadCasesWindowModel): the cases'
// pressures, their line loads on one frame and the envelope, one table
// above the other, in a window that may be resized and stays beside the
// main window; built the first time the model is shown.
#pragma once

#include "app/load_cases_window_model.h"
#include "ui/field_binding.h"
#include "ui/handler_runner.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace zarvo::ui {

class LoadCasesWindow : public QDialog, public ModelView {
    Q_OBJECT
public:
    LoadCasesWindow(HandlerRunner& runner, QWidget* parent);
    ~LoadCasesWindow() override;

    void refreshFromModel() override;
    void showFromModel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    HandlerRunner& runner_;
    LoadCasesWindowModel& form_;
    std::vector<Binding*> refreshed_;
};

class LazyLoadCasesWindow {
public:
    LazyLoadCasesWindow(HandlerRunner& runner, QWidget* parent);
    ~LazyLoadCasesWindow();
    LazyLoadCasesWindow(const LazyLoadCasesWindow&) = delete;
    LazyLoadCasesWindow& operator=(const LazyLoadCasesWindow&) = delete;

    LoadCasesWindow& view();

private:
    HandlerRunner& runner_;
    QWidget* parent_;
    std::unique_ptr<LoadCasesWindow> view_;
};

} // namespace zarvo::ui
