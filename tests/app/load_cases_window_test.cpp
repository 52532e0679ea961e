// "Товарни случаи" in the window: the set of the building the main window
// holds in its three tables, equal to the single calculations of the
// window, a failing input emptying the window, and "Запис" writing the
// three tables as a workbook read back by another reader.
#include "scheme_window_fixture.h"

#include "app/load_cases_window_model.h"
#include "files/xls_reader.h"

namespace scheme_window_test {
namespace {

using zarvo::MainWindowModel;

class LoadCasesWindow : public SchemeWindowTest {
protected:
    LoadCasesWindow() { form.linkLoadCasesWindow(cases); }

    bool showCases() { return click(&MainWindowModel::showLoadCases); }
    // The single run of the window for the current choices and cpi.
    Texts singleRun(int minMax, const std::string& cpi) {
        form.coefficientSetChoice.setIndex(minMax);
        EXPECT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
        form.cpiField.setText(cpi);
        EXPECT_TRUE(click(&MainWindowModel::calculate)) << lastError();
        return column(form.frameTable, 1, 1, 10);
    }
    Texts caseRow(std::size_t r) const {
        Texts texts = row(cases.casesGrid, r);
        texts.erase(texts.begin());
        return texts;
    }

    zarvo::LoadCasesWindowModel cases{prompts};
};

TEST_F(LoadCasesWindow, ShowsEveryCaseOfTheBuildingAsItsSingleRunsGiveThem) {
    ASSERT_TRUE(showCases()) << lastError();
    EXPECT_TRUE(cases.visible());
    EXPECT_EQ(row(cases.casesGrid, 0),
              (Texts{"w, kN/m²", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
    ASSERT_EQ(cases.casesGrid.rows(), 11u);
    EXPECT_EQ(cases.casesGrid.cell(0, 1), "θ = 0°, F/G/H мин, I/J мин, cpi = +0.2");
    // The "Min" tables with cpi +0.2 and -0.3, then the "Max" ones.
    EXPECT_EQ(caseRow(1), singleRun(0, "0.2"));
    EXPECT_EQ(caseRow(2), singleRun(0, "-0.3"));
    EXPECT_EQ(caseRow(7), singleRun(1, "0.2"));
    EXPECT_EQ(cases.loadsGrid.cell(0, 10), "θ = 90°, cpi = -0.3");
    EXPECT_EQ(cases.envelopeGrid.cell(0, 4), "D");
    EXPECT_EQ(cases.envelopeGrid.cell(1, 4), "0.51");
    EXPECT_EQ(cases.envelopeGrid.cell(2, 4), "θ = 0°, F/G/H мин, I/J мин, cpi = -0.3");
}

TEST_F(LoadCasesWindow, AFailingInputShowsTheMessageAndEmptiesTheWindow) {
    ASSERT_TRUE(showCases()) << lastError();
    form.hField.setText("-5");
    EXPECT_FALSE(showCases());
    EXPECT_EQ(lastError(), "Височина h = -5: допустимо е 0 < h ≤ 200 m");
    EXPECT_EQ(cases.casesGrid.rows(), 1u);
    EXPECT_EQ(cases.envelopeGrid.rows(), 1u);
}

TEST_F(LoadCasesWindow, AFlatRoofTakesThePickedRowWithBothSignsOfZoneI) {
    ASSERT_TRUE(selectScheme(1)) << lastError();
    currentTableRow("Парапети hp/h = 0.05, I=-0.2");
    ASSERT_TRUE(showCases()) << lastError();
    ASSERT_EQ(cases.casesGrid.rows(), 9u);
    EXPECT_EQ(cases.casesGrid.cell(6, 1), "-0.8"); // F: (-1.4 - 0.2) · 0.5
    EXPECT_EQ(cases.casesGrid.cell(0, 3), "θ = 0°, I = -0.2, cpi = +0.2");
}

TEST_F(LoadCasesWindow, SaveWritesTheThreeTablesAsSheetsOfANewWorkbook) {
    ASSERT_TRUE(showCases()) << lastError();
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "cases.xls";
    prompts.queueAnswer(file.string());
    ASSERT_TRUE(zarvo::runHandler(prompts, [&] { cases.save(); })) << lastError();
    EXPECT_EQ(prompts.records().back().text,
              "Избрана схема - Двускатен покрив 0 градуса случаи.xls");
    const zarvo::TextGrid first = zarvo::files::readFirstSheet(file);
    EXPECT_EQ(first, cases.casesGrid.texts());
    if (!zarvo::files::test::haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    std::vector<std::string> args{"--sheet-names", "Случаи", "Товари на рамка", "Обвивна"};
    const zarvo::Grid* grids[] = {&cases.casesGrid, &cases.loadsGrid, &cases.envelopeGrid};
    for (int sheet = 0; sheet < 3; ++sheet) {
        const auto expect = zarvo::files::test::expectSheet(file, sheet, grids[sheet]->texts());
        args.insert(args.end(), expect.begin(), expect.end());
        EXPECT_EQ(zarvo::files::test::crosscheck(file, args), 0) << "sheet " << sheet;
        args.resize(4);
    }
}

} // namespace
} // namespace scheme_window_test
