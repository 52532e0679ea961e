#include "app/grid_export.h"

#include "app/file_texts.h"

#include <system_error>

namespace zarvo {

bool exportGridAskingToOverwrite(Prompts& prompts, const std::filesystem::path& file,
                                 const files::SheetSource& source) {
    // A file whose presence cannot be told (a folder that cannot be
    // searched) is not asked about: the write then reports the reason.
    std::error_code unknown;
    if (std::filesystem::exists(file, unknown) &&
        !prompts.confirm(file_texts::kOverwriteCaption,
                         file_texts::overwriteQuestion(file.string()), MessageIcon::Question)) {
        return false;
    }
    files::writeWorkbook(file, source);
    return true;
}

} // namespace zarvo
