// Reading the first worksheet of workbooks written by other programs, and
// the files that are no workbook at all.
#include "files/xls_reader.h"

#include "core/errors.h"
#include "files/whole_file.h"
#include "reader_test_support.h"
#include "unprivileged_child.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>

namespace zarvo::files {
namespace {

using namespace readertest;
using Rows = std::vector<std::vector<std::string>>;

// Every cell of `grid` against `rows` (short rows end in empty texts).
void expectGrid(const TextGrid& grid, const Rows& rows) {
    std::size_t cols = 0;
    for (const auto& row : rows) {
        cols = std::max(cols, row.size());
    }
    ASSERT_EQ(grid.rows(), rows.size());
    ASSERT_EQ(grid.cols(), cols);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < cols; ++c) {
            const std::string expected = c < rows[r].size() ? rows[r][c] : "";
            EXPECT_EQ(grid.cell(c, r), expected) << "column " << c << ", row " << r;
        }
    }
}

std::string longCyrillicText() {
    const std::string unit = "Дълъг текст за проверка на четенето: ";
    std::string text;
    for (int i = 0; i < 8; ++i) {
        text += unit;
    }
    return text + "Дълъ"; // 300 characters
}

struct FixtureCase {
    std::string file;
    std::function<Rows()> expected;
};

void PrintTo(const FixtureCase& c, std::ostream* out) {
    *out << c.file;
}

class ReadsFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(ReadsFixture, GivesTheFirstWorksheetsUsedRangeAsTexts) {
    expectGrid(readFirstSheet(dataFile(GetParam().file)), GetParam().expected());
}

// reader-mixed.xls (LibreOffice): Cyrillic texts; 0.19 shown as 0.1900;
// column C and row 3 empty; a boolean TRUE, which LibreOffice stores as
// the number 1 in a format that shows it as 1 again; a date shown as
// YYYY-MM-DD; a formula =B2+1 with its result; a text over 255 characters;
// a formatted empty cell at F6, outside the used range; a second sheet that
// must not be read. LibreOffice shows the same texts.
INSTANTIATE_TEST_SUITE_P(
    MadeByOtherPrograms, ReadsFixture,
    testing::Values(FixtureCase{"reader-mixed.xls",
                                [] {
                                    return Rows{{"Зона", "cpe,10", "", "α [°]", "Дата"},
                                                {"0.1900", "18", "", "-0.35", "2024-03-15"},
                                                {},
                                                {"26.23", "0.333333333333333", "", "1", "19"},
                                                {longCyrillicText(), "Край"}};
                                }},
                    FixtureCase{"reader-table-43x3.xls",
                                [] { return csvRows(dataFile("reader-table-43x3.csv")); }},
                    // A 4500-character text spread over the shared string table and a
                    // CONTINUE record.
                    FixtureCase{"reader-long-text.xls",
                                [] { return csvRows(dataFile("reader-long-text.csv")); }},
                    FixtureCase{"reader-first-sheet-empty.xls", [] { return Rows{}; }}),
    [](const testing::TestParamInfo<FixtureCase>& info) {
        std::string name;
        for (const char c : info.param.file.substr(0, info.param.file.find('.'))) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(XlsReader, ReadsAFileWithACyrillicName) {
    ScratchFolder folder;
    const auto file = folder.file("двускатен покрив 0 градуса.xls");
    std::filesystem::copy_file(dataFile("reader-table-43x3.xls"), file);
    const TextGrid grid = readFirstSheet(file);
    EXPECT_EQ(grid.cell(2, 42), "0.98");
}

// The message names the file and says why, in the form the user sees.
void expectRefusal(const std::filesystem::path& file, const std::string& reason) {
    try {
        readFirstSheet(file);
        ADD_FAILURE() << "no FileError for " << file;
    } catch (const FileError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("Cannot read '" + file.string() + "': ", 0), 0) << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
}

struct RefusalCase {
    std::string name;
    std::function<std::filesystem::path(const ScratchFolder&)> make;
    std::string reason;
};

std::filesystem::path withBytes(const ScratchFolder& folder, const Bytes& bytes) {
    const auto file = folder.file("book.xls");
    writeAll(file, bytes);
    return file;
}

Bytes firstBytes(const std::string& fixture, std::size_t count) {
    Bytes bytes = readAll(dataFile(fixture));
    bytes.resize(count);
    return bytes;
}

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusesFile : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusesFile, WithAFileErrorNamingTheFileAndTheReason) {
    ScratchFolder folder;
    expectRefusal(GetParam().make(folder), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    NoWorkbook, RefusesFile,
    testing::Values(
        RefusalCase{"Missing", [](auto& f) { return f.file("nothing.xls"); },
                    "the file does not exist"},
        RefusalCase{"Folder",
                    [](auto& f) {
                        std::filesystem::create_directory(f.file("folder.xls"));
                        return f.file("folder.xls");
                    },
                    "it is a folder"},
        RefusalCase{"ZeroBytes", [](auto& f) { return withBytes(f, {}); }, "the file is empty"},
        // Refused without waiting for a writer to the pipe.
        RefusalCase{"Pipe",
                    [](auto& f) {
                        const auto file = f.file("pipe.xls");
                        EXPECT_EQ(::mkfifo(file.c_str(), 0600), 0);
                        return file;
                    },
                    "it is not a regular file"},
        // A sparse file: refused by its size, before a byte is read.
        RefusalCase{"LargerThanAnyWorkbook",
                    [](auto& f) {
                        const auto file = withBytes(f, readAll(dataFile("reader-mixed.xls")));
                        std::filesystem::resize_file(file, kMaxWorkbookFileBytes + 1);
                        return file;
                    },
                    "the file is too large for a workbook of this program (more than 16 MB)"},
        RefusalCase{"RandomBytes",
                    [](auto& f) {
                        std::mt19937 random(7);
                        Bytes bytes(4096);
                        for (auto& b : bytes) {
                            b = static_cast<std::uint8_t>(random());
                        }
                        return withBytes(f, bytes);
                    },
                    "the file is not an .xls workbook"},
        RefusalCase{"TextFile",
                    [](auto& f) {
                        const std::string text = "qbo,0.43\nкатегория,III\n";
                        return withBytes(f, Bytes(text.begin(), text.end()));
                    },
                    "the file is not an .xls workbook"},
        RefusalCase{"TruncatedToHalf",
                    [](auto& f) { return withBytes(f, firstBytes("reader-mixed.xls", 3584)); },
                    "the workbook is damaged"},
        RefusalCase{"TruncatedToItsHeader",
                    [](auto& f) { return withBytes(f, firstBytes("reader-mixed.xls", 512)); },
                    "the workbook is damaged"},
        RefusalCase{"PasswordProtected", [](auto&) { return dataFile("reader-password.xls"); },
                    "the workbook is protected by a password"},
        // Excel 95 as gnumeric writes it: one-byte texts said to be in the
        // code page of UTF-16, their Cyrillic letters lost on writing.
        RefusalCase{"Excel95CodePage1200",
                    [](auto&) { return dataFile("reader-excel95-gnumeric.xls"); },
                    "cannot be read"},
        RefusalCase{"NoSheet",
                    [](auto& f) {
                        const auto file = f.file("book.xls");
                        writeWorkbook(file, workbookStream({}, {}));
                        return file;
                    },
                    "the workbook has no worksheet"},
        RefusalCase{"OtherOfficeDocument",
                    [](auto& f) {
                        const auto file = f.file("letter.xls");
                        writeWorkbook(file, Bytes(5000, 0x41), "WordDocument");
                        return file;
                    },
                    "the file holds no Excel workbook"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Root reads every file: the reading runs as an unprivileged user then.
TEST(XlsReader, RefusesAFileItMayNotRead) {
    ScratchFolder folder;
    const auto file = folder.file("locked.xls");
    std::filesystem::copy_file(dataFile("reader-mixed.xls"), file);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    const std::string message = test::runAsUnprivilegedUser([&file] {
        try {
            readFirstSheet(file);
            return std::string("read without complaint");
        } catch (const FileError& e) {
            return std::string(e.what());
        }
    });
    EXPECT_EQ(message,
              "Cannot read '" + file.string() + "': the file cannot be opened (Permission denied)");
}

TEST(XlsReader, NamesACyrillicFileInItsMessage) {
    ScratchFolder folder;
    expectRefusal(folder.file("плосък покрив 0 градуса.xls"), "the file does not exist");
}

TEST(LoadFirstSheet, ReplacesTheGridWithTheSheet) {
    TextGrid grid(7, 70);
    grid.setCell(6, 69, "old");
    loadFirstSheet(dataFile("reader-table-43x3.xls"), grid);
    EXPECT_EQ(grid.cols(), 3u);
    EXPECT_EQ(grid.rows(), 43u);
    EXPECT_EQ(grid.cell(0, 0), "vb,0");
}

TEST(LoadFirstSheet, LeavesTheGridAsItWasWhenReadingFails) {
    TextGrid grid(3, 2);
    grid.setCell(1, 1, "0.43");
    const TextGrid before = grid;
    EXPECT_THROW(loadFirstSheet(dataFile("reader-password.xls"), grid), FileError);
    EXPECT_TRUE(grid == before);
}

} // namespace
} // namespace zarvo::files
