// A compound file whose root entry has sibling links. The root has none in
// a sound file: what such links reach lies outside the tree below the root,
// and would be lost (or, when the root's child reaches it too, be read
// twice) when the file is written anew with a sheet added. Such a file is
// refused whatever the link reaches, and stays as it was, while the same
// entries hung below the root's child are read.
#include "files/compound_file_reader.h"
#include "files/compound_file_writer.h"
#include "files/xls_writer.h"

#include "core/errors.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zarvo::files::test {
namespace {

constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;
constexpr std::size_t kEntrySize = 128;
constexpr std::size_t kLeftAt = 68;
constexpr std::size_t kRightAt = 72;
constexpr std::size_t kChildAt = 76;
constexpr std::size_t kStartAt = 116;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;

const std::string kRefused = "it is not an OLE2 compound file (the container of .xls workbooks)";

// The root (entry 0) and one stream "Workbook" (entry 1), with two free
// entries left in the directory's sector.
biff::Bytes workbookContainer() {
    CompoundEntry root;
    root.isStorage = true;
    root.children.push_back({"Workbook", false, {}, biff::Bytes(100, 7), {}});
    return writeCompoundFile(root);
}

// Where directory entry `index` lies: the directory's first sector holds
// entries 0 to 3.
std::size_t entryAt(const biff::Bytes& file, std::uint32_t index) {
    const std::size_t sectorSize = std::size_t{1} << u16At(file, 30);
    return (u32At(file, 48) + 1) * sectorSize + index * kEntrySize;
}

// Turns free entry `index` into an empty stream or storage named `name`.
void makeEntry(biff::Bytes& file, std::uint32_t index, const std::u16string& name, bool storage) {
    const std::size_t at = entryAt(file, index);
    std::fill(file.begin() + static_cast<std::ptrdiff_t>(at),
              file.begin() + static_cast<std::ptrdiff_t>(at + kEntrySize), 0);
    for (std::size_t i = 0; i < name.size(); ++i) {
        biff::setU16(file, at + 2 * i, name[i]);
    }
    biff::setU16(file, at + 64, static_cast<std::uint16_t>(2 * (name.size() + 1)));
    file[at + 66] = storage ? 1 : 2;
    for (const std::size_t link : {kLeftAt, kRightAt, kChildAt}) {
        biff::setU32(file, at + link, kNoEntry);
    }
    biff::setU32(file, at + kStartAt, kEndOfChain); // no sectors: the stream is empty
}

void link(biff::Bytes& file, std::uint32_t from, std::size_t field, std::uint32_t to) {
    biff::setU32(file, entryAt(file, from) + field, to);
}

// A storage "Folder" (entry 2) holding a stream "Inner" (entry 3).
void makeFolder(biff::Bytes& file) {
    makeEntry(file, 2, u"Folder", true);
    makeEntry(file, 3, u"Inner", false);
    link(file, 2, kChildAt, 3);
}

struct RootSibling {
    const char* name;
    std::function<void(biff::Bytes&)> change;
};

void PrintTo(const RootSibling& c, std::ostream* os) {
    *os << c.name;
}

class RootWithSiblings : public ::testing::TestWithParam<RootSibling> {};

TEST_P(RootWithSiblings, IsRefusedAndKept) {
    biff::Bytes file = workbookContainer();
    GetParam().change(file);
    EXPECT_THROW(readCompoundFile(file), biff::InvalidWorkbook);

    TempFolder folder;
    const fs::path book = folder / "book.xls";
    const std::string content(file.begin(), file.end());
    writeBytes(book, content);
    try {
        appendSheet(book, {gridOf({{"1"}})}, "Sheet1");
        FAIL() << "a sheet was added";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot add a sheet to '" + book.string() + "': " + kRefused);
    }
    EXPECT_EQ(fileBytes(book), content);
}

INSTANTIATE_TEST_SUITE_P(
    Links, RootWithSiblings,
    ::testing::Values(
        // The file the fuzzer found: the workbook is the root's child and
        // its left sibling too.
        RootSibling{"LeftToTheRootsChild", [](biff::Bytes& f) { link(f, 0, kLeftAt, 1); }},
        RootSibling{"RightToTheRootsChild", [](biff::Bytes& f) { link(f, 0, kRightAt, 1); }},
        RootSibling{"RightToAStreamOutsideTheTree",
                    [](biff::Bytes& f) {
                        makeEntry(f, 2, u"Extra", false);
                        link(f, 0, kRightAt, 2);
                    }},
        RootSibling{"LeftToAStorageWithAStreamInside",
                    [](biff::Bytes& f) {
                        makeFolder(f);
                        link(f, 0, kLeftAt, 2);
                    }},
        RootSibling{"BothSides",
                    [](biff::Bytes& f) {
                        makeEntry(f, 2, u"Extra", false);
                        link(f, 0, kLeftAt, 2);
                        link(f, 0, kRightAt, 1);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RootWithoutSiblings, TheSameEntriesBelowTheRootsChildAreRead) {
    biff::Bytes file = workbookContainer();
    makeFolder(file);
    link(file, 1, kRightAt, 2);
    CompoundEntry root = readCompoundFile(file);
    ASSERT_EQ(root.children.size(), 2U);
    const CompoundEntry* folder = root.child("Folder");
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->isStorage);
    ASSERT_EQ(folder->children.size(), 1U);
    EXPECT_EQ(folder->children[0].name, "Inner");
    EXPECT_EQ(root.child("Workbook")->data, biff::Bytes(100, 7));
}

} // namespace
} // namespace zarvo::files::test
