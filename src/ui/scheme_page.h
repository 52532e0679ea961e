// One notebook page of the main window: the page's sketch scaled to the
// page, and a read-only field over every zone and dimension of the sketch,
// bound to the model's field of that name.
#pragma once

#include "core/form.h"
#include "ui/drawings/scheme_drawing.h"
#include "ui/field_binding.h"

#include <QLineEdit>
#include <QWidget>

#include <memory>
#include <string_view>
#include <vector>

namespace zarvo::ui {

class SchemePage : public QWidget {
    Q_OBJECT
public:
    // The page named `pageName` of a notebook; its fields are found in
    // `form` by name. A page without a sketch stays white.
    SchemePage(std::string_view pageName, Form& form, QWidget* parent = nullptr);

    // The bindings of the page's fields, for the window to refresh.
    std::vector<std::unique_ptr<Binding>>& bindings() { return bindings_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Drawing coordinates to page pixels: the sketch as large as the page
    // allows, proportions kept, centred across and from the top down.
    QTransform drawingToPage() const;

    struct PlacedField {
        QLineEdit* edit;
        QRectF box;
    };
    const SchemeDrawing* drawing_;
    std::vector<PlacedField> fields_;
    std::vector<std::unique_ptr<Binding>> bindings_;
};

} // namespace zarvo::ui
