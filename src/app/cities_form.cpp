#include "app/cities_form.h"

#include "app/main_form.h"
#include "sitewind/city_table.h"

#include <array>
#include <string>
#include <string_view>

namespace zarvo {

void TForm2::FormCreate() {
    constexpr std::array<std::string_view, 4> header{"No", "Град", "vb,0", "qb,0"};
    for (std::size_t c = 0; c < header.size(); ++c) {
        StringGrid1.setCell(c, 0, std::string(header[c]));
    }
    for (std::size_t i = 0; i < CityTable.size(); ++i) {
        const City& city = CityTable[i];
        StringGrid1.setCell(0, i + 1, std::to_string(i + 1));
        StringGrid1.setCell(1, i + 1, std::string(city.name));
        StringGrid1.setCell(2, i + 1, std::string(city.vb0));
        StringGrid1.setCell(3, i + 1, std::string(city.qb0));
    }
}

void TForm2::StringGrid1DblClick() {
    const std::size_t row = StringGrid1.row();
    // The window never makes the header the current row; a driver that does
    // gets no header texts copied into the main window as a town.
    if (row < StringGrid1.fixedRows()) {
        return;
    }
    mainForm_.vb0_Edit.setText(StringGrid1.cell(2, row));
    mainForm_.qb0_Edit.setText(StringGrid1.cell(3, row));
    mainForm_.CityLabel.setText(StringGrid1.cell(1, row));
    close();
}

} // namespace zarvo
