#include "ui/help_window.h"

#include "app/help_names.h"
#include "app/help_window_model.h"
#include "ui/colours.h"
#include "ui/field_binding.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <string_view>

namespace zarvo::ui {

namespace {

// The list's rows are 13 pixels high, whatever the style would pad them to.
constexpr int kItemHeight = 13;

} // namespace

HelpWindow::HelpWindow(HandlerRunner& runner, QWidget* parent)
    : SideWindow(runner, runner.application().helpModel(), QStringLiteral("Помощ / Help"),
                 QSize(kClientWidth, kClientHeight), Qt::WindowCloseButtonHint, parent) {
    const HelpWindowModel& help = runner.application().helpModel();

    auto* heading = addLabel(QStringLiteral("Кратко описание:"), QRect(7, 4, 300, 16));
    heading->setStyleSheet(QStringLiteral("font-weight: bold"));

    auto* list = new QListWidget(client());
    list->setObjectName(QString::fromLatin1(help_names::helpList));
    list->setGeometry(7, 22, 673, 538);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    const QFontMetrics metrics(list->font());
    for (const std::string_view line : help.lines()) {
        auto* item = new QListWidgetItem(qtText(line), list);
        // The width makes the longest lines scroll sideways instead of
        // being cut with an ellipsis.
        item->setSizeHint(QSize(metrics.horizontalAdvance(item->text()) + 8, kItemHeight));
    }

    auto* legendHeading = addLabel(QStringLiteral("На схемите:"), QRect(7, 566, 300, 16));
    legendHeading->setStyleSheet(QStringLiteral("font-weight: bold"));

    struct LegendEntry {
        const char* name;
        std::string_view text;
        QColor colour;
    };
    const LegendEntry legend[] = {
        {help_names::inputsLegend, kHelpLegendInputs, kInputColour},
        {help_names::distancesLegend, kHelpLegendDistances, kDistanceColour},
        {help_names::pressuresLegend, kHelpLegendPressures, QColor()}, // the default field colour
    };
    int y = 584;
    for (const LegendEntry& entry : legend) {
        auto* edit = new QLineEdit(qtText(entry.text), client());
        edit->setObjectName(QString::fromLatin1(entry.name));
        edit->setGeometry(7, y, 340, 22);
        // Disabled, so nobody types into a legend, yet drawn in the colour
        // it explains and with readable text.
        edit->setEnabled(false);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Disabled, QPalette::Base,
                         entry.colour.isValid() ? entry.colour
                                                : palette.color(QPalette::Active, QPalette::Base));
        palette.setColor(QPalette::Disabled, QPalette::Text,
                         palette.color(QPalette::Active, QPalette::Text));
        edit->setPalette(palette);
        y += 25;
    }

    addButton(&HelpWindowModel::exit, QStringLiteral("Изход"), QStringLiteral("buttons/exit"),
              QRect(kClientWidth - 7 - 113, kClientHeight - 7 - 34, 113, 34));
}

} // namespace zarvo::ui
