// The town table's view (model TownsWindowModel): the map of the towns with their
// basic wind, the table of the thirty-one towns (a double click copies the
// current town into the main window) and two links to outside sources for
// smaller places.
#pragma once

#include "ui/side_window.h"

#include <QUrl>

#include <functional>

namespace zarvo::ui {

class GridView;

class CitiesWindow : public SideWindow {
    Q_OBJECT
public:
    static constexpr QSize kClientSize{1080, 533};

    // Opens an address in the user's web browser.
    using LinkOpener = std::function<void(const QUrl&)>;

    CitiesWindow(HandlerRunner& runner, QWidget* parent);

    // The fixed addresses behind the two links: the ministry's online map
    // service and a web search for it.
    static QUrl gisAddress();
    static QUrl searchAddress();

    // Replaces the browser (tests); by default the desktop opens the link.
    void setLinkOpener(LinkOpener opener) { openLink_ = std::move(opener); }

protected:
    void refreshContents() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTable();
    void buildLinks();

    GridView* header_ = nullptr; // the table's header row, which does not scroll
    GridView* table_ = nullptr;  // the towns
    LinkOpener openLink_;
};

} // namespace zarvo::ui
