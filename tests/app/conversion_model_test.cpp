// The conversion table window: the table read at start-up from the data
// folder, and the two check boxes that convert one value either way.
#include "../files/writer_test_support.h"
#include "side_windows_fixture.h"

#include "files/xls_reader.h"
#include "files/xls_writer.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace side_windows_test {
namespace {

namespace fs = std::filesystem;

class ConversionWindow : public SideWindowTest {
protected:
    // A click on a check box: toggles it, then runs its handler.
    bool clickBox(std::string_view handler) { return click("TForm3", handler); }

    Texts state() const {
        return {conversion.qb0Field.text(), conversion.directionLabel.text(),
                conversion.vb0Field.text()};
    }

    zarvo::ConversionWindowModel& conversion = app->conversionModel();
};

TEST_F(ConversionWindow, StartUpLoadsTheTableFromTheDataFolder) {
    const zarvo::TextGrid sheet =
        zarvo::files::readFirstSheet(fs::path(ZARVO_DATA_DIR) / "qb0-vb.xls");
    EXPECT_EQ(conversion.conversionTable.texts(), sheet);
    EXPECT_EQ(conversion.conversionTable.cell(0, 0), "vb,0");
    EXPECT_EQ(conversion.conversionTable.fixedRows(), 2u);
    EXPECT_FALSE(conversion.visible());
    ASSERT_TRUE(click("TForm1", "AdvToolBarButton15Click"));
    EXPECT_EQ(shown.back(),
              (std::pair<std::string, zarvo::ShowMode>{"TForm3", zarvo::ShowMode::Modal}));
    ASSERT_TRUE(click("TForm3", "BitBtn2Click"));
    EXPECT_FALSE(conversion.visible());
}

TEST_F(ConversionWindow, CheckBox1ConvertsOnlyWhenTheClickUnchecksIt) {
    conversion.directionLabel.setText("<< kN/m2");
    conversion.vb0Field.setText("1");
    ASSERT_TRUE(clickBox("CheckBox1Click"));
    EXPECT_TRUE(conversion.pressureToVelocity.checked());
    EXPECT_EQ(state(), (Texts{"0.43", "<< kN/m2", "1"}));

    ASSERT_TRUE(clickBox("CheckBox1Click"));
    EXPECT_FALSE(conversion.pressureToVelocity.checked());
    EXPECT_EQ(state(), (Texts{"0.43", "kN/m2 >>", "26.23"}));
    EXPECT_FALSE(conversion.velocityToPressure.checked());
}

struct VelocityCase {
    const char* vb0;
    const char* qb0;
};

void PrintTo(const VelocityCase& c, std::ostream* os) {
    *os << c.vb0;
}

class velocityToPressure : public ConversionWindow,
                           public testing::WithParamInterface<VelocityCase> {};

TEST_P(velocityToPressure, ConvertsWhenTheClickChecksItAndNotWhenItUnchecks) {
    conversion.vb0Field.setText(GetParam().vb0);
    ASSERT_TRUE(clickBox("CheckBox2Click"));
    EXPECT_TRUE(conversion.velocityToPressure.checked());
    EXPECT_EQ(state(), (Texts{GetParam().qb0, "<< kN/m2", GetParam().vb0}));

    conversion.vb0Field.setText("40");
    ASSERT_TRUE(clickBox("CheckBox2Click"));
    EXPECT_FALSE(conversion.velocityToPressure.checked());
    EXPECT_EQ(state(), (Texts{GetParam().qb0, "<< kN/m2", "40"}));
    EXPECT_FALSE(conversion.pressureToVelocity.checked());
    EXPECT_TRUE(prompts.records().empty());
}

// 24 m/s: 0.35 with the 0.0006125 factor, where 0.000625 would give 0.36.
INSTANTIATE_TEST_SUITE_P(Velocities, velocityToPressure,
                         testing::Values(VelocityCase{"24", "0.35"}, VelocityCase{"25.56", "0.4"},
                                         VelocityCase{"26.23", "0.42"}));

TEST_F(ConversionWindow, ANonNumberIsReportedAfterTheLabelChanged) {
    conversion.qb0Field.setText("abc");
    conversion.pressureToVelocity.setChecked(true);
    conversion.directionLabel.setText("<< kN/m2");
    EXPECT_FALSE(clickBox("CheckBox1Click"));
    EXPECT_EQ(lastError(), "'abc' is not a valid floating point value");
    EXPECT_EQ(state(), (Texts{"abc", "kN/m2 >>", "26.1"}));

    conversion.vb0Field.setText("");
    EXPECT_FALSE(clickBox("CheckBox2Click"));
    EXPECT_EQ(lastError(), "'' is not a valid floating point value");
    EXPECT_EQ(state(), (Texts{"abc", "<< kN/m2", ""}));
}

TEST_F(ConversionWindow, ANegativeQb0IsAFloatingPointError) {
    conversion.qb0Field.setText("-0.43");
    conversion.pressureToVelocity.setChecked(true);
    EXPECT_FALSE(clickBox("CheckBox1Click"));
    EXPECT_EQ(lastError(), "Invalid floating point operation");
    EXPECT_EQ(conversion.vb0Field.text(), "26.1");
}

using Scratch = zarvo::files::test::TempFolder;

TEST(ConversionTableFile, ZarvoPNamesTheFolderAndAnySheetThereIsShown) {
    Scratch folder;
    fs::copy_file(fs::path(ZARVO_DATA_DIR) / "roof angle 0 cpe10.xls",
                  folder.path() / "roof angle 0 cpe10.xls");
    zarvo::TextGrid sheet;
    sheet.setCell(0, 0, "v");
    sheet.setCell(1, 0, "q");
    sheet.setCell(0, 2, "30");
    sheet.setCell(1, 2, "0.56");
    zarvo::files::writeWorkbook(folder.path() / "qb0-vb.xls", {sheet});
    const fs::path workingFolder = fs::current_path();

    zarvo::ScriptedPrompts prompts;
    const auto app =
        startApplication(prompts, ZARVO_DATA_DIR, {{"ZarvoP", folder.path().string()}});
    EXPECT_TRUE(prompts.records().empty());
    const zarvo::Grid& grid = app->conversionModel().conversionTable;
    EXPECT_EQ(grid.texts(), zarvo::files::readFirstSheet(folder.path() / "qb0-vb.xls"));
    EXPECT_EQ(grid.cell(1, 2), "0.56");
    EXPECT_EQ(fs::current_path(), workingFolder);
}

TEST(ConversionTableFile, AMissingFileIsReportedAndStartUpGoesOn) {
    Scratch folder;
    fs::copy_file(fs::path(ZARVO_DATA_DIR) / "roof angle 0 cpe10.xls",
                  folder.path() / "roof angle 0 cpe10.xls");
    zarvo::ScriptedPrompts prompts;
    const auto app = startApplication(prompts, folder.path());

    ASSERT_EQ(prompts.records().size(), 1u);
    EXPECT_EQ(prompts.records()[0].kind, zarvo::PromptRecord::Kind::Error);
    EXPECT_NE(prompts.records()[0].text.find((folder.path() / "qb0-vb.xls").string()),
              std::string::npos)
        << prompts.records()[0].text;
    const zarvo::Grid& grid = app->conversionModel().conversionTable;
    for (std::size_t r = 0; r < grid.rows(); ++r) {
        EXPECT_EQ(row(grid, r), (Texts{"", "", ""}));
    }
    // The windows created after it, and the main window, are as usual.
    EXPECT_EQ(app->mainModel().schemeIndex, 2);
    EXPECT_EQ(app->windProfileModel().profileTable.cell(0, 0), "150");
    EXPECT_EQ(app->frameModel().comparisonTable.cell(1, 1), "Max");
    EXPECT_TRUE(app->mainModel().visible());

    // The conversions do not need the table.
    app->conversionModel().vb0Field.setText("24");
    ASSERT_TRUE(app->run(*app->handlers("TForm3")->find("CheckBox2Click")));
    EXPECT_EQ(app->conversionModel().qb0Field.text(), "0.35");
}

} // namespace
} // namespace side_windows_test
