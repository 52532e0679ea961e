#include "ui/scheme_page.h"

#include "app/main_page_fields.h"

#include "ui/colours.h"
#include "ui/tab_chain.h"

#include <QPainter>

#include <algorithm>

namespace zarvo::ui {

SchemePage::SchemePage(std::string_view pageName, MainWindowModel& form, QWidget* parent)
    : QWidget(parent), form_(form), pageName_(pageName),
      drawing_(drawings::schemeDrawing(pageName)) {
    setObjectName(QString::fromUtf8(pageName.data(), static_cast<qsizetype>(pageName.size())));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

bool SchemePage::buildFields() {
    if (built_ || drawing_ == nullptr) {
        return false;
    }
    built_ = true;
    // The page's table lists a field for each spot, in the spots' order.
    const std::span<const PageField> table = pageFields(pageName_);
    const std::vector<drawings::FieldSpot> spots = drawing_->spots();
    for (std::size_t i = 0; i < std::min(spots.size(), table.size()); ++i) {
        const drawings::FieldSpot& spot = spots[i];
        if (table[i].key != spot.key) {
            continue;
        }
        TextField* field = &(form_.*table[i].field);
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, drawings::spotFill(spot.kind()));
        edit->setPalette(colours);
        bindings_.push_back(std::make_unique<LineEditBinding>(*edit, *field));
        fields_.push_back({edit, spot.box});
        if (isVisible()) {
            edit->show();
        }
    }
    placeFields();
    refresh();
    return true;
}

void SchemePage::showEvent(QShowEvent*) {
    if (buildFields() && fieldsBuilt_) {
        fieldsBuilt_();
    }
}

void SchemePage::refresh() {
    for (auto& binding : bindings_) {
        binding->refresh();
    }
}

std::vector<QWidget*> SchemePage::fieldsInReadingOrder() const {
    std::vector<QRectF> boxes;
    for (const PlacedField& placed : fields_) {
        boxes.push_back(placed.box);
    }
    std::vector<QWidget*> ordered;
    for (const std::size_t i : readingOrder(boxes)) {
        ordered.push_back(fields_[i].edit);
    }
    return ordered;
}

QTransform SchemePage::drawingToPage() const {
    const QSizeF size = drawing_->size();
    const double scale = std::min(width() / size.width(), height() / size.height());
    const double left = (width() - size.width() * scale) / 2;
    return QTransform::fromTranslate(left, 0).scale(scale, scale);
}

void SchemePage::paintEvent(QPaintEvent*) {
    if (drawing_ == nullptr) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(drawingToPage());
    drawing_->paint(painter);
}

void SchemePage::resizeEvent(QResizeEvent*) {
    placeFields();
}

void SchemePage::placeFields() {
    if (drawing_ == nullptr || fields_.empty()) {
        return;
    }
    const QTransform transform = drawingToPage();
    for (const PlacedField& placed : fields_) {
        placed.edit->setGeometry(transform.mapRect(placed.box).toAlignedRect());
    }
}

} // namespace zarvo::ui
