// The main window's creation, its shell handlers and the pieces of state
// that several handlers share.
#include "app/main_form.h"

#include "app/data_folder.h"
#include "app/frame_form.h"
#include "core/errors.h"
#include "files/xls_reader.h"
#include "sitewind/terrain_categories.h"

#include <array>

namespace zarvo {

namespace {

constexpr std::array<std::string_view, 5> kDefaultWallRow{"-1.2", "-0.8", "-0.5", "0.8", "-0.7"};
constexpr std::array<std::string_view, 10> kZoneLetters{"A", "B", "C", "D", "E",
                                                        "F", "G", "H", "I", "J"};

} // namespace

TForm1::TForm1(Prompts& prompts, DataFolder& dataFolder)
    : Form("TForm1"), prompts_(prompts), dataFolder_(dataFolder) {
    // The walls' zone D has a field that is never shown.
    zoneD_Edit.setVisible(false);
}

void TForm1::FormCreate() {
    // The window opens on the duopitch roof at 0 degrees.
    const schemes::Scheme& scheme = schemes::schemeOf(schemes::SchemeId::Duopitch0);
    dataFolder_.useSetting("ZarvoP");
    try {
        loadDataTable(scheme.coefficientFile, StringGrid4);
    } catch (const UserError& e) {
        // Start-up goes on with the window as designed, but without the
        // scheme's state.
        prompts_.error(e.what());
        return;
    }
    Edit1.setText(std::string(scheme.description));
    Notebook.showPage(scheme.roofPage);
    Notebook1.showPage(scheme.facadePage);
    schemeIndex = scheme.index();
    writeDefaultWallRow();
    writeResultsHeaders();
    writeFrameTableHeaders();
}

void TForm1::RadioGroup3Click() {
    cpi_Edit.setIndex(RadioGroup3.index() == 1 ? 1 : 0);
}

void TForm1::BitBtn2Click() {
    if (prompts_.confirm("", "Изход?", MessageIcon::Question)) {
        close();
    }
}

void TForm1::ComboBox1Change() {
    if (const auto category = terrainCategory(ComboBox1.index())) {
        z0_Edit.setText(std::string(category->z0));
        kr_Edit.setText(std::string(category->kr));
        zmin_Edit.setText(std::string(category->zmin));
    }
}

void TForm1::writeResultsHeaders() {
    constexpr std::array<std::string_view, 7> row0{"height", "Ce", "cr", "qb", "Iv", "qp", "zone"};
    for (std::size_t c = 0; c < row0.size(); ++c) {
        StringGrid1.setCell(c, 0, std::string(row0[c]));
    }
    StringGrid1.setCell(0, 1, "m");
    StringGrid1.setCell(5, 1, "kN/m2");
    StringGrid1.setCell(6, 1, "D");
}

void TForm1::writeFrameTableHeaders() {
    constexpr std::array<std::string_view, 4> row0{"Зона", "kN/m2", "a[m]", "kN/m"};
    for (std::size_t c = 0; c < row0.size(); ++c) {
        StringGrid10.setCell(c, 0, std::string(row0[c]));
    }
    for (std::size_t r = 0; r < kZoneLetters.size(); ++r) {
        StringGrid10.setCell(0, r + 1, std::string(kZoneLetters[r]));
    }
}

void TForm1::writeDefaultWallRow() {
    for (std::size_t c = 0; c < kDefaultWallRow.size(); ++c) {
        StringGrid3.setCell(c, 0, std::string(kDefaultWallRow[c]));
    }
}

void TForm1::clearFrameTable() {
    for (const std::size_t col : {3, 1, 2}) {
        for (std::size_t r = 1; r <= 10; ++r) {
            StringGrid10.setCell(col, r, {});
        }
    }
}

// The table's column widths and row heights follow the file.
void TForm1::loadDataTable(std::string_view fileName, Grid& grid) {
    files::LoadedSheet sheet = dataFolder_.readSheet(fileName);
    grid.assign(std::move(sheet.texts), std::move(sheet.sizes));
}

} // namespace zarvo
