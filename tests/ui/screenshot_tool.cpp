// zarvo-screenshots OUTPUT_FOLDER (or --help): pictures of the main window for every
// scheme after the coefficients are chosen and the calculation and the frame
// command have run, of the frame window and of every side window. Drawn
// offscreen (QWidget::grab needs no X server), for looking at the windows as
// a user sees them: each window's whole client area, as a screen that holds
// the window shows it.
#include "app/scripted_prompts.h"
#include "core/quoted_input.h"
#include "gui_session.h"
#include "schemes/scheme_catalogue.h"
#include "ui/about_window.h"
#include "ui/assets.h"
#include "ui/cities_window.h"
#include "ui/client_area.h"
#include "ui/conversion_window.h"
#include "ui/help_window.h"
#include "ui/interpolation_window.h"
#include "ui/program_look.h"
#include "ui/terrain_window.h"
#include "ui/windprofile_window.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using zarvo::ui::ClientArea;
using zarvo::ui::testing::GuiSession;

constexpr const char* kUsage =
    "Usage: zarvo-screenshots OUTPUT_FOLDER\n"
    "\n"
    "Draws the main window for every scheme after the coefficients are chosen,\n"
    "the calculation and the frame command have run, the frame window and every\n"
    "side window, as PNG files in OUTPUT_FOLDER (made when it is not there).\n"
    "Each file written is named on standard output. With QT_QPA_PLATFORM=offscreen\n"
    "no display is needed.\n"
    "\n"
    "  --help   this text\n"
    "\n"
    "Exit status: 0 every picture written; 1 a picture or the folder could not be\n"
    "written, or a message box came up; 2 a bad command line.\n";

// Chooses the scheme's coefficients as a user would: the flat roofs take a
// table row as it stands, the others interpolate for the roof pitch.
void chooseCoefficients(GuiSession& session, int schemeIndex) {
    auto& form = session.app.mainModel();
    if (schemeIndex <= 1) {
        form.roofCoefficientTable.setRow(2);
        session.runner.run("TForm1", "N4Click");
    } else {
        session.runner.run("TForm1", "BitBtn9Click");
    }
}

bool save(const QPixmap& picture, const QString& path) {
    if (!picture.save(path)) {
        std::cerr << "cannot write " << path.toStdString() << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

// A side window built beside the main one and shown without its modal
// loop, so that it can be pictured.
template <class View> bool saveSideWindow(GuiSession& session, const QDir& out, const char* name) {
    View view(session.runner, &session.mainWindow);
    view.show();
    QApplication::processEvents();
    return save(ClientArea::of(view)->picture(), out.filePath(QString::fromLatin1(name)));
}

} // namespace

int main(int argc, char** argv) {
    // The command line is read before Qt starts, so that --help needs no
    // display and an option is never taken for a folder's name.
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::string> folder;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            std::cout << kUsage;
            return 0;
        }
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            std::cerr << "zarvo-screenshots: unknown option " << zarvo::quotedInput(arg)
                      << " (see --help)\n";
            return 2;
        } else if (folder) {
            std::cerr << "zarvo-screenshots: one OUTPUT_FOLDER (see --help)\n";
            return 2;
        } else {
            folder = arg;
        }
    }
    if (!folder) {
        std::cerr << kUsage;
        return 2;
    }

    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvo"));
    const QDir out(QString::fromLocal8Bit(folder->c_str()));
    if (!out.mkpath(QStringLiteral("."))) {
        std::cerr << "cannot create " << *folder << '\n';
        return 1;
    }
    zarvo::ui::applyProgramLook(qtApp);
    zarvo::ui::initAssets();

    zarvo::ScriptedPrompts prompts;
    GuiSession session(prompts, ZARVO_DATA_DIR);
    QApplication::processEvents();
    bool ok =
        save(session.mainWindow.clientArea().picture(), out.filePath(QStringLiteral("start.png")));

    // The scheme buttons' page, as after a click on its tab.
    session.app.mainModel().toolbarPages.setActiveIndex(1);
    for (std::size_t i = 0; i < zarvo::schemes::SchemeCatalogue.size(); ++i) {
        const zarvo::schemes::Scheme& scheme = zarvo::schemes::SchemeCatalogue[i];
        session.runner.run("TForm1", "AdvToolBarButton" + std::to_string(i + 1) + "Click");
        chooseCoefficients(session, scheme.index());
        session.runner.run("TForm1", "BitBtn4Click");
        session.runner.run("TForm1", "BitBtn5Click");
        QApplication::processEvents();
        const QString name = QStringLiteral("scheme-%1.png").arg(scheme.index());
        ok = save(session.mainWindow.clientArea().picture(), out.filePath(name)) && ok;
        if (scheme.index() == 4) {
            ok = save(ClientArea::of(session.frameWindow.view())->picture(),
                      out.filePath(QStringLiteral("frame.png"))) &&
                 ok;
        }
    }

    // The side windows, the wind profile after its calculation on the main
    // window's site (copied as its toolbar button copies it, without the
    // modal showing).
    session.app.windProfileModel().copySiteInputs(session.app.mainModel());
    session.runner.run("TWindHeightForm", "BitBtn4Click");
    ok = saveSideWindow<zarvo::ui::WindProfileWindow>(session, out, "wind-profile.png") && ok;
    ok = saveSideWindow<zarvo::ui::TerrainWindow>(session, out, "terrain.png") && ok;
    ok = saveSideWindow<zarvo::ui::CitiesWindow>(session, out, "towns.png") && ok;
    ok = saveSideWindow<zarvo::ui::ConversionWindow>(session, out, "conversion.png") && ok;
    ok = saveSideWindow<zarvo::ui::HelpWindow>(session, out, "help.png") && ok;
    ok = saveSideWindow<zarvo::ui::AboutWindow>(session, out, "about.png") && ok;
    ok = saveSideWindow<zarvo::ui::InterpolationWindow>(session, out, "interpolation.png") && ok;

    for (const auto& record : prompts.records()) {
        std::cerr << "box: " << record.caption << ' ' << record.text << '\n';
    }
    return ok && prompts.failureCount() == 0 ? 0 : 1;
}
