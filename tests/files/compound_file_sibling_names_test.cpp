// The entries of one storage are told apart by their names, compared without
// regard to ASCII case as the program looks them up. A storage with two
// children of one name is refused: which of them a reader takes depends on
// how it walks the directory. A sheet added to a file with two "Workbook"
// streams went into the one the file was not read as, and the file then
// showed that other workbook. One name in two storages is as usual (each
// embedded object has its own "\001CompObj").
#include "files/compound_file_reader.h"
#include "files/compound_file_writer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zarvo::files {
namespace {

CompoundEntry rootWith(std::vector<CompoundEntry> children) {
    return CompoundEntry::storage("", std::move(children));
}

CompoundEntry stream(std::string name) {
    return CompoundEntry::stream(std::move(name), biff::Bytes(100, 7));
}

struct SiblingNames {
    const char* name;
    CompoundEntry root;
    bool refused;
};

void PrintTo(const SiblingNames& c, std::ostream* os) {
    *os << c.name;
}

class StorageChildren : public ::testing::TestWithParam<SiblingNames> {};

TEST_P(StorageChildren, OfOneNameAreRefused) {
    const biff::Bytes file = writeCompoundFile(GetParam().root);
    if (GetParam().refused) {
        EXPECT_THROW(readCompoundFile(file), biff::InvalidWorkbook);
    } else {
        EXPECT_NO_THROW(readCompoundFile(file));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, StorageChildren,
    ::testing::Values(
        SiblingNames{"TwoWorkbookStreams", rootWith({stream("Workbook"), stream("Workbook")}),
                     true},
        SiblingNames{"NamesThatDifferInCaseOnly",
                     rootWith({stream("Workbook"), stream("WORKBOOK")}), true},
        SiblingNames{
            "TwoOfOneNameInAStorageBelowTheRoot",
            rootWith({stream("Workbook"),
                      CompoundEntry::storage("Folder", {stream("Inner"), stream("Inner")})}),
            true},
        SiblingNames{"OneNameInTwoStorages",
                     rootWith({stream("Workbook"), stream("\001CompObj"),
                               CompoundEntry::storage("MBD0001", {stream("\001CompObj")})}),
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zarvo::files
