#include "schemes/scheme_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using zarvo::schemes::Scheme;
using zarvo::schemes::SchemeCatalogue;
using zarvo::schemes::SchemeKind;
using zarvo::schemes::schemeOfButton;
using zarvo::schemes::schemeUsesCell;
using zarvo::schemes::schemeWithIndex;
using zarvo::schemes::variantFile;

TEST(SchemeCatalogue, EveryIndexBelongsToOneButton) {
    std::set<int> indexes;
    for (int button = 1; button <= 9; ++button) {
        const auto& scheme = schemeOfButton(button);
        EXPECT_TRUE(indexes.insert(scheme.index()).second)
            << "index " << scheme.index() << " twice";
        ASSERT_NE(schemeWithIndex(scheme.index()), nullptr);
        EXPECT_EQ(schemeWithIndex(scheme.index()), &scheme);
    }
    EXPECT_EQ(indexes, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(schemeWithIndex(9), nullptr);
    EXPECT_EQ(schemeWithIndex(-1), nullptr);
    EXPECT_THROW(schemeOfButton(0), std::out_of_range);
    EXPECT_THROW(schemeOfButton(10), std::out_of_range);
}

TEST(SchemeCatalogue, MonopitchNinetyAndOneEightyAreSwappedAgainstTheButtons) {
    EXPECT_EQ(schemeOfButton(6).index(), 6);
    EXPECT_EQ(schemeOfButton(6).caption, "Едноскатен покрив +90");
    EXPECT_EQ(schemeOfButton(7).index(), 5);
    EXPECT_EQ(schemeOfButton(7).caption, "Едноскатен покрив +180");
}

TEST(SchemeCatalogue, EveryNamedWorkbookIsInTheDataFolder) {
    const std::filesystem::path folder(ZARVO_DATA_DIR);
    for (const auto& scheme : SchemeCatalogue) {
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / scheme.coefficientFile))
            << scheme.coefficientFile;
        for (const auto file : scheme.variantFiles) {
            if (!file.empty()) {
                EXPECT_TRUE(std::filesystem::is_regular_file(folder / file)) << file;
            }
        }
    }
}

TEST(SchemeCatalogue, TheSchemeIndexTurnsIntoAnIdAtTheEdges) {
    for (int index = 0; index < 9; ++index) {
        const auto id = zarvo::schemes::schemeIdOf(index);
        ASSERT_TRUE(id) << index;
        EXPECT_EQ(zarvo::schemes::schemeOf(*id).index(), index);
    }
    for (const int index : {-1, 9, 100}) {
        EXPECT_FALSE(zarvo::schemes::schemeIdOf(index)) << index;
    }
}

// The main window's notebooks take their pages from the catalogue: one roof
// page a scheme in the order of the ids, each facade page once.
TEST(SchemeCatalogue, NotebookPagesAreTheWindowsPages) {
    EXPECT_EQ(zarvo::schemes::roofPageNames(),
              (std::vector<std::string>{"1-W0", "2-W90", "3-W0", "4-W90", "5-W0", "6-W180", "7-W90",
                                        "8-NAVES", "9-NavesD"}));
    EXPECT_EQ(zarvo::schemes::facadePageNames(),
              (std::vector<std::string>{"Fasade0", "Fasade90", "NAVES"}));
}

// Every zone the run gives a pressure gets a line load: a building's ten
// rows, a canopy's own zones, in the order of the frame table.
TEST(SchemeCatalogue, FrameRowsCoverTheZonesOfTheRun) {
    for (const Scheme& scheme : SchemeCatalogue) {
        SCOPED_TRACE(std::string(scheme.caption));
        ASSERT_LE(scheme.roofZones, 5u);
        const std::size_t zones = scheme.kind == SchemeKind::Building ? 10 : scheme.roofZones;
        ASSERT_EQ(scheme.frameRows.size(), zones);
        for (std::size_t i = 0; i < zones; ++i) {
            EXPECT_EQ(scheme.frameRows[i].row, i + 1);
        }
    }
}

TEST(SchemeCatalogue, EveryToolbarPictureIsAnAsset) {
    const std::filesystem::path folder(ZARVO_ASSETS_DIR);
    std::set<std::string_view> pictures;
    for (const Scheme& scheme : SchemeCatalogue) {
        EXPECT_TRUE(
            std::filesystem::is_regular_file(folder / (std::string(scheme.picture) + ".svg")))
            << scheme.picture;
        EXPECT_TRUE(pictures.insert(scheme.picture).second) << scheme.picture << " twice";
    }
}

TEST(VariantFile, ChosenByTheSchemesRadioGroup) {
    const struct {
        int scheme;
        int minMax;
        int blockage;
        std::optional<std::string_view> file;
    } cases[] = {
        {2, 0, 2, "roof angle 0 cpe10-min.xls"},
        {2, 1, 0, "roof angle 0 cpe10-max.xls"},
        {4, 0, 1, "roof single 0 cpe10-min.xls"},
        {4, 1, 1, "roof single 0 cpe10-max.xls"},
        {7, 1, 0, "canopy single fimax.xls"},
        {7, 0, 1, "canopy single fi0.xls"},
        {7, 0, 2, "canopy single fi1.xls"},
        {8, 1, 0, "canopy double fimax.xls"},
        {8, 1, 1, "canopy double fi0.xls"},
        {8, 0, 2, "canopy double fi1.xls"},
        // The other schemes use the table shown, whatever the groups hold.
        {0, 1, 2, std::nullopt},
        {1, 0, 0, std::nullopt},
        {3, 1, 1, std::nullopt},
        {5, 1, 2, std::nullopt},
        {6, 0, 0, std::nullopt},
        // A group with no item selected names no file.
        {2, -1, 0, std::nullopt},
        {8, 0, -1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(variantFile(c.scheme, c.minMax, c.blockage), c.file)
            << "scheme " << c.scheme << " items " << c.minMax << "/" << c.blockage;
    }
}

TEST(SchemeUsesCell, TheZonesOfEachSchemesCalculation) {
    const struct {
        int scheme;
        std::size_t lastCell;
    } cases[] = {{0, 4}, {1, 4}, {2, 5}, {3, 4}, {4, 3}, {5, 3}, {6, 4}, {7, 3}, {8, 4}};
    for (const auto& c : cases) {
        EXPECT_FALSE(schemeUsesCell(c.scheme, 0)) << c.scheme;
        for (std::size_t cell = 1; cell <= 5; ++cell) {
            EXPECT_EQ(schemeUsesCell(c.scheme, cell), cell <= c.lastCell)
                << "scheme " << c.scheme << " cell " << cell;
        }
    }
}

} // namespace
