#include "files/xls_reader.h"

#include "core/errors.h"
#include "files/compound_file_reader.h"
#include "files/first_sheet_records.h"
#include "files/whole_file.h"
#include "files/workbook_globals.h"
#include "files/worksheet_cells.h"

#include <new>
#include <string>

// Reading goes in steps, each trusting only what the step before checked:
// the file's bytes, the workbook stream inside its compound file, the
// records of the workbook globals and of the first worksheet, the globals'
// texts and formats, and last the worksheet's cells as the sheet shows them.
namespace zarvo::files {
namespace {

using biff::InvalidWorkbook;

LoadedSheet readCheckedWorkbook(const biff::Bytes& bytes) {
    const WorkbookStream stream = readWorkbookStream(bytes);
    const xlsread::FirstSheetRecords records = xlsread::firstSheetRecords(stream.bytes);
    const xlsread::WorkbookGlobals globals = xlsread::readGlobals(records);
    xlsread::Worksheet sheet = xlsread::readWorksheet(records, globals);
    return {std::move(sheet.texts), std::move(sheet.sizes)};
}

} // namespace

LoadedSheet readFirstWorksheet(const std::filesystem::path& file) {
    const biff::Bytes bytes = readWholeFile(file);
    if (bytes.empty()) {
        throwCannotRead(file, "the file is empty");
    }
    try {
        return readCheckedWorkbook(bytes);
    } catch (const InvalidWorkbook& e) {
        throwCannotRead(file, e.what());
    } catch (const std::bad_alloc&) {
        throwCannotRead(file, "there is not enough memory to read it");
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
