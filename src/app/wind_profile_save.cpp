// "Запис" of the wind-profile window: the whole profile table, 76 rows of
// six columns with no header row, as a new workbook.
#include "app/wind_profile_window_model.h"

#include "app/file_texts.h"
#include "app/grid_export.h"
#include "core/utf8_path.h"

#include <optional>
#include <string>

namespace zarvo {

void WindProfileWindowModel::save() {
    // The dialog does not ask before replacing a file: the export does.
    FileDialogOptions options;
    options.filter = file_texts::kXlsFilter;
    options.defaultExt = file_texts::kXlsExtension;
    const std::optional<std::string> file = prompts_.saveFileName(options);
    if (!file) {
        return;
    }
    exportGridAskingToOverwrite(prompts_, pathFromUtf8(*file), {profileTable.texts()});
}

} // namespace zarvo
