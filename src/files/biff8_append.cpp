#include "files/biff8_append.h"

#include "files/biff8_layout.h"
#include "files/biff8_sheet.h"
#include "files/biff8_strings.h"
#include "files/biff_records.h"
#include "files/sheet_name.h"

#include <algorithm>
#include <limits>

namespace zarvo::files::biff8 {

using namespace biff;

namespace {

constexpr std::uint16_t selfReferenceMarker = 0x0401;
constexpr std::size_t xfSize = 20;
constexpr std::uint16_t xfIsStyle = 0x0004;
constexpr std::size_t usualCellXf = 15; // the first cell format Excel writes
constexpr std::size_t indexFixedSize = 16;
constexpr std::size_t indexDefColWidthAt = 12;
constexpr std::size_t extSstBucketSize = 8;

// Number formats shown as General: format 0, and a FORMAT record whose text
// is "General" (LibreOffice writes its default format that way).
std::vector<std::uint16_t> generalFormats(const WorkbookLayout& layout) {
    std::vector<std::uint16_t> formats{0};
    for (const Record& rec : layout.globals) {
        if (rec.type != record::kFormat || rec.body.size() < 5) {
            continue;
        }
        const std::size_t count = readU16(rec.body, 2);
        const bool wide = (readU8(rec.body, 4) & 0x01) != 0;
        std::string text;
        for (std::size_t i = 0; i < count && text.size() <= 7; ++i) {
            const std::uint16_t unit =
                wide ? readU16(rec.body, 5 + 2 * i) : readU8(rec.body, 5 + i);
            text += unit < 0x80 ? static_cast<char>(unit | 0x20) : '?';
        }
        if (text == "general") {
            formats.push_back(readU16(rec.body, 0));
        }
    }
    return formats;
}

// A cell format with a General number format, so that a number cell shows
// its number text unchanged; XF 15 when it is one, as in most workbooks.
std::uint16_t plainCellXf(const WorkbookLayout& layout) {
    const std::vector<std::uint16_t> general = generalFormats(layout);
    const auto isPlainCellXf = [&](const Record& xf) {
        if (xf.body.size() < xfSize) {
            return false;
        }
        return (readU16(xf.body, 4) & xfIsStyle) == 0 &&
               std::find(general.begin(), general.end(), readU16(xf.body, 2)) != general.end();
    };
    std::vector<const Record*> xfs;
    for (const Record& rec : layout.globals) {
        if (rec.type == record::kXf) {
            xfs.push_back(&rec);
        }
    }
    if (xfs.size() > usualCellXf && isPlainCellXf(*xfs[usualCellXf])) {
        return usualCellXf;
    }
    for (std::size_t i = 0; i < xfs.size() && i <= std::numeric_limits<std::uint16_t>::max(); ++i) {
        if (isPlainCellXf(*xfs[i])) {
            return static_cast<std::uint16_t>(i);
        }
    }
    throw InvalidWorkbook("the workbook has no cell format for plain values");
}

// The globals as they will be written: where each old record lands.
class GlobalsPlan {
public:
    GlobalsPlan(const WorkbookLayout& layout, std::size_t newBoundSheetSize)
        : layout_(layout), newStart_(layout.globals.size()) {
        const std::size_t lastBoundSheet = layout.sheets.back().recordIndex;
        std::size_t cursor = 0;
        for (std::size_t i = 0; i < layout.globals.size(); ++i) {
            newStart_[i] = cursor;
            cursor += kRecordHeaderSize + layout.globals[i].body.size() + growth(i);
            if (i == lastBoundSheet) {
                cursor += kRecordHeaderSize + newBoundSheetSize;
            }
            if (layout.globals[i].type == record::kSst) {
                markStringTable(i);
            }
        }
        size_ = cursor;
    }

    std::size_t size() const { return size_; }
    std::size_t delta() const { return size_ - layout_.globalsEnd(); }

    // TABID lists one id per sheet; when it did, it gets one for the new sheet.
    std::size_t growth(std::size_t i) const {
        const Record& rec = layout_.globals[i];
        const bool onePerSheet = rec.body.size() == 2 * layout_.sheets.size();
        return rec.type == record::kTabId && onePerSheet && rec.body.size() + 2 <= kMaxRecordBody
                   ? 2
                   : 0;
    }

    // New position of a position inside the shared string table.
    std::uint32_t movedStringPosition(std::uint32_t position) const {
        for (const std::size_t i : stringTable_) {
            const Record& rec = layout_.globals[i];
            if (position >= rec.offset + kRecordHeaderSize && position < rec.end()) {
                return static_cast<std::uint32_t>(newStart_[i] + (position - rec.offset));
            }
        }
        throw InvalidWorkbook("the string table index (EXTSST) points outside the string table");
    }

private:
    void markStringTable(std::size_t sst) {
        stringTable_.push_back(sst);
        for (std::size_t i = sst + 1;
             i < layout_.globals.size() && layout_.globals[i].type == record::kContinue; ++i) {
            stringTable_.push_back(i);
        }
    }

    const WorkbookLayout& layout_;
    std::vector<std::size_t> newStart_;
    std::vector<std::size_t> stringTable_; // SST and its CONTINUE records
    std::size_t size_ = 0;
};

Bytes boundSheetBody(std::uint32_t position, std::u16string_view name) {
    Bytes body;
    putU32(body, position);
    putU8(body, 0); // visible
    putU8(body, 0); // worksheet
    putShortUnicodeString(body, name);
    return body;
}

Bytes patchedGlobal(const Record& rec, std::size_t growth, const WorkbookLayout& layout,
                    const GlobalsPlan& plan) {
    Bytes body(rec.body.begin(), rec.body.end());
    const std::size_t sheetCount = layout.sheets.size();
    switch (rec.type) {
    case record::kBoundSheet:
        setU32(body, 0, static_cast<std::uint32_t>(readU32(rec.body, 0) + plan.delta()));
        break;
    case record::kSupBook:
        // The workbook's reference to itself counts its sheets.
        if (body.size() == 4 && readU16(rec.body, 2) == selfReferenceMarker &&
            readU16(rec.body, 0) == sheetCount) {
            setU16(body, 0, static_cast<std::uint16_t>(sheetCount + 1));
        }
        break;
    case record::kTabId:
        if (growth > 0) {
            std::uint16_t highest = 0;
            for (std::size_t at = 0; at < body.size(); at += 2) {
                highest = std::max(highest, readU16(rec.body, at));
            }
            putU16(body, static_cast<std::uint16_t>(highest + 1));
        }
        break;
    case record::kExtSst:
        if (body.size() < 2 || (body.size() - 2) % extSstBucketSize != 0) {
            throw InvalidWorkbook("the string table index (EXTSST) has a wrong length");
        }
        for (std::size_t at = 2; at < body.size(); at += extSstBucketSize) {
            setU32(body, at, plan.movedStringPosition(readU32(rec.body, at)));
        }
        break;
    default:
        break;
    }
    return body;
}

// INDEX records hold stream positions of their sheet's DBCELL records and of
// its DEFCOLWIDTH record; they move with the sheets.
void moveIndexPositions(Bytes& out, const WorkbookLayout& layout, std::size_t delta) {
    std::vector<std::size_t> recordStarts;
    for (const Substream& substream : layout.substreams) {
        for (const Record& rec : substream.records) {
            recordStarts.push_back(rec.offset);
        }
    }
    const auto moved = [&](std::uint32_t position) {
        if (!std::binary_search(recordStarts.begin(), recordStarts.end(), position)) {
            throw InvalidWorkbook("an INDEX record of a sheet points outside the sheet's records");
        }
        return static_cast<std::uint32_t>(position + delta);
    };
    for (const Substream& substream : layout.substreams) {
        for (const Record& rec : substream.records) {
            if (rec.type != record::kIndex) {
                continue;
            }
            if (rec.body.size() < indexFixedSize || (rec.body.size() - indexFixedSize) % 4 != 0) {
                throw InvalidWorkbook("an INDEX record of a sheet has a wrong length");
            }
            const std::size_t at = rec.offset + delta + kRecordHeaderSize;
            // A zero DEFCOLWIDTH position means the sheet has none.
            if (const std::uint32_t defColWidth = readU32(rec.body, indexDefColWidthAt);
                defColWidth != 0) {
                setU32(out, at + indexDefColWidthAt, moved(defColWidth));
            }
            for (std::size_t field = indexFixedSize; field < rec.body.size(); field += 4) {
                setU32(out, at + field, moved(readU32(rec.body, field)));
            }
        }
    }
}

// The result must parse as a workbook whose sheets are the old ones, moved,
// and the new one at its end.
void checkExtended(ByteView stream, const WorkbookLayout& old, std::size_t delta,
                   std::size_t newSheetAt) {
    const WorkbookLayout extended = parseWorkbookLayout(stream);
    bool same = extended.sheets.size() == old.sheets.size() + 1 &&
                extended.sheets.back().position == newSheetAt;
    for (std::size_t i = 0; same && i < old.sheets.size(); ++i) {
        same = extended.sheets[i].position == old.sheets[i].position + delta &&
               extended.sheets[i].name == old.sheets[i].name;
    }
    if (!same) {
        throw InvalidWorkbook("the extended workbook did not pass its check");
    }
}

} // namespace

ExtendedWorkbook appendSheetToStream(ByteView stream, const SheetSource& source,
                                     const std::u16string& sheetName) {
    const WorkbookLayout layout = parseWorkbookLayout(stream);
    std::vector<std::u16string> names;
    for (const SheetEntry& sheet : layout.sheets) {
        names.push_back(sheet.name);
    }
    const std::u16string name = uniqueSheetName(sheetName, names);
    const Bytes sheet = buildSheetStream(source, {plainCellXf(layout), nullptr, false});

    const GlobalsPlan plan(layout, boundSheetBody(0, name).size());
    const std::size_t oldSheetsSize = layout.end - layout.globalsEnd();
    const std::size_t newSheetAt = plan.size() + oldSheetsSize;
    if (newSheetAt + sheet.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw InvalidWorkbook("the workbook would grow past 4 GB");
    }

    Bytes out;
    out.reserve(newSheetAt + sheet.size());
    const std::size_t lastBoundSheet = layout.sheets.back().recordIndex;
    for (std::size_t i = 0; i < layout.globals.size(); ++i) {
        const Record& rec = layout.globals[i];
        appendRecord(out, rec.type, patchedGlobal(rec, plan.growth(i), layout, plan));
        if (i == lastBoundSheet) {
            appendRecord(out, record::kBoundSheet,
                         boundSheetBody(static_cast<std::uint32_t>(newSheetAt), name));
        }
    }
    out.insert(out.end(), stream.begin() + static_cast<std::ptrdiff_t>(layout.globalsEnd()),
               stream.begin() + static_cast<std::ptrdiff_t>(layout.end));
    moveIndexPositions(out, layout, plan.delta());
    out.insert(out.end(), sheet.begin(), sheet.end());

    checkExtended(out, layout, plan.delta(), newSheetAt);
    return {std::move(out), name};
}

} // namespace zarvo::files::biff8
