// The main window in its start-up state, for driving the calculation run
// through its handler as a click would, and reading back the texts.
#pragma once

#include "app/data_folder.h"
#include "app/main_window_model.h"
#include "app/scripted_prompts.h"
#include "core/prompts.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace calculation_test {

class NoSettings : public zarvo::SettingsStore {
public:
    std::string value(std::string_view) const override { return {}; }
};

// The fields every run empties first.
inline const std::set<std::string> kClearedByEveryRun{
    "zoneA_Edit",       "zoneB_Edit",      "zoneC_Edit",       "zoneE_Edit",
    "zoneF_Edit",       "zoneG_Edit",      "zoneH_Edit",       "zoneI_Edit",
    "zoneA90_Edit",     "zoneB90_Edit",    "zoneC90_Edit",     "zoneE90_Edit",
    "zoneF90_Edit",     "zoneG90_Edit",    "zoneH90_Edit",     "zoneI90_Edit",
    "F0_Edit",          "G0_Edit",         "H0_Edit",          "I0_Edit",
    "J0_Edit",          "F90_Edit",        "G90_Edit",         "H90_Edit",
    "I90_Edit",         "zF90_Edit",       "zG90_Edit",        "zH90_Edit",
    "zI90_Edit",        "zF0_Edit",        "zG0_Edit",         "zH0_Edit",
    "zF180_Edit",       "zG180_Edit",      "zH180_Edit",       "NavesZoneA_Edit",
    "NavesZoneB_Edit",  "NavesZoneC_Edit", "Naves_b_Edit",     "Naves_b10_Edit",
    "Naves_d_Edit",     "Naves_d10_Edit",  "DNavesZoneA_Edit", "DNavesZoneB_Edit",
    "DNavesZoneC_Edit", "DNaves_b_Edit",   "DNaves_b10_Edit",  "DNaves_d_Edit",
    "DNaves_d10_Edit",  "CfPressure_Edit"};

using Texts = std::map<std::string, std::string>;

class CalculationTest : public ::testing::Test {
protected:
    CalculationTest() {
        // What start-up leaves in the wall row.
        setRow(form.wallCoefficients, {"-1.2", "-0.8", "-0.5", "0.8", "-0.7"});
    }

    // A stand-in text in every field that starts empty and in the frame
    // table's pressure column, so that a stray write or a missing clear
    // shows. cf is an input that may stay empty.
    void markUntouched() {
        for (zarvo::Component* component : form.components()) {
            if (auto* field = dynamic_cast<zarvo::TextField*>(component);
                field != nullptr && field->text().empty() && field != &form.forceCoefficientField) {
                field->setText("old");
            }
        }
        for (std::size_t r = 1; r <= 10; ++r) {
            form.frameTable.setCell(1, r, "old");
        }
    }

    static void setRow(zarvo::Grid& grid, const std::vector<std::string>& texts) {
        for (std::size_t c = 0; c < texts.size(); ++c) {
            grid.setCell(c, 0, texts[c]);
        }
    }

    void setInputs(const Texts& inputs) {
        for (const auto& [name, text] : inputs) {
            if (name == "cpi_Edit") {
                form.cpiField.setText(text);
            } else {
                field(name).setText(text);
            }
        }
    }

    zarvo::TextField& field(const std::string& name) {
        auto* f = form.findAs<zarvo::TextField>(name);
        if (f == nullptr) {
            throw std::invalid_argument("no field " + name);
        }
        return *f;
    }

    bool run() {
        return zarvo::runHandler(prompts, [this] { form.calculate(); });
    }

    std::vector<std::string> row(const zarvo::Grid& grid, std::size_t r) const {
        std::vector<std::string> texts;
        for (std::size_t c = 0; c < grid.cols(); ++c) {
            texts.push_back(grid.cell(c, r));
        }
        return texts;
    }
    std::vector<std::string> results() const { return row(form.resultsGrid, 2); }
    std::vector<std::string> frameColumn() const {
        std::vector<std::string> texts;
        for (std::size_t r = 1; r <= 10; ++r) {
            texts.push_back(form.frameTable.cell(1, r));
        }
        return texts;
    }

    // Every text field: the expected text where given, empty where the
    // run clears it, otherwise the text it had before the run.
    void expectFields(const Texts& expected, const Texts& before,
                      const std::set<std::string>& cleared = kClearedByEveryRun) {
        for (zarvo::Component* component : form.components()) {
            auto* f = dynamic_cast<zarvo::TextField*>(component);
            if (f == nullptr) {
                continue;
            }
            const std::string& name = f->name();
            if (const auto it = expected.find(name); it != expected.end()) {
                EXPECT_EQ(f->text(), it->second) << name;
            } else if (cleared.count(name) != 0) {
                EXPECT_EQ(f->text(), "") << name;
            } else {
                EXPECT_EQ(f->text(), before.at(name)) << name;
            }
        }
    }

    Texts fieldTexts() const {
        Texts texts;
        for (zarvo::Component* component : form.components()) {
            if (auto* f = dynamic_cast<zarvo::TextField*>(component)) {
                texts[f->name()] = f->text();
            }
        }
        return texts;
    }

    // Every text field visible except the ones named (and the wall's zone D
    // field, never shown).
    void expectHidden(const std::set<std::string>& hidden) {
        for (zarvo::Component* component : form.components()) {
            if (auto* f = dynamic_cast<zarvo::TextField*>(component)) {
                const bool shouldHide = hidden.count(f->name()) != 0 || f->name() == "zoneD_Edit";
                EXPECT_EQ(f->visible(), !shouldHide) << f->name();
            }
        }
    }

    NoSettings settings;
    zarvo::DataFolder dataFolder{settings, ZARVO_DATA_DIR};
    zarvo::ScriptedPrompts prompts;
    zarvo::MainWindowModel form{prompts, dataFolder};
};

inline const std::vector<std::string> kResultsHeader0{"height", "Ce", "cr",  "qb",
                                                      "Iv",     "qp", "zone"};
inline const std::vector<std::string> kResultsHeader1{"m", "", "", "", "", "kN/m2", "D"};
inline const std::vector<std::string> kEmptyResults(7, "");

// Where two parts name the same field, the earlier part wins.
inline Texts merged(std::initializer_list<Texts> parts) {
    Texts all;
    for (const Texts& part : parts) {
        all.insert(part.begin(), part.end());
    }
    return all;
}

// What the start-up texts give up to the wall extents: b = 30, d = 12,
// e = 12 = d, case 1 on page "Fasade0".
inline const Texts kWind0Geometry{{"vb0_Edit", "26.23"}, {"emin_Edit", "12"},  {"b1_Edit", "30"},
                                  {"d1_Edit", "12"},     {"L0_Edit", "30"},    {"L90_Edit", "12"},
                                  {"L0901_Edit", "12"},  {"L901_Edit", "30"},  {"L0902_Edit", "12"},
                                  {"e020_Edit", "2.4"},  {"e080_Edit", "9.6"}, {"de1_Edit", "0"}};

// The same with the plan turned: b = 12, d = 30, case 1 on page "Fasade90".
inline const Texts kWind90Geometry{
    {"vb0_Edit", "26.23"}, {"emin_Edit", "12"},   {"b1_Edit", "12"},     {"d1_Edit", "30"},
    {"L0_Edit", "12"},     {"L90_Edit", "30"},    {"L0901_Edit", "30"},  {"L901_Edit", "12"},
    {"L0902_Edit", "30"},  {"e0201_Edit", "2.4"}, {"e0801_Edit", "9.6"}, {"de_Edit", "18"}};

} // namespace calculation_test
