// What the report of each roof form says, read back from the PDF's text:
// every load case and envelope value the case service gives for the
// window's building, the assumptions with their clauses, the interpolations
// written out, and the sides named as they act; the window does not change.
#include "report_fixture.h"

#include "app/folder_tables.h"
#include "app/main_calculation.h"
#include "cases/load_cases.h"
#include "core/number_text.h"
#include "core/numbers.h"

#include <cmath>
#include <regex>

namespace report_test {
namespace {

using zarvo::numberText;

// pdftotext's text with every run of white space made one space, so that
// a table's row reads as one line.
std::string flattened(const std::string& text) {
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

class ReportContent : public ReportTest {
protected:
    // The load cases of the window's building, as "Товарни случаи" gives them.
    zarvo::cases::LoadCaseSet windowSet() {
        const zarvo::schemes::Scheme* scheme = zarvo::schemes::schemeWithIndex(form.schemeIndex);
        zarvo::FolderTables tables(dataFolder);
        return zarvo::cases::loadCases(zarvo::loadCaseBuilding(form, *scheme), tables);
    }

    std::string reportText(const std::string& name) {
        const fs::path file = folder / name;
        EXPECT_TRUE(writeReport(file)) << lastError();
        return pdfText(file);
    }
};

class EveryRoofForm : public ReportContent, public testing::WithParamInterface<int> {};

TEST_P(EveryRoofForm, CarriesEveryCaseAndTheEnvelopeAndLeavesTheWindowAsItWas) {
    prepareScheme(GetParam());
    form.hField.setText("7.5");
    const auto before = windowState();
    const std::string text = reportText("записка.pdf");
    EXPECT_EQ(windowState(), before);
    const std::string flat = flattened(text);

    for (const char* section : {"1. Изходни данни", "2. Допускания", "3. Върхово скоростно",
                                "Товарни случаи", "Линейни товари върху една рамка", "Обвивна"}) {
        EXPECT_NE(text.find(section), std::string::npos) << section;
    }
    EXPECT_EQ(text.find("Ветрови профил"), std::string::npos);
    EXPECT_NE(text.find("стр. 1 от "), std::string::npos);
    EXPECT_LT(fs::file_size(folder / "записка.pdf"), 300U * 1024U);

    const zarvo::cases::LoadCaseSet set = windowSet();
    ASSERT_FALSE(set.failure) << set.failure->message;
    for (std::size_t i = 0; i < set.cases.size(); ++i) {
        const zarvo::cases::LoadCase& c = set.cases[i];
        std::string listed = std::to_string(i + 1);
        listed.append(" ").append(c.name);
        EXPECT_NE(flat.find(listed), std::string::npos) << c.name;
        // The case's row of pressures, zone by zone.
        std::string row = std::to_string(i + 1);
        for (const zarvo::cases::ZoneValue& z : c.zones) {
            row.append(" ").append(numberText(z.w));
        }
        EXPECT_NE(flat.find(row), std::string::npos) << row;
    }
    for (const zarvo::cases::EnvelopeRow& e : set.envelope) {
        std::string row(1, e.zone);
        row.append(" ").append(numberText(e.max));
        EXPECT_NE(flat.find(row), std::string::npos) << row;
        EXPECT_NE(flat.find(numberText(e.min)), std::string::npos) << e.zone;
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, EveryRoofForm, testing::Values(1, 3, 5, 8, 9));

TEST_F(ReportContent, NamesEveryAssumptionWithItsClause) {
    prepareScheme(3);
    const std::string text = flattened(reportText("clauses.pdf"));
    for (const char* clause :
         {"cs · cd = 1 (6.2(1))", "ze = h за стените и покрива (7.2.2(1))", "(4.3.3)",
          "cprob = 1 (4.2, бележка 4)", "kI = 1 (4.4(1))", "ρ = 1.25 kg/m³ (4.5(1))",
          "kr = 0.19 · (z0 / z0,II)^0.07 (4.3.2, израз (4.5))",
          "vm(z) = cr(z) · co(z) · vb (4.3.1)", "(7.2.9(6), бележка 2)", "vb,0 = 40 · √qb,0",
          "половинките към четна цифра"}) {
        EXPECT_NE(text.find(clause), std::string::npos) << clause;
    }
    // A low building needs neither of the warnings.
    EXPECT_EQ(text.find("допускане на проектанта"), std::string::npos);
    EXPECT_EQ(text.find("фигура 7.4 не се прилагат"), std::string::npos);
}

TEST_F(ReportContent, ATallNarrowBuildingCarriesBothWarnings) {
    prepareScheme(3);
    form.hField.setText("16");
    form.dField.setText("10");
    form.bField.setText("12");
    const std::string text = flattened(reportText("tall.pdf"));
    EXPECT_NE(text.find("При h = 16 m ≥ 15 m стойността е допускане на проектанта"),
              std::string::npos);
    EXPECT_NE(text.find("Където h > b, ивиците по фигура 7.4 не се прилагат"), std::string::npos);
}

TEST_F(ReportContent, EachDirectionNamesItsSidesAsTheyActAndWritesTheWallsOut) {
    prepareScheme(3); // h 6, d 12, b 30, α 18°
    const std::string text = flattened(reportText("sides.pdf"));
    EXPECT_NE(text.find("Вятър θ = 0°"), std::string::npos);
    EXPECT_NE(text.find("d = 12 m, по посока на вятъра; b = 30 m, напречно"), std::string::npos);
    EXPECT_NE(text.find("Вятър θ = 90°"), std::string::npos);
    EXPECT_NE(text.find("d = 30 m, по посока на вятъра; b = 12 m, напречно"), std::string::npos);
    // h/d = 0.5 between the points 0.25 and 1 of Table 7.1.
    EXPECT_NE(text.find("0.7 + (0.8 − 0.7) · (0.5 − 0.25) / (1 − 0.25) = +0.73"),
              std::string::npos);
    EXPECT_NE(text.find("-0.3 + (-0.5 − (-0.3)) · (0.5 − 0.25) / (1 − 0.25) = -0.37"),
              std::string::npos);
    // Both tables of θ = 0° are interpolated at the pitch, each written out.
    EXPECT_NE(text.find("табл. 7.4a"), std::string::npos);
    EXPECT_NE(text.find("-0.9 + (-0.5 − (-0.9)) · (18 − 15) / (30 − 15) = -0.82"),
              std::string::npos);
    EXPECT_NE(text.find("0.2 + (0.7 − 0.2) · (18 − 15) / (30 − 15) = 0.3"), std::string::npos);
    EXPECT_NE(text.find("табл. 7.4b"), std::string::npos);
}

TEST_F(ReportContent, TheWallPlanCarriesZoneDsPressureAtSevenPointsOrMore) {
    prepareScheme(3);
    const fs::path file = folder / "walls.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();
    const zarvo::cases::LoadCaseSet set = windowSet();
    ASSERT_FALSE(set.failure);
    const std::string d = numberText(set.cases.front().zones[3].w);
    // pdftotext's box of a word is about 1.16 times its font size high.
    constexpr double kSevenPoints = 7 * 1.1;
    bool found = false;
    for (const std::vector<Word>& page : pdfWords(file)) {
        for (const Word& letter : page) {
            if (letter.text != "D" || letter.yMax - letter.yMin < 10) {
                continue; // the zone's letter is drawn large
            }
            for (const Word& value : page) {
                if (value.text == d && std::abs(value.xMin - letter.xMin) < 40 &&
                    std::abs(value.yMin - letter.yMin) < 80) {
                    found = true;
                    EXPECT_GE(value.yMax - value.yMin, kSevenPoints);
                }
            }
        }
    }
    EXPECT_TRUE(found) << "zone D's " << d << " on the wall plan";
    const std::string text = flattened(pdfText(file));
    EXPECT_NE(text.find("за случай 1 (" + set.cases.front().name + "); размери в m."),
              std::string::npos);
    EXPECT_NE(text.find("Фасади, вятър 90°"), std::string::npos);
}

TEST_F(ReportContent, AMonopitchRoofsWallsAreTitledWithEachDirection) {
    prepareScheme(5);
    const std::string text = flattened(reportText("monopitch.pdf"));
    for (const char* title : {"Фасади, вятър 0°", "Фасади, вятър 180°", "Фасади, вятър 90°"}) {
        EXPECT_NE(text.find(title), std::string::npos) << title;
    }
    EXPECT_NE(text.find("Вятър θ = 180°"), std::string::npos);
}

TEST_F(ReportContent, AFlatRoofShowsNoPitchAndZoneIWithBothSigns) {
    prepareScheme(1);
    const std::string text = flattened(reportText("flat.pdf"));
    EXPECT_EQ(text.find("Наклон на покрива"), std::string::npos);
    EXPECT_EQ(text.find("α = 18°"), std::string::npos);
    EXPECT_NE(text.find("I = +0.2"), std::string::npos);
    EXPECT_NE(text.find("I = -0.2"), std::string::npos);
    EXPECT_NE(text.find("Стреха (табл. 7.2)"), std::string::npos);
}

TEST_F(ReportContent, TheLoadedAreasBlendIsWrittenOutWithBothEnds) {
    prepareScheme(3);
    form.cpeChoice.setIndex(2);
    form.loadedAreaField.setText("4");
    ASSERT_TRUE(click(&MainWindowModel::chooseLoadedArea)) << lastError();
    const std::string text = flattened(reportText("area.pdf"));
    EXPECT_NE(text.find("A = 4 m²"), std::string::npos);
    EXPECT_NE(text.find("log10 A = 0.6021"), std::string::npos);
    // The side walls between cpe,10 and cpe,1: -1.4 − (−1.4 + 1.2) · 0.602 = −1.28.
    EXPECT_NE(text.find("A -1.2 -1.4 -1.28"), std::string::npos);
    EXPECT_NE(text.find("B -0.8 -1.1 -0.92"), std::string::npos);
    // The windward wall: cpe,10 from h/d, cpe,1 = +1.
    EXPECT_NE(text.find("D +0.73 +1 +0.84"), std::string::npos);
    EXPECT_NE(text.find("α1, cpe,10"), std::string::npos);
    EXPECT_NE(text.find("α1, cpe,1"), std::string::npos);
}

TEST_F(ReportContent, ACanopysBlockageBlendAndOverallForce) {
    prepareScheme(8); // monopitch canopy: h 6, d 12, b 30, α 18°
    form.blockageChoice.setIndex(3);
    form.blockageField.setText("0.3");
    const std::string text = flattened(reportText("canopy.pdf"));
    EXPECT_NE(text.find("φ = 0.3"), std::string::npos);
    EXPECT_EQ(text.find("cpi ="), std::string::npos);
    EXPECT_NE(text.find("α1, φ = 0"), std::string::npos);
    EXPECT_NE(text.find("α1, φ = 1"), std::string::npos);
    const zarvo::cases::LoadCaseSet set = windowSet();
    ASSERT_FALSE(set.failure);
    for (const zarvo::cases::LoadCase& c : set.cases) {
        ASSERT_TRUE(c.result.overallForce) << c.name;
        // Aref = 30 · 12 / cos 18° = 378.53 m².
        EXPECT_NEAR(*c.result.referenceArea, 378.527, 0.001);
        std::string force = "Fw = 1 · ";
        force.append(*c.cf > 0 ? "+" : "")
            .append(numberText(*c.cf))
            .append(" · ")
            .append(numberText(*c.result.canopy->peak.qp))
            .append(" · 378.53 = ")
            .append(numberText(*c.result.overallForce))
            .append(" kN");
        EXPECT_NE(text.find(force), std::string::npos) << force;
    }
}

TEST_F(ReportContent, SaysWhichRoundingMadeIt) {
    prepareScheme(3);
    const std::string steps = flattened(reportText("steps.pdf"));
    EXPECT_NE(steps.find("половинките към четна цифра"), std::string::npos);
    form.exactRoundingChoice.setChecked(true);
    const zarvo::cases::LoadCaseSet set = windowSet();
    ASSERT_FALSE(set.failure);
    ASSERT_EQ(set.rounding, zarvo::Rounding::Exact);
    const std::string exact = flattened(reportText("exact.pdf"));
    EXPECT_NE(exact.find("без междинно закръгляване"), std::string::npos);
    EXPECT_EQ(exact.find("половинките към четна цифра"), std::string::npos);
    // qp with 4 decimals, as the exact chain gives it.
    const double qp = *set.cases.front().result.building->peak.qp;
    const std::string shown = numberText(zarvo::roundTo(qp, 4)) + " kN/m²";
    EXPECT_NE(exact.find(shown), std::string::npos) << shown;
}

TEST_F(ReportContent, TheWindProfileSectionIsThereWhenAskedFor) {
    prepareScheme(3);
    form.reportProfileChoice.setChecked(true);
    const std::string text = reportText("profile.pdf");
    EXPECT_NE(text.find("Ветрови профил по височина"), std::string::npos);
    EXPECT_NE(text.find("trunc(zmin)"), std::string::npos);
}

} // namespace
} // namespace report_test
