// Workbooks no spreadsheet program writes: built record by record, and
// mutated from the fixtures. The reader must refuse, with a FileError,
// whatever would make it read out of bounds, allocate without measure, loop
// for long, or lose a text without a word, and read the rest safely.
#include "files/xls_reader.h"

#include "core/errors.h"
#include "files/compound_file_reader.h"
#include "files/worksheet_cells.h"
#include "reader_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>

namespace zarvo::files {
namespace {

using namespace readertest;

struct StreamCase {
    std::string name;
    Bytes stream;
    std::string expected; // a reason in the FileError, or "" when it must be read
    std::vector<std::vector<std::string>> rows = {};
};

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& part : parts) {
        append(out, part);
    }
    return out;
}

Bytes withoutLast(Bytes bytes, std::size_t count) {
    bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(count), bytes.end());
    return bytes;
}

// A workbook of one worksheet: `globals` in the globals, `sheet` in it.
Bytes oneSheet(const Bytes& globals, const Bytes& sheet) {
    return workbookStream(globals, {SheetContent{sheet}});
}

Bytes withOffsetOfFirstSheetMoved() {
    Bytes stream = oneSheet({}, join({dimensions(1, 1), number(0, 0, 1)}));
    // The BOF record (4 + 16 bytes), the BOUNDSHEET header, then its offset.
    stream[4 + 16 + 4] += 1;
    return stream;
}

// A shared text whose characters fill the SST record and run over two
// CONTINUE records, each opening with the flags byte of its characters;
// `lastChars` of them in the last record.
Bytes textOverThreeRecords(std::size_t lastChars) {
    Bytes sst;
    put32(sst, 1);
    put32(sst, 1);
    put16(sst, 9000);
    put8(sst, 0);
    sst.resize(8224, 'a');
    Bytes more(1 + 1, 'b');
    more[0] = 0;
    Bytes last(1 + lastChars, 'c');
    last[0] = 0;
    return oneSheet(join({record(0x00FC, sst), record(0x003C, more), record(0x003C, last)}),
                    join({dimensions(1, 1), labelSst(0, 0, 0)}));
}

// 8213 characters fill the SST record after its header.
std::string textReadOverThreeRecords() {
    return std::string(8213, 'a') + "b" + std::string(9000 - 8214, 'c');
}

// A two-byte-character text split after an odd number of its bytes.
Bytes textSplitInsideACharacter() {
    Bytes sst;
    put32(sst, 1);
    put32(sst, 1);
    put16(sst, 10);
    put8(sst, 1);
    put8(sst, 'a'); // one byte of the first character
    Bytes more;
    put8(more, 1);
    more.resize(1 + 20, 0);
    return oneSheet(join({record(0x00FC, sst), record(0x003C, more)}),
                    join({dimensions(1, 1), labelSst(0, 0, 0)}));
}

// Shared texts with formatting runs, the second one split over a CONTINUE.
Bytes textsWithRuns() {
    Bytes sst;
    put32(sst, 2);
    put32(sst, 2);
    for (const std::string text : {"rich", "split"}) {
        put16(sst, static_cast<unsigned>(text.size()));
        put8(sst, 0x08); // one run of formatting: 4 bytes after the characters
        put16(sst, 1);
        if (text == "rich") {
            sst.insert(sst.end(), text.begin(), text.end());
            put32(sst, 0);
        } else {
            sst.insert(sst.end(), text.begin(), text.begin() + 2);
        }
    }
    Bytes more;
    put8(more, 0);
    more.insert(more.end(), {'l', 'i', 't', 0, 0, 0, 0});
    return oneSheet(join({record(0x00FC, sst), record(0x003C, more)}),
                    join({dimensions(2, 1), labelSst(0, 0, 0), labelSst(1, 0, 1)}));
}

Bytes multipleRk(unsigned row, unsigned firstCol, unsigned lastCol, std::size_t count) {
    Bytes body;
    put16(body, row);
    put16(body, firstCol);
    for (std::size_t i = 0; i < count; ++i) {
        put16(body, 0);
        put32(body, (static_cast<std::uint32_t>(i) << 2) | 0x02);
    }
    put16(body, lastCol);
    return record(0x00BD, body);
}

Bytes manyCellFormats(std::size_t count) {
    Bytes out;
    for (std::size_t i = 0; i < count; ++i) {
        append(out, xf(0));
    }
    return out;
}

// An Excel 95 workbook in the Cyrillic code page 1251: a label, a number
// and an RK number (18 packed as an integer).
Bytes excel95Cyrillic() {
    Bytes codePage;
    put16(codePage, 1251);
    Bytes text = cellHead(0, 0);
    const Bytes cp1251 = {0xCF, 0xEE, 0xEA, 0xF0, 0xE8, 0xE2}; // "Покрив"
    put16(text, static_cast<unsigned>(cp1251.size()));
    append(text, cp1251);
    Bytes rk = cellHead(1, 1);
    put32(rk, (18u << 2) | 0x02);
    Bytes dims;
    put16(dims, 0);
    put16(dims, 2);
    put16(dims, 0);
    put16(dims, 2);
    put16(dims, 0);
    Bytes sheet = join({record(0x0200, dims), record(0x0204, text), record(0x027E, rk)});
    append(sheet, [] {
        Bytes body = cellHead(1, 0);
        putF64(body, -0.35);
        return record(0x0203, body);
    }());
    return workbookStream(record(0x0042, codePage), {SheetContent{sheet}}, false);
}

void PrintTo(const StreamCase& c, std::ostream* out) {
    *out << c.name;
}

class CraftedStream : public testing::TestWithParam<StreamCase> {};

TEST_P(CraftedStream, IsReadOrRefusedWithItsReason) {
    ScratchFolder folder;
    const auto file = folder.file("crafted.xls");
    writeWorkbook(file, GetParam().stream);
    if (GetParam().expected.empty()) {
        const TextGrid grid = readFirstSheet(file);
        ASSERT_EQ(grid.rows(), GetParam().rows.size());
        for (std::size_t r = 0; r < grid.rows(); ++r) {
            ASSERT_EQ(grid.cols(), GetParam().rows[r].size());
            for (std::size_t c = 0; c < grid.cols(); ++c) {
                EXPECT_EQ(grid.cell(c, r), GetParam().rows[r][c]) << c << "," << r;
            }
        }
        return;
    }
    try {
        readFirstSheet(file);
        ADD_FAILURE() << "read without complaint";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<StreamCase> refusedStreams() {
    return {
        // Each claimed place is marked while the cells are read.
        StreamCase{"SheetClaimingAllCellsOfExcel",
                   oneSheet({}, join({dimensions(65536, 256), number(0, 0, 1)})), "too large"},
        StreamCase{"CellOutsideDimensions", oneSheet({}, join({dimensions(1, 1), number(5, 0, 1)})),
                   "outside the sheet's DIMENSIONS"},
        // Spreadsheets drop or misplace such cells.
        StreamCase{"CellBeforeDimensions", oneSheet({}, join({number(0, 0, 1), dimensions(1, 1)})),
                   "comes before the sheet's DIMENSIONS"},
        StreamCase{"NoDimensions", oneSheet({}, number(0, 0, 1)), "comes before"},
        StreamCase{"TwoDimensions", oneSheet({}, join({dimensions(1, 1), dimensions(1, 1)})),
                   "two DIMENSIONS"},
        // Which of the two the sheet shows cannot be told.
        StreamCase{"TwoCellsInOnePlace",
                   oneSheet({}, join({dimensions(1, 1), label(0, 0, "a"), label(0, 0, "b")})),
                   "two cells stand in one place"},
        StreamCase{
            "SharedTextIndexPastTheTable",
            oneSheet(record(0x00FC, sstBody({"a"})), join({dimensions(1, 1), labelSst(0, 0, 5)})),
            "shared text that does not exist"},
        StreamCase{"SharedTextWithoutTable",
                   oneSheet({}, join({dimensions(1, 1), labelSst(0, 0, 0)})),
                   "shared text that does not exist"},
        StreamCase{"TableShortOfItsTexts",
                   oneSheet(record(0x00FC,
                                   [] {
                                       Bytes body = sstBody({"a"});
                                       body[4] = 3;
                                       return body;
                                   }()),
                            dimensions(1, 1)),
                   "fewer texts than it announces"},
        StreamCase{"TextStoppingShortInItsThirdRecord", textOverThreeRecords(99),
                   "shorter than its content"},
        StreamCase{"TextSplitInsideACharacter", textSplitInsideACharacter(), "inside a character"},
        // 200 characters claimed in a record of 3.
        StreamCase{"LabelLongerThanItsRecord",
                   oneSheet({}, join({dimensions(1, 1),
                                      [] {
                                          Bytes r = label(0, 0, "abc");
                                          r[4 + 6] = 200;
                                          return r;
                                      }()})),
                   "shorter than its content"},
        StreamCase{"RecordPastTheEnd",
                   join({withoutLast(oneSheet({}, dimensions(1, 1)), 4), // the sheet's EOF
                         {0x03, 0x02, 0x64, 0x00, 1, 2, 3}}),
                   "runs past the end"},
        StreamCase{"NumberThatIsNoNumber",
                   oneSheet({}, join({dimensions(1, 1), number(0, 0, kNaN)})), "no valid number"},
        StreamCase{"SeveralCellsContradictingThemselves",
                   oneSheet({}, join({dimensions(1, 5), multipleRk(0, 0, 4, 2)})),
                   "contradicts itself"},
        StreamCase{"SheetEntryPointingElsewhere", withOffsetOfFirstSheetMoved(), "not listed"},
        StreamCase{"OnlyAChartSheet", workbookStream({}, {SheetContent{{}, 2, 0x0020}}),
                   "has no worksheet"},
        StreamCase{"SheetWithoutEnd", withoutLast(oneSheet({}, dimensions(1, 1)), 4), "has no end"},
        StreamCase{"StreamNotStartingWithBof", join({record(0x0042, {0xE3, 0x04})}), "BOF"},
        StreamCase{"Excel4", record(0x0409, Bytes(6, 0)), "Excel 2, 3 or 4"},
        StreamCase{
            "PasswordRecord",
            oneSheet(record(0x002F, Bytes(54, 0)), join({dimensions(1, 1), number(0, 0, 1)})),
            "protected by a password"},
        StreamCase{"Excel95FormattedText",
                   oneSheet({}, join({dimensions(1, 1), record(0x00D6, cellHead(0, 0))})),
                   "formatted texts of Excel 95"}};
}

std::string caseName(const testing::TestParamInfo<StreamCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Refused, CraftedStream, testing::ValuesIn(refusedStreams()), caseName);

std::vector<StreamCase> readStreams() {
    return {
        StreamCase{"Excel95InCodePage1251", excel95Cyrillic(), "",
                   {{"Покрив", ""}, {"-0.35", "18"}}},
        StreamCase{"BooleansAndErrorValues",
                   oneSheet({}, join({dimensions(1, 3), boolErr(0, 0, 1, false),
                                      boolErr(0, 1, 0, false), boolErr(0, 2, 7, true)})),
                   "",
                   {{"TRUE", "FALSE", "#DIV/0!"}}},
        StreamCase{"DateAndTime",
                   oneSheet(join({xf(14), xf(18)}),
                            join({dimensions(1, 2), number(0, 0, 45366, 0), number(0, 1, 0.5, 1)})),
                   "",
                   {{"3/15/24", "12:00 PM"}}},
        StreamCase{"SharedTextsWithFormattingRuns", textsWithRuns(), "", {{"rich"}, {"split"}}},
        StreamCase{"SeveralNumbersInOneRecord",
                   oneSheet({}, join({dimensions(1, 3), multipleRk(0, 0, 2, 3)})),
                   "",
                   {{"0", "1", "2"}}},
        // An embedded chart is a substream inside the sheet; its records
        // are not the sheet's cells.
        StreamCase{"EmbeddedChart",
                   oneSheet({}, join({dimensions(1, 1), bof(true, 0x0020), label(5, 5, "chart"),
                                      record(0x000A, {}), number(0, 0, 18)})),
                   "",
                   {{"18"}}},
        StreamCase{"ChartSheetBeforeTheWorksheet",
                   workbookStream({}, {SheetContent{{}, 2, 0x0020},
                                       SheetContent{join({dimensions(1, 1), number(0, 0, 26.23)})}}),
                   "",
                   {{"26.23"}}},
        StreamCase{"SecondWorksheetNotRead",
                   workbookStream({}, {SheetContent{join({dimensions(1, 1), label(0, 0, "first")})},
                                       SheetContent{join({dimensions(65536, 256), number(9, 9, 1)})}}),
                   "",
                   {{"first"}}},
        StreamCase{"BytesAfterTheLastSheet",
                   [] {
                       Bytes stream = oneSheet({}, join({dimensions(1, 1), number(0, 0, 0.19)}));
                       append(stream, Bytes(37, 0xEE));
                       return stream;
                   }(),
                   "",
                   {{"0.19"}}},
        StreamCase{"EmptySheet", oneSheet({}, dimensions(0, 0)), "", {}},
        StreamCase{"TextOverThreeRecords", textOverThreeRecords(9000 - 8214), "", {{textReadOverThreeRecords()}}},
        StreamCase{"EmptySharedText", oneSheet(record(0x00FC, sstBody({""})), dimensions(1, 1)), "", {}},
        // Records of no known type are passed over, empty ones too.
        StreamCase{"EmptyRecordOfTypeZero",
                   oneSheet({}, join({dimensions(1, 1), record(0, {}), number(0, 0, 1)})),
                   "",
                   {{"1"}}},
        // Dates are worked out at once, however far off: the year 2.7
        // million is no calendar date for a sheet, and shows as a number.
        StreamCase{"DateFarInTheFuture",
                   oneSheet(xf(14), join({dimensions(1, 1), number(0, 0, 1e9, 0)})),
                   "",
                   {{"1000000000"}}},
        StreamCase{"ManyDates",
                   oneSheet(xf(14),
                            [] {
                                Bytes sheet = dimensions(1000, 1);
                                for (unsigned r = 0; r < 1000; ++r) {
                                    append(sheet, number(r, 0, 2.9e5, 0));
                                }
                                return sheet;
                            }()),
                   "",
                   std::vector<std::vector<std::string>>(1000, {"12/27/93"})},
        StreamCase{"ManyCellFormats", oneSheet(manyCellFormats(8193), dimensions(0, 0)), "", {}}};
}

INSTANTIATE_TEST_SUITE_P(Read, CraftedStream, testing::ValuesIn(readStreams()), caseName);

// A quick in-house fuzz: fixtures cut short and with bytes changed, as whole
// files and as workbook streams in a sound container. Each must be read or
// refused with a FileError; under the sanitizer build nothing may read out
// of bounds or leak.
class Mutations {
public:
    explicit Mutations(const ScratchFolder& folder) : folder_(folder) {}

    void tryFile(const Bytes& bytes) {
        const auto file = nextFile();
        writeAll(file, bytes);
        tryRead(file);
    }

    void tryStream(const Bytes& stream) {
        const auto file = nextFile();
        writeWorkbook(file, stream);
        tryRead(file);
    }

    int read() const { return read_; }
    int refused() const { return refused_; }

private:
    // A new file each time: rewriting one in place is slow on some file
    // systems (ext4 flushes a file truncated and written again).
    std::filesystem::path nextFile() { return folder_.file(std::to_string(++count_) + ".xls"); }

    void tryRead(const std::filesystem::path& file) {
        try {
            readFirstSheet(file);
            ++read_;
        } catch (const FileError&) {
            ++refused_;
        }
        std::filesystem::remove(file);
    }

    const ScratchFolder& folder_;
    int count_ = 0;
    int read_ = 0;
    int refused_ = 0;
};

Bytes flipped(Bytes bytes, std::mt19937& random, int flips) {
    for (int i = 0; i < flips; ++i) {
        bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
    }
    return bytes;
}

TEST(XlsReaderMutations, NeverCrashNorThrowAnythingButFileError) {
    ScratchFolder folder;
    Mutations mutations(folder);
    std::mt19937 random(20240315);
    for (const std::string fixture : {"reader-mixed.xls", "reader-long-text.xls",
                                      "reader-table-43x3.xls", "reader-first-sheet-empty.xls"}) {
        const Bytes file = readAll(dataFile(fixture));
        const Bytes stream = readWorkbookStream(file).bytes;
        for (std::size_t cut = 0; cut < file.size(); cut += 211) {
            mutations.tryFile(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut)));
        }
        for (int i = 0; i < 150; ++i) {
            mutations.tryFile(flipped(file, random, 1 + i % 4));
        }
        for (std::size_t cut = 0; cut < stream.size(); cut += 97) {
            mutations.tryStream(
                Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut)));
        }
        for (int i = 0; i < 450; ++i) {
            mutations.tryStream(flipped(stream, random, 1 + i % 3));
        }
    }
    // Both outcomes met: the mutations were read, and refused too.
    EXPECT_GT(mutations.read(), 0);
    EXPECT_GT(mutations.refused(), 0);
}

// One shared text of `length` one-byte characters, over as many CONTINUE
// records as it needs, shown by `cells` cells of one column.
Bytes cellsShowingOneLongText(std::size_t length, std::size_t cells) {
    Bytes sst;
    put32(sst, static_cast<std::uint32_t>(cells));
    put32(sst, 1);
    put16(sst, static_cast<unsigned>(length));
    put8(sst, 0);
    const std::size_t first = 8224 - sst.size();
    sst.resize(8224, 'a');
    Bytes globals = record(0x00FC, sst);
    for (std::size_t done = first; done < length;) {
        const std::size_t chars = std::min<std::size_t>(length - done, 8223);
        Bytes more(1 + chars, 'a');
        more[0] = 0;
        append(globals, record(0x003C, more));
        done += chars;
    }
    Bytes sheet = dimensions(static_cast<std::uint32_t>(cells), 1);
    for (std::size_t row = 0; row < cells; ++row) {
        append(sheet, labelSst(static_cast<unsigned>(row), 0, 0));
    }
    return oneSheet(globals, sheet);
}

// Each cell keeps a copy of the text it shows: a small file of many cells
// showing one long text would need gigabytes, so the copies are bounded.
TEST(XlsReaderTextBound, CellsShowingMoreTextThanTheBoundAreRefused) {
    constexpr std::size_t kLength = 30000;
    const std::size_t fitting = xlsread::kMaxSheetTextBytes / kLength;
    ScratchFolder folder;
    const auto file = folder.file("long-texts.xls");

    writeWorkbook(file, cellsShowingOneLongText(kLength, fitting));
    const TextGrid grid = readFirstSheet(file);
    ASSERT_EQ(grid.rows(), fitting);
    EXPECT_EQ(grid.cell(0, fitting - 1), std::string(kLength, 'a'));

    writeWorkbook(file, cellsShowingOneLongText(kLength, fitting + 1));
    try {
        readFirstSheet(file);
        ADD_FAILURE() << "read without complaint";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot read '" + file.string() +
                      "': the first worksheet is too large to read (more than 64 MB of text)");
    }
}

} // namespace
} // namespace zarvo::files
