// Files that cannot take a new sheet safely: each is refused with a message
// naming the file and the reason, and stays byte for byte as it was. Damaged
// workbook streams never make the writer read outside them.

#include "files/xls_writer.h"

#include "core/errors.h"
#include "files/biff8_append.h"
#include "files/biff8_records.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace zarvo::files::test {
namespace {

namespace rec = biff8::rec;

const fs::path dataDir = ZARVO_TEST_DATA_DIR;

std::string randomBytes(std::size_t count) {
    std::mt19937 random(20240601);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// The LibreOffice fixture with its workbook stream changed by `change`.
std::string withWorkbookStream(const std::function<void(biff8::Bytes&)>& change) {
    Ole2Entry root = readContainer(dataDir / "writer-libreoffice.xls");
    change(root.child("Workbook")->data);
    const biff8::Bytes container = writeOle2(root);
    return {container.begin(), container.end()};
}

struct RefusalCase {
    std::string name;
    std::function<std::string()> content;
    std::string reason;
    TextGrid grid = gridOf({{"Max", "1"}});
};

class AppendRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AppendRefusals, FileStaysByteForByte) {
    const RefusalCase& c = GetParam();
    TempFolder folder;
    const fs::path book = folder / "book.xls";
    const std::string content = c.content();
    writeBytes(book, content);
    try {
        appendSheet(book, {c.grid}, "Sheet1");
        FAIL() << "a sheet was added";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot add a sheet to '" + book.string() + "': " + c.reason);
    }
    EXPECT_EQ(fileBytes(book), content);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"book.xls"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, AppendRefusals,
    ::testing::Values(
        RefusalCase{"EmptyFile", [] { return std::string(); }, "the file is empty"},
        RefusalCase{"RandomBytes", [] { return randomBytes(4096); },
                    "it is not an OLE2 compound file (the container of .xls workbooks)"},
        RefusalCase{"TextFile", [] { return std::string("qbo\t0.43\nvbo\t26.23\n"); },
                    "it is not an OLE2 compound file (the container of .xls workbooks)"},
        RefusalCase{"TruncatedFile",
                    [] { return fileBytes(dataDir / "writer-libreoffice.xls").substr(0, 3000); },
                    "it is not an OLE2 compound file (the container of .xls workbooks)"},
        RefusalCase{"Excel95Workbook", [] { return fileBytes(dataDir / "writer-biff5.xls"); },
                    "it is an Excel 5.0/95 workbook; only Excel 97-2003 workbooks can take a "
                    "new sheet"},
        RefusalCase{"NoWorkbookStream",
                    [] {
                        Ole2Entry root;
                        root.isStorage = true;
                        root.children.push_back({"Contents", false, {}, {1, 2, 3}, {}});
                        const biff8::Bytes container = writeOle2(root);
                        return std::string(container.begin(), container.end());
                    },
                    "it holds no Excel workbook"},
        RefusalCase{"Encrypted",
                    [] {
                        return withWorkbookStream([](biff8::Bytes& stream) {
                            biff8::Bytes filePass;
                            biff8::appendRecord(filePass, rec::FilePass, biff8::Bytes(54, 1));
                            stream.insert(stream.begin() + 20, filePass.begin(), filePass.end());
                        });
                    },
                    "the workbook is encrypted"},
        RefusalCase{"StreamCutInsideARecord",
                    [] { return withWorkbookStream([](biff8::Bytes& s) { s.resize(1000); }); },
                    "the record at offset 996 runs past the end of the workbook stream"},
        RefusalCase{"SheetPositionPointsNowhere",
                    [] {
                        return withWorkbookStream([](biff8::Bytes& stream) {
                            const auto sheet = recordsOfType(stream, rec::BoundSheet)[0];
                            biff8::setU32(stream, sheet.offset + 4,
                                          u32At(stream, sheet.offset + 4) + 4);
                        });
                    },
                    "the position of sheet 'Данни' does not point to a sheet"},
        RefusalCase{"TextTooLongForAnAddedSheet",
                    [] { return fileBytes(dataDir / "writer-libreoffice.xls"); },
                    "the text in cell B1 is longer than 255 characters, which a sheet added to a "
                    "workbook cannot hold",
                    gridOf({{"x", std::string(256, 'y')}})}),
    [](const auto& info) { return info.param.name; });

TEST(AppendRefusal, MissingFileIsReportedAsUnreadable) {
    TempFolder folder;
    const fs::path book = folder / "none.xls";
    try {
        appendSheet(book, {gridOf({{"1"}})}, "Sheet1");
        FAIL() << "a sheet was added";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot read '" + book.string() + "': No such file or directory");
    }
    EXPECT_TRUE(folder.entries().empty());
}

// Cut at every length and hit with random byte changes, a real workbook
// stream is either extended or refused with FormatError; the sanitizer
// builds catch any read outside it.
TEST(AppendRefusal, DamagedWorkbookStreamsNeverReadOutOfBounds) {
    const biff8::Bytes original = workbookStreamOf(dataDir / "writer-gnumeric.xls");
    ASSERT_FALSE(original.empty());
    const TextGrid grid = gridOf({{"Max", "-0.5"}});
    std::size_t refused = 0;
    const auto tryAppend = [&](const biff8::Bytes& stream) {
        try {
            biff8::appendSheetToStream(stream, {grid}, u"Sheet1");
        } catch (const biff8::FormatError&) {
            ++refused;
        }
    };
    for (std::size_t length = 0; length < original.size(); ++length) {
        tryAppend(biff8::Bytes(original.begin(), original.begin() + length));
    }
    // Only the zero padding may be cut off without the stream being refused.
    EXPECT_GE(refused + 4, original.size());

    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        biff8::Bytes stream = original;
        const int changes = 1 + round % 4;
        for (int k = 0; k < changes; ++k) {
            stream[random() % stream.size()] = static_cast<std::uint8_t>(random() & 0xFF);
        }
        tryAppend(stream);
    }
}

// The same for the compound file around it: damaged containers are read or
// refused, and a stream never claims more bytes than the file has.
TEST(AppendRefusal, DamagedContainersAreReadOrRefused) {
    const biff8::Bytes original = bytesOf(fileBytes(dataDir / "writer-libreoffice.xls"));
    std::mt19937 random(11);
    std::size_t refused = 0;
    for (int round = 0; round < 1000; ++round) {
        biff8::Bytes file = original;
        const int changes = 1 + round % 3;
        for (int k = 0; k < changes; ++k) {
            // Most rounds hit the header and directory, where damage matters most.
            const std::size_t span = round % 2 == 0 ? 1024 : file.size();
            file[random() % span] = static_cast<std::uint8_t>(random() & 0xFF);
        }
        try {
            const Ole2Entry root = readOle2(file);
            for (const Ole2Entry& entry : root.children) {
                EXPECT_LE(entry.data.size(), file.size());
            }
        } catch (const biff8::FormatError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0U);
}

} // namespace
} // namespace zarvo::files::test
