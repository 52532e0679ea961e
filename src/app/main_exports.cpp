// Exports of the main window: the frame table's "Запис в excel" and the
// screen capture "Записка (capture screen)".
#include "app/main_window_model.h"

#include "app/file_texts.h"
#include "app/grid_export.h"
#include "core/errors.h"
#include "core/screen_capture.h"
#include "core/utf8_path.h"
#include "files/atomic_file.h"

#include <optional>
#include <string>
#include <vector>

namespace zarvo {

void MainWindowModel::exportFrameTable() {
    FileDialogOptions options;
    options.fileName = file_texts::kFrameTableFileName;
    options.filter = file_texts::kXlsFilter;
    options.defaultExt = file_texts::kXlsExtension;
    options.overwritePrompt = true;
    const std::optional<std::string> file = prompts_.saveFileName(options);
    if (!file) {
        return;
    }
    // Headers and zone letters included: rows 0-10, columns 0-3.
    exportGridAskingToOverwrite(prompts_, pathFromUtf8(*file), {frameTable.texts()});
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
    const std::optional<std::string> file = prompts_.saveFileName(options);
    if (!file) {
        return;
    }
    // The name as typed, no extension added; an existing file is replaced
    // without a question.
    files::writeFileAtomically(pathFromUtf8(*file), jpeg);
}

} // namespace zarvo
