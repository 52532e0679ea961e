#include "schemes/blended_tables.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "files/xls_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

using zarvo::TextGrid;
using zarvo::UserError;
using namespace zarvo::schemes;

TextGrid shipped(const std::string& name) {
    return zarvo::files::readFirstSheet(std::filesystem::path(ZARVO_DATA_DIR) / (name + ".xls"));
}

// Worked by hand: log10 2 = 0.30103, log10 4 = 0.60206, log10 5 = 0.69897.
TEST(LoadedAreaCoefficient, LogarithmicBetweenOneAndTenSquareMetres) {
    const struct {
        double cpe1, cpe10, area, cpe;
    } cases[] = {
        {-2.5, -1.8, 1, -2.5},      // -2.5 + 0.7 * 0
        {-2.5, -1.8, 0.5, -2.5},    // below 1 m²: cpe,1
        {-2.5, -1.8, 2, -2.29},     // -2.289279
        {-2.5, -1.8, 4, -2.08},     // -2.078558
        {-2.5, -1.8, 5, -2.01},     // -2.010721
        {-2.5, -1.8, 10, -1.8},     // cpe,10
        {-2.5, -1.8, 25, -1.8},     // above 10 m²: cpe,10
        {-2.0, -1.2, 2, -1.76},     // -1.759176
        {-2.0, -1.2, 5, -1.44},     // -1.440824
        {0.2, 0.2, 5, 0.2},         // the same value at both areas
        {-1.4, -1.2, 1.0001, -1.4}, // just above 1 m²
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loadedAreaCoefficient(c.cpe1, c.cpe10, c.area), c.cpe)
            << c.cpe1 << ", " << c.cpe10 << " at A = " << c.area;
    }
}

TEST(BlockageCoefficient, LinearBetweenNoAndFullBlockage) {
    const struct {
        double fi0, fi1, blockage, cp;
    } cases[] = {
        {-1.5, -2.1, 0, -1.5},    {-1.5, -2.1, 1, -2.1},    {-1.5, -2.1, 0.3, -1.68},
        {-0.6, -1.5, 0.3, -0.87}, {-1.3, -1.8, 0.5, -1.55}, {-0.6, -0.6, 0.7, -0.6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(blockageCoefficient(c.fi0, c.fi1, c.blockage), c.cp)
            << c.fi0 << ", " << c.fi1 << " at φ = " << c.blockage;
    }
}

TEST(BlendedCoefficients, RefuseAnAreaOrBlockageOutsideTheirRange) {
    for (const double area : {0.0, -1.0, std::nan("")}) {
        try {
            loadedAreaCoefficient(-2.5, -1.8, area);
            ADD_FAILURE() << "A = " << area << " accepted";
        } catch (const UserError& e) {
            EXPECT_EQ(e.what(), std::string(kAreaNotPositive));
        }
    }
    for (const double blockage : {-0.01, 1.01, std::nan("")}) {
        try {
            blockageCoefficient(-1.5, -2.1, blockage);
            ADD_FAILURE() << "φ = " << blockage << " accepted";
        } catch (const UserError& e) {
            EXPECT_EQ(e.what(), std::string(kBlockageOutOfRange));
        }
    }
}

TEST(LoadedAreaTable, FlatRoofAtFourSquareMetres) {
    const TextGrid table =
        loadedAreaTable(shipped("roof flat cpe1"), shipped("roof flat cpe10"), 4).texts();
    const TextGrid ten = shipped("roof flat cpe10");
    ASSERT_EQ(table.rows(), ten.rows());
    EXPECT_EQ(table.cell(0, 0), "Плосък покрив, cpe, A = 4 m²");
    // Headings, labels, pitches and the source row as in the cpe,10 table.
    for (std::size_t col = 0; col < ten.cols(); ++col) {
        EXPECT_EQ(table.cell(col, 1), ten.cell(col, 1));
        EXPECT_EQ(table.cell(col, ten.rows() - 1), ten.cell(col, ten.rows() - 1));
    }
    // "Остри ръбове, I=+0.2": F -2.5/-1.8, G -2.0/-1.2, H -1.2/-0.7, I 0.2, J 0.
    EXPECT_EQ(table.cell(0, 2), "Остри ръбове, I=+0.2");
    EXPECT_EQ(table.cell(2, 2), "-2.08");
    EXPECT_EQ(table.cell(3, 2), "-1.52"); // -1.518352
    EXPECT_EQ(table.cell(4, 2), "-0.9");  // -0.898970
    EXPECT_EQ(table.cell(5, 2), "0.2");
    EXPECT_EQ(table.cell(6, 2), "0");
}

TEST(BlockageTable, MonopitchCanopyAtThreeTenths) {
    const TextGrid table =
        blockageTable(shipped("canopy single fi0"), shipped("canopy single fi1"), 0.3).texts();
    EXPECT_EQ(table.cell(0, 0), "Едноскатен навес, cp,net - мин. стойности, φ=0.3");
    // 10°: A -1.5/-2.1, B -2.0/-2.6, C -2.1/-2.7.
    EXPECT_EQ(table.cell(0, 4), "10°");
    EXPECT_EQ(table.cell(2, 4), "-1.68");
    EXPECT_EQ(table.cell(3, 4), "-2.18");
    EXPECT_EQ(table.cell(4, 4), "-2.28");
    EXPECT_EQ(table.cell(5, 4), "0");
}

TEST(BlendedTables, RefuseTablesWhoseRowsDoNotMatch) {
    const TextGrid fi0 = shipped("canopy single fi0");
    TextGrid other = shipped("canopy single fi1");
    other.setCell(1, 3, "6");
    try {
        blockageTable(fi0, other, 0.5);
        ADD_FAILURE() << "mismatched pitches accepted";
    } catch (const UserError& e) {
        EXPECT_EQ(e.what(), std::string(kTablesDoNotMatch) + "ред 4 \"5\" / \"6\"");
    }
    EXPECT_THROW(loadedAreaTable(shipped("roof angle 0 cpe1"), shipped("roof flat cpe10"), 4),
                 UserError);
}

} // namespace
