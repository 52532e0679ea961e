#include "ui/cities_window.h"

#include "app/towns_names.h"
#include "app/towns_window_model.h"
#include "ui/grid_view.h"
#include "ui/link_label.h"
#include "ui/picture.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <numeric>
#include <vector>

namespace zarvo::ui {

namespace {

constexpr int kMargin = 6;
constexpr QRect kMapBox{kMargin, 15, 745, 503};
constexpr int kPanelLeft = kMapBox.right() + 1 + kMargin;
constexpr int kPanelWidth = CitiesWindow::kClientSize.width() - kMargin - kPanelLeft;
constexpr int kRowHeight = 22;
constexpr int kTableTop = 28;
constexpr int kVisibleRows = 18; // below the header row

// Header cells and the current cell in bold, as the town table shows them.
class TownDelegate : public QStyledItemDelegate {
public:
    TownDelegate(const GridModel& model, QObject* parent)
        : QStyledItemDelegate(parent), model_(model) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
        if (model_.isFixed(index.row(), index.column()) ||
            (view != nullptr && view->currentIndex() == index)) {
            option->font.setBold(true);
            option->fontMetrics = QFontMetrics(option->font);
        }
    }

private:
    const GridModel& model_;
};

} // namespace

QUrl CitiesWindow::gisAddress() {
    return QUrl(QStringLiteral("https://gis.mrrb.government.bg/"));
}

QUrl CitiesWindow::searchAddress() {
    return QUrl(QStringLiteral("https://www.google.com/search?q=GIS+MRRB"));
}

CitiesWindow::CitiesWindow(HandlerRunner& runner, QWidget* parent)
    : SideWindow(runner, runner.application().townsModel(),
                 QStringLiteral("Вятър за избрани градове от страната"), kClientSize,
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                     Qt::WindowCloseButtonHint,
                 parent),
      openLink_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* map = new Picture(QStringLiteral("side/map"), client());
    map->setObjectName(QStringLiteral("CountryMap"));
    map->setGeometry(kMapBox);

    QLabel* hint = addLabel(QStringLiteral("Избор на град - двоен клик върху избрания град."),
                            QRect(kPanelLeft, 6, kPanelWidth, 20));
    hint->setStyleSheet(QStringLiteral("font-weight: bold"));
    buildTable();
    buildLinks();
}

// The grid's header row stays in view above the scrolled towns, as a grid's
// fixed rows do: the header row and the towns are two views of one grid.
void CitiesWindow::buildTable() {
    Grid& grid = runner_.application().townsModel().townsGrid;
    const std::vector<int> widths{64, 109, 64, 64};
    const int cellsWidth = std::accumulate(widths.begin(), widths.end(), 0);

    GridLook look;
    look.highlightCurrentRow = true;
    table_ = new GridView(grid, look, client());
    table_->setItemDelegate(new TownDelegate(table_->gridModel(), table_));
    const int frame = table_->frameWidth();
    const int scrollBar = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    table_->setGeometry(kPanelLeft, kTableTop + kRowHeight, cellsWidth + 2 * frame + scrollBar,
                        kVisibleRows * kRowHeight + 2 * frame);
    table_->setCellSizes(widths, kRowHeight);
    table_->setVerticalScrollBar(true);
    table_->setRowHidden(0, true);

    header_ = new GridView(grid, {}, client());
    header_->setObjectName(QString::fromLatin1(towns_names::townsGridHeader));
    header_->setFocusPolicy(Qt::NoFocus);
    header_->setGeometry(kPanelLeft, kTableTop + frame, cellsWidth + 2 * frame,
                         kRowHeight + 2 * frame);
    header_->setCellSizes(widths, kRowHeight);
    header_->setVerticalScrollBar(true);
    for (int row = 1; row < static_cast<int>(grid.rows()); ++row) {
        header_->setRowHidden(row, true);
    }
    // A double click anywhere on the grid acts on the current town.
    table_->viewport()->installEventFilter(this);
    header_->viewport()->installEventFilter(this);
}

void CitiesWindow::buildLinks() {
    const int top = table_->geometry().bottom() + 6;
    QLabel* text =
        addLabel(QStringLiteral("Подробна информация за по малките населени места виж сайта на "
                                "МИНИСТЕРСТВО НА РЕГИОНАЛНОТО РАЗВИТИЕ И БЛАГОУСТРОЙСТВОТО - "),
                 QRect(kPanelLeft, top, kPanelWidth, 0), Qt::AlignLeft | Qt::AlignTop);
    text->setWordWrap(true);
    text->resize(kPanelWidth, text->heightForWidth(kPanelWidth));
    const int linksTop = text->geometry().bottom() + 3;

    struct Link {
        const char* name;
        QString caption;
        QUrl address;
        int left;
    };
    const Link links[] = {
        {"GisMrrbLink", QStringLiteral("GIS MRRB"), gisAddress(), kPanelLeft},
        {"GoogleGisMrrbLink", QStringLiteral("Google/Gis Mrrb"), searchAddress(), kPanelLeft + 110},
    };
    for (const Link& link : links) {
        // What the link opens is the fixed address, whatever the label
        // passes on.
        auto* label = new LinkLabel(link.caption, client());
        label->setObjectName(QString::fromLatin1(link.name));
        label->setToolTip(link.address.toString());
        label->setGeometry(link.left, linksTop, 110, 20);
        const QUrl address = link.address;
        connect(label, &QLabel::linkActivated, this, [this, address] { openLink_(address); });
    }
}

void CitiesWindow::refreshContents() {
    header_->refresh();
    table_->refresh();
}

bool CitiesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        (watched == table_->viewport() || watched == header_->viewport())) {
        run(&TownsWindowModel::takeTown);
        return true;
    }
    return SideWindow::eventFilter(watched, event);
}

} // namespace zarvo::ui
