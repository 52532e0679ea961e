// The single-stream compound file the reader's tests write: read back by
// the program's checked reader and by libgsf, at the sizes where its tables change shape
// (in the mini stream, one FAT sector, several, more than the header's 109
// places), and refused for what it does not write.
#include "compound_file_writer.h"
#include "files/compound_file_reader.h"
#include "files/ole2_container.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zarvo::files {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::vector<std::uint8_t> written(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::tmpfile());
    EXPECT_NE(file, nullptr);
    xlsread::writeCompoundFile(file.get(), name, bytes);
    std::rewind(file.get());
    std::vector<std::uint8_t> content;
    for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get())) {
        content.push_back(static_cast<std::uint8_t>(c));
    }
    return content;
}

std::vector<std::uint8_t> pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 131) ^ (i >> 9));
    }
    return bytes;
}

class CompoundFileWriter : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CompoundFileWriter, BothReadersFindTheStreamAsWritten) {
    const std::vector<std::uint8_t> bytes = pattern(GetParam());
    const std::vector<std::uint8_t> file = written("Workbook", bytes);
    EXPECT_EQ(file.size() % 512, 0U);

    EXPECT_NO_THROW(xlsread::checkCompoundFile(file));
    const xlsread::WorkbookStream ours = xlsread::readWorkbookStream(file);
    EXPECT_EQ(ours.name, "Workbook");
    EXPECT_TRUE(ours.bytes == bytes);

    const Ole2Entry root = readOle2(file);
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

} // namespace
} // namespace zarvo::files
