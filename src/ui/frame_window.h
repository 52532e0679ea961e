// The frame comparison window's view (model FrameWindowModel): the "Max" and "Min"
// line loads side by side, shown without blocking the main window whenever
// the model is shown; built the first time it is (start-up builds it not).
#pragma once

#include "app/frame_window_model.h"
#include "ui/field_binding.h"
#include "ui/handler_runner.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace zarvo::ui {

class ClientArea;

class FrameWindow : public QDialog, public ModelView {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 436;
    static constexpr int kClientHeight = 302;

    // `parent` is the main window: closing that ends the program even while
    // this window is open.
    FrameWindow(HandlerRunner& runner, QWidget* parent);
    ~FrameWindow() override;

    void refreshFromModel() override;
    // Shows what the model holds and brings the window up.
    void showFromModel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    HandlerRunner& runner_;
    FrameWindowModel& form_;
    ClientArea* clientArea_ = nullptr;
    bool placed_ = false;
    std::vector<std::unique_ptr<Binding>> ownedBindings_;
    std::vector<Binding*> refreshed_;
};

// Holds the frame window's view, built the first time the model is shown.
class LazyFrameWindow {
public:
    LazyFrameWindow(HandlerRunner& runner, QWidget* parent);
    ~LazyFrameWindow();
    LazyFrameWindow(const LazyFrameWindow&) = delete;
    LazyFrameWindow& operator=(const LazyFrameWindow&) = delete;

    // The view, built now if the model was not shown yet.
    FrameWindow& view();

private:
    HandlerRunner& runner_;
    QWidget* parent_;
    std::unique_ptr<FrameWindow> view_;
};

} // namespace zarvo::ui
