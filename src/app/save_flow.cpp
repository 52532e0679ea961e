#include "app/save_flow.h"

#include "app/file_texts.h"
#include "core/errors.h"
#include "core/utf8_path.h"
#include "files/atomic_file.h"

#include <optional>
#include <string>
#include <system_error>

namespace zarvo {

namespace {

// Whether `file` may be written: true when it is not there, else (when the
// export asks) the answer to the replace question. A file whose presence
// cannot be told (a folder that cannot be searched) is not asked about: the
// write then reports the reason.
bool mayWrite(Prompts& prompts, const std::filesystem::path& file, Replacing replacing) {
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(file, unknown);
    if (!std::filesystem::exists(status)) {
        return true;
    }
    // A pipe or a device is no file to save into: refused before the
    // question, so that nothing waits on it or puts a file in its place.
    if (!std::filesystem::is_regular_file(status)) {
        throw FileError(file_texts::notRegularFile(file.string()));
    }
    return replacing == Replacing::WithoutQuestion ||
           prompts.confirm(file_texts::kOverwriteCaption,
                           file_texts::overwriteQuestion(file.string()), MessageIcon::Question);
}

} // namespace

bool saveThroughDialog(Prompts& prompts, const FileDialogOptions& dialog, Replacing replacing,
                       const FileWriter& write) {
    const std::optional<std::string> chosen = prompts.saveFileName(dialog);
    if (!chosen) {
        return false;
    }
    const std::filesystem::path file = pathFromUtf8(*chosen);
    if (!mayWrite(prompts, file, replacing)) {
        return false;
    }
    write(file);
    return true;
}

bool saveThroughDialog(Prompts& prompts, const FileDialogOptions& dialog, Replacing replacing,
                       std::span<const std::uint8_t> bytes) {
    return saveThroughDialog(
        prompts, dialog, replacing,
        [bytes](const std::filesystem::path& file) { files::writeFileAtomically(file, bytes); });
}

} // namespace zarvo
