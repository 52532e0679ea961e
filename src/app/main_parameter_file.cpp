// The parameter file of the toolbar page "Запис/Четене": "Запис на
// параметри" stages the twelve site and building texts in parameterStagingGrid and
// exports the grid; "Четене на параметри" loads a workbook into the grid and
// sets the fields from its column B by row position.
#include "app/main_window_model.h"

#include "app/file_texts.h"
#include "app/grid_export.h"
#include "core/text_grid.h"
#include "files/xls_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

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
    parameterStagingGrid.assign(std::move(staged));

    FileDialogOptions options;
    options.fileName = file_texts::parameterFileName(schemeIndex);
    options.filter = file_texts::kXlsFilter;
    options.defaultExt = file_texts::kXlsExtension;
    options.overwritePrompt = true;
    const std::optional<std::string> file = prompts_.saveFileName(options);
    if (!file) {
        return;
    }
    exportGridAskingToOverwrite(prompts_, *file, {parameterStagingGrid.texts()});
}

void MainWindowModel::readParameters() {
    const std::optional<std::string> file = prompts_.openFileName({});
    if (!file) {
        return;
    }
    // A file that cannot be read throws here, before any field changes.
    parameterStagingGrid.assign(files::readFirstSheet(*file));

    for (std::size_t r = 0; r < kParameterRows; ++r) {
        const std::string& text = parameterStagingGrid.cell(kValueColumn, r);
        if (r == kCategoryRow) {
            // Only the text: the terrain category's z0, kr and zmin are not
            // written, so zmin keeps its value.
            terrainCategoryChoice.setText(text);
        } else {
            (this->*kParameterFields[r]).setText(text);
        }
    }
}

} // namespace zarvo
