// The task commands print the window's numbers: random cases of all nine
// schemes run once through the main window's handlers (scheme button,
// automatic interpolation or the flat roof's row, "II.Изчисление" for each
// cpi, "III.За една рамка") and once through calc's code, every result text
// equal, and a stopped run stops both with the same message.
#include "app/data_folder.h"
#include "app/ini_settings.h"
#include "app/main_window_model.h"
#include "app/scripted_prompts.h"
#include "cli/case_inputs.h"
#include "cli/case_run.h"
#include "schemes/scheme_catalogue.h"

#include "random_cases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::cli {
namespace {

using schemes::SchemeId;

// The fields where each scheme's pages show its sizes, by calc's names.
const std::map<SchemeId, std::multimap<std::string, std::string>> kSizeFields{
    {SchemeId::FlatRoof0,
     {{"e/2", "e050_Edit"},
      {"e/4", "e025_Edit"},
      {"e/10", "e010_Edit"},
      {"b-e/2", "W0fb050e_Edit"}}},
    {SchemeId::FlatRoof90, {{"e/2", "e050_Edit"}, {"e/4", "e025_Edit"}, {"e/10", "e010_Edit"}}},
    {SchemeId::Duopitch0,
     {{"b-e/2", "W0db050e_Edit"}, {"e/4", "W0d025e_Edit"}, {"e/10", "W0d010e_Edit"}}},
    {SchemeId::Duopitch90, {{"e/2", "W90d050e_Edit"}, {"e/10", "W90d010e_Edit"}}},
    {SchemeId::Monopitch0,
     {{"b", "zL0_Edit"},
      {"d", "zL90_Edit"},
      {"e/4", "ze025_Edit"},
      {"e/10", "ze010_Edit"},
      {"b-e/2", "W5fb050e_Edit"}}},
    {SchemeId::Monopitch180,
     {{"b", "w6L180_Edit"},
      {"d", "w6L90_Edit"},
      {"e/4", "w6e025_Edit"},
      {"e/10", "w6010_Edit"},
      {"b-e/2", "W6fb050e_Edit"}}},
    {SchemeId::Monopitch90,
     {{"d", "w7L0_Edit"},
      {"b", "w7L90_Edit"},
      {"e/2", "e900501_Edit"},
      {"e/10", "w7e010_Edit"},
      {"e/2", "e050_Edit"},
      {"e/4", "e025_Edit"},
      {"e/10", "e010_Edit"}}},
    {SchemeId::MonopitchCanopy,
     {{"b", "Naves_b_Edit"},
      {"b/10", "Naves_b10_Edit"},
      {"d", "Naves_d_Edit"},
      {"d/10", "Naves_d10_Edit"}}},
    {SchemeId::DuopitchCanopy,
     {{"b", "DNaves_b_Edit"},
      {"b/10", "DNaves_b10_Edit"},
      {"d", "DNaves_d_Edit"},
      {"d/10", "DNaves_d10_Edit"},
      {"d/5", "DNaves_d05_Edit"}}},
};

class TaskEqualityTest : public ::testing::Test {
protected:
    TaskEqualityTest() : tables_(std::make_unique<EmptySettings>(), ZARVO_DATA_DIR) {}

    CoefficientTables tables_;
};

// The window's texts of a case, driven as the user would click.
struct WindowRun {
    ScriptedPrompts prompts;
    EmptySettings settings;
    DataFolder folder{settings, ZARVO_DATA_DIR};
    MainWindowModel form{prompts, folder};

    std::string field(const std::string& name) const {
        const auto* f = form.findAs<TextField>(name);
        if (f == nullptr) {
            throw std::invalid_argument("no field " + name);
        }
        return f->text();
    }
    std::string lastMessage() const {
        return prompts.records().empty() ? std::string() : prompts.records().back().text;
    }
};

std::string textOf(const NamedTexts& texts, std::string_view name) {
    for (const NamedText& t : texts) {
        if (t.name == name) {
            return t.text;
        }
    }
    return "(missing " + std::string(name) + ")";
}

void setWindow(WindowRun& w, const CaseInputs& in, SchemeId scheme) {
    MainWindowModel& f = w.form;
    f.start();
    f.exactRoundingChoice.setChecked(in.rounding == Rounding::Exact);
    // The choices that decide which table a selection loads come first.
    f.cpeChoice.setIndex(in.areaItem);
    f.loadedAreaField.setText(in.loadedArea);
    f.blockageChoice.setIndex(in.blockage);
    f.blockageField.setText(in.blockagePhi);
    ASSERT_TRUE(runHandler(w.prompts, [&] { f.selectScheme(schemes::schemeOf(scheme)); }));
    f.qb0Field.setText(in.qb0);
    f.terrainCategoryChoice.setText(in.terrain);
    f.chooseTerrainCategory();
    f.cdirField.setText(in.cdir);
    f.cseasonField.setText(in.cseason);
    f.hField.setText(in.h);
    f.dField.setText(in.d);
    f.bField.setText(in.b);
    f.roofPitch.setText(in.pitch);
    f.spacingDE.setText(in.spacingDE);
    f.spacingABC.setText(in.spacingABC);
    f.spacingFJ.setText(in.spacingFJ);
    f.coefficientSetChoice.setIndex(in.variant);
}

// Random cases of every scheme through the window and through calc, both
// rounding as `rounding` says.
void compareRandomCases(CoefficientTables& tables, Rounding rounding) {
    CaseGenerator generator(kRandomCaseSeed);
    int stopped = 0;
    int compared = 0;
    for (int round = 0; round < kRandomCaseRounds; ++round) {
        for (const schemes::Scheme& scheme : schemes::SchemeCatalogue) {
            const RandomCase c = generator.next(scheme.id);
            CaseInputs in = startupInputs();
            in.rounding = rounding;
            std::string described;
            for (const auto& [name, value] : c.options) {
                applyCaseOption(in, name, value);
                described += " --" + name + " " + value;
            }
            SCOPED_TRACE("calc" + described);
            const CaseResult result = runCase(in, tables);

            WindowRun w;
            ASSERT_NO_FATAL_FAILURE(setWindow(w, in, scheme.id));
            MainWindowModel& f = w.form;
            bool ran = true;
            if (in.eavesRow) {
                f.roofCoefficientTable.setRow(*in.eavesRow);
                f.chooseFlatRoofRow();
            } else {
                ran = runHandler(w.prompts, [&] { f.interpolateAutomatically(); });
                for (std::size_t k = 0; ran && k < 6; ++k) {
                    EXPECT_EQ(result.lower.at(k), f.lowerBoundRow.cell(k, 0));
                    EXPECT_EQ(result.upper.at(k), f.upperBoundRow.cell(k, 0));
                }
                if (ran) {
                    EXPECT_EQ(textOf(result.cpe, "alpha"), f.roofCoefficientRow.cell(0, 0));
                }
            }
            const std::size_t runs =
                scheme.kind == schemes::SchemeKind::Building ? in.cpis.size() : 1;
            for (std::size_t cpi = 0; ran && cpi < runs; ++cpi) {
                f.cpiField.setText(in.cpis[cpi]);
                ran = runHandler(w.prompts, [&] { f.calculate(); }) &&
                      runHandler(w.prompts, [&] { f.calculateFrame(); });
                // A building's check stops with a message and no error.
                ran = ran && !f.resultsGrid.cell(5, 2).empty();
                if (!ran) {
                    break;
                }
                ASSERT_LT(cpi, result.cpis.size());
                const CpiResult& out = result.cpis[cpi];
                for (const NamedText& zone : out.w) {
                    const std::size_t row = static_cast<std::size_t>(zone.name[0] - 'A') + 1;
                    EXPECT_EQ(zone.text, f.frameTable.cell(1, row)) << "w." << zone.name;
                    EXPECT_EQ(textOf(out.loads, zone.name), f.frameTable.cell(3, row))
                        << "load." << zone.name;
                }
            }
            if (!ran) {
                ++stopped;
                ASSERT_TRUE(result.failure.has_value());
                EXPECT_EQ(*result.failure, w.lastMessage());
                continue;
            }
            ASSERT_FALSE(result.failure.has_value()) << *result.failure;
            ++compared;
            EXPECT_EQ(textOf(result.site, "vb0"), f.vb0Field.text());
            EXPECT_EQ(textOf(result.site, "kr"), f.krField.text());
            const std::vector<std::pair<std::string, std::size_t>> peakColumns{
                {"z", 0}, {"ce", 1}, {"cr", 2}, {"qb", 3}, {"Iv", 4}, {"qp", 5}};
            for (const auto& [name, column] : peakColumns) {
                EXPECT_EQ(textOf(result.peak, name), f.resultsGrid.cell(column, 2)) << name;
            }
            EXPECT_EQ(textOf(result.cpe, "h/d"), f.hdField.text());
            if (scheme.kind == schemes::SchemeKind::Canopy) {
                EXPECT_EQ(textOf(result.force, "cf"), f.forceCoefficientField.text());
                EXPECT_EQ(textOf(result.force, "cf*qp"), f.forcePressureField.text());
            }
            for (const auto& [name, fieldName] : kSizeFields.at(scheme.id)) {
                EXPECT_EQ(textOf(result.extents, name), w.field(fieldName)) << name;
            }
            if (scheme.kind == schemes::SchemeKind::Building) {
                EXPECT_EQ(textOf(result.extents, "b"), f.flat0PlanB.text());
                EXPECT_EQ(textOf(result.extents, "d"), f.flat0PlanD.text());
                EXPECT_EQ(textOf(result.extents, "e"), f.eField.text());
                const bool deg0 = scheme.direction == schemes::WindDirection::Deg0;
                EXPECT_EQ(textOf(result.extents, "A"), w.field(deg0 ? "e020_Edit" : "e0201_Edit"));
                if (f.findAs<TextField>(deg0 ? "e080_Edit" : "e0801_Edit")->visible()) {
                    EXPECT_EQ(textOf(result.extents, "B"),
                              w.field(deg0 ? "e080_Edit" : "e0801_Edit"));
                }
                if (f.findAs<TextField>(deg0 ? "de1_Edit" : "de_Edit")->visible()) {
                    EXPECT_EQ(textOf(result.extents, "C"), w.field(deg0 ? "de1_Edit" : "de_Edit"));
                }
                for (std::size_t i = 0; i < 5; ++i) {
                    EXPECT_EQ(textOf(result.cpe, std::string(1, static_cast<char>('A' + i))),
                              f.wallCoefficients.cell(i, 0));
                }
            }
            const std::size_t first = scheme.kind == schemes::SchemeKind::Building ? 5 : 0;
            for (std::size_t i = 0; i < scheme.roofZones; ++i) {
                EXPECT_EQ(textOf(result.cpe, std::string(1, static_cast<char>('A' + first + i))),
                          f.roofCoefficientRow.cell(i + 1, 0));
            }
        }
    }
    // The random cases cover both outcomes: most run through, some stop.
    EXPECT_GT(compared, 300);
    EXPECT_GT(stopped, 10);
}

TEST_F(TaskEqualityTest, RandomCasesOfEverySchemeGiveTheWindowsTexts) {
    compareRandomCases(tables_, Rounding::Steps);
}

// "без междинно закръгляване" and calc --exact: the same texts, each value
// rounded once for showing.
TEST_F(TaskEqualityTest, RandomCasesWithoutIntermediateRoundingGiveTheWindowsTexts) {
    compareRandomCases(tables_, Rounding::Exact);
}

// One parameter file, saved by the window with the loaded area, the
// blockage and φ set, read by the window ("Четене на параметри", then the
// automatic interpolation and the calculation) and by calc --params: every
// coefficient and pressure the same.
TEST_F(TaskEqualityTest, AParameterFileGivesTheWindowsTextsWithEveryRowItHolds) {
    const struct {
        int button;
        int areaItem;
        const char* area;
        int blockageItem;
        const char* phi;
        const char* pitch;
    } cases[] = {
        {3, 2, "4", 0, "0.5", "18"},  // duopitch, A = 4 m²
        {5, 1, "10", 0, "0.5", "22"}, // monopitch, cpe,1
        {8, 0, "10", 3, "0.3", "18"}, // monopitch canopy, φ = 0.3
        {9, 0, "10", 2, "0.5", "12"}, // duopitch canopy, φ = 1
    };
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / "zarvo-params-equality.xls";
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        std::filesystem::remove(file);
        {
            WindowRun writer;
            MainWindowModel& f = writer.form;
            f.start();
            ASSERT_TRUE(runHandler(writer.prompts,
                                   [&] { f.selectScheme(schemes::schemeOfButton(c.button)); }));
            f.cpeChoice.setIndex(c.areaItem);
            f.loadedAreaField.setText(c.area);
            f.blockageChoice.setIndex(c.blockageItem);
            f.blockageField.setText(c.phi);
            f.roofPitch.setText(c.pitch);
            f.hField.setText("8");
            writer.prompts.queueAnswer(file.string());
            ASSERT_TRUE(runHandler(writer.prompts, [&] { f.saveParameters(); }));
        }

        WindowRun w;
        MainWindowModel& f = w.form;
        f.start();
        ASSERT_TRUE(
            runHandler(w.prompts, [&] { f.selectScheme(schemes::schemeOfButton(c.button)); }));
        w.prompts.queueAnswer(file.string());
        ASSERT_TRUE(runHandler(w.prompts, [&] { f.readParameters(); })) << w.lastMessage();
        ASSERT_TRUE(runHandler(w.prompts, [&] { f.interpolateAutomatically(); }))
            << w.lastMessage();

        CaseInputs in = startupInputs();
        applyCaseOption(in, "roof", std::string(schemes::schemeOfButton(c.button).roofName));
        applyCaseOption(in, "params", file.string());
        const CaseResult result = runCase(in, tables_);
        ASSERT_FALSE(result.failure) << *result.failure;

        const schemes::Scheme& scheme = schemes::schemeOfButton(c.button);
        const bool building = scheme.kind == schemes::SchemeKind::Building;
        for (std::size_t k = 0; k < (building ? in.cpis.size() : 1); ++k) {
            f.cpiField.setText(in.cpis[k]);
            ASSERT_TRUE(runHandler(w.prompts, [&] { f.calculate(); })) << w.lastMessage();
            for (const NamedText& zone : result.cpis[k].w) {
                const std::size_t row = static_cast<std::size_t>(zone.name[0] - 'A') + 1;
                EXPECT_EQ(zone.text, f.frameTable.cell(1, row)) << "w." << zone.name;
            }
        }
        const std::size_t first = building ? 5 : 0;
        for (std::size_t i = 0; i < scheme.roofZones; ++i) {
            EXPECT_EQ(textOf(result.cpe, std::string(1, static_cast<char>('A' + first + i))),
                      f.roofCoefficientRow.cell(i + 1, 0));
        }
        if (building) {
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(textOf(result.cpe, std::string(1, static_cast<char>('A' + i))),
                          f.wallCoefficients.cell(i, 0));
            }
            EXPECT_EQ(textOf(result.cpe, "area"), c.areaItem == 1 ? "1" : c.area);
        } else {
            EXPECT_EQ(textOf(result.force, "cf"), f.forceCoefficientField.text());
            EXPECT_EQ(textOf(result.force, "cf*qp"), f.forcePressureField.text());
        }
    }
    std::filesystem::remove(file);
}

} // namespace
} // namespace zarvo::cli
