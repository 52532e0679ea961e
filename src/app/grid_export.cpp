#include "app/grid_export.h"

#include "app/file_texts.h"

#include <system_error>

namespace zarvo {

bool mayReplace(Prompts& prompts, const std::filesystem::path& file) {
    std::error_code unknown;
    return !std::filesystem::exists(file, unknown) ||
           prompts.confirm(file_texts::kOverwriteCaption,
                           file_texts::overwriteQuestion(file.string()), MessageIcon::Question);
}

bool exportGridAskingToOverwrite(Prompts& prompts, const std::filesystem::path& file,
                                 const files::SheetSource& source) {
    if (!mayReplace(prompts, file)) {
        return false;
    }
    files::writeWorkbook(file, source);
    return true;
}

} // namespace zarvo
