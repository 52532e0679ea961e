// Files that cannot take a new sheet safely: each is refused with a message
// naming the file and the reason, and stays byte for byte as it was. Damaged
// workbook streams never make the writer read outside them.

#include "files/xls_writer.h"

#include "core/errors.h"
#include "files/biff8_append.h"
#include "files/biff_records.h"
#include "files/whole_file.h"
#include "files/xls_reader.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace zarvo::files::test {
namespace {

namespace rec = biff::record;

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
std::string withWorkbookStream(const std::function<void(biff::Bytes&)>& change) {
    CompoundEntry root = readContainer(dataDir / "writer-libreoffice.xls");
    change(root.child("Workbook")->data);
    const biff::Bytes container = writeCompoundFile(root);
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
                        CompoundEntry root;
                        root.isStorage = true;
                        root.children.push_back({"Contents", false, {}, {1, 2, 3}, {}});
                        const biff::Bytes container = writeCompoundFile(root);
                        return std::string(container.begin(), container.end());
                    },
                    "it holds no Excel workbook"},
        // The sheet went into one of the two, the file was then read as that
        // one instead of the one it showed before.
        RefusalCase{
            "TwoWorkbookStreams",
            [] {
                CompoundEntry root;
                root.isStorage = true;
                for (const char* fixture : {"writer-libreoffice.xls", "writer-gnumeric.xls"}) {
                    root.children.push_back(
                        CompoundEntry::stream("Workbook", workbookStreamOf(dataDir / fixture)));
                }
                const biff::Bytes container = writeCompoundFile(root);
                return std::string(container.begin(), container.end());
            },
            "it is not an OLE2 compound file (the container of .xls workbooks)"},
        RefusalCase{"Encrypted",
                    [] {
                        return withWorkbookStream([](biff::Bytes& stream) {
                            biff::Bytes filePass;
                            biff::appendRecord(filePass, rec::kFilePass, biff::Bytes(54, 1));
                            stream.insert(stream.begin() + 20, filePass.begin(), filePass.end());
                        });
                    },
                    "the workbook is encrypted"},
        RefusalCase{"StreamCutInsideARecord",
                    [] { return withWorkbookStream([](biff::Bytes& s) { s.resize(1000); }); },
                    "the record at offset 996 runs past the end of the workbook stream"},
        // Written anew, it could not be framed as one record.
        RefusalCase{"GlobalsRecordLongerThanTheFormatAllows",
                    [] {
                        return withWorkbookStream([](biff::Bytes& stream) {
                            const auto codePage = recordsOfType(stream, rec::kCodePage)[0];
                            biff::Bytes body(biff::kMaxRecordBody + 1, 0);
                            biff::Bytes record{0xE0, 0x00, 0, 0};
                            biff::setU16(record, 2, static_cast<std::uint16_t>(body.size()));
                            record.insert(record.end(), body.begin(), body.end());
                            const auto at = static_cast<std::ptrdiff_t>(codePage.offset);
                            stream.insert(stream.begin() + at, record.begin(), record.end());
                            // The sheets moved along.
                            for (const auto& sheet : recordsOfType(stream, rec::kBoundSheet)) {
                                biff::setU32(stream, sheet.offset + 4,
                                             u32At(stream, sheet.offset + 4) +
                                                 static_cast<std::uint32_t>(record.size()));
                            }
                        });
                    },
                    "the record at offset 152 is longer than the format allows"},
        RefusalCase{"SheetPositionPointsNowhere",
                    [] {
                        return withWorkbookStream([](biff::Bytes& stream) {
                            const auto sheet = recordsOfType(stream, rec::kBoundSheet)[0];
                            biff::setU32(stream, sheet.offset + 4,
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
                  "Cannot read '" + book.string() + "': the file does not exist");
    }
    EXPECT_TRUE(folder.entries().empty());
}

// A pipe would block the reading until a writer came, and a device could
// never end: neither is read, nor replaced by a workbook.
TEST(AppendRefusal, PathThatIsNoRegularFileIsRefusedWithoutWaiting) {
    TempFolder folder;
    const fs::path pipe = folder / "pipe.xls";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& target : {pipe, fs::path("/dev/zero")}) {
        try {
            appendSheet(target, {gridOf({{"1"}})}, "Sheet1");
            ADD_FAILURE() << "a sheet was added to " << target;
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Cannot read '" + target.string() + "': it is not a regular file");
        }
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"pipe.xls"});
}

// One limit for every workbook read, whether for its first sheet or to add
// a sheet; a sparse file is refused by its size before a byte is read.
TEST(AppendRefusal, FileLargerThanAnyWorkbookIsRefused) {
    TempFolder folder;
    const fs::path book = folder / "book.xls";
    fs::copy_file(dataDir / "writer-libreoffice.xls", book);
    fs::resize_file(book, kMaxWorkbookFileBytes + 1);
    const std::string expected = "Cannot read '" + book.string() +
                                 "': the file is too large for a workbook of this program (more "
                                 "than 16 MB)";
    for (const auto& action :
         std::vector<std::function<void()>>{[&] { appendSheet(book, {gridOf({{"1"}})}, "Sheet1"); },
                                            [&] { readFirstSheet(book); }}) {
        try {
            action();
            ADD_FAILURE() << "the file was read";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), expected);
        }
    }
    EXPECT_EQ(fs::file_size(book), kMaxWorkbookFileBytes + 1);
}

// Cut at every length and hit with random byte changes, a real workbook
// stream is either extended or refused with FormatError; the sanitizer
// builds catch any read outside it.
TEST(AppendRefusal, DamagedWorkbookStreamsNeverReadOutOfBounds) {
    const biff::Bytes original = workbookStreamOf(dataDir / "writer-gnumeric.xls");
    ASSERT_FALSE(original.empty());
    const TextGrid grid = gridOf({{"Max", "-0.5"}});
    std::size_t refused = 0;
    const auto tryAppend = [&](const biff::Bytes& stream) {
        try {
            biff8::appendSheetToStream(stream, {grid}, u"Sheet1");
        } catch (const biff::InvalidWorkbook&) {
            ++refused;
        }
    };
    for (std::size_t length = 0; length < original.size(); ++length) {
        tryAppend(biff::Bytes(original.begin(), original.begin() + length));
    }
    // Only the zero padding may be cut off without the stream being refused.
    EXPECT_GE(refused + 4, original.size());

    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        biff::Bytes stream = original;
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
    const biff::Bytes original = bytesOf(fileBytes(dataDir / "writer-libreoffice.xls"));
    std::mt19937 random(11);
    std::size_t refused = 0;
    for (int round = 0; round < 1000; ++round) {
        biff::Bytes file = original;
        const int changes = 1 + round % 3;
        for (int k = 0; k < changes; ++k) {
            // Most rounds hit the header and directory, where damage matters most.
            const std::size_t span = round % 2 == 0 ? 1024 : file.size();
            file[random() % span] = static_cast<std::uint8_t>(random() & 0xFF);
        }
        try {
            const CompoundEntry root = readCompoundFile(file);
            for (const CompoundEntry& entry : root.children) {
                EXPECT_LE(entry.data.size(), file.size());
            }
        } catch (const biff::InvalidWorkbook&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0U);
}

} // namespace
} // namespace zarvo::files::test
