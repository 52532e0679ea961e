// One notebook page of the main window: the page's sketch scaled to the
// page, and a read-only field over every zone and dimension of the sketch,
// bound to the model's field that shows what the spot shows. The fields are made when the page
// is first shown: start-up makes those of the two pages it shows, not the
// hundreds of all pages.
#pragma once

#include "app/main_window_model.h"
#include "drawings/scheme_drawing.h"
#include "ui/field_binding.h"

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::ui {

class SchemePage : public QWidget, public Binding {
    Q_OBJECT
public:
    // The page named `pageName` of a notebook, showing the fields of `form`
    // that the page's table names. A page without a sketch stays white.
    SchemePage(std::string_view pageName, MainWindowModel& form, QWidget* parent = nullptr);

    // Called after the page has made its fields, the first time it is
    // shown.
    void onFieldsBuilt(std::function<void()> listener) { fieldsBuilt_ = std::move(listener); }
    // Shows what the model holds in the fields made so far.
    void refresh() override;
    // The fields made so far, in the order they are read on the sketch.
    std::vector<QWidget*> fieldsInReadingOrder() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Drawing coordinates to page pixels: the sketch as large as the page
    // allows, proportions kept, centred across and from the top down.
    QTransform drawingToPage() const;
    void placeFields();
    // Makes the page's fields, showing what the model holds, the first time
    // it is called; true when it made them now.
    bool buildFields();

    struct PlacedField {
        QLineEdit* edit;
        QRectF box;
    };
    MainWindowModel& form_;
    std::string pageName_;
    const drawings::SchemeDrawing* drawing_;
    bool built_ = false;
    std::vector<PlacedField> fields_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::function<void()> fieldsBuilt_;
};

} // namespace zarvo::ui
