#include "app/frame_form.h"

#include <array>
#include <string_view>

namespace zarvo {

TFrameForm::TFrameForm(Prompts& prompts) : Form("TFrameForm"), prompts_(prompts) {}

void TFrameForm::FormCreate() {
    writeHeaders();
}

void TFrameForm::BitBtn7Click() {
    resetTable();
}

void TFrameForm::BitBtn5Click() {
    close();
}

void TFrameForm::resetTable() {
    StringGrid10.clear();
    writeHeaders();
}

void TFrameForm::writeHeaders() {
    constexpr std::array<std::string_view, 6> row0{"Зона", "kN/m2", "kN/m",
                                                   "a[m]", "kN/m2", "kN/m"};
    constexpr std::array<std::string_view, 6> row1{"", "Max", "Max", "", "Min", "Min"};
    constexpr std::array<std::string_view, 10> zones{"A", "B", "C", "D", "E",
                                                     "F", "G", "H", "I", "J"};
    for (std::size_t c = 0; c < row0.size(); ++c) {
        StringGrid10.setCell(c, 0, std::string(row0[c]));
        StringGrid10.setCell(c, 1, std::string(row1[c]));
    }
    for (std::size_t r = 0; r < zones.size(); ++r) {
        StringGrid10.setCell(0, r + 2, std::string(zones[r]));
    }
}

} // namespace zarvo
