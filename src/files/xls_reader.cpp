#include "files/xls_reader.h"

#include "core/errors.h"
#include "files/compound_file_reader.h"
#include "files/first_sheet_records.h"
#include "files/workbook_globals.h"
#include "files/worksheet_cells.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <vector>

// Reading goes in steps, each trusting only what the step before checked:
// the file's bytes, the workbook stream inside its compound file, the
// records of the workbook globals and of the first worksheet, the globals'
// texts and formats, and last the worksheet's cells as the sheet shows them.
namespace zarvo::files {
namespace {

using xlsread::InvalidWorkbook;

// Far above any workbook of this program; it bounds what is held in memory.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

std::string displayName(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& reason) {
    throw FileError("Cannot read '" + displayName(file) + "': " + reason);
}

std::string systemReason(int error) {
    return std::generic_category().message(error);
}

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        fail(file, "the file does not exist");
    }
    if (error) {
        fail(file, "the file cannot be opened (" + error.message() + ")");
    }
    if (status.type() == std::filesystem::file_type::directory) {
        fail(file, "it is a folder, not a file");
    }
    // A pipe or a device could block or never end.
    if (status.type() != std::filesystem::file_type::regular) {
        fail(file, "it is not a regular file");
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                             &std::fclose);
    if (!in) {
        fail(file, "the file cannot be opened (" + systemReason(errno) + ")");
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, in.get());
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > kMaxFileBytes) {
            fail(file, "the file is too large for a workbook of this program (more than 16 MB)");
        }
        if (got < sizeof chunk) {
            break;
        }
    }
    if (std::ferror(in.get())) {
        fail(file, "the file cannot be read (" + systemReason(errno) + ")");
    }
    if (bytes.empty()) {
        fail(file, "the file is empty");
    }
    return bytes;
}

LoadedSheet readCheckedWorkbook(const std::vector<std::uint8_t>& bytes) {
    const xlsread::WorkbookStream stream = xlsread::readWorkbookStream(bytes);
    const xlsread::FirstSheetRecords records = xlsread::firstSheetRecords(stream.bytes);
    const xlsread::WorkbookGlobals globals = xlsread::readGlobals(records);
    xlsread::Worksheet sheet = xlsread::readWorksheet(records, globals);
    return {std::move(sheet.texts), std::move(sheet.sizes)};
}

} // namespace

LoadedSheet readFirstWorksheet(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = readFileBytes(file);
    try {
        return readCheckedWorkbook(bytes);
    } catch (const InvalidWorkbook& e) {
        fail(file, e.what());
    } catch (const std::bad_alloc&) {
        fail(file, "there is not enough memory to read it");
    }
}

TextGrid readFirstSheet(const std::filesystem::path& file) {
    return readFirstWorksheet(file).texts;
}

void loadFirstSheet(const std::filesystem::path& file, TextGrid& target) {
    TextGrid loaded = readFirstSheet(file);
    target.swap(loaded);
}

} // namespace zarvo::files
