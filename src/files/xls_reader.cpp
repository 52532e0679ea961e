#include "files/xls_reader.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "files/compound_file_reader.h"
#include "files/compound_file_writer.h"
#include "files/first_sheet_copy.h"
#include "files/freexl_input_check.h"
#include "files/temp_file.h"

#include <freexl.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <vector>

// Reading goes in steps, each trusting only what the step before checked:
// the file's bytes, the workbook stream inside its compound file, a copy of
// the stream holding the workbook globals and the first worksheet, the copy
// checked against everything FreeXL takes on trust, and FreeXL reading that
// copy from a fresh compound file (so it never meets the original file's
// container either).
namespace zarvo::files {
namespace {

using xlsread::InvalidWorkbook;

// Far above any workbook of this program; it bounds what is held in memory.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

// FreeXL reads a stream shorter than 4097 bytes through its code for small
// streams, which assumes that stream to be the only small one of its file;
// zeros after the last record (read as the end of the stream) keep it on
// the path every large workbook takes.
constexpr std::size_t kMinFreeXlStream = 4100;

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

std::string freeXlReason(int code) {
    switch (code) {
    case FREEXL_INVALID_CHARACTER:
        return "a text in the workbook cannot be decoded";
    case FREEXL_UNSUPPORTED_CHARSET:
        return "the workbook's character set is not supported";
    case FREEXL_INSUFFICIENT_MEMORY:
        return "there is not enough memory to read it";
    default:
        return "the workbook is damaged or cannot be read (FreeXL error " + std::to_string(code) +
               ")";
    }
}

// An open FreeXL workbook, closed however the reading ends.
class FreeXlWorkbook {
public:
    explicit FreeXlWorkbook(const std::filesystem::path& path) {
        const void* handle = nullptr;
        const int code = freexl_open(path.string().c_str(), &handle);
        // FreeXL wants the handle closed even after a failed open, and may
        // report success with no handle on a file it could not parse.
        handle_.reset(handle);
        if (code != FREEXL_OK) {
            throw InvalidWorkbook(freeXlReason(code));
        }
        if (!handle_) {
            throw InvalidWorkbook("the workbook is damaged or cannot be read (FreeXL gave up)");
        }
    }

    const void* get() const { return handle_.get(); }

private:
    struct Close {
        void operator()(const void* handle) const { freexl_close(handle); }
    };
    std::unique_ptr<const void, Close> handle_;
};

void check(int code) {
    if (code != FREEXL_OK) {
        throw InvalidWorkbook(freeXlReason(code));
    }
}

std::string cellText(const FreeXL_CellValue& value) {
    switch (value.type) {
    case FREEXL_CELL_INT:
        return numberText(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return numberText(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        // Owned by FreeXL until it closes: copied here.
        return value.value.text_value != nullptr ? value.value.text_value : "";
    default: // formulas, empty cells
        return "";
    }
}

// FreeXL sees one sheet: the first worksheet.
TextGrid readWithFreeXl(const std::filesystem::path& copy, const xlsread::FirstSheetFacts& facts) {
    const FreeXlWorkbook workbook(copy);
    check(freexl_select_active_worksheet(workbook.get(), 0));
    unsigned int rows = 0;
    unsigned short cols = 0;
    check(freexl_worksheet_dimensions(workbook.get(), &rows, &cols));
    if (facts.usedRows > rows || facts.usedCols > cols) {
        xlsread::throwDamaged("a cell lies outside the sheet's DIMENSIONS");
    }
    TextGrid grid(facts.usedCols, facts.usedRows);
    for (std::size_t row = 0; row < facts.usedRows; ++row) {
        for (std::size_t col = 0; col < facts.usedCols; ++col) {
            FreeXL_CellValue value;
            check(freexl_get_cell_value(workbook.get(), static_cast<unsigned int>(row),
                                        static_cast<unsigned short>(col), &value));
            const bool hasValue = value.type != FREEXL_CELL_NULL;
            if (hasValue != facts.freexlValues[row * facts.usedCols + col]) {
                xlsread::throwDamaged("a cell could not be read as it stands");
            }
            grid.setCell(col, row, cellText(value));
        }
    }
    for (const auto& fixed : facts.fixedTexts) {
        grid.setCell(fixed.col, fixed.row, fixed.text);
    }
    return grid;
}

TextGrid readCheckedWorkbook(const std::filesystem::path& file,
                             const std::vector<std::uint8_t>& bytes) {
    const xlsread::WorkbookStream stream = xlsread::readWorkbookStream(bytes);
    std::vector<std::uint8_t> copy = xlsread::copyGlobalsAndFirstWorksheet(stream.bytes);
    const xlsread::FirstSheetFacts facts = xlsread::checkFreeXlInput(copy);
    if (copy.size() < kMinFreeXlStream) {
        copy.resize(kMinFreeXlStream, 0);
    }
    std::unique_ptr<TempFile> temp;
    try {
        temp = std::make_unique<TempFile>(".xls");
        xlsread::writeCompoundFile(temp->stream(), stream.name, copy);
        temp->finishWriting();
    } catch (const std::runtime_error& e) {
        fail(file, std::string("no temporary copy of it could be written: ") + e.what());
    }
    return readWithFreeXl(temp->path(), facts);
}

} // namespace

TextGrid readFirstSheet(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = readFileBytes(file);
    try {
        return readCheckedWorkbook(file, bytes);
    } catch (const InvalidWorkbook& e) {
        fail(file, e.what());
    } catch (const std::bad_alloc&) {
        fail(file, "there is not enough memory to read it");
    }
}

void loadFirstSheet(const std::filesystem::path& file, TextGrid& target) {
    TextGrid loaded = readFirstSheet(file);
    target.swap(loaded);
}

} // namespace zarvo::files
