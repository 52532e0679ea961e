// zarvo-cli's command line as a Unix tool's: --version everywhere, a value
// after "=" wherever one is taken, "-" for standard input and output, "--"
// before words that begin with "-", a town however it is written, and
// refusals that name the nearest towns and quote no more than 200
// characters of what was given.
#include "run_process.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zarvo::test::ProcessResult;
using zarvo::test::runProcess;

// How a refusal quotes a longer input: 'before' and `count` times `c`, then
// "…" (built by appending: GCC 12 warns falsely on "'" + std::string(...)).
std::string quotedCut(const std::string& before, char c, std::size_t count) {
    std::string text = "'";
    text += before;
    text.append(count, c);
    text += "…'";
    return text;
}

std::string described(const std::vector<std::string>& args) {
    std::string text = "zarvo-cli";
    for (const std::string& arg : args) {
        text += ' ' + arg;
    }
    return text;
}

class CommandLine : public testing::Test {
protected:
    ProcessResult run(const std::vector<std::string>& args, const std::string& input = {}) const {
        return runProcess(ZARVO_CLI, args, {{"XDG_CONFIG_HOME", folder_.path().string()}}, input);
    }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_.path() / name, std::ios::binary) << text;
        return (folder_.path() / name).string();
    }

    zarvo::test::ScratchFolder folder_;
};

TEST_F(CommandLine, VersionNamesTheProgramAndItsVersionForEveryCommand) {
    const std::string line = std::string("zarvo-cli (Zarvo) ") + ZARVO_PROJECT_VERSION + "\n";
    const std::vector<std::vector<std::string>> cases{
        {"--version"},          {"--json", "--version"},
        {"calc", "--version"},  {"calc", "--roof", "flat", "--version"},
        {"batch", "--version"}, {"profile", "--version"},
        {"towns", "--version"}, {"terrains", "--version"},
        {"cases", "--version"},
    };
    for (const std::vector<std::string>& args : cases) {
        const ProcessResult result = run(args);
        EXPECT_EQ(result.exitStatus, 0) << described(args);
        EXPECT_EQ(result.out, line) << described(args);
        EXPECT_EQ(result.err, "") << described(args);
    }
}

// Two command lines that must print the same: the second is the plain
// form, or the town as the table writes it. Each first line changes the
// start-up case, so an option it drops shows as a difference.
TEST_F(CommandLine, WrittenDifferentlyTheSameCommandPrintsTheSame) {
    const std::string data = ZARVO_DATA_DIR;
    const std::string cases = write("cases.csv", "d,pitch\n12,5\n18,25\n");
    struct Case {
        std::vector<std::string> given;
        std::vector<std::string> plain;
        std::string input = {};
    };
    const std::vector<Case> table{
        {{"calc", "--data=" + data, "--h=7", "--pitch=10", "--format=json"},
         {"calc", "--data", data, "--h", "7", "--pitch", "10", "--format", "json"}},
        {{"calc", "--data", data, "--spacing=5,3,1.5", "--cpi=-0.3"},
         {"calc", "--data", data, "--spacing", "5,3,1.5", "--cpi", "-0.3"}},
        {{"profile", "--terrain=II", "--qb0=0.5", "--format=csv"},
         {"profile", "--terrain", "II", "--qb0", "0.5", "--format", "csv"}},
        {{"towns", "--format=json"}, {"towns", "--format", "json"}},
        {{"batch", "--data=" + data, cases, "--output=-"}, {"batch", "--data", data, cases}},
        {{"batch", "--data", data, "-", "-o", "-"},
         {"batch", "--data", data, cases},
         "d,pitch\n12,5\n18,25\n"},
        {{"batch", "--data", data, "--", "-"},
         {"batch", "--data", data, cases},
         "d,pitch\n12,5\n18,25\n"},
        {{"--data=" + data, "--json", "--set=TForm1.Edit4=25", "--do=TForm1::BitBtn9Click"},
         {"--data", data, "--json", "--set", "TForm1.Edit4=25", "--do", "TForm1::BitBtn9Click"}},
        {{"calc", "--data", data, "--town", "стара загора"},
         {"calc", "--data", data, "--town", "Ст.Загора"}},
        {{"calc", "--data", data, "--town", "Стара Загора"},
         {"calc", "--data", data, "--town", "Ст.Загора"}},
        {{"calc", "--data", data, "--town", "ст. загора"},
         {"calc", "--data", data, "--town", "Ст.Загора"}},
        {{"calc", "--data", data, "--town", "ВАРНА"}, {"calc", "--data", data, "--town", "Варна"}},
        {{"profile", "--town", " велико   търново "}, {"profile", "--town", "Велико Търново"}},
    };
    for (const Case& c : table) {
        const ProcessResult given = run(c.given, c.input);
        const ProcessResult plain = run(c.plain);
        EXPECT_EQ(given.exitStatus, 0) << described(c.given) << ": " << given.err;
        EXPECT_EQ(plain.exitStatus, 0) << described(c.plain) << ": " << plain.err;
        EXPECT_FALSE(plain.out.empty()) << described(c.plain);
        EXPECT_EQ(given.out, plain.out) << described(c.given);
    }
    // The first line changes the start-up case indeed.
    EXPECT_NE(run({"calc", "--data", data, "--format", "json"}).out, run(table.front().given).out);
    EXPECT_NE(run({"calc", "--data", data, "--town", "Варна"}).out,
              run({"calc", "--data", data, "--town", "Ст.Загора"}).out);
}

TEST_F(CommandLine, RefusalsAreOneLineNamingWhatWasWrong) {
    const std::string longText(1000, 'x');
    const std::string quoted200 = quotedCut("", 'x', 200);
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases{
        {{"calc", "--help=yes"}, "--help takes no value"},
        {{"calc", "--version=2"}, "--version takes no value"},
        {{"--json=1"}, "--json takes no value"},
        {{"--frobnicate=1"}, "unknown argument '--frobnicate=1'"},
        {{"calc", "--height=6"}, "unknown option '--height'"},
        {{"calc", "--h="}, "--h: a number such as 6 or 0.43, not ''"},
        {{"calc", "--", "--h", "6"}, "'--h': calc takes options only"},
        {{"batch", "a.csv", "b.csv"}, "FILE.csv: one file of cases"},
        {{"batch", "/nonexistent/cases.csv"}, "/nonexistent/cases.csv: cannot be opened"},
        {{"calc", "--town", "Сфия"},
         "--town: a town of 'zarvo-cli towns', not 'Сфия'; "
         "the nearest: София"},
        {{"calc", "--town=Варма"}, "not 'Варма'; the nearest: Варна, Враца"},
        {{"calc", "--town", "пловдв"}, "the nearest: Пловдив, Ловеч, Плевен\n"},
        {{"calc", "--town", "Стара Згора"}, "the nearest: Стара Загора, Разград\n"},
        {{"calc", "--town", "Атлантида"},
         "a town of 'zarvo-cli towns' such as София, not "
         "'Атлантида'\n"},
        {{"calc", "--h", longText}, "--h: a number such as 6 or 0.43, not " + quoted200 + "\n"},
        {{"calc", "--town", longText}, "not " + quoted200 + "\n"},
        {{"calc", "--roof=" + longText}, "not " + quoted200 + "\n"},
        {{"calc", longText}, quoted200 + ": calc takes options only"},
        {{"calc", "--" + longText}, "unknown option " + quotedCut("--", 'x', 198)},
    };
    for (const Case& c : cases) {
        const ProcessResult result = run(c.args);
        const std::string what = described(c.args).substr(0, 80);
        EXPECT_EQ(result.exitStatus, 2) << what;
        EXPECT_EQ(result.out, "") << what;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << what << ": " << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << what << ": " << result.err;
    }
}

// A character is cut whole: 200 two-byte letters and no piece of the 201st.
TEST_F(CommandLine, AQuotedInputIsCutBetweenCharacters) {
    std::string letters;
    for (int i = 0; i < 300; ++i) {
        letters += "ж";
    }
    const ProcessResult result = run({"calc", "--town", letters});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find("not '" + letters.substr(0, 400) + "…'"), std::string::npos)
        << result.err;
}

#ifdef ZARVO_SCREENSHOTS
// zarvo-screenshots reads its command line before it draws anything: --help
// is its usage, an option is never a folder's name.
TEST_F(CommandLine, ScreenshotToolTakesHelpAndRefusesOptions) {
    struct Case {
        std::vector<std::string> args;
        int exitStatus;
        std::string out;
        std::string err;
    };
    const std::vector<Case> cases{
        {{"--help"}, 0, "Usage: zarvo-screenshots OUTPUT_FOLDER\n", ""},
        {{"-h"}, 0, "Usage: zarvo-screenshots OUTPUT_FOLDER\n", ""},
        {{"--frobnicate"}, 2, "", "zarvo-screenshots: unknown option '--frobnicate'"},
        {{"one", "two"}, 2, "", "zarvo-screenshots: one OUTPUT_FOLDER"},
        {{}, 2, "", "Usage: zarvo-screenshots OUTPUT_FOLDER\n"},
    };
    for (const Case& c : cases) {
        // No display and no offscreen platform: a start of Qt would fail.
        const ProcessResult result =
            runProcess(ZARVO_SCREENSHOTS, c.args, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ""}}, {},
                       folder_.path().string());
        EXPECT_EQ(result.exitStatus, c.exitStatus) << described(c.args);
        EXPECT_EQ(result.out.rfind(c.out, 0), 0u) << described(c.args) << ": " << result.out;
        EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << described(c.args) << ": " << result.err;
        EXPECT_TRUE(fs::is_empty(folder_.path())) << described(c.args);
    }
}
#endif

} // namespace
