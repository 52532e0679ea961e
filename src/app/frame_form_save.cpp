// "Запис на     резултати" of the frame comparison window: the table below
// its header row and beside its zone letters goes into a workbook, as a new
// workbook or as a sheet added to an existing one.
#include "app/frame_form.h"

#include "app/file_texts.h"
#include "app/main_form.h"
#include "files/xls_writer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace zarvo {

void TFrameForm::Save_BitBtnClick() {
    FileDialogOptions options;
    // The description of the selected scheme.
    if (mainForm_ != nullptr) {
        options.fileName = mainForm_->Edit1.text();
    }
    options.filter = file_texts::kXlsFilter;
    options.defaultExt = file_texts::kXlsExtension;
    options.overwritePrompt = true;
    const std::optional<std::string> chosen = prompts_.saveFileName(options);
    if (!chosen) {
        return;
    }

    // Grid cell (1, 1) lands on A1, so the sheet starts with "Max" and has
    // neither the header row nor the zone letters; that first text names
    // the sheet.
    const files::SheetSource source{StringGrid10.texts(), 1, 1};
    const std::string sheetName = StringGrid10.cell(1, 1);
    const std::filesystem::path file(*chosen);
    std::error_code unknown;
    if (std::filesystem::exists(file, unknown)) {
        // No question: the other sheets stay. A file that is no workbook
        // is left untouched and the error says why.
        files::appendSheet(file, source, sheetName);
    } else {
        files::writeWorkbook(file, source, sheetName);
    }
}

} // namespace zarvo
