// zarvo-cli batch on the files people give it: rows that do not match the
// header, a header that names a column twice, a file written by a
// spreadsheet in a Bulgarian locale (semicolons and decimal commas), an
// empty file, and cells too long to quote whole.
#include "batch_records.h"
#include "run_process.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zarvo::test::BatchOutput;
using zarvo::test::ProcessResult;
using zarvo::test::runProcess;

// How an error quotes a longer input: 'before' and `count` times `c`, then
// "…" (built by appending: GCC 12 warns falsely on "'" + std::string(...)).
std::string quotedCut(const std::string& before, char c, std::size_t count) {
    std::string text = "'";
    text += before;
    text.append(count, c);
    text += "…'";
    return text;
}

class BatchFile : public testing::Test {
protected:
    ProcessResult batch(const std::string& text, std::vector<std::string> more = {}) const {
        std::ofstream(folder_.path() / "cases.csv", std::ios::binary) << text;
        std::vector<std::string> args{"batch", "--data", ZARVO_DATA_DIR,
                                      (folder_.path() / "cases.csv").string()};
        args.insert(args.end(), more.begin(), more.end());
        return runProcess(ZARVO_CLI, args, {{"XDG_CONFIG_HOME", folder_.path().string()}});
    }

    zarvo::test::ScratchFolder folder_;
};

// Each row that is a case has its output rows (one for each cpi, one for
// a refused row) in order; `errors` is the error column of each.
TEST_F(BatchFile, ARowThatDoesNotMatchTheHeaderIsThatRowsError) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> errors;
        std::vector<std::string> widths; // extents.b of each output row
    };
    const std::vector<Case> cases{
        {"fewer cells: b is not taken from the start-up texts",
         "roof,wind,b\nduopitch,0\nduopitch,0,48\n",
         {"2 cells where the header has 3", "", ""},
         {"", "48", "48"}},
        {"an extra cell, the next row still runs",
         "roof,b\r\nduopitch,48,9\r\nduopitch,24\r\n",
         {"3 cells where the header has 2", "", ""},
         {"", "24", "24"}},
        {"one cell where there are two, then a blank line that is no case",
         "b,cpi\n40\n\n24,0.2\n",
         {"1 cell where the header has 2", ""},
         {"", "24"}},
        {"a quoted comma is inside its cell",
         "b,spacing\n36,\"6,4,2\"\n36,6,4,2\n",
         {"", "", "4 cells where the header has 2"},
         {"36", "36", ""}},
    };
    for (const Case& c : cases) {
        const ProcessResult result = batch(c.text);
        EXPECT_EQ(result.exitStatus, 1) << c.what;
        EXPECT_EQ(result.err, "zarvo-cli batch: 1 case stopped; see the error column\n") << c.what;
        const BatchOutput out(result.out);
        ASSERT_EQ(out.rows(), c.errors.size()) << c.what << "\n" << result.out;
        for (std::size_t r = 0; r < c.errors.size(); ++r) {
            EXPECT_EQ(out.cell(r, "error"), c.errors[r]) << c.what << ", row " << r;
            EXPECT_EQ(out.cell(r, "extents.b"), c.widths[r]) << c.what << ", row " << r;
        }
    }
}

TEST_F(BatchFile, AHeaderThatNamesAColumnTwiceIsRefused) {
    const ProcessResult result = batch("b,h,b\n48,7,24\n");
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("column 3 'b': the header names it twice (columns 1 and 3)"),
              std::string::npos)
        << result.err;
}

TEST_F(BatchFile, AnErrorQuotesAtMostTwoHundredCharactersOfACell) {
    const std::string cell(5000, '7');
    const ProcessResult result = batch("h,pitch\n" + cell + "x,10\n6,x" + cell + "\n");
    EXPECT_EQ(result.exitStatus, 1);
    const BatchOutput out(result.out);
    ASSERT_EQ(out.rows(), 2u) << result.out.substr(0, 2000);
    EXPECT_EQ(out.cell(0, "error"),
              "--h: a number such as 6 or 0.43, not " + quotedCut("", '7', 200));
    EXPECT_EQ(out.cell(1, "error"),
              "--pitch: a number such as 6 or 0.43, not " + quotedCut("x", '7', 199));
    // The case's own cells stay as they were given.
    EXPECT_EQ(out.cell(0, "h"), cell + "x");

    const ProcessResult header = batch("b," + cell + "\n48,1\n");
    EXPECT_EQ(header.exitStatus, 2);
    EXPECT_NE(header.err.find("column 2 " + quotedCut("", '7', 200) + ": the header names"),
              std::string::npos)
        << header.err;
    EXPECT_LT(header.err.size(), 600u);
}

// The same cases written by a spreadsheet in a Bulgarian locale and by the
// program's own CSV give the same results; only the echo of the case's
// cells keeps each file's writing.
TEST_F(BatchFile, ASemicolonFileIsReadWithItsDecimalCommas) {
    const std::string commas = "b,qb0,pitch,cpi,spacing,area\n"
                               "48,0.5,12.5,-0.3,\"6,4,2\",4.5\n"
                               "30,0.43,7,both,\"6.5,4,2\",cpe1\n";
    const std::string semicolons = "\xEF\xBB\xBF"
                                   "b;qb0;pitch;cpi;spacing;area\r\n"
                                   "48;0,5;12,5;-0,3;6,4,2;4,5\r\n"
                                   "30;0,43;7;both;\"6.5,4,2\";cpe1\r\n";
    const ProcessResult fromCommas = batch(commas);
    const ProcessResult fromSemicolons = batch(semicolons);
    ASSERT_EQ(fromCommas.exitStatus, 0) << fromCommas.err;
    ASSERT_EQ(fromSemicolons.exitStatus, 0) << fromSemicolons.err;
    const BatchOutput a(fromCommas.out);
    const BatchOutput b(fromSemicolons.out);
    ASSERT_EQ(a.rows(), 3u);
    ASSERT_EQ(b.rows(), 3u);
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(a.results(r, 6), b.results(r, 6)) << "row " << r;
    }
    EXPECT_EQ(b.cell(0, "site.qb0"), "0.5");
    EXPECT_EQ(b.cell(0, "cpe.alpha"), "12.5");
    EXPECT_EQ(b.cell(0, "cpe.area"), "4.5");
    EXPECT_EQ(b.cell(0, "qb0"), "0,5");
    EXPECT_EQ(b.cell(0, "spacing"), "6,4,2");

    // In a file separated by commas a decimal comma is no number; a header
    // with a comma tells a file of commas, whatever semicolons it has.
    const ProcessResult notANumber = batch("b,qb0\n48,\"0,5\"\n");
    EXPECT_EQ(BatchOutput(notANumber.out).cell(0, "error"),
              "--qb0: a number such as 6 or 0.43, not '0,5'");
    const ProcessResult mixed = batch("b,qb0;pitch\n48,1\n");
    EXPECT_EQ(mixed.exitStatus, 2);
    EXPECT_NE(mixed.err.find("column 2 'qb0;pitch'"), std::string::npos) << mixed.err;
}

TEST_F(BatchFile, AFileWithoutCasesSaysSoAndWritesNothing) {
    for (const std::string text : {"", "b,pitch\n", "b,pitch",
                                   "\xEF\xBB\xBF"
                                   "b;pitch\r\n\r\n",
                                   "\n\n"}) {
        const fs::path out = folder_.path() / "out.csv";
        const ProcessResult result = batch(text, {"-o", out.string()});
        EXPECT_EQ(result.exitStatus, 1) << text;
        EXPECT_EQ(result.out, "") << text;
        EXPECT_EQ(result.err, "zarvo-cli batch: Няма случаи за изчисление\n") << text;
        EXPECT_FALSE(fs::exists(out)) << text;
    }
}

} // namespace
