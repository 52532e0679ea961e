// The main window's creation, its shell handlers and the pieces of state
// that several handlers share.
#include "app/main_window_model.h"

#include "app/data_folder.h"
#include "app/frame_window_model.h"
#include "core/errors.h"
#include "files/xls_reader.h"
#include "sitewind/terrain_categories.h"

#include <array>

namespace zarvo {

namespace {

constexpr std::array<std::string_view, 10> kZoneLetters{"A", "B", "C", "D", "E",
                                                        "F", "G", "H", "I", "J"};

} // namespace

MainWindowModel::MainWindowModel(Prompts& prompts, DataFolder& dataFolder)
    : Form(main_names::window), prompts_(prompts), dataFolder_(dataFolder) {
    // The walls' zone D has a field that is never shown.
    wall0PressureD.setVisible(false);
}

void MainWindowModel::start() {
    // The window opens on the duopitch roof at 0 degrees.
    const schemes::Scheme& scheme = schemes::schemeOf(schemes::SchemeId::Duopitch0);
    dataFolder_.useSetting("ZarvoP");
    try {
        loadDataTable(scheme.coefficientFile, roofCoefficientTable);
    } catch (const UserError& e) {
        // Start-up goes on with the window as designed, but without the
        // scheme's state.
        prompts_.error(e.what());
        return;
    }
    schemeCaption.setText(std::string(scheme.description));
    roofPages.showPage(scheme.roofPage);
    facadePages.showPage(scheme.facadePage);
    schemeIndex = scheme.index();
    writeDefaultWallRow();
    writeResultsHeaders();
    writeFrameTableHeaders();
}

void MainWindowModel::chooseInternalPressure() {
    cpiField.setIndex(internalPressureChoice.index() == 1 ? 1 : 0);
}

void MainWindowModel::exit() {
    if (prompts_.confirm("", "Изход?", MessageIcon::Question)) {
        close();
    }
}

void MainWindowModel::chooseTerrainCategory() {
    if (const auto category = terrainCategory(terrainCategoryChoice.index())) {
        z0Field.setText(std::string(category->z0));
        krField.setText(std::string(category->kr));
        zminField.setText(std::string(category->zmin));
    }
}

void MainWindowModel::writeResultsHeaders() {
    constexpr std::array<std::string_view, 7> row0{"height", "Ce", "cr", "qb", "Iv", "qp", "zone"};
    for (std::size_t c = 0; c < row0.size(); ++c) {
        resultsGrid.setCell(c, 0, std::string(row0[c]));
    }
    resultsGrid.setCell(0, 1, "m");
    resultsGrid.setCell(5, 1, "kN/m2");
    resultsGrid.setCell(6, 1, "D");
}

void MainWindowModel::writeFrameTableHeaders() {
    constexpr std::array<std::string_view, 4> row0{"Зона", "kN/m2", "a[m]", "kN/m"};
    for (std::size_t c = 0; c < row0.size(); ++c) {
        frameTable.setCell(c, 0, std::string(row0[c]));
    }
    for (std::size_t r = 0; r < kZoneLetters.size(); ++r) {
        frameTable.setCell(0, r + 1, std::string(kZoneLetters[r]));
    }
}

void MainWindowModel::emptyFrameTable() {
    for (const std::size_t col : {3, 1, 2}) {
        for (std::size_t r = 1; r <= 10; ++r) {
            frameTable.setCell(col, r, {});
        }
    }
}

// The table's column widths and row heights follow the file.
void MainWindowModel::loadDataTable(std::string_view fileName, Grid& grid) {
    files::LoadedSheet sheet = dataFolder_.readSheet(fileName);
    grid.assign(std::move(sheet.texts), std::move(sheet.sizes));
}

} // namespace zarvo
