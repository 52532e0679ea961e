// zarvo-cli batch writes each row's results as soon as they are there: a
// script that feeds it one case at a time through a pipe reads each answer
// before it sends the next, and a batch of any length holds no more than a
// few rows. A file that stops being CSV part-way ends the batch there,
// after the rows before it, and -o's file stays as it was.
#include "batch_records.h"
#include "run_process.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using zarvo::test::PipedProcess;
using zarvo::test::ProcessResult;
using zarvo::test::runProcess;

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BatchStream : public testing::Test {
protected:
    std::vector<std::string> args(std::vector<std::string> more) const {
        std::vector<std::string> all{"batch", "--data", ZARVO_DATA_DIR};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }
    std::map<std::string, std::string> environment() const {
        return {{"XDG_CONFIG_HOME", folder_.path().string()}};
    }

    zarvo::test::ScratchFolder folder_;
};

// Each row is answered while the input is still open: with rows held back
// to the end, the first answer would never come.
TEST_F(BatchStream, EachRowIsAnsweredBeforeTheInputEnds) {
    struct Case {
        std::vector<std::string> options;
        std::size_t firstLines;  // the header and the first hall's rows
        std::size_t secondLines; // the second hall's rows
    };
    const std::vector<Case> cases{
        {{"-"}, 3, 2},                        // both cpi
        {{"--cases", "-", "-o", "-"}, 11, 8}, // the duopitch's ten cases, the monopitch's eight
    };
    const std::string header = "roof,d,pitch\n";
    const std::string first = "duopitch,12,15\n";
    const std::string second = "monopitch,18,10\n";
    for (const Case& c : cases) {
        // The same rows given at once: what the pipe must get, piece by piece.
        const ProcessResult whole =
            runProcess(ZARVO_CLI, args(c.options), environment(), header + first + second);
        ASSERT_EQ(whole.exitStatus, 0) << whole.err;
        ASSERT_EQ(lineCount(whole.out), c.firstLines + c.secondLines);

        PipedProcess batch(ZARVO_CLI, args(c.options), environment());
        batch.write(header + first);
        const std::string answer = batch.readLines(c.firstLines, 60s);
        ASSERT_EQ(lineCount(answer), c.firstLines)
            << "the first hall was not answered before the input ended: " << answer;
        batch.write(second);
        const std::string next = batch.readLines(c.secondLines, 60s);
        EXPECT_EQ(lineCount(next), c.secondLines) << next;
        const ProcessResult rest = batch.finish();
        EXPECT_EQ(rest.exitStatus, 0) << rest.err;
        EXPECT_EQ(answer + next + rest.out, whole.out);
    }
}

// Enough rows for many pieces of output, the temporary file well begun
// when the last line opens a quote it never closes.
TEST_F(BatchStream, AFileThatStopsBeingCsvEndsTheBatchThere) {
    std::string text = "roof,d,pitch\n";
    const std::size_t halls = 1000;
    for (std::size_t k = 0; k < halls; ++k) {
        text += "duopitch," + std::to_string(12 + k % 20) + "," + std::to_string(5 + k % 15) + "\n";
    }
    text += "duopitch,12,\"15\n";
    const fs::path cases = folder_.path() / "cases.csv";
    std::ofstream(cases, std::ios::binary) << text;
    const std::string message = "zarvo-cli batch: " + cases.string() + ": line " +
                                std::to_string(halls + 2) + ": a quoted field is not closed\n";

    // Standard output has every row before it.
    const ProcessResult shown = runProcess(ZARVO_CLI, args({cases.string()}), environment());
    EXPECT_EQ(shown.exitStatus, 2);
    EXPECT_EQ(shown.err, message);
    const zarvo::test::BatchOutput rows(shown.out);
    ASSERT_EQ(rows.rows(), 2 * halls);
    EXPECT_EQ(rows.cell(2 * halls - 1, "d"), std::to_string(12 + (halls - 1) % 20));
    EXPECT_EQ(rows.cell(2 * halls - 1, "error"), "");

    // The file named by -o keeps its old content, and no temporary file is
    // left beside it.
    const fs::path out = folder_.path() / "results.csv";
    std::ofstream(out, std::ios::binary) << "old results\n";
    const ProcessResult written =
        runProcess(ZARVO_CLI, args({cases.string(), "-o", out.string()}), environment());
    EXPECT_EQ(written.exitStatus, 2);
    EXPECT_EQ(written.err, message);
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(fileText(out), "old results\n");
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path())) {
        entries.push_back(entry.path().filename().string());
    }
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"cases.csv", "results.csv"}));

    // Without the broken line the file is replaced by every row.
    std::ofstream(cases, std::ios::binary) << text.substr(0, text.rfind("duopitch"));
    const ProcessResult whole =
        runProcess(ZARVO_CLI, args({cases.string(), "-o", out.string()}), environment());
    EXPECT_EQ(whole.exitStatus, 0) << whole.err;
    EXPECT_EQ(fileText(out), shown.out);
}

} // namespace
