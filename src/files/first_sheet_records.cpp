/*
 * Collects the records of the workbook globals and of the first worksheet as views into the
 * stream, each with the bodies of the CONTINUE records that follow it attached. The walk reads the
 * globals up to their EOF, noting each BOUNDSHEET entry, then every listed sheet's substream, each
 * matched to an entry not yet found, with nested substreams passed over by depth. Every record
 * goes through nextRecord, so no body longer than kMaxRecordBody is accepted.
 */
#include "files/first_sheet_records.h"

#include "files/biff_records.h"

#include <algorithm>
#include <cstddef>

namespace zarvo::files::xlsread {

using namespace biff;
namespace {

constexpr std::uint8_t kWorksheetEntry = 0; // sheet type in a BOUNDSHEET record

struct SheetEntry {
    std::uint32_t offset = 0; // of the sheet's BOF record
    std::uint8_t type = 0;
};

// The reader holds every record to the format's limit.
Record nextRecord(RecordWalker& walker) {
    const Record r = walker.next();
    if (r.body.size() > kMaxRecordBody) {
        throwDamaged("a record is longer than the format allows");
    }
    return r;
}

[[noreturn]] void throwPassword() {
    throw InvalidWorkbook("the workbook is protected by a password");
}

Record openingBof(RecordWalker& walker) {
    if (!walker.hasNext()) {
        throwDamaged("the workbook stream is empty");
    }
    const Record bof = nextRecord(walker);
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

// A record kept, or a CONTINUE record added to the record it carries on
// (when that record was kept: not one of an embedded chart's).
void keep(std::vector<SheetRecord>& records, const Record& r, bool afterKept) {
    // A CONTINUE with no kept record before it is dropped, as when it comes right after the
    // opening BOF or after an embedded chart's EOF.
    if (r.type != record::kContinue) {
        records.push_back({r.type, r.body, {}});
    } else if (afterKept && !records.empty()) {
        records.back().continues.push_back(r.body);
    }
}

} // namespace

// The pieces come in stream order: the record's own body, then each CONTINUE body in the order it
// was met.
ContinuedBytes SheetRecord::bytes() const {
    std::vector<ByteView> parts{body};
    parts.insert(parts.end(), continues.begin(), continues.end());
    return ContinuedBytes(std::move(parts));
}

FirstSheetRecords firstSheetRecords(ByteView stream) {
    RecordWalker walker(stream);
    FirstSheetRecords result;
    // The opening BOF, like the globals' EOF below, is checked but not stored in globals.
    result.biff8 = readU16(openingBof(walker).body, 0) == kBiff8Version;
    std::vector<SheetEntry> sheets;
    for (;;) {
        if (!walker.hasNext()) {
            throwDamaged("the workbook globals have no end");
        }
        const Record r = nextRecord(walker);
        if (r.type == record::kFilePass) {
            throwPassword();
        }
        if (r.type == record::kBof) {
            throwDamaged("a sheet begins inside the workbook globals");
        }
        if (r.type == record::kEof) {
            break;
        }
        if (r.type == record::kBoundSheet) {
            requireBytes(r.body, 0, 6);
            sheets.push_back({readU32(r.body, 0), readU8(r.body, 5)});
        }
        // afterKept is always true here, so a CONTINUE joins the nearest earlier record of the
        // globals.
        keep(result.globals, r, true);
    }
    const auto first = std::find_if(sheets.begin(), sheets.end(),
                                    [](const SheetEntry& s) { return s.type == kWorksheetEntry; });
    if (first == sheets.end()) {
        throw InvalidWorkbook("the workbook has no worksheet");
    }
    const std::size_t firstIndex = static_cast<std::size_t>(first - sheets.begin());

    // Every listed sheet must start exactly where its entry says, one after
    // another; a sheet may hold nested substreams (embedded charts).
    std::vector<bool> found(sheets.size(), false);
    for (std::size_t foundCount = 0; foundCount < sheets.size(); ++foundCount) {
        if (!walker.hasNext()) {
            throwDamaged("the workbook ends before all its sheets");
        }
        const Record bof = nextRecord(walker);
        if (bof.type != record::kBof) {
            throwDamaged("a record stands between two sheets");
        }
        std::size_t index = 0;
        // Picks the first unmatched entry at this BOF's offset; a second entry naming the same
        // offset is never matched, so such a workbook fails with a damage error.
        while (index < sheets.size() && (sheets[index].offset != bof.offset || found[index])) {
            ++index;
        }
        if (index == sheets.size()) {
            throwDamaged("a sheet is not listed in the workbook");
        }
        found[index] = true;
        // Only the first worksheet's BOF must open a worksheet substream; the other sheets may be
        // of any kind.
        const bool isFirst = index == firstIndex;
        if (isFirst && readU16(bof.body, 2) != kWorksheetSubstream) {
            throwDamaged("the first worksheet's content is not a worksheet");
        }
        bool afterKept = false;
        for (int depth = 1; depth > 0;) {
            if (!walker.hasNext()) {
                throwDamaged("a sheet has no end");
            }
            const Record r = nextRecord(walker);
            if (r.type == record::kFilePass) {
                throwPassword();
            }
            // own is judged at the depth before this record changes it: the sheet's own EOF counts
            // as own, but a chart's EOF at depth 2 does not.
            const bool own = isFirst && depth == 1 && r.type != record::kBof;
            if (r.type == record::kBof) {
                ++depth;
            } else if (r.type == record::kEof) {
                --depth;
            } else if (own) {
                keep(result.worksheet, r, afterKept);
            }
            // A kept CONTINUE counts as kept, so ROW, CONTINUE, CONTINUE gives one record with two
            // continues; after an EOF or any record not kept, the next CONTINUE is dropped.
            afterKept = own && r.type != record::kEof;
        }
    }
    return result;
}

} // namespace zarvo::files::xlsread
