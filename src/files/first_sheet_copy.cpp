/*
 * Rebuilds a workbook stream to hold only the workbook globals and the first worksheet. The
 * records are walked once: first the globals up to their EOF, noting each BOUNDSHEET entry and its
 * record index, then every listed sheet's substream, each matched to an entry not yet found,
 * keeping only the first worksheet's depth-one records. The output is the globals without the
 * other sheets' entries, with the kept entry's position field set to its new offset, followed by
 * the kept sheet records.
 */
#include "files/first_sheet_copy.h"

#include "files/biff_records.h"

#include <algorithm>
#include <cstddef>

namespace zarvo::files::xlsread {
namespace {

constexpr std::uint8_t kWorksheetEntry = 0; // sheet type in a BOUNDSHEET record

struct SheetEntry {
    std::uint32_t offset = 0; // of the sheet's BOF record
    std::uint8_t type = 0;
    std::size_t record = 0; // index among the globals records
};

[[noreturn]] void throwPassword() {
    throw InvalidWorkbook("the workbook is protected by a password");
}

// Refuses the stream unless its first record is a BOF of BIFF5 or BIFF8 that opens the globals;
// the older BOF types get their own message.
Record openingBof(RecordCursor& cursor) {
    if (!cursor.hasNext()) {
        throwDamaged("the workbook stream is empty");
    }
    const Record bof = cursor.next();
    if (bof.type == 0x0009 || bof.type == 0x0209 || bof.type == 0x0409) {
        throwUnsupported("it was written by Excel 2, 3 or 4");
    }
    if (bof.type != record::kBof) {
        throwDamaged("the workbook stream does not start with a BOF record");
    }
    const std::uint16_t version = readU16(bof.body, 0);
    if (version != kBiff5Version && version != kBiff8Version) {
        throwUnsupported("its Excel version is not 5, 95 or 97 and later");
    }
    if (readU16(bof.body, 2) != kGlobalsSubstream) {
        throwDamaged("the workbook stream does not start with the workbook globals");
    }
    return bof;
}

} // namespace

std::vector<std::uint8_t> copyGlobalsAndFirstWorksheet(ByteView stream) {
    RecordCursor cursor(stream);
    std::vector<Record> globals{openingBof(cursor)};
    std::vector<SheetEntry> sheets;
    for (;;) {
        if (!cursor.hasNext()) {
            throwDamaged("the workbook globals have no end");
        }
        const Record r = cursor.next();
        if (r.type == record::kFilePass) {
            throwPassword();
        }
        if (r.type == record::kBof) {
            throwDamaged("a sheet begins inside the workbook globals");
        }
        if (r.type == record::kBoundSheet) {
            requireBytes(r.body, 0, 6);
            // The third field is the index this record gets at the push_back below.
            sheets.push_back({readU32(r.body, 0), readU8(r.body, 5), globals.size()});
        }
        globals.push_back(r);
        if (r.type == record::kEof) {
            break;
        }
    }
    // The first type-0 entry in the globals' order is the one kept, wherever its sheet lies in the
    // stream.
    const auto first = std::find_if(sheets.begin(), sheets.end(),
                                    [](const SheetEntry& s) { return s.type == kWorksheetEntry; });
    if (first == sheets.end()) {
        throw InvalidWorkbook("the workbook has no worksheet");
    }
    const std::size_t firstIndex = static_cast<std::size_t>(first - sheets.begin());

    // Every listed sheet must start exactly where its entry says, one after
    // another; a sheet may hold nested substreams (embedded charts).
    std::vector<bool> found(sheets.size(), false);
    std::vector<Record> worksheet;
    for (std::size_t foundCount = 0; foundCount < sheets.size(); ++foundCount) {
        if (!cursor.hasNext()) {
            throwDamaged("the workbook ends before all its sheets");
        }
        const Record bof = cursor.next();
        if (bof.type != record::kBof) {
            throwDamaged("a record stands between two sheets");
        }
        // Two entries naming one offset cannot both be matched, so such a workbook ends in a
        // damage error.
        const auto entry = std::find_if(sheets.begin(), sheets.end(), [&](const SheetEntry& s) {
            return s.offset == bof.offset && !found[static_cast<std::size_t>(&s - sheets.data())];
        });
        if (entry == sheets.end()) {
            throwDamaged("a sheet is not listed in the workbook");
        }
        const auto index = static_cast<std::size_t>(entry - sheets.begin());
        found[index] = true;
        const bool keep = index == firstIndex;
        if (keep) {
            if (readU16(bof.body, 2) != kWorksheetSubstream) {
                throwDamaged("the first worksheet's content is not a worksheet");
            }
            worksheet.push_back(bof);
        }
        // depth counts open substreams: sheet BOF, ROW, chart BOF, chart records, EOF, EOF keeps
        // only ROW and the last EOF.
        for (int depth = 1; depth > 0;) {
            if (!cursor.hasNext()) {
                throwDamaged("a sheet has no end");
            }
            const Record r = cursor.next();
            if (r.type == record::kFilePass) {
                throwPassword();
            }
            bool own = depth == 1;
            if (r.type == record::kBof) {
                ++depth;
                own = false;
            } else if (r.type == record::kEof) {
                --depth;
                own = depth == 0;
            }
            if (keep && own) {
                worksheet.push_back(r);
            }
        }
    }

    // The copy never outgrows the input, since each input record is copied at most once.
    std::vector<std::uint8_t> copy;
    copy.reserve(stream.size());
    std::size_t entryAt = 0;
    for (std::size_t i = 0; i < globals.size(); ++i) {
        const bool otherSheetEntry = globals[i].type == record::kBoundSheet && i != first->record;
        if (otherSheetEntry) {
            continue;
        }
        if (i == first->record) {
            // The offset in the copy of the kept entry's body, just past its header; the body's
            // first 4 bytes are the sheet position.
            entryAt = copy.size() + kRecordHeaderSize;
        }
        const ByteView bytes = globals[i].bytes(stream);
        copy.insert(copy.end(), bytes.begin(), bytes.end());
    }
    // The globals, EOF included, are all copied by now, so the worksheet's BOF will start at this
    // offset.
    const auto sheetOffset = static_cast<std::uint32_t>(copy.size());
    // The first sheet's entry was copied above; its position field is set
    // to where the sheet now starts.
    if (copy.size() < entryAt + 4) {
        throwDamaged("its first sheet has no entry");
    }
    // Little-endian: an offset of 0x1234 is written as 34 12 00 00.
    for (std::size_t i = 0; i < 4; ++i) {
        copy[entryAt + i] = static_cast<std::uint8_t>(sheetOffset >> (8 * i));
    }
    // worksheet starts with the sheet's BOF and ends with its own EOF.
    for (const Record& r : worksheet) {
        const ByteView bytes = r.bytes(stream);
        copy.insert(copy.end(), bytes.begin(), bytes.end());
    }
    return copy;
}

} // namespace zarvo::files::xlsread
