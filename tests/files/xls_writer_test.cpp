// New workbooks from the .xls writer, read back by the program's own reader
// and by two readers that are not ours (xlrd, gnumeric's ssconvert).

#include "files/xls_writer.h"

#include "core/errors.h"
#include "files/biff_records.h"
#include "files/xls_reader.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo::files::test {
namespace {

namespace rec = biff::record;

// A Cyrillic text of `length` characters that differs with `seed`.
std::string cyrillic(std::size_t length, std::size_t seed) {
    // Each letter is two bytes in UTF-8, so `length` counts characters, not bytes. Seven and the
    // table's 16 letters share no factor, so a run of 16 characters uses every letter once.
    // Example: seed 3 gives letters[3] "г" and then letters[10] "л".
    static const std::vector<std::string> letters{"а", "б", "в", "г", "д", "е", "ж", "з",
                                                  "и", "к", "л", "м", "н", "о", "п", "Щ"};
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += letters[(i * 7 + seed) % letters.size()];
    }
    return text;
}

// Texts that look numeric in several shapes (trailing zeros, a decimal comma, "-0", an exponent,
// 15 digits), an all-empty row, padding spaces and quotes; each reader must give them back
// unchanged.
TextGrid mixedTexts() {
    return gridOf({
        {"Зона", "kN/m2", "kN/m", "a[m]"},
        {"A", "-0.35", "", "26.23"},
        {"0.1900", "18", "1E-5", "0"},
        {"", "", "", ""},
        {"  padded ", "12,5", "-0", "123456789012345"},
        {"Избрана схема - Едноскатен покрив 0 градуса", "", "\"quoted\", and more", "0.5"},
    });
}

// Enough strings that the shared string table needs many CONTINUE records:
// every length from 1 to 300 (so string headers fall at every place near a
// record's end), Cyrillic (two bytes a character) and Latin (one byte), and
// texts far longer than one record that have to be split.
TextGrid manyStrings() {
    // A default grid grows with setCell, so this ends up 4 columns by 300 rows. Column 1 ends each
    // run with "|", giving lengths 2 to 301, and column 2 holds "0.5" to "299.5".
    TextGrid grid;
    for (std::size_t i = 0; i < 300; ++i) {
        grid.setCell(0, i, cyrillic(i + 1, i));
        grid.setCell(1, i, std::string(i + 1, static_cast<char>('a' + i % 26)) + "|");
        grid.setCell(2, i, std::to_string(i) + ".5");
    }
    // 6000 Cyrillic characters are 12000 bytes, and the next text is 9003 bytes; both are longer
    // than one record body.
    grid.setCell(3, 0, cyrillic(6000, 3));
    grid.setCell(3, 1, std::string(9000, 'x') + "end");
    grid.setCell(3, 2, "Зона"); // the same text twice is stored once
    grid.setCell(3, 3, "Зона");
    return grid;
}

// The frame window's table: headers in row 0 and column 0 stay out.
TextGrid frameTable() {
    // Arguments are columns then rows, as setCell takes column then row. Rows 2 to 11 hold the ten
    // zones; columns 4 and 5 have only their header and "Min".
    TextGrid grid(6, 12);
    const std::vector<std::string> zones{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    const std::vector<std::string> header{"Зона", "kN/m2", "kN/m", "a[m]", "kN/m2", "kN/m"};
    for (std::size_t c = 0; c < header.size(); ++c) {
        grid.setCell(c, 0, header[c]);
    }
    grid.setCell(1, 1, "Max");
    grid.setCell(2, 1, "Max");
    grid.setCell(4, 1, "Min");
    grid.setCell(5, 1, "Min");
    for (std::size_t z = 0; z < zones.size(); ++z) {
        grid.setCell(0, z + 2, zones[z]);
        grid.setCell(1, z + 2, std::to_string(z) + ".57"); // z = 0 gives "0.57"
        grid.setCell(2, z + 2, "3.42");
        // The first five zones (z 0 to 4) get "6", the other five "2".
        grid.setCell(3, z + 2, z < 5 ? "6" : "2");
    }
    return grid;
}

// Column 0 runs from "150" at row 0 down to "0" at row 75 in steps of 2; the other five columns
// repeat one text in every row.
TextGrid windProfile() {
    TextGrid grid(6, 76);
    for (std::size_t r = 0; r < 76; ++r) {
        grid.setCell(0, r, std::to_string(150 - 2 * r));
        grid.setCell(1, r, "1.174");
        grid.setCell(2, r, "0.2");
        grid.setCell(3, r, "0.43");
        grid.setCell(4, r, "3.308");
        grid.setCell(5, r, "1.422");
    }
    return grid;
}

// firstCol and firstRow give the grid cell that becomes the sheet's A1; cells to their left and
// above are not written.
struct RoundTripCase {
    std::string name;
    TextGrid grid;
    std::size_t firstCol = 0;
    std::size_t firstRow = 0;
};

class WorkbookRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The program's own reader is checked before the skip, so that check still runs on machines
// without xlrd. writeWorkbook returns the sheet name it actually wrote.
TEST_P(WorkbookRoundTrip, EveryReaderSeesTheSameTexts) {
    const RoundTripCase& c = GetParam();
    TempFolder folder;
    const fs::path book = folder / "book.xls";
    const SheetSource source{c.grid, c.firstCol, c.firstRow};

    EXPECT_EQ(writeWorkbook(book, source, "Лист 1"), "Лист 1");

    // Both readers must see the same thing: the grid cut at firstCol and firstRow, as usedRegion
    // gives it.
    const TextGrid expected = usedRegion(c.grid, c.firstCol, c.firstRow);
    EXPECT_EQ(readFirstSheet(book), expected);
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    std::vector<std::string> args = expectSheet(book, 0, expected);
    args.insert(args.end(), {"--sheet-names", "Лист 1"});
    EXPECT_EQ(crosscheck(book, args), 0);
}

INSTANTIATE_TEST_SUITE_P(Grids, WorkbookRoundTrip,
                         ::testing::Values(RoundTripCase{"NumbersTextsAndEmptyCells", mixedTexts()},
                                           RoundTripCase{"ManyAndLongStrings", manyStrings()},
                                           RoundTripCase{"FromGridCellOneOne", frameTable(), 1, 1},
                                           RoundTripCase{"FromGridCellTwoThree", mixedTexts(), 2,
                                                         3},
                                           RoundTripCase{"WindProfile", windProfile()},
                                           RoundTripCase{"EmptyGrid", TextGrid(3, 3)}),
                         [](const auto& info) { return info.param.name; });

// Checks that every record body stays within kMaxRecordBody, that each CONTINUE follows the SST or
// another CONTINUE, and that the table needs at least three CONTINUE records.
TEST(WorkbookRecords, StringTableIsSplitIntoRecordsWithinTheLimit) {
    TempFolder folder;
    const fs::path book = folder / "strings.xls";
    const TextGrid grid = manyStrings();
    writeWorkbook(book, {grid});
    const biff::Bytes stream = workbookStreamOf(book);

    const std::vector<WalkedRecord> records = walkRecords(stream);
    std::size_t continues = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_LE(records[i].length, biff::kMaxRecordBody);
        if (records[i].type == rec::kContinue) {
            ++continues;
            EXPECT_TRUE(records[i - 1].type == rec::kSst || records[i - 1].type == rec::kContinue);
        }
    }
    EXPECT_GE(continues, 3U);

    // Each EXTSST bucket names a string start inside the SST or one of its
    // CONTINUE records, counted from that record's header.
    const auto extSst = recordsOfType(stream, rec::kExtSst);
    ASSERT_EQ(extSst.size(), 1U);
    // The EXTSST body is a 2-byte strings-per-bucket count, then 8 bytes per bucket. Example: a
    // body of 66 bytes holds 8 buckets.
    const std::size_t buckets = (extSst[0].length - 2) / 8;
    EXPECT_GE(buckets, 2U);
    for (std::size_t b = 0; b < buckets; ++b) {
        // Skips the 4-byte record header (type and length) and the 2-byte count; each bucket
        // starts with a 4-byte stream position and a 2-byte offset inside its record.
        const std::size_t at = extSst[0].offset + 4 + 2 + 8 * b;
        const std::uint32_t position = u32At(stream, at);
        const std::uint16_t inRecord = u16At(stream, at + 4);
        // A position minus its in-record offset must land exactly on the header of a record found
        // by walkRecords.
        const auto holder = std::find_if(records.begin(), records.end(), [&](const auto& r) {
            return r.offset == position - inRecord;
        });
        ASSERT_NE(holder, records.end()) << "bucket " << b;
        EXPECT_TRUE(holder->type == rec::kSst || holder->type == rec::kContinue);
        // The offset counts from the header, so it must be below the header's 4 bytes plus the
        // body length.
        EXPECT_LT(inRecord, 4 + holder->length);
    }
}

TEST(WorkbookRecords, SheetDimensionsCoverEveryCell) {
    TempFolder folder;
    const fs::path book = folder / "dims.xls";
    TextGrid grid(8, 8);
    grid.setCell(2, 3, "x");
    grid.setCell(6, 5, "1");
    // firstCol 1 and firstRow 0: grid column 1 becomes sheet column 0, and rows keep their
    // numbers.
    writeWorkbook(book, {grid, 1, 0});
    const biff::Bytes stream = workbookStreamOf(book);
    const auto dimensions = recordsOfType(stream, rec::kDimensions);
    ASSERT_EQ(dimensions.size(), 1U);
    // The two cells sit at grid rows 3 and 5 and grid columns 2 and 6, so the sheet's first row is
    // 3 and its last row is 5.
    const std::size_t body = dimensions[0].offset + 4;
    EXPECT_EQ(u32At(stream, body), 3U);     // first row
    EXPECT_EQ(u32At(stream, body + 4), 6U); // one past the last row
    EXPECT_EQ(u16At(stream, body + 8), 1U); // first column (grid column 2)
    // One past the last column: grid column 6 becomes sheet column 5 after the shift by one.
    EXPECT_EQ(u16At(stream, body + 10), 6U);
}

struct SheetNameCase {
    std::string requested;
    std::string written;
};

class WorkbookSheetNames : public ::testing::TestWithParam<SheetNameCase> {};

// The returned name is compared with the expected one; when xlrd is present, the second reader
// must see that same name.
TEST_P(WorkbookSheetNames, NameIsOneExcelAccepts) {
    TempFolder folder;
    const fs::path book = folder / "names.xls";
    const TextGrid grid = gridOf({{"1"}});
    EXPECT_EQ(writeWorkbook(book, {grid}, GetParam().requested), GetParam().written);
    if (haveCrosscheck()) {
        EXPECT_EQ(crosscheck(book, {"--sheet-names", GetParam().written}), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, WorkbookSheetNames,
                         ::testing::Values(SheetNameCase{"Натоварване", "Натоварване"},
                                           SheetNameCase{"a[b]:c*d?e/f\\g", "a_b__c_d_e_f_g"},
                                           SheetNameCase{"Sheet with a name longer than thirty-one",
                                                         "Sheet with a name longer than t"},
                                           SheetNameCase{"Ветрови профил по височина 0-150",
                                                         "Ветрови профил по височина 0-15"},
                                           SheetNameCase{"'quoted'", "_quoted_"},
                                           SheetNameCase{"", "Sheet1"}));

struct RefusalCase {
    std::string name;
    TextGrid grid;
    std::string reason;
};

class WorkbookRefusals : public ::testing::TestWithParam<RefusalCase> {};

// After a refused write, the old content is still there and the folder holds only old.xls, so no
// half-written or temporary file is left behind.
TEST_P(WorkbookRefusals, OldFileStaysAndTheMessageSaysWhy) {
    TempFolder folder;
    const fs::path book = folder / "old.xls";
    writeBytes(book, "the old content");
    try {
        writeWorkbook(book, {GetParam().grid});
        FAIL() << "the grid was written";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot write '" + book.string() + "': " + GetParam().reason);
    }
    EXPECT_EQ(fileBytes(book), "the old content");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"old.xls"});
}

// A default grid grown just enough to hold the one cell.
TextGrid withCell(std::size_t col, std::size_t row, std::string text) {
    TextGrid grid;
    grid.setCell(col, row, std::move(text));
    return grid;
}

// "\xC3" opens a two-byte sequence that never gets its second byte. Column 1, row 2 is named B3: a
// letter for the column, and rows counted from 1. The sizes are each one past the limit: 32768
// characters, column 256, row 65536.
INSTANTIATE_TEST_SUITE_P(
    Grids, WorkbookRefusals,
    ::testing::Values(RefusalCase{"InvalidUtf8", withCell(1, 2, "ab\xC3"),
                                  "the text in cell B3 is not valid UTF-8"},
                      RefusalCase{"TextOverCellLimit", withCell(0, 0, std::string(32768, 'x')),
                                  "the text in cell A1 is longer than 32767 characters"},
                      RefusalCase{"TooManyColumns", withCell(256, 0, "x"),
                                  "the table does not fit in a sheet (65536 rows, 256 columns)"},
                      RefusalCase{"TooManyRows", withCell(0, 65536, "x"),
                                  "the table does not fit in a sheet (65536 rows, 256 columns)"}),
    [](const auto& info) { return info.param.name; });

// The other readers' checks are only worth something if they can fail.
TEST(CrosscheckScript, ReportsEveryKindOfDifference) {
    // Exit code 0 means the sheet matches, 1 a difference, 2 a file that cannot be read. Each case
    // below changes a single thing: a number's text, an extra or missing column, an extra sheet
    // name.
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    TempFolder folder;
    const fs::path book = folder / "check.xls";
    writeWorkbook(book, {gridOf({{"0.1900", "26.23", "Зона"}})}, "Лист");
    const auto expect = [&](const TextGrid& cells) { return expectSheet(book, 0, cells); };

    EXPECT_EQ(crosscheck(book, expect(gridOf({{"0.1900", "26.23", "Зона"}}))), 0);
    EXPECT_EQ(crosscheck(book, expect(gridOf({{"0.19", "26.23", "Зона"}}))), 1);
    EXPECT_EQ(crosscheck(book, expect(gridOf({{"0.1900", "26.230", "Зона"}}))), 1);
    EXPECT_EQ(crosscheck(book, expect(gridOf({{"0.1900", "26.23", "Зона", "x"}}))), 1);
    EXPECT_EQ(crosscheck(book, expect(gridOf({{"0.1900", "26.23"}}))), 1);
    EXPECT_EQ(crosscheck(book, {"--sheet-names", "Лист", "Лист2"}), 1);
    EXPECT_EQ(crosscheck(folder / "missing.xls", {}), 2);
}

// The second write takes the place of the first: the reader sees only the new grid, and no other
// file remains in the folder.
TEST(WorkbookReplace, NewWorkbookTakesThePlaceOfTheOldFile) {
    TempFolder folder;
    const fs::path book = folder / "params.xls";
    const TextGrid first = gridOf({{"qbo", "0.43"}, {"категория", "III"}});
    const TextGrid second = gridOf({{"qbo", "0.56"}});
    writeWorkbook(book, {first});
    writeWorkbook(book, {second});
    EXPECT_EQ(readFirstSheet(book), second);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"params.xls"});
}

} // namespace
} // namespace zarvo::files::test
