// What the report of each scheme says: its sections and every number the
// window's own commands show for both internal pressure cases, read back
// from the PDF's text; the window itself does not change.
#include "report_fixture.h"

#include "app/main_page_fields.h"
#include "app/wind_profile_window_model.h"
#include "drawings/scheme_drawing.h"

#include <regex>

namespace report_test {
namespace {

const char* const kSections[] = {
    "1. Изходни данни",       "2. Върхово скоростно налягане", "3. Коефициенти на външно налягане",
    "4. Зони и размерите им", "5. Нетни налягания по зони",    "6. Линейни товари върху рамката"};

class EveryScheme : public ReportTest, public testing::WithParamInterface<int> {};

TEST_P(EveryScheme, CarriesEveryNumberOfBothInternalPressureCasesAndLeavesTheWindowAsItWas) {
    prepareScheme(GetParam());
    form.hField.setText("7.5");
    const auto before = windowState();
    const fs::path file = folder / "записка.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();
    EXPECT_EQ(windowState(), before);

    const std::string text = pdfText(file);
    for (const char* section : kSections) {
        EXPECT_NE(text.find(section), std::string::npos) << section;
    }
    EXPECT_EQ(text.find("7. Ветрови профил"), std::string::npos);
    EXPECT_NE(text.find("стр. 1 от "), std::string::npos);
    // No object was given: the footer names the program alone.
    EXPECT_NE(text.find("Zarvo v.5.0"), std::string::npos);
    EXPECT_EQ(text.find("Zarvo v.5.0 —"), std::string::npos);
    EXPECT_LT(fs::file_size(file), 300U * 1024U);

    const CaseTexts positive = runOnWindow("0.2");
    EXPECT_NE(text.find(form.vb0Field.text() + " m/s"), std::string::npos);
    if (GetParam() <= 7) {
        EXPECT_NE(text.find("e = min(b; 2h) = " + form.eField.text() + " m"), std::string::npos);
        EXPECT_NE(text.find("h/d = " + form.hdField.text()), std::string::npos);
    }
    for (const char* cell : {"ce", "cr", "qb", "Iv"}) {
        for (std::size_t c = 0; c < form.resultsGrid.cols(); ++c) {
            if (form.resultsGrid.cell(c, 0) == cell) {
                EXPECT_NE(text.find(form.resultsGrid.cell(c, 2)), std::string::npos) << cell;
            }
        }
    }
    const CaseTexts negative = runOnWindow("-0.3");
    // The drawings carry the fields of the window's own case, -0.3.
    for (const zarvo::PageControl* pages : {&form.roofPages, &form.facadePages}) {
        ASSERT_NE(zarvo::drawings::schemeDrawing(pages->activePage()), nullptr);
        for (const zarvo::PageField& f : zarvo::pageFields(pages->activePage())) {
            const zarvo::TextField& field = form.*f.field;
            if (field.visible() && !field.text().empty()) {
                EXPECT_NE(text.find(field.text()), std::string::npos) << field.name();
            }
        }
    }
    for (const CaseTexts& run : {positive, negative}) {
        EXPECT_NE(text.find(run.qp + " kN/m²"), std::string::npos);
        for (std::size_t i = 0; i < run.pressures.size(); ++i) {
            EXPECT_NE(text.find(run.pressures[i]), std::string::npos) << "w, row " << i;
            EXPECT_NE(text.find(run.loads[i]), std::string::npos) << "q, row " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, EveryScheme, testing::Range(1, 10));

TEST_F(ReportTest, AnotherInternalPressureOfTheWindowIsAThirdCase) {
    prepareScheme(3);
    form.cpiField.setText("0.05");
    const fs::path file = folder / "cpi.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();
    const std::string text = pdfText(file);

    const CaseTexts own = runOnWindow("0.05");
    for (std::size_t i = 0; i < own.loads.size(); ++i) {
        EXPECT_NE(text.find(own.loads[i]), std::string::npos) << "q, row " << i;
    }
    EXPECT_NE(text.find("cpi = +0.05:"), std::string::npos);
    EXPECT_NE(text.find("cpi = +0.2:"), std::string::npos);
    EXPECT_NE(text.find("cpi = -0.3:"), std::string::npos);
}

TEST_F(ReportTest, TheWindProfileSectionCarriesTheWindProfileWindowsValues) {
    prepareScheme(3);
    form.reportProfileChoice.setChecked(true);
    const fs::path file = folder / "profile.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();
    const std::string text = pdfText(file);
    EXPECT_NE(text.find("7. Ветрови профил"), std::string::npos);

    zarvo::WindProfileWindowModel profile{prompts, form};
    profile.start();
    profile.copySiteInputs(form);
    ASSERT_TRUE(answered({}, [&] { profile.calculate(); })) << lastError();
    // Heights on both the window's 2 m steps and the report's 5 m steps.
    for (const int height : {150, 100, 50, 20, 10}) {
        const std::size_t row = static_cast<std::size_t>((150 - height) / 2);
        ASSERT_EQ(profile.profileTable.cell(0, row), std::to_string(height));
        for (std::size_t c = 1; c < 6; ++c) {
            EXPECT_NE(text.find(profile.profileTable.cell(c, row)), std::string::npos)
                << height << " m, column " << c;
        }
    }
}

TEST_F(ReportTest, TheInterpolationIsWrittenOutWithItsBoundingRows) {
    prepareScheme(3);
    form.roofPitch.setText("18");
    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    const fs::path file = folder / "interp.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();
    const std::string text = pdfText(file);
    const std::string lower = form.lowerBoundRow.cell(1, 0);
    const std::string upper = form.upperBoundRow.cell(1, 0);
    const std::string substituted =
        lower + " + (" + upper + " − " + lower + ") · (18 − " + form.lowerBoundRow.cell(0, 0) +
        ") / (" + form.upperBoundRow.cell(0, 0) + " − " + form.lowerBoundRow.cell(0, 0) +
        ") = " + form.roofCoefficientRow.cell(1, 0);
    EXPECT_NE(text.find(substituted), std::string::npos) << substituted << "\n" << text;
    EXPECT_NE(text.find(form.roofCoefficientTable.cell(0, 0)), std::string::npos);
}

TEST_F(ReportTest, APickedFlatRoofRowIsNamed) {
    prepareScheme(1);
    const fs::path file = folder / "flat.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();
    const std::string label = form.roofCoefficientTable.cell(0, form.roofCoefficientTable.row());
    EXPECT_NE(pdfText(file).find("редът „" + label + "“"), std::string::npos) << label;
}

} // namespace
} // namespace report_test

namespace report_test {
namespace {

TEST_F(ReportTest, ALoadedAreaIsInTheInputDataAndItsWallCoefficientsInTheTables) {
    prepareScheme(3);
    form.cpeChoice.setIndex(2);
    form.loadedAreaField.setText("4");
    ASSERT_TRUE(click(&MainWindowModel::chooseLoadedArea)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    const fs::path file = folder / "area.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();
    const std::string text = pdfText(file);
    EXPECT_NE(text.find("A = 4 m²"), std::string::npos);

    runOnWindow("0.2");
    std::string walls = "cpe";
    for (std::size_t c = 0; c < form.wallCoefficients.cols(); ++c) {
        walls += " " + form.wallCoefficients.cell(c, 0);
    }
    // The row of the wall table, as pdftotext reads it out of the cells.
    const std::string flattened = std::regex_replace(text, std::regex("\\s+"), " ");
    EXPECT_NE(flattened.find(walls), std::string::npos) << walls;
}

TEST_F(ReportTest, ACanopysBlockageAndForceAreInTheReport) {
    prepareScheme(8);
    form.blockageChoice.setIndex(3);
    form.blockageField.setText("0.3");
    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    const fs::path file = folder / "canopy.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();
    const std::string text = pdfText(file);
    EXPECT_NE(text.find("φ = 0.3"), std::string::npos);
    // cpi does not act on a canopy: no table or drawing is headed by a case of it.
    EXPECT_EQ(text.find("cpi ="), std::string::npos);
    EXPECT_NE(text.find("w, kN/m²"), std::string::npos);

    const CaseTexts run = runOnWindow("-0.3");
    ASSERT_FALSE(form.forcePressureField.text().empty());
    const std::string force = form.forceCoefficientField.text() + " · " + run.qp + " = " +
                              form.forcePressureField.text() + " kN/m²";
    EXPECT_NE(text.find(force), std::string::npos) << force;
}

} // namespace
} // namespace report_test
