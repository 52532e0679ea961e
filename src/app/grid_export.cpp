#include "app/grid_export.h"

#include "app/file_texts.h"
#include "core/errors.h"

#include <system_error>

namespace zarvo {

bool mayReplace(Prompts& prompts, const std::filesystem::path& file) {
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(file, unknown);
    // A pipe or a device is no file to save into: refused before the
    // question (a link is followed to what it names).
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw FileError(file_texts::notRegularFile(file.string()));
    }
    return !std::filesystem::exists(status) ||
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
