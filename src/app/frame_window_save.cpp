// "Запис на     резултати" of the frame comparison window: the table below
// its header row and beside its zone letters goes into a workbook, as a new
// workbook or as a sheet added to an existing one.
#include "app/frame_window_model.h"

#include "app/file_texts.h"
#include "app/main_window_model.h"
#include "app/save_flow.h"
#include "files/xls_writer.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace zarvo {

void FrameWindowModel::save() {
    FileDialogOptions options;
    // The description of the selected scheme.
    if (mainModel_ != nullptr) {
        options.fileName = mainModel_->schemeCaption.text();
    }
    options.filter = file_texts::kXlsFilter;
    options.defaultExt = file_texts::kXlsExtension;
    options.overwritePrompt = true;
    // No question: an existing workbook keeps its other sheets.
    saveThroughDialog(prompts_, options, Replacing::WithoutQuestion,
                      [this](const std::filesystem::path& file) {
                          // Grid cell (1, 1) lands on A1, so the sheet starts
                          // with "Max" and has neither the header row nor the
                          // zone letters; that first text names the sheet.
                          const files::SheetSource source{comparisonTable.texts(), 1, 1};
                          const std::string sheetName = comparisonTable.cell(1, 1);
                          std::error_code unknown;
                          if (std::filesystem::exists(file, unknown)) {
                              // A file that is no workbook is left untouched
                              // and the error says why.
                              files::appendSheet(file, source, sheetName);
                          } else {
                              files::writeWorkbook(file, source, sheetName);
                          }
                      });
}

} // namespace zarvo
