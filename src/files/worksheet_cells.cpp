#include "files/worksheet_cells.h"

#include "files/biff_records.h"
#include "files/cell_format.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

namespace zarvo::files::xlsread {

using namespace biff;
namespace {

// The number an RK value stands for (a packed integer or a shortened double,
// either possibly divided by 100).
double rkValue(std::uint32_t rk) {
    double value = 0;
    if (rk & 0x02) {
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        value = std::bit_cast<double>(std::uint64_t{rk & 0xFFFFFFFCu} << 32);
    }
    return (rk & 0x01) ? value / 100.0 : value;
}

std::string errorText(std::uint8_t code) {
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    default:
        return "#N/A";
    }
}

std::string booleanText(bool value) {
    return value ? "TRUE" : "FALSE";
}

// A width set for columns first to last.
struct ColumnRange {
    std::uint16_t first;
    std::uint16_t last;
    int width;
};

class SheetWalk {
public:
    explicit SheetWalk(const WorkbookGlobals& globals) : globals_(globals) {}

    void record(const SheetRecord& r);
    Worksheet finish();

private:
    struct PlacedText {
        std::uint16_t row;
        std::uint16_t col;
        std::string text;
    };

    void dimensions(ByteView body);
    void cell(const SheetRecord& r);
    void formula(ByteView body, std::uint16_t row, std::uint16_t col, std::uint16_t xf);
    enum class Content { Blank, Value };
    void place(std::uint16_t row, std::uint32_t col, Content content = Content::Value);
    void putNumber(std::uint16_t row, std::uint32_t col, std::uint16_t xf, double value);
    void putText(std::uint16_t row, std::uint16_t col, std::uint16_t xf, const std::string& text);
    void keep(std::uint16_t row, std::uint16_t col, std::string text);
    const CellFormat& format(std::uint16_t xf);

    const WorkbookGlobals& globals_;
    std::optional<std::uint32_t> rows_;
    std::uint16_t cols_ = 0;
    std::vector<bool> taken_;
    std::vector<PlacedText> cells_;
    std::size_t textBytes_ = 0; // of every text kept in cells_
    std::size_t usedRows_ = 0;
    std::size_t usedCols_ = 0;
    // A formula whose text result comes in the STRING record after it.
    struct PendingText {
        std::uint16_t row;
        std::uint16_t col;
        std::uint16_t xf;
    };
    std::optional<PendingText> pendingString_;
    std::unordered_map<std::uint16_t, CellFormat> formats_;
    std::vector<ColumnRange> columnWidths_;
    std::optional<int> defaultColumnWidth_;
    std::optional<int> standardWidth_;
    std::map<std::uint16_t, int> rowHeights_;
    std::optional<int> defaultRowHeight_;
};

void SheetWalk::record(const SheetRecord& r) {
    // The text result belongs to the formula right before (shared and array
    // formulas may stand between them); any other record ends the wait.
    if (r.type != record::kShrFmla && r.type != record::kArray && r.type != record::kTable &&
        r.type != record::kString) {
        pendingString_.reset();
    }
    if (isCellRecord(r.type)) {
        cell(r);
        return;
    }
    const ByteView body = r.body;
    switch (r.type) {
    case record::kSst:
    case record::kBoundSheet:
        throwDamaged("a workbook record stands inside a sheet");
    case record::kDimensions:
        dimensions(body);
        break;
    case record::kString:
        if (pendingString_) {
            ContinuedBytes bytes = r.bytes();
            const std::uint16_t chars = bytes.u16();
            const PendingText pending = *pendingString_;
            pendingString_.reset();
            putText(pending.row, pending.col, pending.xf, globals_.text(bytes, chars));
        }
        break;
    case record::kColInfo:
        columnWidths_.push_back({readU16(body, 0), readU16(body, 2), readU16(body, 4)});
        break;
    case record::kDefColWidth:
        defaultColumnWidth_ = readU16(body, 0);
        break;
    case record::kStandardWidth:
        standardWidth_ = readU16(body, 0);
        break;
    case record::kRow:
        rowHeights_[readU16(body, 0)] = readU16(body, 6) & 0x7FFF;
        break;
    case record::kDefaultRowHeight:
        defaultRowHeight_ = readU16(body, 2) & 0x7FFF;
        break;
    default:
        break;
    }
}

void SheetWalk::dimensions(ByteView body) {
    if (rows_) {
        throwDamaged("a sheet has two DIMENSIONS records");
    }
    // Cells before it were refused already. Counts: the last row and column
    // plus one.
    const bool biff8 = globals_.biff8;
    requireBytes(body, 0, biff8 ? 14 : 10);
    const std::uint32_t rows = biff8 ? readU32(body, 4) : readU16(body, 2);
    cols_ = biff8 ? readU16(body, 10) : readU16(body, 6);
    if (std::uint64_t{rows} * cols_ > kMaxSheetCells) {
        throw InvalidWorkbook("the first worksheet is too large to read (more than " +
                              std::to_string(kMaxSheetCells) + " cells)");
    }
    rows_ = rows;
    taken_.assign(std::size_t{rows} * cols_, false);
}

// Marks the place taken; a cell with a value (even the empty text of a
// formula) widens the used range, a blank (formatted, empty) does not.
void SheetWalk::place(std::uint16_t row, std::uint32_t col, Content content) {
    if (!rows_) {
        throwDamaged("a cell comes before the sheet's DIMENSIONS record");
    }
    if (row >= *rows_ || col >= cols_) {
        throwDamaged("a cell lies outside the sheet's DIMENSIONS");
    }
    const std::size_t at = std::size_t{row} * cols_ + col;
    if (taken_[at]) {
        throwDamaged("two cells stand in one place");
    }
    taken_[at] = true;
    if (content == Content::Value) {
        usedRows_ = std::max<std::size_t>(usedRows_, std::size_t{row} + 1);
        usedCols_ = std::max<std::size_t>(usedCols_, std::size_t{col} + 1);
    }
}

const CellFormat& SheetWalk::format(std::uint16_t xf) {
    const std::uint16_t id = globals_.formatOfXf(xf);
    auto found = formats_.find(id);
    if (found == formats_.end()) {
        const auto code = globals_.formatCodes.find(id);
        found = formats_
                    .emplace(id, CellFormat(code != globals_.formatCodes.end()
                                                ? std::string_view(code->second)
                                                : builtInFormatCode(id)))
                    .first;
    }
    return found->second;
}

void SheetWalk::putNumber(std::uint16_t row, std::uint32_t col, std::uint16_t xf, double value) {
    if (!std::isfinite(value)) {
        throwDamaged("a number cell holds no valid number");
    }
    keep(row, static_cast<std::uint16_t>(col), format(xf).number(value, globals_.dates));
}

void SheetWalk::putText(std::uint16_t row, std::uint16_t col, std::uint16_t xf,
                        const std::string& text) {
    keep(row, col, format(xf).text(text));
}

// Many cells may show one long shared text: each gets a copy of its own, so
// the sum of the copies is what bounds the memory.
void SheetWalk::keep(std::uint16_t row, std::uint16_t col, std::string text) {
    textBytes_ += text.size();
    if (textBytes_ > kMaxSheetTextBytes) {
        throw InvalidWorkbook("the first worksheet is too large to read (more than " +
                              std::to_string(kMaxSheetTextBytes >> 20) + " MB of text)");
    }
    cells_.push_back({row, col, std::move(text)});
}

void SheetWalk::cell(const SheetRecord& r) {
    const ByteView body = r.body;
    requireBytes(body, 0, 6); // row, column, cell format
    const std::uint16_t row = readU16(body, 0);
    const std::uint16_t col = readU16(body, 2);
    const std::uint16_t xf = readU16(body, 4);
    switch (r.type) {
    case record::kNumber:
        place(row, col);
        putNumber(row, col, xf, readF64(body, 6));
        break;
    case record::kRk:
        place(row, col);
        putNumber(row, col, xf, rkValue(readU32(body, 6)));
        break;
    case record::kMulRk:
    case record::kMulBlank: {
        // Cells side by side: each a cell format (and an RK value), then
        // the last column.
        const bool rk = r.type == record::kMulRk;
        const std::size_t each = rk ? 6 : 2;
        const std::size_t count = body.size() >= 6 ? (body.size() - 6) / each : 0;
        if (count == 0 || (body.size() - 6) % each != 0 ||
            readU16(body, body.size() - 2) != col + count - 1) {
            throwDamaged("a record of several cells contradicts itself");
        }
        for (std::size_t i = 0; i < count; ++i) {
            const auto at = static_cast<std::uint32_t>(col + i);
            place(row, at, rk ? Content::Value : Content::Blank);
            if (rk) {
                putNumber(row, at, readU16(body, 4 + i * 6), rkValue(readU32(body, 6 + i * 6)));
            }
        }
        break;
    }
    case record::kBoolErr: {
        place(row, col);
        const bool isError = readU8(body, 7) != 0;
        const std::uint8_t value = readU8(body, 6);
        keep(row, col, isError ? errorText(value) : booleanText(value != 0));
        break;
    }
    case record::kLabel: {
        place(row, col);
        ContinuedBytes bytes = r.bytes();
        bytes.skip(6);
        const std::uint16_t chars = bytes.u16();
        putText(row, col, xf, globals_.text(bytes, chars));
        break;
    }
    case record::kLabelSst:
        // Shared texts are BIFF8's; in a BIFF5 sheet it is no cell.
        if (globals_.biff8) {
            place(row, col);
            const std::uint32_t index = readU32(body, 6);
            if (index >= globals_.sharedTexts.size()) {
                throwDamaged("a text cell refers to a shared text that does not exist");
            }
            putText(row, col, xf, globals_.sharedTexts[index]);
        }
        break;
    case record::kFormula:
        place(row, col);
        formula(body, row, col, xf);
        break;
    case record::kRString:
        // A text with formatting runs (Excel 95); a lost text is worse than
        // a refused file.
        throwUnsupported("it holds formatted texts of Excel 95, which cannot be read");
    case record::kBlank:
        place(row, col, Content::Blank);
        break;
    default:
        break;
    }
}

// The result the spreadsheet computed last: a number, or a marked kind
// (text in the next STRING record, boolean, error, empty text).
void SheetWalk::formula(ByteView body, std::uint16_t row, std::uint16_t col, std::uint16_t xf) {
    requireBytes(body, 6, 8);
    if (readU16(body, 12) != 0xFFFF) {
        putNumber(row, col, xf, readF64(body, 6));
        return;
    }
    switch (readU8(body, 6)) {
    case 0:
        pendingString_ = PendingText{row, col, xf};
        break;
    case 1:
        keep(row, col, booleanText(readU8(body, 8) != 0));
        break;
    case 2:
        keep(row, col, errorText(readU8(body, 8)));
        break;
    default: // the empty text
        break;
    }
}

Worksheet SheetWalk::finish() {
    Worksheet sheet;
    sheet.texts.resize(usedCols_, usedRows_);
    for (auto& cell : cells_) {
        if (!cell.text.empty()) {
            sheet.texts.setCell(cell.col, cell.row, std::move(cell.text));
        }
    }
    // A column's width: its own, else the sheet's standard width, else the
    // default width in characters with the padding of a cell (5 pixels of a
    // 7-pixel digit).
    std::optional<int> fallback = standardWidth_;
    if (!fallback && defaultColumnWidth_) {
        fallback = *defaultColumnWidth_ * 256 + 5 * 256 / 7;
    }
    sheet.sizes.columnWidths.assign(usedCols_, fallback);
    for (const ColumnRange& range : columnWidths_) {
        for (std::size_t c = range.first; c <= range.last && c < usedCols_; ++c) {
            sheet.sizes.columnWidths[c] = range.width;
        }
    }
    sheet.sizes.rowHeights.assign(usedRows_, defaultRowHeight_);
    for (const auto& [row, height] : rowHeights_) {
        if (row < usedRows_) {
            sheet.sizes.rowHeights[row] = height;
        }
    }
    return sheet;
}

} // namespace

Worksheet readWorksheet(const FirstSheetRecords& records, const WorkbookGlobals& globals) {
    SheetWalk walk(globals);
    for (const SheetRecord& r : records.worksheet) {
        walk.record(r);
    }
    return walk.finish();
}

} // namespace zarvo::files::xlsread
