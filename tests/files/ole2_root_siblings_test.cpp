// A compound file whose root entry has sibling links. libgsf reads the
// directory from the root on and follows the root's left and right links as
// well: what they reach becomes entries with no parent that are never freed
// (a leak at every such file), and an entry also reached from the root's
// child is dropped from the tree. Such a file never gets to libgsf: it is
// refused whatever the link reaches, while the same entries hung below the
// root's child are read.
#include "files/ole2_container.h"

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

// A file as libgsf writes it: the root (entry 0) and one stream "Workbook"
// (entry 1), with two free entries left in the directory's sector.
biff8::Bytes workbookContainer() {
    Ole2Entry root;
    root.isStorage = true;
    root.children.push_back({"Workbook", false, {}, biff8::Bytes(100, 7), {}});
    return writeOle2(root);
}

// Where directory entry `index` lies: the directory's first sector holds
// entries 0 to 3.
std::size_t entryAt(const biff8::Bytes& file, std::uint32_t index) {
    const std::size_t sectorSize = std::size_t{1} << u16At(file, 30);
    return (u32At(file, 48) + 1) * sectorSize + index * kEntrySize;
}

// Turns free entry `index` into an empty stream or storage named `name`.
void makeEntry(biff8::Bytes& file, std::uint32_t index, const std::u16string& name, bool storage) {
    const std::size_t at = entryAt(file, index);
    std::fill(file.begin() + static_cast<std::ptrdiff_t>(at),
              file.begin() + static_cast<std::ptrdiff_t>(at + kEntrySize), 0);
    for (std::size_t i = 0; i < name.size(); ++i) {
        biff8::setU16(file, at + 2 * i, name[i]);
    }
    biff8::setU16(file, at + 64, static_cast<std::uint16_t>(2 * (name.size() + 1)));
    file[at + 66] = storage ? 1 : 2;
    for (const std::size_t link : {kLeftAt, kRightAt, kChildAt}) {
        biff8::setU32(file, at + link, kNoEntry);
    }
    biff8::setU32(file, at + kStartAt, kEndOfChain); // no sectors: the stream is empty
}

void link(biff8::Bytes& file, std::uint32_t from, std::size_t field, std::uint32_t to) {
    biff8::setU32(file, entryAt(file, from) + field, to);
}

// A storage "Folder" (entry 2) holding a stream "Inner" (entry 3).
void makeFolder(biff8::Bytes& file) {
    makeEntry(file, 2, u"Folder", true);
    makeEntry(file, 3, u"Inner", false);
    link(file, 2, kChildAt, 3);
}

struct RootSibling {
    const char* name;
    std::function<void(biff8::Bytes&)> change;
};

void PrintTo(const RootSibling& c, std::ostream* os) {
    *os << c.name;
}

class RootWithSiblings : public ::testing::TestWithParam<RootSibling> {};

TEST_P(RootWithSiblings, IsRefusedBeforeLibgsfReadsIt) {
    biff8::Bytes file = workbookContainer();
    GetParam().change(file);
    try {
        readOle2(file);
        FAIL() << "the file was read";
    } catch (const biff8::FormatError& error) {
        EXPECT_EQ(std::string(error.what()), kRefused);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, RootWithSiblings,
    ::testing::Values(
        // The file the fuzzer found: the workbook is the root's child and
        // its left sibling too.
        RootSibling{"LeftToTheRootsChild", [](biff8::Bytes& f) { link(f, 0, kLeftAt, 1); }},
        RootSibling{"RightToTheRootsChild", [](biff8::Bytes& f) { link(f, 0, kRightAt, 1); }},
        RootSibling{"RightToAStreamOutsideTheTree",
                    [](biff8::Bytes& f) {
                        makeEntry(f, 2, u"Extra", false);
                        link(f, 0, kRightAt, 2);
                    }},
        RootSibling{"LeftToAStorageWithAStreamInside",
                    [](biff8::Bytes& f) {
                        makeFolder(f);
                        link(f, 0, kLeftAt, 2);
                    }},
        RootSibling{"BothSides",
                    [](biff8::Bytes& f) {
                        makeEntry(f, 2, u"Extra", false);
                        link(f, 0, kLeftAt, 2);
                        link(f, 0, kRightAt, 1);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RootWithoutSiblings, TheSameEntriesBelowTheRootsChildAreRead) {
    biff8::Bytes file = workbookContainer();
    makeFolder(file);
    link(file, 1, kRightAt, 2);
    Ole2Entry root = readOle2(file);
    ASSERT_EQ(root.children.size(), 2U);
    const Ole2Entry* folder = root.child("Folder");
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->isStorage);
    ASSERT_EQ(folder->children.size(), 1U);
    EXPECT_EQ(folder->children[0].name, "Inner");
    EXPECT_EQ(root.child("Workbook")->data, biff8::Bytes(100, 7));
}

} // namespace
} // namespace zarvo::files::test
