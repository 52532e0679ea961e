#include "app/towns_window_model.h"

#include "app/main_window_model.h"
#include "sitewind/city_table.h"

#include <array>
#include <string>
#include <string_view>

namespace zarvo {

void TownsWindowModel::start() {
    constexpr std::array<std::string_view, 4> header{"No", "Град", "vb,0", "qb,0"};
    for (std::size_t c = 0; c < header.size(); ++c) {
        townsGrid.setCell(c, 0, std::string(header[c]));
    }
    for (std::size_t i = 0; i < CityTable.size(); ++i) {
        const City& city = CityTable[i];
        townsGrid.setCell(0, i + 1, std::to_string(i + 1));
        townsGrid.setCell(1, i + 1, std::string(city.name));
        townsGrid.setCell(2, i + 1, std::string(city.vb0));
        townsGrid.setCell(3, i + 1, std::string(city.qb0));
    }
}

void TownsWindowModel::takeTown() {
    const std::size_t row = townsGrid.row();
    // The window never makes the header the current row; a driver that does
    // gets no header texts copied into the main window as a town.
    if (row < townsGrid.fixedRows()) {
        return;
    }
    mainModel_.vb0Field.setText(townsGrid.cell(2, row));
    mainModel_.qb0Field.setText(townsGrid.cell(3, row));
    mainModel_.townLabel.setText(townsGrid.cell(1, row));
    close();
}

} // namespace zarvo
