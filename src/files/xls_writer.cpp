/*
 * Writes grids of texts as BIFF8 workbooks inside an OLE2 compound file, either as a new file or
 * by adding a sheet to an existing one. Each function builds the whole container in memory and
 * only then hands it to writeFileAtomically. Runtime errors from naming, building or parsing are
 * rethrown as FileError with the file's path. Errors from reading or writing the file itself are
 * outside the try blocks and pass through unwrapped. Appending parses the existing container,
 * swaps only the Workbook stream's bytes and writes the same entry tree back.
 */
#include "files/xls_writer.h"

#include "core/errors.h"
#include "files/atomic_file.h"
#include "files/biff8_append.h"
#include "files/biff8_workbook.h"
#include "files/compound_file_reader.h"
#include "files/compound_file_writer.h"
#include "files/sheet_name.h"
#include "files/utf16_text.h"
#include "files/whole_file.h"

namespace zarvo::files {

namespace {

constexpr const char* kNotACompoundFile =
    "it is not an OLE2 compound file (the container of .xls workbooks)";

CompoundEntry readContainer(const biff::Bytes& file) {
    if (file.empty()) {
        throw biff::InvalidWorkbook("the file is empty");
    }
    try {
        return readCompoundFile(file);
    } catch (const biff::InvalidWorkbook&) {
        // The parser's own detail is dropped, so any file of another kind gets this one reason.
        throw biff::InvalidWorkbook(kNotACompoundFile);
    }
}

CompoundEntry& workbookStream(CompoundEntry& root) {
    CompoundEntry* workbook = root.child("Workbook");
    if (workbook != nullptr && !workbook->isStorage) {
        return *workbook;
    }
    // A Book stream marks the older workbook format, which appending does not handle, so it gets
    // its own reason.
    if (root.child("Book") != nullptr) {
        throw biff::InvalidWorkbook(
            "it is an Excel 5.0/95 workbook; only Excel 97-2003 workbooks can take a new sheet");
    }
    throw biff::InvalidWorkbook("it holds no Excel workbook");
}

} // namespace

std::string writeWorkbook(const std::filesystem::path& file, const SheetSource& source,
                          const std::string& sheetName) {
    biff::Bytes container;
    std::u16string name;
    try {
        name = validSheetName(sheetName);
        container = writeCompoundFile(CompoundEntry::storage(
            "", {CompoundEntry::stream("Workbook", biff8::buildWorkbookStream(source, name))}));
    } catch (const std::runtime_error& error) {
        throw FileError("Cannot write '" + file.string() + "': " + error.what());
    }
    writeFileAtomically(file, container);
    return utf8FromUtf16(name);
}

void writeWorkbook(const std::filesystem::path& file, std::span<const NamedSheet> sheets) {
    biff::Bytes container;
    try {
        biff::Bytes stream;
        for (const NamedSheet& sheet : sheets) {
            const std::u16string name = validSheetName(sheet.name);
            // The first sheet builds a fresh stream, and each later one is appended to the stream
            // built so far, keeping the given order. With no sheets the stream stays empty and is
            // written as it is.
            stream = stream.empty() ? biff8::buildWorkbookStream(sheet.source, name)
                                    : biff8::appendSheetToStream(stream, sheet.source, name).stream;
        }
        container = writeCompoundFile(
            CompoundEntry::storage("", {CompoundEntry::stream("Workbook", std::move(stream))}));
    } catch (const std::runtime_error& error) {
        throw FileError("Cannot write '" + file.string() + "': " + error.what());
    }
    writeFileAtomically(file, container);
}

std::string appendSheet(const std::filesystem::path& file, const SheetSource& source,
                        const std::string& sheetName) {
    const biff::Bytes original = readWholeFile(file);
    biff::Bytes container;
    std::u16string name;
    try {
        CompoundEntry root = readContainer(original);
        CompoundEntry& workbook = workbookStream(root);
        biff8::ExtendedWorkbook extended =
            biff8::appendSheetToStream(workbook.data, source, validSheetName(sheetName));
        workbook.data = std::move(extended.stream);
        // The returned name is the one the append step reports, not the one asked for.
        name = std::move(extended.sheetName);
        container = writeCompoundFile(root);
    } catch (const std::runtime_error& error) {
        throw FileError("Cannot add a sheet to '" + file.string() + "': " + error.what());
    }
    writeFileAtomically(file, container);
    return utf8FromUtf16(name);
}

} // namespace zarvo::files
