// What the fuzz targets share: a folder of their own for the files they
// hand to the program, and the rule that a handler either succeeds or ends
// with one of the program's messages (a UserError); anything else stops the
// run so that the fuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace zarvo::fuzz {

// A folder made once per process and emptied at exit: in memory (/dev/shm)
// where there is such a folder, so that writing the input, the program's
// temporary files and its syncs of saved files cost no disk time; the
// program's temporary folder (TMPDIR) is set to it.
const std::filesystem::path& workFolder();

// Writes the bytes to `name` in the work folder and returns its path.
std::filesystem::path writeInput(std::string_view name, const std::uint8_t* data, std::size_t size);

// The whole content of a file, read as the program reads a workbook; aborts
// when it cannot be read.
std::vector<std::uint8_t> fileContents(const std::filesystem::path& file);

// Runs the handler; a UserError is the program telling the user, anything
// else aborts with its message.
void runExpectingUserErrorsOnly(std::string_view what, const std::function<void()>& handler);

// Every text is well-formed UTF-8; aborts otherwise.
void checkUtf8(std::string_view what, std::string_view text);

} // namespace zarvo::fuzz
