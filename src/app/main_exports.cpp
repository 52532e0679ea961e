// Exports of the main window: the frame table's "Запис в excel" and the
// screen capture "Записка (capture screen)".
#include "app/main_window_model.h"

#include "app/file_texts.h"
#include "app/save_flow.h"
#include "core/errors.h"
#include "core/screen_capture.h"
#include "files/xls_writer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zarvo {

void MainWindowModel::exportFrameTable() {
    FileDialogOptions options;
    options.fileName = file_texts::kFrameTableFileName;
    options.filter = file_texts::kXlsFilter;
    options.defaultExt = file_texts::kXlsExtension;
    options.overwritePrompt = true;
    // Headers and zone letters included: rows 0-10, columns 0-3.
    saveThroughDialog(prompts_, options, Replacing::AskFirst,
                      [this](const std::filesystem::path& file) {
                          files::writeWorkbook(file, {frameTable.texts()});
                      });
}

void MainWindowModel::captureScreen() {
    // The picture shows the scheme buttons, and it is taken before the
    // dialog opens so that the dialog is never in it.
    toolbarPages.showPage(file_texts::kSchemeToolbarPage);
    if (screenCapture_ == nullptr) {
        throw UserError(std::string(file_texts::kCaptureNeedsDisplay));
    }
    const std::vector<unsigned char> jpeg = screenCapture_->captureMainWindowJpeg();

    FileDialogOptions options;
    options.fileName = file_texts::captureFileName(schemeIndex);
    options.filter = file_texts::kJpegFilter;
    // The name as typed, no extension added; an existing file is replaced
    // without a question.
    saveThroughDialog(prompts_, options, Replacing::WithoutQuestion, jpeg);
}

} // namespace zarvo
