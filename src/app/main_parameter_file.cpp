// The parameter file of the toolbar page "Запис/Четене": "Запис на
// параметри" stages the twelve site and building texts in parameterStagingGrid and
// exports the grid; "Четене на параметри" loads a workbook into the grid and
// sets the fields from its column B by row position.
#include "app/main_window_model.h"

#include "app/file_texts.h"
#include "app/parameter_texts.h"
#include "app/save_flow.h"
#include "core/text_grid.h"
#include "core/utf8_path.h"
#include "files/xls_reader.h"
#include "files/xls_writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvo {

namespace {

constexpr std::size_t kKeyColumn = 0;
constexpr std::size_t kValueColumn = 1;
constexpr std::size_t kParameterRows = file_texts::kParameterKeys.size();

// The text fields of the parameter rows; row 1 (the terrain category) is
// the selector terrainCategoryChoice and has no entry here.
constexpr std::array<TextField MainWindowModel::*, kParameterRows> kParameterFields{
    &MainWindowModel::qb0Field,     nullptr,
    &MainWindowModel::vb0Field,     &MainWindowModel::z0Field,
    &MainWindowModel::cseasonField, &MainWindowModel::krField,
    &MainWindowModel::cdirField,    &MainWindowModel::hField,
    &MainWindowModel::dField,       &MainWindowModel::bField,
    &MainWindowModel::townLabel,    &MainWindowModel::roofPitch};
constexpr std::size_t kCategoryRow = 1;

// The rows after the twelve, in the order of kCoefficientParameterKeys: a
// choice by its item's text (its first item at start-up), or a field with
// its start-up text.
struct CoefficientParameter {
    RadioGroup MainWindowModel::*choice;
    TextField MainWindowModel::*field;
    std::string_view startUp;
};
constexpr std::array<CoefficientParameter, file_texts::kCoefficientParameterKeys.size()>
    kCoefficientParameters{{
        {&MainWindowModel::cpeChoice, nullptr, {}},
        {nullptr, &MainWindowModel::loadedAreaField, kStartUpLoadedArea},
        {&MainWindowModel::blockageChoice, nullptr, {}},
        {nullptr, &MainWindowModel::blockageField, kStartUpBlockage},
        {nullptr, &MainWindowModel::forceCoefficientField, ""},
    }};

std::string startUpText(const MainWindowModel& form, const CoefficientParameter& p) {
    return p.field != nullptr ? std::string(p.startUp) : (form.*p.choice).items().front();
}

std::string parameterText(const MainWindowModel& form, const CoefficientParameter& p) {
    if (p.field != nullptr) {
        return (form.*p.field).text();
    }
    const RadioGroup& choice = form.*p.choice;
    return choice.index() < 0 ? std::string() : choice.items()[std::size_t(choice.index())];
}

// A choice's text selects its item; a text that names none, the start-up
// item.
void setParameterText(MainWindowModel& form, const CoefficientParameter& p,
                      const std::string& text) {
    if (p.field != nullptr) {
        (form.*p.field).setText(text);
        return;
    }
    RadioGroup& choice = form.*p.choice;
    choice.setIndex(itemNamed(choice.items(), text));
}

// The rows after the twelve go into the file once one of them differs from
// its start-up text; until then the file stays as files before them were.
// A row of its key that an earlier read left in the grid is kept up to
// date, so that the file never says what the window no longer does.
void stageCoefficientParameters(const MainWindowModel& form, TextGrid& staged) {
    bool anyChanged = false;
    for (const CoefficientParameter& p : kCoefficientParameters) {
        anyChanged = anyChanged || parameterText(form, p) != startUpText(form, p);
    }
    if (anyChanged) {
        staged.resize(staged.cols(),
                      std::max(staged.rows(), kParameterRows + kCoefficientParameters.size()));
    }
    for (std::size_t i = 0; i < kCoefficientParameters.size(); ++i) {
        const std::size_t r = kParameterRows + i;
        const std::string_view key = file_texts::kCoefficientParameterKeys[i];
        if (r < staged.rows() && (anyChanged || staged.cell(kKeyColumn, r) == key)) {
            staged.setCell(kKeyColumn, r, std::string(key));
            staged.setCell(kValueColumn, r, parameterText(form, kCoefficientParameters[i]));
        }
    }
}

// The row of the load cases' lack of correlation, anywhere after the
// twelve: written only while the box is checked, found by its key.
std::optional<std::size_t> correlationRow(const TextGrid& staged) {
    for (std::size_t r = kParameterRows; r < staged.rows(); ++r) {
        if (staged.cell(kKeyColumn, r) == file_texts::kCorrelationKey) {
            return r;
        }
    }
    return std::nullopt;
}

void stageCorrelation(bool checked, TextGrid& staged) {
    const std::optional<std::size_t> row = correlationRow(staged);
    if (checked) {
        // After the last row in use, and never among the twelve.
        std::size_t used = kParameterRows;
        for (std::size_t r = kParameterRows; r < staged.rows(); ++r) {
            if (!staged.cell(kKeyColumn, r).empty() || !staged.cell(kValueColumn, r).empty()) {
                used = r + 1;
            }
        }
        const std::size_t r = row.value_or(used);
        staged.resize(staged.cols(), std::max(staged.rows(), r + 1));
        staged.setCell(kKeyColumn, r, std::string(file_texts::kCorrelationKey));
        staged.setCell(kValueColumn, r, "1");
    } else if (row) {
        staged.setCell(kKeyColumn, *row, {});
        staged.setCell(kValueColumn, *row, {});
    }
}

} // namespace

void MainWindowModel::saveParameters() {
    // Cells left by an earlier read stay and are written out again. A read
    // may have shrunk the grid to a smaller sheet; it grows back so that no
    // pair is dropped from the file.
    TextGrid staged = parameterStagingGrid.texts();
    staged.resize(std::max(staged.cols(), kValueColumn + 1),
                  std::max(staged.rows(), kParameterRows));
    for (std::size_t r = 0; r < kParameterRows; ++r) {
        staged.setCell(kKeyColumn, r, std::string(file_texts::kParameterKeys[r]));
        staged.setCell(kValueColumn, r,
                       r == kCategoryRow ? terrainCategoryChoice.text()
                                         : (this->*kParameterFields[r]).text());
    }
    stageCoefficientParameters(*this, staged);
    stageCorrelation(correlationChoice.checked(), staged);
    parameterStagingGrid.assign(std::move(staged));

    FileDialogOptions options;
    options.fileName = file_texts::parameterFileName(schemeIndex);
    options.filter = file_texts::kXlsFilter;
    options.defaultExt = file_texts::kXlsExtension;
    options.overwritePrompt = true;
    saveThroughDialog(prompts_, options, Replacing::AskFirst,
                      [this](const std::filesystem::path& file) {
                          files::writeWorkbook(file, {parameterStagingGrid.texts()});
                      });
}

void MainWindowModel::readParameters() {
    const std::optional<std::string> file = prompts_.openFileName({});
    if (!file) {
        return;
    }
    // A file that cannot be read throws here, before any field changes.
    parameterStagingGrid.assign(files::readFirstSheet(pathFromUtf8(*file)));
    const ParameterTexts texts = parameterTexts(parameterStagingGrid.texts());

    for (std::size_t r = 0; r < kParameterRows; ++r) {
        const std::string& text = texts.rows[r];
        if (r == kCategoryRow) {
            // Only the text: the terrain category's z0, kr and zmin are not
            // written, so zmin keeps its value.
            terrainCategoryChoice.setText(text);
        } else {
            (this->*kParameterFields[r]).setText(text);
        }
    }
    // The rows after the twelve, by their keys; a file without them gives
    // the start-up texts.
    const int choiceBefore = cpeChoice.index();
    const std::string areaBefore = loadedAreaField.text();
    for (std::size_t i = 0; i < kCoefficientParameters.size(); ++i) {
        setParameterText(
            *this, kCoefficientParameters[i],
            texts.coefficientRows[i].value_or(startUpText(*this, kCoefficientParameters[i])));
    }
    const std::optional<std::size_t> correlation = correlationRow(parameterStagingGrid.texts());
    correlationChoice.setChecked(correlation &&
                                 parameterStagingGrid.cell(kValueColumn, *correlation) == "1");
    // A building's table and wall row follow the loaded area read.
    if (cpeChoice.index() != choiceBefore || loadedAreaField.text() != areaBefore) {
        chooseLoadedArea();
    }
}

} // namespace zarvo
