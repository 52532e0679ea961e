// The one way the windows save a file: the save dialog, then the refusal of
// a path that is no regular file, then (where the export asks) the question
// before replacing, then the writer, whose atomic write refuses a read-only
// file and replaces the old file only when the new one is complete.
#pragma once

#include "core/prompts.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace zarvo {

// Whether an existing file is replaced only after "File <file> already
// exists / Ok to overwrite ?" is answered Yes.
enum class Replacing { AskFirst, WithoutQuestion };

// Writes the whole file at the chosen path; throws FileError and then leaves
// an existing file as it was.
using FileWriter = std::function<void(const std::filesystem::path& file)>;

// Runs the save dialog with `dialog`; a cancelled dialog writes nothing. A
// chosen path that exists and is no regular file (a pipe, a device, a
// folder; a link is followed) is a FileError with file_texts::notRegularFile,
// before any question. Then, with Replacing::AskFirst and an existing file,
// No leaves the file as it was. Returns whether `write` ran and succeeded.
bool saveThroughDialog(Prompts& prompts, const FileDialogOptions& dialog, Replacing replacing,
                       const FileWriter& write);

// The same for content made before the dialog opens, written atomically.
bool saveThroughDialog(Prompts& prompts, const FileDialogOptions& dialog, Replacing replacing,
                       std::span<const std::uint8_t> bytes);

} // namespace zarvo
