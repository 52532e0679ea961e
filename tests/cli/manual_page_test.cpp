// The manual page of zarvo-cli as a reader gets it: rendered by groff
// without a warning, its examples run as printed, and what it says of the
// flat roof's eaves row is what the program does.
#include "run_process.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zarvo::test::ProcessResult;
using zarvo::test::runProcess;

// The page as plain text, 200 columns wide (no line of an example wraps).
ProcessResult rendered() {
    return runProcess("/usr/bin/groff",
                      {"-k", "-man", "-Tutf8", "-ww", "-rLL=200n", "-P-cbou", ZARVO_MANUAL_PAGE});
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// The lines of a section, from its heading to the next one.
std::vector<std::string> section(const std::string& page, const std::string& heading) {
    std::vector<std::string> found;
    bool inside = false;
    for (const std::string& line : lines(page)) {
        const bool isHeading = !line.empty() && line[0] != ' ';
        if (isHeading) {
            inside = line == heading;
        } else if (inside) {
            found.push_back(line);
        }
    }
    return found;
}

TEST(ManualPage, RendersWithoutAWarning) {
    const ProcessResult page = rendered();
    EXPECT_EQ(page.exitStatus, 0);
    EXPECT_EQ(page.err, "");
    EXPECT_NE(page.out.find("zarvo-cli - run Zarvo"), std::string::npos) << page.out;
}

// The commands of EXAMPLE, as a reader would copy them into a shell: the
// batch's study file must hold three cases, one a line.
TEST(ManualPage, ExamplesRunAsPrinted) {
    std::string script = "set -e\n";
    bool continued = false;
    for (const std::string& line : section(rendered().out, "EXAMPLE")) {
        const std::string command = line.substr(std::min(line.size(), line.find_first_not_of(' ')));
        if (continued || command.starts_with("zarvo-cli ") || command.starts_with("printf ")) {
            script += command + "\n";
            continued = command.ends_with("\\");
        }
    }
    ASSERT_NE(script.find("zarvo-cli batch study.csv"), std::string::npos) << script;

    const zarvo::test::ScratchFolder folder;
    const std::string path = fs::path(ZARVO_CLI).parent_path().string() + ":/usr/bin:/bin";
    const ProcessResult run = runProcess(
        "/bin/bash", {"-c", script}, {{"PATH", path}, {"XDG_CONFIG_HOME", folder.path().string()}},
        {}, folder.path().string());
    EXPECT_EQ(run.exitStatus, 0) << script << run.err;
    std::ifstream study(folder.path() / "study.csv");
    const std::string text{std::istreambuf_iterator<char>(study), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "d,pitch\n12,5\n12,10\n18,5\n");
    std::ifstream results(folder.path() / "results.csv");
    // The header, then both cpi of each of the three cases.
    EXPECT_EQ(lines(std::string{std::istreambuf_iterator<char>(results),
                                std::istreambuf_iterator<char>()})
                  .size(),
              7u);
}

// The page gives --eaves no default, and the program has none: a flat roof
// without it stops with the window's message.
TEST(ManualPage, EavesRowHasNoDefaultAsInTheProgram) {
    std::string entry;
    bool inside = false;
    for (const std::string& line : lines(rendered().out)) {
        if (line.find("--eaves ROW") != std::string::npos) {
            inside = true;
        } else if (inside && line.find(" --") != std::string::npos &&
                   line.find_first_not_of(' ') == line.find("--")) {
            break;
        }
        if (inside) {
            entry += line + "\n";
        }
    }
    EXPECT_NE(entry.find("It has no default"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("(sharp"), std::string::npos) << entry;

    const zarvo::test::ScratchFolder folder;
    const ProcessResult flat =
        runProcess(ZARVO_CLI, {"calc", "--data", ZARVO_DATA_DIR, "--roof", "flat"},
                   {{"XDG_CONFIG_HOME", folder.path().string()}});
    EXPECT_EQ(flat.exitStatus, 1);
    EXPECT_NE(flat.err.find("Избери коефициенти cpe10 за покрив зони F,G,H,I"), std::string::npos)
        << flat.err;
}

} // namespace
