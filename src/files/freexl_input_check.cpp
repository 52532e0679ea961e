#include "files/freexl_input_check.h"

#include "files/biff_records.h"
#include "files/freexl_date_cost.h"
#include "files/sst_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

namespace zarvo::files::xlsread {
namespace {

// FreeXL keeps the cell formats of a workbook in an array of this size and
// does not check the count.
constexpr std::size_t kMaxCellFormats = 8192;

// About a tenth of a second of FreeXL's date stepping (see freexl_date_cost.h):
// thousands of dates of this century.
constexpr std::uint64_t kMaxDateSteps = 200'000'000;

constexpr std::uint8_t kTwoByteChars = 0x01;
constexpr std::uint8_t kHasExtension = 0x04;
constexpr std::uint8_t kHasRuns = 0x08;

// A BIFF8 string's header from its flags byte on: flags, run count, extension size.
std::size_t unicodeHeaderSize(std::uint8_t flags) {
    return 1 + ((flags & kHasRuns) ? 2 : 0) + ((flags & kHasExtension) ? 4 : 0);
}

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

class InputCheck {
public:
    explicit InputCheck(ByteView stream) : stream_(stream) {}

    FirstSheetFacts run();

private:
    void globalsRecord(const Record& r);
    void worksheetRecord(const Record& r);
    void commonRecord(const Record& r);
    void sheetName(ByteView body) const;
    void format(ByteView body);
    void dimensions(ByteView body);
    void cellRecord(const Record& r);
    enum class Content { Blank, Formula, Value };
    void place(std::uint16_t row, std::uint32_t col, Content content);
    void number(std::uint16_t xf, double value);
    void label(ByteView body) const;

    static bool isCell(std::uint16_t type);

    ByteView stream_;
    bool biff8_ = true;
    // FreeXL reads each record into one buffer and leaves the rest of the
    // buffer as the longer records before left it; a BIFF5 FORMAT record
    // makes it read its text past the record's end, from those old bytes.
    std::array<std::uint8_t, kMaxRecordBody> freexlBuffer_{};
    std::uint16_t lastType_ = 0;
    std::optional<SstCheck> sst_;
    FreeXlDateCost dates_;
    std::optional<std::uint32_t> rows_;
    std::uint16_t cols_ = 0;
    std::vector<bool> taken_;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> values_; // row, column
    FirstSheetFacts facts_;
};

FirstSheetFacts InputCheck::run() {
    RecordCursor cursor(stream_);
    const Record bof = cursor.next();
    std::copy(bof.body.begin(), bof.body.end(), freexlBuffer_.begin());
    lastType_ = bof.type;
    biff8_ = readU16(bof.body, 0) == kBiff8Version;
    enum class Part { Globals, BeforeSheet, Sheet } part = Part::Globals;
    for (;;) {
        if (!cursor.hasNext()) {
            throwDamaged("the workbook ends inside a sheet");
        }
        const Record r = cursor.next();
        std::copy(r.body.begin(), r.body.end(), freexlBuffer_.begin());
        // FreeXL takes an empty record of type 0 for the end of the stream
        // and would stop there without a word.
        if (r.type == 0 && r.body.empty()) {
            throwDamaged("an empty record stands inside the workbook");
        }
        if (r.type == record::kContinue) {
            if (lastType_ == record::kSst) {
                sst_->addContinue(r.body);
            }
            continue;
        }
        lastType_ = r.type;
        if (part == Part::BeforeSheet) {
            if (r.type != record::kBof) {
                throwDamaged("a record stands between two sheets");
            }
            part = Part::Sheet;
        } else if (r.type == record::kBof) {
            throwDamaged("a sheet begins inside another");
        } else if (r.type == record::kEof) {
            if (part == Part::Sheet) {
                break;
            }
            part = Part::BeforeSheet;
        } else if (part == Part::Sheet) {
            worksheetRecord(r);
        } else {
            globalsRecord(r);
        }
    }
    if (sst_) {
        sst_->finish();
    }
    if (dates_.steps() > kMaxDateSteps) {
        throwUnsupported("it holds too many dates, or dates too far in the future");
    }
    facts_.freexlValues.assign(facts_.usedRows * facts_.usedCols, false);
    for (const auto& [row, col] : values_) {
        facts_.freexlValues[row * facts_.usedCols + col] = true;
    }
    return std::move(facts_);
}

void InputCheck::globalsRecord(const Record& r) {
    if (isCell(r.type)) {
        throwDamaged("a cell stands outside any sheet");
    }
    switch (r.type) {
    case record::kSst:
        if (sst_) {
            throwDamaged("it has two shared string tables");
        }
        sst_.emplace();
        sst_->start(r.body);
        break;
    case record::kBoundSheet:
        sheetName(r.body);
        break;
    default:
        commonRecord(r);
    }
}

void InputCheck::worksheetRecord(const Record& r) {
    if (isCell(r.type)) {
        cellRecord(r);
        return;
    }
    switch (r.type) {
    case record::kSst:
    case record::kBoundSheet:
        throwDamaged("a workbook record stands inside a sheet");
    case record::kDimensions:
        dimensions(r.body);
        break;
    default:
        commonRecord(r);
    }
}

// Records FreeXL reads wherever they stand.
void InputCheck::commonRecord(const Record& r) {
    switch (r.type) {
    case record::kCodePage:
    case record::kDateMode:
        requireBytes(r.body, 0, 2);
        break;
    case record::kFormat:
        format(r.body);
        break;
    case record::kXf:
        if (dates_.xfCount() == kMaxCellFormats) {
            throwUnsupported("it has more than 8192 cell formats");
        }
        dates_.addXf(readU16(r.body, 2));
        break;
    default:
        break;
    }
}

void InputCheck::sheetName(ByteView body) const {
    const std::size_t chars = readU8(body, 6);
    if (chars == 0) {
        throwDamaged("a sheet has no name");
    }
    // FreeXL takes any flags byte but zero for two-byte characters.
    const std::size_t bytes = biff8_ ? 8 + chars * (readU8(body, 7) == 0 ? 1 : 2) : 7 + chars;
    requireBytes(body, 0, bytes);
}

void InputCheck::format(ByteView body) {
    const std::uint16_t index = readU16(body, 0);
    std::vector<std::uint16_t> code;
    if (biff8_) {
        const std::size_t chars = readU16(body, 2);
        const std::uint8_t flags = readU8(body, 4);
        const std::size_t start = 4 + unicodeHeaderSize(flags);
        const std::size_t width = (flags & kTwoByteChars) ? 2 : 1;
        requireBytes(body, start, chars * width);
        if (chars == 0) {
            throwDamaged("a number format is empty");
        }
        for (std::size_t i = 0; i < chars; ++i) {
            code.push_back(width == 2 ? readU16(body, start + 2 * i) : readU8(body, start + i));
        }
    } else {
        requireBytes(body, 0, 3 + readU8(body, 2));
        // What FreeXL reads: a length from the text's first byte, then that
        // many bytes from the length byte on.
        const std::size_t length = freexlBuffer_[3];
        code.assign(freexlBuffer_.begin() + 3, freexlBuffer_.begin() + 3 + length);
    }
    dates_.addFormat(index, code);
}

void InputCheck::dimensions(ByteView body) {
    if (rows_) {
        throwDamaged("a sheet has two DIMENSIONS records");
    }
    // Cells before it were refused already. Counts: the last row and column
    // plus one.
    requireBytes(body, 0, biff8_ ? 14 : 10);
    const std::uint32_t rows = biff8_ ? readU32(body, 4) : readU16(body, 2);
    cols_ = biff8_ ? readU16(body, 10) : readU16(body, 6);
    if (std::uint64_t{rows} * cols_ > kMaxSheetCells) {
        throw InvalidWorkbook("the first worksheet is too large to read (more than " +
                              std::to_string(kMaxSheetCells) + " cells)");
    }
    rows_ = rows;
    taken_.assign(std::size_t{rows} * cols_, false);
}

bool InputCheck::isCell(std::uint16_t type) {
    switch (type) {
    case record::kNumber:
    case record::kRk:
    case record::kMulRk:
    case record::kBoolErr:
    case record::kLabel:
    case record::kLabelSst:
    case record::kFormula:
    case record::kBlank:
    case record::kMulBlank:
    case record::kRString:
        return true;
    default:
        return false;
    }
}

void InputCheck::place(std::uint16_t row, std::uint32_t col, Content content) {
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
    if (content == Content::Blank) {
        return;
    }
    facts_.usedRows = std::max<std::size_t>(facts_.usedRows, std::size_t{row} + 1);
    facts_.usedCols = std::max<std::size_t>(facts_.usedCols, std::size_t{col} + 1);
    if (content == Content::Value) {
        values_.emplace_back(row, static_cast<std::uint16_t>(col));
    }
}

void InputCheck::number(std::uint16_t xf, double value) {
    if (!std::isfinite(value)) {
        throwDamaged("a number cell holds no valid number");
    }
    dates_.addNumber(xf, value);
}

void InputCheck::label(ByteView body) const {
    const std::size_t chars = readU16(body, 6);
    if (!biff8_) {
        requireBytes(body, 8, chars);
        return;
    }
    const std::uint8_t flags = readU8(body, 8);
    requireBytes(body, 8 + unicodeHeaderSize(flags), chars * ((flags & kTwoByteChars) ? 2 : 1));
    if (chars == 0) {
        throwDamaged("a text cell is empty");
    }
}

void InputCheck::cellRecord(const Record& r) {
    const ByteView body = r.body;
    requireBytes(body, 0, 6); // row, column, cell format
    const std::uint16_t row = readU16(body, 0);
    const std::uint16_t col = readU16(body, 2);
    const std::uint16_t xf = readU16(body, 4);
    switch (r.type) {
    case record::kNumber:
        place(row, col, Content::Value);
        number(xf, readF64(body, 6));
        break;
    case record::kRk:
        place(row, col, Content::Value);
        number(xf, rkValue(readU32(body, 6)));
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
            place(row, static_cast<std::uint32_t>(col + i), rk ? Content::Value : Content::Blank);
            if (rk) {
                number(readU16(body, 4 + i * 6), rkValue(readU32(body, 6 + i * 6)));
            }
        }
        break;
    }
    case record::kBoolErr: {
        place(row, col, Content::Value);
        const bool isError = readU8(body, 7) != 0;
        const bool value = readU8(body, 6) != 0;
        facts_.fixedTexts.push_back({col, row, isError ? "" : (value ? "TRUE" : "FALSE")});
        break;
    }
    case record::kLabel:
        place(row, col, Content::Value);
        label(body);
        break;
    case record::kLabelSst:
        // FreeXL reads shared texts in BIFF8 only; in BIFF5 it is no cell.
        if (biff8_) {
            place(row, col, Content::Value);
            if (!sst_ || readU32(body, 6) >= sst_->count()) {
                throwDamaged("a text cell refers to a shared text that does not exist");
            }
        }
        break;
    case record::kFormula:
        // FreeXL does not read formulas: the cell counts for the used
        // range and reads as the empty text.
        place(row, col, Content::Formula);
        break;
    case record::kRString:
        // A text with formatting runs (Excel 95): FreeXL skips it, and a
        // lost text is worse than a refused file.
        throwUnsupported("it holds formatted texts of Excel 95, which cannot be read");
    case record::kBlank:
        place(row, col, Content::Blank);
        break;
    default:
        break;
    }
}

} // namespace

FirstSheetFacts checkFreeXlInput(ByteView stream) {
    return InputCheck(stream).run();
}

} // namespace zarvo::files::xlsread
