/*
 * Turns a grid of cell texts into one worksheet substream. usedRange first scans the non-empty
 * cells from source.firstRow and source.firstCol, checking the BIFF8 limits and finding the range
 * that DIMENSIONS needs. buildSheetStream then writes BOF, DIMENSIONS, one cell record per
 * non-empty text in row-major order, WINDOW2 and EOF. Texts go into LABEL records, or into
 * LABELSST records when a SharedStrings table is given. A LABELSST record carries only an index
 * into that table, which the caller writes out later.
 */
#include "files/biff8_sheet.h"

#include "core/number_text.h"
#include "files/biff8_strings.h"
#include "files/biff_records.h"
#include "files/utf16_text.h"

#include <algorithm>
#include <charconv>

namespace zarvo::files::biff8 {

using namespace biff;

namespace {

constexpr std::size_t maxSheetRows = 65536;
constexpr std::size_t maxSheetCols = 256;
constexpr std::size_t maxCellText = 32767; // Excel's limit for one cell
constexpr std::size_t maxLabelText = 255;  // what one LABEL record may hold

struct Extent {
    // The start values lie past any valid cell, so the first non-empty cell sets all four bounds
    // through min and max. empty tells an untouched extent apart.
    std::size_t firstRow = maxSheetRows, lastRow = 0;
    std::size_t firstCol = maxSheetCols, lastCol = 0;
    bool empty = true;
};

// The used range of the sheet, after checking that it fits in BIFF8.
Extent usedRange(const SheetSource& source) {
    Extent extent;
    const TextGrid& grid = source.grid;
    for (std::size_t r = source.firstRow; r < grid.rows(); ++r) {
        for (std::size_t c = source.firstCol; c < grid.cols(); ++c) {
            if (grid.cell(c, r).empty()) {
                continue;
            }
            const std::size_t row = r - source.firstRow;
            const std::size_t col = c - source.firstCol;
            // Only non-empty cells are checked, so empty cells beyond 65536 rows or 256 columns
            // pass.
            if (row >= maxSheetRows || col >= maxSheetCols) {
                throw ContentError("the table does not fit in a sheet (" +
                                   std::to_string(maxSheetRows) + " rows, " +
                                   std::to_string(maxSheetCols) + " columns)");
            }
            extent.firstRow = std::min(extent.firstRow, row);
            extent.lastRow = std::max(extent.lastRow, row);
            extent.firstCol = std::min(extent.firstCol, col);
            extent.lastCol = std::max(extent.lastCol, col);
            extent.empty = false;
        }
    }
    return extent;
}

Bytes dimensionsBody(const Extent& extent) {
    Bytes body;
    putU32(body, extent.empty ? 0 : static_cast<std::uint32_t>(extent.firstRow));
    // The last row and column are written one past the end, so cells in rows 2 to 4 give 2 and 5.
    putU32(body, extent.empty ? 0 : static_cast<std::uint32_t>(extent.lastRow + 1));
    putU16(body, extent.empty ? 0 : static_cast<std::uint16_t>(extent.firstCol));
    putU16(body, extent.empty ? 0 : static_cast<std::uint16_t>(extent.lastCol + 1));
    putU16(body, 0);
    return body;
}

Bytes window2Body(bool active) {
    // Grid lines, headers, zeros, automatic header colour, outline symbols;
    // the active sheet is also selected and shown.
    const std::uint16_t shown = 0x00B6;
    const std::uint16_t selectedAndPaged = 0x0600;
    Bytes body;
    // Other sheets get 0x00B6, and the active sheet gets 0x00B6 | 0x0600 = 0x06B6.
    putU16(body, active ? shown | selectedAndPaged : shown);
    putU16(body, 0);  // top row
    putU16(body, 0);  // left column
    putU16(body, 64); // header colour: the system's window text
    putU16(body, 0);
    putU16(body, 0); // zoom of page-break preview: default
    putU16(body, 0); // zoom of normal view: default
    putU32(body, 0);
    return body;
}

void putCellHeader(Bytes& body, std::size_t col, std::size_t row, std::uint16_t xf) {
    // Cell records hold the row before the column, although callers pass the column first.
    putU16(body, static_cast<std::uint16_t>(row));
    putU16(body, static_cast<std::uint16_t>(col));
    putU16(body, xf);
}

double numberFromText(const std::string& text) {
    double value = 0;
    // from_chars ignores the C locale, whose decimal separator may be a comma.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

// Every call counts as a reference, duplicates included, while indexes follow first insertion. For
// example, adding a, b, a returns 0, 1, 0 and leaves two strings and three references.
std::uint32_t SharedStrings::add(const std::u16string& text) {
    ++references_;
    const auto [it, inserted] =
        indexes_.try_emplace(text, static_cast<std::uint32_t>(strings_.size()));
    if (inserted) {
        strings_.push_back(text);
    }
    return it->second;
}

std::string cellName(std::size_t col, std::size_t row) {
    std::string letters;
    // The letters are bijective base 26. Column 27 gives n = 28 and letter B, then n = 1 and
    // letter A, so AB. Column 25 gives Z alone.
    for (std::size_t n = col + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters + std::to_string(row + 1);
}

Bytes buildSheetStream(const SheetSource& source, const SheetOptions& options) {
    const Extent extent = usedRange(source);
    Bytes stream;
    appendRecord(stream, record::kBof, bofBody(kWorksheetSubstream));
    appendRecord(stream, record::kDimensions, dimensionsBody(extent));

    const TextGrid& grid = source.grid;
    Bytes body;
    // An empty extent means no cell holds text, so the scan is skipped.
    for (std::size_t r = source.firstRow; !extent.empty && r < grid.rows(); ++r) {
        for (std::size_t c = source.firstCol; c < grid.cols(); ++c) {
            const std::string& text = grid.cell(c, r);
            if (text.empty()) {
                continue;
            }
            const std::size_t row = r - source.firstRow;
            const std::size_t col = c - source.firstCol;
            // body is reused for every cell and cleared before its header is written.
            body.clear();
            putCellHeader(body, col, row, options.cellXf);
            // Number texts become NUMBER records before any UTF-8 check, and they hold the value
            // as a little-endian double.
            if (isCanonicalNumberText(text)) {
                putF64(body, numberFromText(text));
                appendRecord(stream, record::kNumber, body);
                continue;
            }
            const auto utf16 = utf16FromUtf8(text);
            if (!utf16) {
                throw ContentError("the text in cell " + cellName(col, row) +
                                   " is not valid UTF-8");
            }
            if (utf16->size() > maxCellText) {
                throw ContentError("the text in cell " + cellName(col, row) + " is longer than " +
                                   std::to_string(maxCellText) + " characters");
            }
            // With a shared table, any text up to 32767 units fits, since LABELSST stores only the
            // index. Without a table, the LABEL record holds the string itself and is limited to
            // 255.
            if (options.sharedStrings != nullptr) {
                putU32(body, options.sharedStrings->add(*utf16));
                appendRecord(stream, record::kLabelSst, body);
            } else if (utf16->size() > maxLabelText) {
                throw ContentError("the text in cell " + cellName(col, row) + " is longer than " +
                                   std::to_string(maxLabelText) +
                                   " characters, which a sheet added to a workbook cannot hold");
            } else {
                putUnicodeString(body, *utf16);
                appendRecord(stream, record::kLabel, body);
            }
        }
    }

    appendRecord(stream, record::kWindow2, window2Body(options.active));
    appendRecord(stream, record::kEof, {});
    return stream;
}

} // namespace zarvo::files::biff8
