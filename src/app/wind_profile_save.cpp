// "Запис" of the wind-profile window: the whole profile table, 76 rows of
// six columns with no header row, as a new workbook.
#include "app/wind_profile_window_model.h"

#include "app/file_texts.h"
#include "app/save_flow.h"
#include "files/xls_writer.h"

#include <filesystem>

namespace zarvo {

void WindProfileWindowModel::save() {
    // The dialog does not ask before replacing a file: the export does.
    FileDialogOptions options;
    options.filter = file_texts::kXlsFilter;
    options.defaultExt = file_texts::kXlsExtension;
    saveThroughDialog(prompts_, options, Replacing::AskFirst,
                      [this](const std::filesystem::path& file) {
                          files::writeWorkbook(file, {profileTable.texts()});
                      });
}

} // namespace zarvo
