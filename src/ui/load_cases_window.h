// The view of "Товарни случаи" (model LoadCasesWindowModel): the cases'
// pressures, their line loads on one frame and the envelope, one table
// above the other, in a window that may be resized and stays beside the
// main window; built the first time the model is shown. It opens at its
// usual size where the screen holds it and takes the available area where
// it does not (a 1366 x 768 laptop); its tables scroll both ways.
#pragma once

#include "app/load_cases_window_model.h"
#include "ui/field_binding.h"
#include "ui/handler_runner.h"

#include <QDialog>
#include <QMargins>
#include <QSize>

#include <memory>
#include <optional>
#include <vector>

namespace zarvo::ui {

class LoadCasesWindow : public QDialog, public ModelView {
    Q_OBJECT
public:
    LoadCasesWindow(HandlerRunner& runner, QWidget* parent);
    ~LoadCasesWindow() override;

    void refreshFromModel() override;
    void showFromModel();

    // Every case of a duopitch hall and the envelope of its ten zones in
    // view, with a canopy's cf and cf * qp beside its zones.
    static constexpr QSize kUsualSize{960, 900};

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The usual size, or the available area where that is smaller; centred
    // on the main window's screen.
    void fitOnScreen();

    HandlerRunner& runner_;
    LoadCasesWindowModel& form_;
    std::vector<Binding*> refreshed_;
    // The window frame's margins the fit went by: a window manager tells
    // them once the window is on the screen, and the window is fitted again.
    std::optional<QMargins> fittedFrame_;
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
