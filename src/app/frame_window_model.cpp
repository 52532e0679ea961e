#include "app/frame_window_model.h"

#include <array>
#include <string_view>

namespace zarvo {

FrameWindowModel::FrameWindowModel(Prompts& prompts)
    : Form(frame_names::window), prompts_(prompts) {}

void FrameWindowModel::start() {
    writeHeaders();
}

void FrameWindowModel::clearTable() {
    resetTable();
}

void FrameWindowModel::exit() {
    close();
}

void FrameWindowModel::resetTable() {
    comparisonTable.clear();
    writeHeaders();
}

void FrameWindowModel::writeHeaders() {
    constexpr std::array<std::string_view, 6> row0{"Зона", "kN/m2", "kN/m",
                                                   "a[m]", "kN/m2", "kN/m"};
    constexpr std::array<std::string_view, 6> row1{"", "Max", "Max", "", "Min", "Min"};
    constexpr std::array<std::string_view, 10> zones{"A", "B", "C", "D", "E",
                                                     "F", "G", "H", "I", "J"};
    for (std::size_t c = 0; c < row0.size(); ++c) {
        comparisonTable.setCell(c, 0, std::string(row0[c]));
        comparisonTable.setCell(c, 1, std::string(row1[c]));
    }
    for (std::size_t r = 0; r < zones.size(); ++r) {
        comparisonTable.setCell(0, r + 2, std::string(zones[r]));
    }
}

} // namespace zarvo
