// Adding a sheet to existing workbooks: made by LibreOffice and by gnumeric
// (tests/data/writer-*.xls; writer-libreoffice.xls is
//   soffice --headless --convert-to xls writer-libreoffice.fods
// and writer-gnumeric.xls is `ssconvert writer-libreoffice.xls
// writer-gnumeric.xls`), and by the writer itself. Everything the workbook
// held must stay; what cannot be extended safely stays byte for byte.

#include "files/xls_writer.h"

#include "core/errors.h"
#include "files/biff8_append.h"
#include "files/biff_records.h"
#include "files/xls_reader.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zarvo::files::test {
namespace {

namespace rec = biff::record;

// Fixtures are read from here but copied into a temporary folder before any append, so the files
// in the data directory are never written to.
const fs::path dataDir = ZARVO_TEST_DATA_DIR;

// The first two sheets of both fixtures, as xlrd and ssconvert show them
// (the formula cells by their cached values).
const TextGrid fixtureSheet0 = gridOf({{"Височина", "12.5", "0.4321"}, {"Сума", "25.4321", "qp"}});
const TextGrid fixtureSheet1 = gridOf({{"1", "37.9321"}});

// The grid is built anew on each call. It mixes repeated labels, a blank middle column, numbers
// with trailing zeros and Cyrillic text, and its last row has only its fifth cell filled.
TextGrid newSheet() {
    return gridOf({{"Max", "Max", "", "Min", "Min"},
                   {"-0.57", "-3.42", "6", "0.1900", "Зона А"},
                   {"", "", "", "", "край"}});
}

// std::filesystem::copy_file with default options fails when the target exists, so each fixture
// name can be copied only once into a given folder.
fs::path copyFixture(const TempFolder& folder, const std::string& name) {
    const fs::path copy = folder / name;
    fs::copy_file(dataDir / name, copy);
    return copy;
}

// Every entry of the compound file except the workbook stream, as it was.
void expectOtherEntriesKept(const CompoundEntry& before, const CompoundEntry& after) {
    EXPECT_EQ(before.classId, after.classId) << before.name;
    EXPECT_EQ(before.stateBits, after.stateBits) << before.name;
    EXPECT_EQ(before.created, after.created) << before.name;
    EXPECT_EQ(before.modified, after.modified) << before.name;
    // The ASSERT ends only this call, recursion level included. Children are then found by name,
    // so their order in the directory does not matter.
    ASSERT_EQ(before.children.size(), after.children.size()) << before.name;
    for (const CompoundEntry& old : before.children) {
        // The child lookup is not const, hence the cast; `after` is only read.
        CompoundEntry* now = const_cast<CompoundEntry&>(after).child(old.name);
        ASSERT_NE(now, nullptr) << old.name;
        EXPECT_EQ(now->isStorage, old.isStorage) << old.name;
        if (old.isStorage) {
            expectOtherEntriesKept(old, *now);
        } else if (old.name != "Workbook") {
            EXPECT_EQ(now->data, old.data) << old.name;
        }
    }
}

// The substreams of the old sheets, which must come through unchanged but
// for INDEX positions.
std::vector<biff::Bytes> sheetSubstreams(const biff::Bytes& stream) {
    std::vector<std::uint32_t> starts;
    for (const WalkedRecord& sheet : recordsOfType(stream, rec::kBoundSheet)) {
        // The record header takes 4 bytes, and a BOUNDSHEET body opens with the absolute stream
        // position of its sheet's BOF.
        starts.push_back(u32At(stream, sheet.offset + 4));
    }
    std::vector<biff::Bytes> substreams;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // Each sheet runs up to the next listed sheet, and the last to the stream's end, trailing
        // bytes included. With starts {1200, 1900} and a 2600-byte stream, the slices are [1200,
        // 1900) and [1900, 2600). This assumes sheets lie in their BOUNDSHEET order.
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : stream.size();
        substreams.emplace_back(stream.begin() + starts[i], stream.begin() + end);
    }
    return substreams;
}

// The globals' records up to their EOF (fonts, formats, styles, names,
// strings, ...), leaving out the four kinds that adding a sheet changes.
std::vector<biff::Bytes> keptGlobals(const biff::Bytes& stream) {
    std::vector<biff::Bytes> kept;
    for (const WalkedRecord& record : walkRecords(stream)) {
        // The first EOF closes the globals substream, so no sheet record is collected.
        if (record.type == rec::kEof) {
            break;
        }
        // A new BOUNDSHEET is added, SUPBOOK's sheet count and TABID's ids grow, and EXTSST
        // positions shift as the records before the strings change size.
        if (record.type != rec::kBoundSheet && record.type != rec::kSupBook &&
            record.type != rec::kTabId && record.type != rec::kExtSst) {
            // Header and body are kept together, so type and length are compared as well as
            // content.
            kept.emplace_back(stream.begin() + record.offset,
                              stream.begin() + record.offset + 4 + record.length);
        }
    }
    return kept;
}

TEST(AppendSheet, LibreOfficeWorkbookKeepsItsSheetsFormulasAndStreams) {
    TempFolder folder;
    const fs::path book = copyFixture(folder, "writer-libreoffice.xls");
    const CompoundEntry before = readContainer(book);
    const biff::Bytes oldStream = workbookStreamOf(book);
    const TextGrid firstSheet = readFirstSheet(book);

    // The fixture already has a sheet named Sheet2, and the expected result is the next number,
    // Sheet3, not a suffixed name.
    EXPECT_EQ(appendSheet(book, {newSheet()}, "Sheet2"), "Sheet3");

    expectOtherEntriesKept(before, readContainer(book));
    const biff::Bytes stream = workbookStreamOf(book);
    const auto oldSheets = sheetSubstreams(oldStream);
    const auto sheets = sheetSubstreams(stream);
    ASSERT_EQ(sheets.size(), 3U);
    // Apart from the four kinds left out, every globals record must be the same bytes in the same
    // order.
    EXPECT_EQ(keptGlobals(stream), keptGlobals(oldStream));
    EXPECT_EQ(sheets[0], oldSheets[0]); // no INDEX in LibreOffice's sheets
    EXPECT_EQ(sheets[1], oldSheets[1]);

    // The workbook's reference to itself counts three sheets now; TABID has
    // an id for each.
    const auto supBook = recordsOfType(stream, rec::kSupBook);
    ASSERT_EQ(supBook.size(), 1U);
    // The first u16 of the SUPBOOK body is its sheet count.
    EXPECT_EQ(u16At(stream, supBook[0].offset + 4), 3U);
    const auto tabId = recordsOfType(stream, rec::kTabId);
    ASSERT_EQ(tabId.size(), 1U);
    // The TABID body holds one u16 per sheet, so 6 bytes mean three ids.
    EXPECT_EQ(tabId[0].length, 6U);
    // The third id, the new sheet's, must differ from both old ones.
    EXPECT_NE(u16At(stream, tabId[0].offset + 8), u16At(stream, tabId[0].offset + 4));
    EXPECT_NE(u16At(stream, tabId[0].offset + 8), u16At(stream, tabId[0].offset + 6));

    EXPECT_EQ(readFirstSheet(book), firstSheet);
    // GTEST_SKIP stops the test here; the checks above have already counted.
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    // These arguments are added to every run, so the second reader also checks all sheet names in
    // order.
    const std::vector<std::string> names{"--sheet-names", "Данни", "Sheet2", "Sheet3"};
    for (const auto& [sheet, cells] :
         {std::pair{0, fixtureSheet0}, std::pair{1, fixtureSheet1}, std::pair{2, newSheet()}}) {
        std::vector<std::string> args = expectSheet(book, sheet, cells);
        args.insert(args.end(), names.begin(), names.end());
        EXPECT_EQ(crosscheck(book, args), 0) << "sheet " << sheet;
    }
}

TEST(AppendSheet, AppendingTwiceAddsTwoSheets) {
    TempFolder folder;
    const fs::path book = copyFixture(folder, "writer-libreoffice.xls");
    const TextGrid second = gridOf({{"втори", "2"}});
    const TextGrid firstSheet = readFirstSheet(book);
    EXPECT_EQ(appendSheet(book, {newSheet()}, "Натоварване"), "Натоварване");
    // The clash with "Натоварване" is found ignoring case, Cyrillic included, so the name gets a "
    // (2)" suffix rather than replacing or duplicating.
    EXPECT_EQ(appendSheet(book, {second}, "натоварване"), "натоварване (2)");
    EXPECT_EQ(readFirstSheet(book), firstSheet);
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    std::vector<std::string> args = expectSheet(book, 3, second);
    args.insert(args.end(), {"--sheet-names", "Данни", "Sheet2", "Натоварване", "натоварване (2)"});
    EXPECT_EQ(crosscheck(book, args), 0);
    EXPECT_EQ(crosscheck(book, expectSheet(book, 2, newSheet())), 0);
    EXPECT_EQ(crosscheck(book, expectSheet(book, 1, fixtureSheet1)), 0);
}

TEST(AppendSheet, IndexRecordsOfGnumericWorkbookFollowTheirSheets) {
    TempFolder folder;
    const fs::path book = copyFixture(folder, "writer-gnumeric.xls");
    const CompoundEntry before = readContainer(book);
    const biff::Bytes oldStream = workbookStreamOf(book);
    const TextGrid firstSheet = readFirstSheet(book);
    // The two numbers are the same ones passed to usedRegion when the crosscheck expectation is
    // built below.
    EXPECT_EQ(appendSheet(book, {newSheet(), 1, 1}, "Sheet2"), "Sheet3");

    expectOtherEntriesKept(before, readContainer(book));
    const biff::Bytes stream = workbookStreamOf(book);
    EXPECT_EQ(keptGlobals(stream), keptGlobals(oldStream));
    const std::vector<WalkedRecord> records = walkRecords(stream);
    // This gives the type of the record starting exactly at `position`, or 0xFFFF when none starts
    // there. An INDEX entry pointing into the middle of a record therefore fails.
    const auto recordAt = [&](std::uint32_t position) {
        const auto found = std::find_if(records.begin(), records.end(),
                                        [&](const auto& r) { return r.offset == position; });
        return found == records.end() ? std::uint16_t{0xFFFF} : found->type;
    };
    const auto indexes = recordsOfType(stream, rec::kIndex);
    // There is one INDEX for each of the two gnumeric sheets; the appended sheet adds none.
    ASSERT_EQ(indexes.size(), 2U);
    for (const WalkedRecord& index : indexes) {
        const std::size_t body = index.offset + 4;
        // In the INDEX body, the DEFCOLWIDTH position is at 12 and the DBCELL positions start at
        // 16.
        EXPECT_EQ(u32At(stream, body + 12), 0U); // gnumeric writes no DEFCOLWIDTH position
        ASSERT_GT(index.length, 16U);
        // Every 4-byte entry must still land on a DBCELL after the globals grew and the substreams
        // moved.
        for (std::size_t at = 16; at < index.length; at += 4) {
            EXPECT_EQ(recordAt(u32At(stream, body + at)), rec::kDbCell);
        }
    }

    EXPECT_EQ(readFirstSheet(book), firstSheet);
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    std::vector<std::string> args = expectSheet(book, 2, usedRegion(newSheet(), 1, 1));
    args.insert(args.end(), {"--sheet-names", "Данни", "Sheet2", "Sheet3"});
    EXPECT_EQ(crosscheck(book, args), 0);
    EXPECT_EQ(crosscheck(book, expectSheet(book, 1, fixtureSheet1)), 0);
}

TEST(AppendSheet, StringTableIndexStillPointsAtTheSameStrings) {
    TempFolder folder;
    const fs::path book = folder / "strings.xls";
    TextGrid grid;
    // The 3000 distinct texts go into 1000 rows of three columns. That makes the string table
    // large enough to span CONTINUE records and fill many EXTSST buckets.
    for (std::size_t i = 0; i < 3000; ++i) {
        grid.setCell(i % 3, i / 3, "низ " + std::to_string(i));
    }
    writeWorkbook(book, {grid});
    const biff::Bytes oldStream = workbookStreamOf(book);
    // The name returned is not checked here.
    appendSheet(book, {newSheet()}, "Sheet1");
    const biff::Bytes stream = workbookStreamOf(book);

    const auto oldExt = recordsOfType(oldStream, rec::kExtSst);
    const auto ext = recordsOfType(stream, rec::kExtSst);
    ASSERT_EQ(ext.size(), 1U);
    // The same length means the same number of buckets; only the positions inside them may change.
    ASSERT_EQ(ext[0].length, oldExt[0].length);
    ASSERT_GT(ext[0].length, 8U * 10);
    // The EXTSST body is a 2-byte bucket size followed by 8-byte entries: a u32 absolute stream
    // position, a u16 offset within its record, then 2 reserved bytes. The first entry is at
    // header 4 + 2 = 6.
    for (std::size_t at = 6; at < 4 + ext[0].length; at += 8) {
        const std::uint32_t oldPosition = u32At(oldStream, oldExt[0].offset + at);
        const std::uint32_t position = u32At(stream, ext[0].offset + at);
        // The offset within the record is unchanged; only the absolute position moves with the
        // stream.
        EXPECT_EQ(u16At(stream, ext[0].offset + at + 4),
                  u16At(oldStream, oldExt[0].offset + at + 4));
        // A string header and its first characters.
        const biff::Bytes oldString(oldStream.begin() + oldPosition,
                                    oldStream.begin() + oldPosition + 7);
        const biff::Bytes newString(stream.begin() + position, stream.begin() + position + 7);
        EXPECT_EQ(newString, oldString);
    }
    EXPECT_EQ(readFirstSheet(book), grid);
}

TEST(AppendSheet, OtherStoragesAndStreamsStayAsTheyWere) {
    TempFolder folder;
    const fs::path plain = folder / "plain.xls";
    writeWorkbook(plain, {gridOf({{"a", "1"}})});

    CompoundEntry root = readContainer(plain);
    // The root and the storage get nonzero class ids, times and state bits, so a rewrite that
    // reset directory metadata would show up.
    root.classId = {0x20, 0x08, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
    root.modified = 0x01DA3C4B5A697887;
    CompoundEntry summary = CompoundEntry::stream("\005SummaryInformation", {1, 2, 3, 4, 5});
    // At 5000 bytes this stream is over the compound file's 4096-byte mini-stream cutoff and lives
    // in regular sectors, while the 5-byte summary stream sits in the mini stream.
    CompoundEntry dir = CompoundEntry::stream("dir", biff::Bytes(5000, 0x5A));
    CompoundEntry vba = CompoundEntry::storage("VBA", {dir});
    vba.stateBits = 0x00000040;
    CompoundEntry project = CompoundEntry::storage("_VBA_PROJECT_CUR", {vba});
    project.classId = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    project.created = 0x01D9F0E1D2C3B4A5;
    project.modified = 0x01DA0102030405A6;
    root.children.push_back(summary);
    root.children.push_back(project);
    const fs::path book = folder / "macros.xls";
    const biff::Bytes container = writeCompoundFile(root);
    writeBytes(book, std::string(container.begin(), container.end()));

    appendSheet(book, {newSheet()}, "Sheet1");
    // The comparison is with the tree as built, not as read back before the append.
    expectOtherEntriesKept(root, readContainer(book));
    EXPECT_EQ(readFirstSheet(book), gridOf({{"a", "1"}}));
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    EXPECT_EQ(crosscheck(book, expectSheet(book, 1, newSheet())), 0);
}

// A workbook stream built record by record.
biff::Bytes streamOf(const std::vector<std::pair<std::uint16_t, biff::Bytes>>& records) {
    biff::Bytes stream;
    for (const auto& [type, body] : records) {
        biff::appendRecord(stream, type, body);
    }
    return stream;
}

// This builds a 20-byte BIFF8 XF body. Byte 2 holds only the low byte of the number format. Bytes
// 4–5 hold 0xFFF5 for a style XF (locked, style flag, parent 0xFFF) or 0x0001 for a cell XF
// (locked, parent style 0).
biff::Bytes xf(bool style, std::uint16_t format) {
    biff::Bytes body(20, 0);
    body[2] = static_cast<std::uint8_t>(format);
    body[4] = style ? 0xF5 : 0x01;
    body[5] = style ? 0xFF : 0x00;
    return body;
}

// Globals with the given XF records and one sheet right after them.
biff::Bytes workbookWithXfs(const std::vector<biff::Bytes>& xfs) {
    std::vector<std::pair<std::uint16_t, biff::Bytes>> globals{
        {rec::kBof, biff::bofBody(biff::kGlobalsSubstream)}};
    for (const biff::Bytes& body : xfs) {
        globals.emplace_back(rec::kXf, body);
    }
    // The body is a zero position (patched below), visibility 0, type 0 for a worksheet, a name
    // length of 1, flags 0 for one-byte characters, then the name.
    globals.emplace_back(rec::kBoundSheet, biff::Bytes{0, 0, 0, 0, 0, 0, 1, 0, 'S'});
    globals.emplace_back(rec::kEof, biff::Bytes{});
    biff::Bytes stream = streamOf(globals);
    // The sheet's BOF starts right after the globals, a position known only once they are built.
    const auto sheetAt = static_cast<std::uint32_t>(stream.size());
    const biff::Bytes sheet =
        streamOf({{rec::kBof, biff::bofBody(biff::kWorksheetSubstream)}, {rec::kEof, {}}});
    stream.insert(stream.end(), sheet.begin(), sheet.end());
    const auto boundSheet = recordsOfType(stream, rec::kBoundSheet)[0];
    // The BOUNDSHEET body starts after the record's 4-byte header.
    biff::setU32(stream, boundSheet.offset + 4, sheetAt);
    return stream;
}

TEST(AppendSheet, NewCellsUseACellFormatThatExistsAndShowsGeneral) {
    std::vector<biff::Bytes> xfs(16, xf(true, 0));
    const TextGrid grid = gridOf({{"1", "x"}});

    // Index 3 becomes the only cell XF whose format is General (0).
    xfs[3] = xf(false, 0);
    xfs[15] = xf(false, 14); // a date format: numbers would show as dates
    const biff::Bytes stream =
        biff8::appendSheetToStream(workbookWithXfs(xfs), {grid}, u"New").stream;
    for (const std::uint16_t type : {rec::kNumber, rec::kLabel}) {
        const auto cells = recordsOfType(stream, type);
        ASSERT_EQ(cells.size(), 1U);
        // A cell body opens with row, column and XF index, 2 bytes each, so the XF is at header 4
        // + 4. Both the number and the label must use XF 3.
        EXPECT_EQ(u16At(stream, cells[0].offset + 8), 3U);
    }

    // The only cell XF left is the date one at index 15, so no usable cell format remains and the
    // append is refused.
    xfs[3] = xf(true, 0);
    EXPECT_THROW(biff8::appendSheetToStream(workbookWithXfs(xfs), {grid}, u"New"),
                 biff::InvalidWorkbook);
    // With no XF records at all, there is nothing to choose from either.
    EXPECT_THROW(biff8::appendSheetToStream(workbookWithXfs({}), {grid}, u"New"),
                 biff::InvalidWorkbook);
}

} // namespace
} // namespace zarvo::files::test
