/*
 * Splits an existing BIFF8 workbook stream into its globals and the BOF ... EOF substreams after
 * them, then matches each BOUNDSHEET record to a substream. parseWorkbookLayout drives one
 * RecordWalker through the stream, first with parseGlobals and then with parseSubstream until only
 * zero padding is left. Both helpers rely on the walker's shared position. Any break from the
 * expected layout throws InvalidWorkbook.
 */
#include "files/biff8_layout.h"

#include "files/biff8_strings.h"
#include "files/utf16_text.h"

#include <algorithm>

namespace zarvo::files::biff8 {

using namespace biff;

namespace {

// Checks three things in the first record: its type must be BOF, its body must carry the BIFF8
// version at offset 0, and it must carry the globals substream type at offset 2.
void checkGlobalsBof(const Record& bof) {
    if (bof.type != record::kBof) {
        throw InvalidWorkbook("the workbook stream does not start with a BOF record");
    }
    if (readU16(bof.body, 0) != kBiff8Version) {
        throw InvalidWorkbook("it is not an Excel 97-2003 (BIFF8) workbook");
    }
    if (readU16(bof.body, 2) != kGlobalsSubstream) {
        throw InvalidWorkbook("the workbook stream does not start with the workbook globals");
    }
}

std::vector<Record> parseGlobals(RecordWalker& walker) {
    std::vector<Record> globals;
    for (;;) {
        const Record rec = walker.next();
        // Only the first record gets the BOF check, and a later BOF means a sheet began before the
        // globals closed.
        if (globals.empty()) {
            checkGlobalsBof(rec);
        } else if (rec.type == record::kFilePass) {
            throw InvalidWorkbook("the workbook is encrypted");
        } else if (rec.type == record::kBof) {
            throw InvalidWorkbook("the workbook globals have no EOF record");
        }
        // The globals are written anew, each record within the format's limit.
        if (rec.body.size() > kMaxRecordBody) {
            throw InvalidWorkbook("the record at offset " + std::to_string(rec.offset) +
                                  " is longer than the format allows");
        }
        globals.push_back(rec);
        if (rec.type == record::kEof) {
            return globals;
        }
    }
}

Substream parseSubstream(RecordWalker& walker) {
    Substream substream;
    substream.begin = walker.position();
    // BOF raises depth and EOF lowers it, so embedded pairs stay inside the substream. For
    // example, BOF, BOF, EOF, EOF gives depths 1, 2, 1, 0, and the loop stops only after the last
    // EOF.
    int depth = 0;
    do {
        const Record rec = walker.next();
        if (substream.records.empty() && rec.type != record::kBof) {
            throw InvalidWorkbook("unexpected data between the sheets at offset " +
                                  std::to_string(rec.offset));
        }
        if (rec.type == record::kBof) {
            ++depth;
        } else if (rec.type == record::kEof) {
            --depth;
        }
        substream.records.push_back(rec);
    } while (depth > 0);
    substream.end = walker.position();
    return substream;
}

} // namespace

WorkbookLayout parseWorkbookLayout(ByteView stream) {
    WorkbookLayout layout;
    RecordWalker walker(stream);
    layout.globals = parseGlobals(walker);

    // Some writers pad the stream with zero bytes; nothing else may follow.
    const auto lastData =
        std::find_if(stream.rbegin(), stream.rend(), [](std::uint8_t byte) { return byte != 0; });
    // This is one past the last non-zero byte, so ten bytes ending in two zeros give 8. If only
    // zeros follow the globals, dataEnd is no larger than the walker's position and no substream
    // is parsed.
    const std::size_t dataEnd = static_cast<std::size_t>(stream.rend() - lastData);
    while (walker.position() < dataEnd) {
        layout.substreams.push_back(parseSubstream(walker));
    }
    layout.end = walker.position();

    for (std::size_t i = 0; i < layout.globals.size(); ++i) {
        const Record& rec = layout.globals[i];
        if (rec.type != record::kBoundSheet) {
            continue;
        }
        // A BOUNDSHEET body holds the sheet's BOF position as a 32-bit value at offset 0 and its
        // name at offset 6. recordIndex keeps i so the record can be found among the globals
        // again.
        SheetEntry sheet{i, readU32(rec.body, 0), readShortUnicodeString(rec.body, 6)};
        const bool pointsAtSubstream =
            std::any_of(layout.substreams.begin(), layout.substreams.end(),
                        [&](const Substream& s) { return s.begin == sheet.position; });
        if (!pointsAtSubstream) {
            throw InvalidWorkbook("the position of sheet '" + utf8FromUtf16(sheet.name) +
                                  "' does not point to a sheet");
        }
        layout.sheets.push_back(std::move(sheet));
    }
    if (layout.sheets.empty()) {
        throw InvalidWorkbook("the workbook has no sheets");
    }
    return layout;
}

} // namespace zarvo::files::biff8
