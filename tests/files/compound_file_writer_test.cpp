// The compound file writer: a single stream at the sizes where the file's
// tables change shape (in the mini stream, one FAT sector, several, more
// than the header's 109 places), read back by both of the program's
// readers; and whole trees of storages and streams, read back entry by
// entry with what their directory entries keep.
#include "files/compound_file_reader.h"
#include "files/compound_file_writer.h"
#include "single_stream_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarvo::files {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::vector<std::uint8_t> written(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::tmpfile());
    EXPECT_NE(file, nullptr);
    readertest::writeSingleStreamFile(file.get(), name, bytes);
    std::rewind(file.get());
    std::vector<std::uint8_t> content;
    for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get())) {
        content.push_back(static_cast<std::uint8_t>(c));
    }
    return content;
}

std::vector<std::uint8_t> pattern(std::size_t size, std::size_t seed = 0) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 131 + seed) ^ (i >> 9));
    }
    return bytes;
}

class CompoundFileWriter : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CompoundFileWriter, BothReadersFindTheStreamAsWritten) {
    const std::vector<std::uint8_t> bytes = pattern(GetParam());
    const std::vector<std::uint8_t> file = written("Workbook", bytes);
    EXPECT_EQ(file.size() % 512, 0U);

    const WorkbookStream ours = readWorkbookStream(file);
    EXPECT_EQ(ours.name, "Workbook");
    EXPECT_TRUE(ours.bytes == bytes);

    const CompoundEntry root = readCompoundFile(file);
    ASSERT_EQ(root.children.size(), 1U);
    EXPECT_EQ(root.children[0].name, "Workbook");
    EXPECT_FALSE(root.children[0].isStorage);
    EXPECT_TRUE(root.children[0].data == bytes);
}

// Under 4096 bytes: in the mini stream (one piece, some, all 64); 4096: the
// smallest in sectors of its own; 4100: a padded copy; 65 024: one FAT
// sector full; 7.2 MB: more FAT sectors than the header holds (DIFAT).
INSTANTIATE_TEST_SUITE_P(Sizes, CompoundFileWriter,
                         ::testing::Values(1U, 64U, 65U, 1000U, 4095U, 4096U, 4100U, 65024U, 65536U,
                                           7200000U));

TEST(CompoundFileWriterRefuses, WhatItDoesNotWrite) {
    EXPECT_THROW(written("", pattern(5000)), std::runtime_error);
    EXPECT_THROW(written(std::string(32, 'W'), pattern(5000)), std::runtime_error);
    EXPECT_THROW(written("Work book", pattern(5000)), std::runtime_error);
    EXPECT_NO_THROW(written("Book", pattern(5000)));
}

// Two entries are the same when everything the reader keeps of them is.
void expectSameTree(const CompoundEntry& expected, const CompoundEntry& actual) {
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.isStorage, expected.isStorage);
    EXPECT_EQ(actual.classId, expected.classId);
    EXPECT_EQ(actual.stateBits, expected.stateBits);
    EXPECT_EQ(actual.created, expected.created);
    EXPECT_EQ(actual.modified, expected.modified);
    EXPECT_TRUE(actual.data == expected.data) << actual.data.size() << " bytes";
    ASSERT_EQ(actual.children.size(), expected.children.size());
    for (const CompoundEntry& child : expected.children) {
        const CompoundEntry* found = actual.child(child.name);
        ASSERT_NE(found, nullptr) << child.name;
        expectSameTree(child, *found);
    }
}

CompoundEntry storageWithMetadata(std::string name, std::vector<CompoundEntry> children,
                                  std::uint8_t seed) {
    CompoundEntry storage = CompoundEntry::storage(std::move(name), std::move(children));
    for (std::size_t i = 0; i < storage.classId.size(); ++i) {
        storage.classId[i] = static_cast<std::uint8_t>(seed + i);
    }
    storage.stateBits = 0x01020304u * seed;
    storage.created = 0x01D9A1B2C3D4E5F6u + seed;
    storage.modified = 0x01DA000000000000u + seed;
    return storage;
}

// Storages in storages, names of every length up to 31 (the order of
// siblings depends on length first), Cyrillic names, empty, small and large
// streams side by side, more entries than one directory sector holds.
CompoundEntry richTree() {
    std::vector<CompoundEntry> many;
    for (std::size_t i = 1; i <= 31; ++i) {
        many.push_back(CompoundEntry::stream(std::string(i, static_cast<char>('a' + i % 26)),
                                             pattern(i * 97 % 5000, i)));
    }
    CompoundEntry deep = storageWithMetadata(
        "Вътрешна", {CompoundEntry::stream("Листа", pattern(70)), CompoundEntry::stream("x", {})},
        3);
    CompoundEntry root = storageWithMetadata(
        "",
        {CompoundEntry::stream("Workbook", pattern(9000)),
         CompoundEntry::stream("\005SummaryInformation", pattern(300, 1)),
         storageWithMetadata(
             "_VBA_PROJECT_CUR",
             {storageWithMetadata("VBA", {CompoundEntry::stream("dir", pattern(5000, 2))}, 2),
              deep},
             1),
         storageWithMetadata("Many", std::move(many), 4), storageWithMetadata("Empty", {}, 5)},
        6);
    root.created = 0; // the root's creation time is always zero
    return root;
}

TEST(CompoundFileTree, EveryEntryReadsBackAsWritten) {
    const CompoundEntry tree = richTree();
    const biff::Bytes file = writeCompoundFile(tree);
    EXPECT_EQ(file.size() % 512, 0U);
    expectSameTree(tree, readCompoundFile(file));
    EXPECT_TRUE(readWorkbookStream(file).bytes == pattern(9000));
}

TEST(CompoundFileTree, WrittenAgainItIsTheSameFile) {
    const biff::Bytes file = writeCompoundFile(richTree());
    EXPECT_TRUE(writeCompoundFile(readCompoundFile(file)) == file);
}

TEST(CompoundFileTree, ANameTheDirectoryCannotHoldIsRefused) {
    for (const std::string& name : {std::string(32, 'n'), std::string("\xFF")}) {
        EXPECT_THROW(
            writeCompoundFile(CompoundEntry::storage("", {CompoundEntry::stream(name, {})})),
            std::runtime_error)
            << name;
    }
    EXPECT_NO_THROW(writeCompoundFile(
        CompoundEntry::storage("", {CompoundEntry::stream(std::string(31, 'n'), {})})));
}

} // namespace
} // namespace zarvo::files
