// Adding a sheet to existing workbooks: made by LibreOffice and by gnumeric
// (tests/data/writer-*.xls; writer-libreoffice.xls is
//   soffice --headless --convert-to xls writer-libreoffice.fods
// and writer-gnumeric.xls is `ssconvert writer-libreoffice.xls
// writer-gnumeric.xls`), and by the writer itself. Everything the workbook
// held must stay; what cannot be extended safely stays byte for byte.

#include "files/xls_writer.h"

#include "core/errors.h"
#include "files/biff8_append.h"
#include "files/biff8_records.h"
#include "files/xls_reader.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zarvo::files::test {
namespace {

namespace rec = biff8::rec;

const fs::path dataDir = ZARVO_TEST_DATA_DIR;

// The first two sheets of both fixtures, as xlrd and ssconvert show them
// (the formula cells by their cached values).
const TextGrid fixtureSheet0 = gridOf({{"Височина", "12.5", "0.4321"}, {"Сума", "25.4321", "qp"}});
const TextGrid fixtureSheet1 = gridOf({{"1", "37.9321"}});

TextGrid newSheet() {
    return gridOf({{"Max", "Max", "", "Min", "Min"},
                   {"-0.57", "-3.42", "6", "0.1900", "Зона А"},
                   {"", "", "", "", "край"}});
}

fs::path copyFixture(const TempFolder& folder, const std::string& name) {
    const fs::path copy = folder / name;
    fs::copy_file(dataDir / name, copy);
    return copy;
}

// Every entry of the compound file except the workbook stream, as it was.
void expectOtherEntriesKept(const Ole2Entry& before, const Ole2Entry& after) {
    EXPECT_EQ(before.classId, after.classId) << before.name;
    ASSERT_EQ(before.children.size(), after.children.size()) << before.name;
    for (const Ole2Entry& old : before.children) {
        Ole2Entry* now = const_cast<Ole2Entry&>(after).child(old.name);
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
std::vector<biff8::Bytes> sheetSubstreams(const biff8::Bytes& stream) {
    std::vector<std::uint32_t> starts;
    for (const WalkedRecord& sheet : recordsOfType(stream, rec::BoundSheet)) {
        starts.push_back(u32At(stream, sheet.offset + 4));
    }
    std::vector<biff8::Bytes> substreams;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : stream.size();
        substreams.emplace_back(stream.begin() + starts[i], stream.begin() + end);
    }
    return substreams;
}

// The globals' records up to their EOF (fonts, formats, styles, names,
// strings, ...), leaving out the four kinds that adding a sheet changes.
std::vector<biff8::Bytes> keptGlobals(const biff8::Bytes& stream) {
    std::vector<biff8::Bytes> kept;
    for (const WalkedRecord& record : walkRecords(stream)) {
        if (record.type == rec::Eof) {
            break;
        }
        if (record.type != rec::BoundSheet && record.type != rec::SupBook &&
            record.type != rec::TabId && record.type != rec::ExtSst) {
            kept.emplace_back(stream.begin() + record.offset,
                              stream.begin() + record.offset + 4 + record.length);
        }
    }
    return kept;
}

TEST(AppendSheet, LibreOfficeWorkbookKeepsItsSheetsFormulasAndStreams) {
    TempFolder folder;
    const fs::path book = copyFixture(folder, "writer-libreoffice.xls");
    const Ole2Entry before = readContainer(book);
    const biff8::Bytes oldStream = workbookStreamOf(book);
    const TextGrid firstSheet = readFirstSheet(book);

    EXPECT_EQ(appendSheet(book, {newSheet()}, "Sheet2"), "Sheet3");

    expectOtherEntriesKept(before, readContainer(book));
    const biff8::Bytes stream = workbookStreamOf(book);
    const auto oldSheets = sheetSubstreams(oldStream);
    const auto sheets = sheetSubstreams(stream);
    ASSERT_EQ(sheets.size(), 3U);
    EXPECT_EQ(keptGlobals(stream), keptGlobals(oldStream));
    EXPECT_EQ(sheets[0], oldSheets[0]); // no INDEX in LibreOffice's sheets
    EXPECT_EQ(sheets[1], oldSheets[1]);

    // The workbook's reference to itself counts three sheets now; TABID has
    // an id for each.
    const auto supBook = recordsOfType(stream, rec::SupBook);
    ASSERT_EQ(supBook.size(), 1U);
    EXPECT_EQ(u16At(stream, supBook[0].offset + 4), 3U);
    const auto tabId = recordsOfType(stream, rec::TabId);
    ASSERT_EQ(tabId.size(), 1U);
    EXPECT_EQ(tabId[0].length, 6U);
    EXPECT_NE(u16At(stream, tabId[0].offset + 8), u16At(stream, tabId[0].offset + 4));
    EXPECT_NE(u16At(stream, tabId[0].offset + 8), u16At(stream, tabId[0].offset + 6));

    EXPECT_EQ(readFirstSheet(book), firstSheet);
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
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
    const Ole2Entry before = readContainer(book);
    const biff8::Bytes oldStream = workbookStreamOf(book);
    const TextGrid firstSheet = readFirstSheet(book);
    EXPECT_EQ(appendSheet(book, {newSheet(), 1, 1}, "Sheet2"), "Sheet3");

    expectOtherEntriesKept(before, readContainer(book));
    const biff8::Bytes stream = workbookStreamOf(book);
    EXPECT_EQ(keptGlobals(stream), keptGlobals(oldStream));
    const std::vector<WalkedRecord> records = walkRecords(stream);
    const auto recordAt = [&](std::uint32_t position) {
        const auto found = std::find_if(records.begin(), records.end(),
                                        [&](const auto& r) { return r.offset == position; });
        return found == records.end() ? std::uint16_t{0xFFFF} : found->type;
    };
    const auto indexes = recordsOfType(stream, rec::Index);
    ASSERT_EQ(indexes.size(), 2U);
    for (const WalkedRecord& index : indexes) {
        const std::size_t body = index.offset + 4;
        EXPECT_EQ(u32At(stream, body + 12), 0U); // gnumeric writes no DEFCOLWIDTH position
        ASSERT_GT(index.length, 16U);
        for (std::size_t at = 16; at < index.length; at += 4) {
            EXPECT_EQ(recordAt(u32At(stream, body + at)), rec::DbCell);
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
    for (std::size_t i = 0; i < 3000; ++i) {
        grid.setCell(i % 3, i / 3, "низ " + std::to_string(i));
    }
    writeWorkbook(book, {grid});
    const biff8::Bytes oldStream = workbookStreamOf(book);
    appendSheet(book, {newSheet()}, "Sheet1");
    const biff8::Bytes stream = workbookStreamOf(book);

    const auto oldExt = recordsOfType(oldStream, rec::ExtSst);
    const auto ext = recordsOfType(stream, rec::ExtSst);
    ASSERT_EQ(ext.size(), 1U);
    ASSERT_EQ(ext[0].length, oldExt[0].length);
    ASSERT_GT(ext[0].length, 8U * 10);
    for (std::size_t at = 6; at < 4 + ext[0].length; at += 8) {
        const std::uint32_t oldPosition = u32At(oldStream, oldExt[0].offset + at);
        const std::uint32_t position = u32At(stream, ext[0].offset + at);
        EXPECT_EQ(u16At(stream, ext[0].offset + at + 4),
                  u16At(oldStream, oldExt[0].offset + at + 4));
        // A string header and its first characters.
        const biff8::Bytes oldString(oldStream.begin() + oldPosition,
                                     oldStream.begin() + oldPosition + 7);
        const biff8::Bytes newString(stream.begin() + position, stream.begin() + position + 7);
        EXPECT_EQ(newString, oldString);
    }
    EXPECT_EQ(readFirstSheet(book), grid);
}

TEST(AppendSheet, OtherStoragesAndStreamsStayAsTheyWere) {
    TempFolder folder;
    const fs::path plain = folder / "plain.xls";
    writeWorkbook(plain, {gridOf({{"a", "1"}})});

    Ole2Entry root = readContainer(plain);
    root.classId = {0x20, 0x08, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
    Ole2Entry summary{"\005SummaryInformation", false, {}, {1, 2, 3, 4, 5}, {}};
    Ole2Entry dir{"dir", false, {}, biff8::Bytes(5000, 0x5A), {}};
    Ole2Entry vba{"VBA", true, {}, {}, {dir}};
    Ole2Entry project{"_VBA_PROJECT_CUR", true, {9, 8, 7, 6, 5, 4, 3, 2, 1}, {}, {vba}};
    root.children.push_back(summary);
    root.children.push_back(project);
    const fs::path book = folder / "macros.xls";
    const biff8::Bytes container = writeOle2(root);
    writeBytes(book, std::string(container.begin(), container.end()));

    appendSheet(book, {newSheet()}, "Sheet1");
    expectOtherEntriesKept(root, readContainer(book));
    EXPECT_EQ(readFirstSheet(book), gridOf({{"a", "1"}}));
}

// A workbook stream built record by record.
biff8::Bytes streamOf(const std::vector<std::pair<std::uint16_t, biff8::Bytes>>& records) {
    biff8::Bytes stream;
    for (const auto& [type, body] : records) {
        biff8::appendRecord(stream, type, body);
    }
    return stream;
}

biff8::Bytes xf(bool style, std::uint16_t format) {
    biff8::Bytes body(20, 0);
    body[2] = static_cast<std::uint8_t>(format);
    body[4] = style ? 0xF5 : 0x01;
    body[5] = style ? 0xFF : 0x00;
    return body;
}

// Globals with the given XF records and one sheet right after them.
biff8::Bytes workbookWithXfs(const std::vector<biff8::Bytes>& xfs) {
    std::vector<std::pair<std::uint16_t, biff8::Bytes>> globals{
        {rec::Bof, biff8::bofBody(biff8::bofWorkbookGlobals)}};
    for (const biff8::Bytes& body : xfs) {
        globals.emplace_back(rec::Xf, body);
    }
    globals.emplace_back(rec::BoundSheet, biff8::Bytes{0, 0, 0, 0, 0, 0, 1, 0, 'S'});
    globals.emplace_back(rec::Eof, biff8::Bytes{});
    biff8::Bytes stream = streamOf(globals);
    const auto sheetAt = static_cast<std::uint32_t>(stream.size());
    const biff8::Bytes sheet =
        streamOf({{rec::Bof, biff8::bofBody(biff8::bofWorksheet)}, {rec::Eof, {}}});
    stream.insert(stream.end(), sheet.begin(), sheet.end());
    const auto boundSheet = recordsOfType(stream, rec::BoundSheet)[0];
    biff8::setU32(stream, boundSheet.offset + 4, sheetAt);
    return stream;
}

TEST(AppendSheet, NewCellsUseACellFormatThatExistsAndShowsGeneral) {
    std::vector<biff8::Bytes> xfs(16, xf(true, 0));
    const TextGrid grid = gridOf({{"1", "x"}});

    xfs[3] = xf(false, 0);
    xfs[15] = xf(false, 14); // a date format: numbers would show as dates
    const biff8::Bytes stream =
        biff8::appendSheetToStream(workbookWithXfs(xfs), {grid}, u"New").stream;
    for (const std::uint16_t type : {rec::Number, rec::Label}) {
        const auto cells = recordsOfType(stream, type);
        ASSERT_EQ(cells.size(), 1U);
        EXPECT_EQ(u16At(stream, cells[0].offset + 8), 3U);
    }

    xfs[3] = xf(true, 0);
    EXPECT_THROW(biff8::appendSheetToStream(workbookWithXfs(xfs), {grid}, u"New"),
                 biff8::FormatError);
    EXPECT_THROW(biff8::appendSheetToStream(workbookWithXfs({}), {grid}, u"New"),
                 biff8::FormatError);
}

} // namespace
} // namespace zarvo::files::test
