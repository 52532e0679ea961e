#include "files/biff8_layout.h"

#include "files/biff8_strings.h"

#include <algorithm>

namespace zarvo::files::biff8 {

namespace {

void checkGlobalsBof(const Record& bof) {
    if (bof.type != rec::Bof) {
        throw FormatError("the workbook stream does not start with a BOF record");
    }
    const ByteReader body(bof.body);
    if (body.u16(0) != biff8Version) {
        throw FormatError("it is not an Excel 97-2003 (BIFF8) workbook");
    }
    if (body.u16(2) != bofWorkbookGlobals) {
        throw FormatError("the workbook stream does not start with the workbook globals");
    }
}

std::vector<Record> parseGlobals(ByteView stream) {
    std::vector<Record> globals;
    std::size_t offset = 0;
    for (;;) {
        const Record record = recordAt(stream, offset);
        if (globals.empty()) {
            checkGlobalsBof(record);
        } else if (record.type == rec::FilePass) {
            throw FormatError("the workbook is encrypted");
        } else if (record.type == rec::Bof) {
            throw FormatError("the workbook globals have no EOF record");
        }
        globals.push_back(record);
        offset = record.end();
        if (record.type == rec::Eof) {
            return globals;
        }
    }
}

Substream parseSubstream(ByteView stream, std::size_t offset) {
    Substream substream;
    substream.begin = offset;
    int depth = 0;
    do {
        const Record record = recordAt(stream, offset);
        if (substream.records.empty() && record.type != rec::Bof) {
            throw FormatError("unexpected data between the sheets at offset " +
                              std::to_string(offset));
        }
        if (record.type == rec::Bof) {
            ++depth;
        } else if (record.type == rec::Eof) {
            --depth;
        }
        substream.records.push_back(record);
        offset = record.end();
    } while (depth > 0);
    substream.end = offset;
    return substream;
}

} // namespace

WorkbookLayout parseWorkbookLayout(ByteView stream) {
    WorkbookLayout layout;
    layout.globals = parseGlobals(stream);

    // Some writers pad the stream with zero bytes; nothing else may follow.
    const auto lastData =
        std::find_if(stream.rbegin(), stream.rend(), [](std::uint8_t byte) { return byte != 0; });
    const std::size_t dataEnd = static_cast<std::size_t>(stream.rend() - lastData);
    std::size_t offset = layout.globalsEnd();
    while (offset < dataEnd) {
        layout.substreams.push_back(parseSubstream(stream, offset));
        offset = layout.substreams.back().end;
    }
    layout.end = offset;

    for (std::size_t i = 0; i < layout.globals.size(); ++i) {
        const Record& record = layout.globals[i];
        if (record.type != rec::BoundSheet) {
            continue;
        }
        const ByteReader body(record.body);
        SheetEntry sheet{i, body.u32(0), readShortUnicodeString(record.body, 6)};
        const bool pointsAtSubstream =
            std::any_of(layout.substreams.begin(), layout.substreams.end(),
                        [&](const Substream& s) { return s.begin == sheet.position; });
        if (!pointsAtSubstream) {
            throw FormatError("the position of sheet '" + utf8FromUtf16(sheet.name) +
                              "' does not point to a sheet");
        }
        layout.sheets.push_back(std::move(sheet));
    }
    if (layout.sheets.empty()) {
        throw FormatError("the workbook has no sheets");
    }
    return layout;
}

} // namespace zarvo::files::biff8
