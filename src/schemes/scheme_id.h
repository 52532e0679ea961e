// The nine schemes by name. Their values are the main window's schemeIndex
// (0 to 8), the number the driver prints and the tests set: it is turned
// into a SchemeId where the window hands it to the scheme code.
#pragma once

#include <cstddef>
#include <optional>

namespace zarvo::schemes {

enum class SchemeId {
    FlatRoof0,
    FlatRoof90,
    Duopitch0,
    Duopitch90,
    Monopitch0,
    Monopitch180,
    Monopitch90,
    MonopitchCanopy,
    DuopitchCanopy,
};

inline constexpr std::size_t kSchemeCount = 9;

constexpr int schemeIndexOf(SchemeId id) {
    return static_cast<int>(id);
}

// Nothing for a schemeIndex outside 0 to 8.
constexpr std::optional<SchemeId> schemeIdOf(int schemeIndex) {
    if (schemeIndex < 0 || schemeIndex >= static_cast<int>(kSchemeCount)) {
        return std::nullopt;
    }
    return static_cast<SchemeId>(schemeIndex);
}

} // namespace zarvo::schemes
