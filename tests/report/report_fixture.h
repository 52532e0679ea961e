// The main window as start-up leaves it, with the report made by Qt's PDF
// writer, a folder of the test's own, and what the window's own commands
// show for an internal pressure case: the numbers the report must carry.
#pragma once

#include "pdf_tools.h"
#include "report/pdf_report_writer.h"
#include "save_read_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace report_test {

namespace fs = std::filesystem;
using zarvo::MainWindowModel;

// The texts of one calculation and frame command on the window.
struct CaseTexts {
    std::string qp;
    std::vector<std::string> pressures; // frame table column 1, the scheme's rows
    std::vector<std::string> loads;     // frame table column 3
};

class ReportTest : public save_read_test::SaveReadTest {
protected:
    ReportTest() {
        form.setReportWriter(&writer);
        form.toolbarPages.showPage("Запис/Четене");
    }

    // The scheme of button `button` (1 to 9) with its roof coefficient
    // row: the flat roofs pick the table's current row, the others
    // interpolate.
    void prepareScheme(int button) {
        ASSERT_TRUE(selectScheme(button)) << lastError();
        ASSERT_TRUE(click(button <= 2 ? &MainWindowModel::chooseFlatRoofRow
                                      : &MainWindowModel::interpolateAutomatically))
            << lastError();
    }

    bool writeReport(const fs::path& file, const std::vector<std::string>& more = {}) {
        std::vector<std::string> answers{file.string()};
        answers.insert(answers.end(), more.begin(), more.end());
        return click(&MainWindowModel::writePdfReport, answers);
    }

    // Runs "II.Изчисление" and "III.За една рамка" on the window itself.
    CaseTexts runOnWindow(const std::string& cpi) {
        form.cpiField.setText(cpi);
        EXPECT_TRUE(click(&MainWindowModel::calculate)) << lastError();
        EXPECT_TRUE(click(&MainWindowModel::calculateFrame)) << lastError();
        CaseTexts texts{form.resultsGrid.cell(5, 2), {}, {}};
        const zarvo::schemes::Scheme* scheme = zarvo::schemes::schemeWithIndex(form.schemeIndex);
        for (const zarvo::schemes::FrameRow& row : scheme->frameRows) {
            texts.pressures.push_back(form.frameTable.cell(1, row.row));
            texts.loads.push_back(form.frameTable.cell(3, row.row));
        }
        return texts;
    }

    // Every text, cell and choice of the window, by component name.
    std::map<std::string, std::string> windowState() const {
        std::map<std::string, std::string> state;
        for (const zarvo::Component* c : form.components()) {
            std::string& text = state[c->name()];
            if (const auto* field = dynamic_cast<const zarvo::TextField*>(c)) {
                text = field->text() + (field->visible() ? "" : " (hidden)");
            } else if (const auto* grid = dynamic_cast<const zarvo::Grid*>(c)) {
                for (std::size_t r = 0; r < grid->rows(); ++r) {
                    for (std::size_t col = 0; col < grid->cols(); ++col) {
                        text += grid->cell(col, r) + "|";
                    }
                }
            } else if (const auto* combo = dynamic_cast<const zarvo::ComboBox*>(c)) {
                text = combo->text();
            } else if (const auto* radio = dynamic_cast<const zarvo::RadioGroup*>(c)) {
                text = std::to_string(radio->index());
            }
        }
        state["schemeIndex"] = std::to_string(form.schemeIndex);
        return state;
    }

    zarvo::report::PdfReportWriter writer;
};

} // namespace report_test
