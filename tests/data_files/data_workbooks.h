// The shipped data workbooks as the tests see them: the list of workbooks
// with what each must hold, and loading of a workbook or of its CSV source.
#pragma once

#include "core/text_grid.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace zarvo::datatest {

// A roof or canopy coefficient workbook: the table of EN 1991-1-4 it comes
// from and the headings of its five coefficient columns, in the zone order of
// the scheme's calculation ("-" for a column the scheme does not use).
struct CoefficientBook {
    const char* name;
    const char* table;
    std::array<const char*, 5> zones;
};

inline std::ostream& operator<<(std::ostream& out, const CoefficientBook& book) {
    return out << book.name;
}

inline constexpr std::array<const char*, 5> kFlatZones{"F", "G", "H", "I", "-"};
inline constexpr std::array<const char*, 5> kDuopitchZones{"F", "G", "H", "I", "J"};
inline constexpr std::array<const char*, 5> kMonopitchZones{"F", "G", "H", "-", "-"};
inline constexpr std::array<const char*, 5> kCanopySingleZones{"A", "B", "C", "-", "-"};
inline constexpr std::array<const char*, 5> kCanopyDoubleZones{"A", "B", "C", "D", "-"};
inline constexpr std::array<const char*, 5> kCanopyForceColumns{"max", "φ=0", "φ=1", "-", "-"};

inline const std::vector<CoefficientBook> kCoefficientBooks{
    {"roof flat cpe10", "7.2", kFlatZones},
    {"roof angle 0 cpe10", "7.4a", kDuopitchZones},
    {"roof angle 0 cpe10-min", "7.4a", kDuopitchZones},
    {"roof angle 0 cpe10-max", "7.4a", kDuopitchZones},
    {"roof angle 90 cpe10", "7.4b", {"F", "G", "H", "I", "-"}},
    {"roof single 0 cpe10", "7.3a", kMonopitchZones},
    {"roof single 0 cpe10-min", "7.3a", kMonopitchZones},
    {"roof single 0 cpe10-max", "7.3a", kMonopitchZones},
    {"roof single 180 cpe10", "7.3a", kMonopitchZones},
    {"roof single 90 cpe10", "7.3b", {"F (Fup)", "G", "H", "I", "-"}},
    {"canopy single", "7.6", kCanopySingleZones},
    {"canopy single fimax", "7.6", kCanopySingleZones},
    {"canopy single fi0", "7.6", kCanopySingleZones},
    {"canopy single fi1", "7.6", kCanopySingleZones},
    {"canopy double", "7.7", kCanopyDoubleZones},
    {"canopy double fimax", "7.7", kCanopyDoubleZones},
    {"canopy double fi0", "7.7", kCanopyDoubleZones},
    {"canopy double fi1", "7.7", kCanopyDoubleZones},
    {"roof flat cpe1", "7.2 (cpe,1)", kFlatZones},
    {"roof angle 0 cpe1", "7.4a (cpe,1)", kDuopitchZones},
    {"roof angle 0 cpe1-min", "7.4a (cpe,1)", kDuopitchZones},
    {"roof angle 0 cpe1-max", "7.4a (cpe,1)", kDuopitchZones},
    {"roof angle 90 cpe1", "7.4b (cpe,1)", {"F", "G", "H", "I", "-"}},
    {"roof single 0 cpe1", "7.3a (cpe,1)", kMonopitchZones},
    {"roof single 0 cpe1-min", "7.3a (cpe,1)", kMonopitchZones},
    {"roof single 0 cpe1-max", "7.3a (cpe,1)", kMonopitchZones},
    {"roof single 180 cpe1", "7.3a (cpe,1)", kMonopitchZones},
    {"roof single 90 cpe1", "7.3b (cpe,1)", {"F (Fup)", "G", "H", "I", "-"}},
    {"canopy single cf", "7.6 (cf)", kCanopyForceColumns},
    {"canopy double cf", "7.7 (cf)", kCanopyForceColumns},
};

inline const char* const kConversionBook = "qb0-vb";

// Every shipped workbook, by name without ".xls".
std::vector<std::string> allWorkbookNames();

std::filesystem::path sourceFile(const std::string& name);
std::filesystem::path workbookFile(const std::string& name);

// The CSV source through the tool's reader.
TextGrid source(const std::string& name);
// The generated workbook through the program's reader.
TextGrid workbook(const std::string& name);

// Grid positions (from 0) in a coefficient table.
inline constexpr std::size_t kFirstDataRow = 2;
inline constexpr std::size_t kPitchColumn = 1;
inline constexpr std::size_t kFirstCoefficientColumn = 2;
inline constexpr std::size_t kColumns = 7;

// The rows between the headings and the source row.
std::size_t dataRowCount(const TextGrid& table);

// A workbook name as a test name: letters and digits, the rest '_'.
std::string testName(std::string name);

} // namespace zarvo::datatest
