// zarvo-cli as a user or a script runs it: a process with arguments, its
// exit status, and what it prints.
#include "json_value.h"
#include "run_process.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zarvo::test::JsonValue;
using zarvo::test::parseJson;
using zarvo::test::ProcessResult;
using zarvo::test::runProcess;

// Read once from the build macro. It is used both as the --data value and in the DataTwice case
// below.
const std::string kDataDir = ZARVO_DATA_DIR;

using zarvo::test::ScratchFolder;

class Cli : public testing::Test {
protected:
    // The settings folder is the test's own, so the machine's settings never
    // reach the run.
    ProcessResult run(const std::vector<std::string>& args) {
        // Passes args verbatim, so each test decides whether --data and --json appear at all.
        return runProcess(ZARVO_CLI, args, {{"XDG_CONFIG_HOME", config_.path().string()}});
    }
    // With the built data folder named on the command line.
    ProcessResult runJson(std::vector<std::string> args) {
        // Because --data is always prepended here, any --data among the steps makes a second one.
        // The DataTwice case relies on that.
        args.insert(args.begin(), {"--data", kDataDir, "--json"});
        return run(args);
    }
    // On failure this records the parser's message with at most 2000 characters of output, then
    // rethrows so the test stops before reading an absent document.
    static JsonValue parsed(const ProcessResult& result) {
        try {
            return parseJson(result.out);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << "\n" << result.out.substr(0, 2000);
            throw;
        }
    }
    // Creates the subfolder under config_ first, because the stream cannot create folders. The
    // temporary stream is flushed and closed at the end of the statement, before any run starts.
    void writeSettings(const std::string& text) {
        fs::create_directories(config_.path() / "Quillor");
        std::ofstream(config_.path() / "Quillor" / "Zarvo.conf") << text;
    }

    ScratchFolder config_;
};

// Returns a reference into doc, which must outlive it.
const JsonValue& field(const JsonValue& doc, const char* window, const char* name) {
    return doc["windows"][window]["fields"][name];
}

// Arguments come column first, but cells is indexed row first. So cell(doc, w, g, 5, 1) reads
// column 5 of row 1.
std::string cell(const JsonValue& doc, const char* window, const char* grid, std::size_t col,
                 std::size_t row) {
    return doc["windows"][window]["grids"][grid]["cells"][row][col].string();
}

// Every option's syntax and a few handler names must appear in the help text.
TEST_F(Cli, HelpExplainsEveryStepTheExitCodesAndAWholeExample) {
    const ProcessResult result = run({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    for (const char* part :
         {"--set WINDOW.NAME=TEXT", "--set WINDOW.GRID[C,R]=TEXT", "--set WINDOW.GRID.row=N",
          "--set WINDOW.NAME.index=N", "--set WINDOW.NAME.checked=0|1", "--answer ANSWER",
          "--do WINDOW::HANDLER", "--data DIR", "--json",
          "Exit status:", "TForm1::AdvToolBarButton3Click", "TForm1::BitBtn9Click",
          "TForm1::BitBtn4Click", "TForm1::BitBtn5Click"}) {
        EXPECT_NE(result.out.find(part), std::string::npos) << part;
    }
    // Each exit code is searched with two spaces on both sides, so it matches a column of the
    // status table rather than any digit in the text.
    for (const char* status : {"  0  ", "  1  ", "  2  "}) {
        EXPECT_NE(result.out.find(status), std::string::npos) << status;
    }
}

// Checks the whole start-up state, with no steps given, as printed in JSON.
TEST_F(Cli, StartUpStateAsJson) {
    const ProcessResult result = runJson({});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);

    const JsonValue& main = doc["windows"]["TForm1"];
    EXPECT_TRUE(main["visible"].boolean());
    EXPECT_EQ(main["schemeIndex"].number(), 2);
    EXPECT_EQ(field(doc, "TForm1", "Edit1")["text"].string(),
              "Избрана схема - Двускатен покрив 0 градуса");
    EXPECT_EQ(field(doc, "TForm1", "qb0_Edit")["text"].string(), "0.43");
    EXPECT_FALSE(field(doc, "TForm1", "kr_Edit")["enabled"].boolean());
    EXPECT_FALSE(field(doc, "TForm1", "zoneD_Edit")["visible"].boolean());
    EXPECT_EQ(field(doc, "TForm1", "CityLabel")["text"].string(), ".......");
    EXPECT_EQ(main["choices"]["ComboBox1"]["index"].number(), 4);
    EXPECT_EQ(main["choices"]["ComboBox1"]["text"].string(), "IV");
    EXPECT_EQ(main["choices"]["RadioGroup3"]["index"].number(), 0);
    EXPECT_FALSE(main["choices"]["RadioGroup1"]["enabled"].boolean());
    EXPECT_EQ(main["pages"]["Notebook"].string(), "3-W0");
    EXPECT_EQ(main["pages"]["Notebook1"].string(), "Fasade0");

    const JsonValue& results = main["grids"]["StringGrid1"];
    EXPECT_EQ(results["cols"].number(), 7);
    EXPECT_EQ(results["rows"].number(), 3);
    // The cells array has as many entries as the grid has rows, header rows included. So row 1
    // here is the unit row under the header.
    EXPECT_EQ(results["cells"].array().size(), 3u);
    EXPECT_EQ(cell(doc, "TForm1", "StringGrid1", 5, 1), "kN/m2");
    EXPECT_EQ(cell(doc, "TForm1", "StringGrid10", 0, 10), "J");
    EXPECT_EQ(cell(doc, "TForm1", "StringGrid3", 0, 0), "-1.2");
    // The duopitch table is loaded from the data folder.
    EXPECT_EQ(cell(doc, "TForm1", "StringGrid4", 1, 1), "α [°]");

    const JsonValue& frame = doc["windows"]["TFrameForm"];
    EXPECT_FALSE(frame["visible"].boolean());
    // Only the main window carries schemeIndex. The frame window lacks the key entirely rather
    // than having it set to zero.
    EXPECT_FALSE(frame.has("schemeIndex"));
    EXPECT_EQ(cell(doc, "TFrameForm", "StringGrid10", 4, 1), "Min");
    // Every component group is present as an object, even for a hidden window.
    for (const char* group : {"fields", "choices", "grids", "series", "pages"}) {
        EXPECT_TRUE(frame[group].isObject()) << group;
    }
    EXPECT_TRUE(doc["messages"].array().empty());
}

// Runs twice, once with no steps and once with a calculation that fails on the text "x". Both
// outputs must carry the version.
TEST_F(Cli, JsonNamesTheProgramVersionAlsoWhenAStepFailed) {
    for (const std::vector<std::string>& steps :
         {std::vector<std::string>{},
          std::vector<std::string>{"--set", "TForm1.h_Edit=x", "--do", "TForm1::BitBtn4Click"}}) {
        const ProcessResult result = runJson(steps);
        const JsonValue doc = parsed(result);
        ASSERT_TRUE(doc.has("version")) << result.out.substr(0, 200);
        EXPECT_EQ(doc["version"].string(), ZARVO_PROJECT_VERSION);
        // Before the windows, so that a reader meets it first.
        EXPECT_LT(result.out.find("\"version\":"), result.out.find("\"windows\":"));
    }
}

TEST_F(Cli, WindowsAppearInStartUpOrder) {
    const ProcessResult result = runJson({});
    // The JSON object keeps the program's order in the text.
    EXPECT_LT(result.out.find("\"TForm1\":"), result.out.find("\"TFrameForm\":"));
}

// The empty folder lets start-up run but not find its tables. Both errors are numbered step 0,
// meaning before any step. The exit status is 1, yet the full state is still printed.
TEST_F(Cli, MissingDataFileAtStartUpIsAnErrorBoxAndExitOne) {
    ScratchFolder empty;
    const ProcessResult result = run({"--data", empty.path().string(), "--json"});
    EXPECT_EQ(result.exitStatus, 1);
    const JsonValue doc = parsed(result);
    const JsonValue& messages = doc["messages"];
    // The main window's table, then the conversion window's.
    ASSERT_EQ(messages.array().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(messages[i]["step"].number(), 0);
        EXPECT_EQ(messages[i]["kind"].string(), "error");
    }
    EXPECT_NE(messages[0]["text"].string().find("roof angle 0 cpe10.xls"), std::string::npos);
    EXPECT_NE(messages[1]["text"].string().find("qb0-vb.xls"), std::string::npos);
    // Start-up went on without the scheme's state.
    EXPECT_EQ(doc["windows"]["TForm1"]["schemeIndex"].number(), 0);
    EXPECT_EQ(field(doc, "TForm1", "Edit1")["text"].string(), "");
    EXPECT_TRUE(doc["windows"]["TForm1"]["visible"].boolean());
    // The frame window is still filled. It shows "Max" in column 1, while "Min" sits in column 4
    // as StartUpStateAsJson checks.
    EXPECT_EQ(cell(doc, "TFrameForm", "StringGrid10", 1, 1), "Max");
}

TEST_F(Cli, SettingsNameTheDataFolderUnlessDataIsGiven) {
    ScratchFolder empty;
    // The settings key under [General] names the empty folder as the data folder.
    writeSettings("[General]\nZarvoP=" + empty.path().string() + "\n");

    // The setting wins over the shipped folder: the table is not there.
    const ProcessResult fromSettings = run({"--json"});
    EXPECT_EQ(fromSettings.exitStatus, 1);
    // The error message includes the folder path. That proves the run read the folder from the
    // settings.
    EXPECT_NE(parsed(fromSettings)["messages"][0]["text"].string().find(empty.path().string()),
              std::string::npos);

    // --data wins over the setting.
    const ProcessResult fromOption = runJson({});
    // runJson prepends --data, which overrides the same setting and gives a clean exit.
    EXPECT_EQ(fromOption.exitStatus, 0) << fromOption.err;
}

// With neither settings nor --data given, schemeIndex 2 shows that the start-up table was found in
// the shipped folder.
TEST_F(Cli, ShippedDataFolderWithoutSettings) {
    const ProcessResult result = run({"--json"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(parsed(result)["windows"]["TForm1"]["schemeIndex"].number(), 2);
}

// One malformed command line. name becomes part of the test name, so it must be a valid
// identifier.
struct MalformedCase {
    const char* name;
    std::vector<std::string> args;
    std::string reason; // part of the message on stderr
};

// Derives from Cli, so each case can use runJson and its fresh config folder.
class MalformedSteps : public Cli, public testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedSteps, ExitTwoWithAMessageAndNothingRun) {
    // The exit question before the faulty step would close the window if
    // anything ran; nothing is printed either.
    std::vector<std::string> args{"--answer", "yes", "--do", "TForm1::BitBtn2Click"};
    // The faulty arguments go after a step that would close the main window. An exit status of 2
    // with empty stdout therefore means the command line was rejected before step 1 ran.
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const ProcessResult result = runJson(args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().reason), std::string::npos) << result.err;
}

// The lambda names each instance by its name field, so a failing case shows as, for example,
// UnknownWindow. In CellOutsideGrid, column 7 lies past the 7 columns 0 to 6. In RowOutsideGrid,
// row 3 lies past the 3 rows. The "index must be -1" message shows that -1 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSteps,
    testing::Values(
        MalformedCase{"UnknownWindow", {"--do", "TForm9::BitBtn4Click"}, "no window 'TForm9'"},
        MalformedCase{"UnknownHandler",
                      {"--do", "TForm1::BitBtn99Click"},
                      "TForm1 has no handler 'BitBtn99Click'"},
        MalformedCase{"CreationHandlerIsNoUserAction",
                      {"--do", "TForm1::FormCreate"},
                      "TForm1 has no handler 'FormCreate'"},
        MalformedCase{
            "DoWithoutColons", {"--do", "TForm1.BitBtn4Click"}, "expected WINDOW::HANDLER"},
        MalformedCase{
            "UnknownComponent", {"--set", "TForm1.qb0Edit=1"}, "TForm1 has no component 'qb0Edit'"},
        MalformedCase{
            "SetWithoutEquals", {"--set", "TForm1.qb0_Edit"}, "expected WINDOW.NAME=TEXT"},
        MalformedCase{"SetWithoutWindow", {"--set", "qb0_Edit=1"}, "expected WINDOW.NAME=TEXT"},
        MalformedCase{"GridAsText", {"--set", "TForm1.StringGrid1=1"}, "is a grid"},
        MalformedCase{"RadioGroupAsText", {"--set", "TForm1.RadioGroup3=Min"}, "is a radio group"},
        MalformedCase{"TextFieldIndex", {"--set", "TForm1.qb0_Edit.index=1"}, "is a text field"},
        MalformedCase{"NotebookIsNotSet", {"--set", "TForm1.Notebook=1-W0"}, "is a notebook"},
        MalformedCase{
            "CellOutsideGrid", {"--set", "TForm1.StringGrid1[7,0]=x"}, "outside the grid"},
        MalformedCase{"NegativeRow", {"--set", "TForm1.StringGrid1[1,-1]=x"}, "whole numbers"},
        MalformedCase{"CellWithoutComma",
                      {"--set", "TForm1.StringGrid1[1 0]=x"},
                      "expected WINDOW.GRID[C,R]"},
        MalformedCase{"RowOutsideGrid",
                      {"--set", "TForm1.StringGrid1.row=3"},
                      "row must be a row of the grid"},
        MalformedCase{
            "IndexOutsideItems", {"--set", "TForm1.RadioGroup3.index=2"}, "index must be -1"},
        MalformedCase{"IndexNotANumber", {"--set", "TForm1.ComboBox1.index=x"}, "index must be -1"},
        MalformedCase{
            "UnknownProperty", {"--set", "TForm1.RadioGroup3.selected=1"}, "unknown property"},
        MalformedCase{"EmptyProperty", {"--set", "TForm1.Edit1.=x"}, "unknown property ''"},
        MalformedCase{
            "EmptyAnswer", {"--answer", ""}, "expected yes, no, ok, cancel or a file path"},
        MalformedCase{"DoWithoutArgument", {"--do"}, "--do needs an argument"},
        MalformedCase{"UnknownOption", {"--frobnicate"}, "unknown argument '--frobnicate'"},
        MalformedCase{"DataTwice", {"--data", kDataDir}, "--data is given twice"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

// A --data path that is not a folder is rejected with status 2 before start-up, and nothing is
// printed.
TEST_F(Cli, DataMustNameAFolder) {
    const ProcessResult result = run({"--data", "/nonexistent/zarvo", "--json"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("no such folder"), std::string::npos) << result.err;
}

// The numbers in the comments are step numbers. No --do step is given, so no handler runs.
TEST_F(Cli, SetChangesStateWithoutRunningHandlers) {
    const ProcessResult result = runJson({
        "--set", "TForm1.qb0_Edit=0.5",          // 1
        "--set", "TForm1.ComboBox1=II",          // 2: a text that is an item
        "--set", "TForm1.RadioGroup3.index=1",   // 3: no handler yet
        "--set", "TForm1.StringGrid3[1,0]=-0.9", // 4
        "--set", "TForm1.StringGrid4.row=5",     // 5
        "--set", "TForm1.CityLabel=София",       // 6: a label
        "--set", "TForm1.cpi_Edit.index=1",      // 7
        "--set", "TForm1.Edit4=1=2",             // 8: '=' inside the text
    });
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);
    const JsonValue& choices = doc["windows"]["TForm1"]["choices"];
    EXPECT_EQ(field(doc, "TForm1", "qb0_Edit")["text"].string(), "0.5");
    // The text "II" is matched to an item, and the index becomes 2. Start-up has index 4 for "IV".
    EXPECT_EQ(choices["ComboBox1"]["index"].number(), 2);
    // Choosing an item fires no chooseTerrainCategory: z0 stays.
    EXPECT_EQ(field(doc, "TForm1", "z0_Edit")["text"].string(), "1");
    EXPECT_EQ(choices["RadioGroup3"]["index"].number(), 1);
    // Index 1 of cpi_Edit's items gives the text "0.2".
    EXPECT_EQ(choices["cpi_Edit"]["text"].string(), "0.2");
    EXPECT_EQ(cell(doc, "TForm1", "StringGrid3", 1, 0), "-0.9");
    EXPECT_EQ(doc["windows"]["TForm1"]["grids"]["StringGrid4"]["row"].number(), 5);
    EXPECT_EQ(field(doc, "TForm1", "CityLabel")["text"].string(), "София");
    // Only the first '=' after the name splits it from the text, so the text keeps "1=2".
    EXPECT_EQ(field(doc, "TForm1", "Edit4")["text"].string(), "1=2");
}

// The loaded area and the canopy's cf go through the driver like every
// other input: set the choice and A, run its handler, interpolate, calculate.
TEST_F(Cli, LoadedAreaAndCanopyForceByName) {
    ProcessResult result =
        runJson({"--set", "TForm1.RadioGroup2.index=2", "--set", "TForm1.LoadedArea_Edit=4", "--do",
                 "TForm1::RadioGroup2Click", "--do", "TForm1::BitBtn9Click", "--do",
                 "TForm1::BitBtn4Click"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    JsonValue doc = parsed(result);
    EXPECT_EQ(cell(doc, "TForm1", "StringGrid3", 0, 0), "-1.28");
    EXPECT_EQ(cell(doc, "TForm1", "StringGrid3", 3, 0), "0.84");
    EXPECT_EQ(cell(doc, "TForm1", "StringGrid5", 1, 0), "-1.25");

    result = runJson({"--do", "TForm1::AdvToolBarButton8Click", "--set",
                      "TForm1.RadioGroup4.index=3", "--set", "TForm1.Blockage_Edit=0.3", "--do",
                      "TForm1::BitBtn9Click", "--do", "TForm1::BitBtn4Click"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    doc = parsed(result);
    EXPECT_EQ(field(doc, "TForm1", "Cf_Edit")["text"].string(), "-1.27");
    EXPECT_EQ(field(doc, "TForm1", "CfPressure_Edit")["text"].string(), "-0.64");
}

// The handlers read the index values set just before them. Index 1 gives cpi 0.2, and index 0
// gives z0 0.003 and kr 0.1560, where start-up shows kr 0.2343.
TEST_F(Cli, DoRunsTheHandlerWithTheIndexSetBefore) {
    const ProcessResult result =
        runJson({"--set", "TForm1.RadioGroup3.index=1", "--do", "TForm1::RadioGroup3Click", "--set",
                 "TForm1.ComboBox1.index=0", "--do", "TForm1::ComboBox1Change"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);
    EXPECT_EQ(doc["windows"]["TForm1"]["choices"]["cpi_Edit"]["text"].string(), "0.2");
    EXPECT_EQ(field(doc, "TForm1", "z0_Edit")["text"].string(), "0.003");
    EXPECT_EQ(field(doc, "TForm1", "kr_Edit")["text"].string(), "0.1560");
}

// Without --answer, the question gets "no". That is not counted as a failure, so the exit status
// is 0 and the main window stays shown.
TEST_F(Cli, AQuestionWithoutAnswerIsNoAndIsNoFailure) {
    const ProcessResult result = runJson({"--do", "TForm1::BitBtn2Click"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);
    EXPECT_TRUE(doc["windows"]["TForm1"]["visible"].boolean());
    const JsonValue& question = doc["messages"][0];
    EXPECT_EQ(question["step"].number(), 1);
    EXPECT_EQ(question["kind"].string(), "question");
    EXPECT_EQ(question["text"].string(), "Изход?");
    EXPECT_EQ(question["answer"].string(), "no");
}

// --answer counts as step 1 and the closing click as step 2. The --set at step 3 never runs, so
// h_Edit keeps its start-up text "6".
TEST_F(Cli, ClosingTheMainWindowEndsTheRun) {
    const ProcessResult result =
        runJson({"--answer", "yes", "--do", "TForm1::BitBtn2Click", "--set", "TForm1.h_Edit=7"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);
    EXPECT_FALSE(doc["windows"]["TForm1"]["visible"].boolean());
    EXPECT_EQ(doc["messages"][0]["answer"].string(), "yes");
    EXPECT_EQ(field(doc, "TForm1", "h_Edit")["text"].string(), "6");
    EXPECT_NE(result.err.find("closed at step 2"), std::string::npos) << result.err;
}

// The frame window's handler empties the value set in column 1 but leaves the zone letter in
// column 0.
TEST_F(Cli, FrameWindowHandlersRunByName) {
    const ProcessResult result =
        runJson({"--set", "TFrameForm.StringGrid10[1,2]=0.5", "--do", "TFrameForm::BitBtn7Click"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);
    EXPECT_EQ(cell(doc, "TFrameForm", "StringGrid10", 1, 2), "");
    EXPECT_EQ(cell(doc, "TFrameForm", "StringGrid10", 0, 2), "A");
}

// The command-line check passes against the 70 rows, but at step 1 the cell lies outside the
// smaller table. The failure goes to stderr only, the messages stay empty, and step 2 still runs.
TEST_F(Cli, ACellThatNoLongerExistsIsReportedAndGivesExitOne) {
    // roofCoefficientTable has 70 rows until start-up loads a smaller table.
    const ProcessResult result =
        runJson({"--set", "TForm1.StringGrid4[6,60]=x", "--set", "TForm1.h_Edit=7"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("step 1 (--set TForm1.StringGrid4[6,60]=x)"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("outside the grid now"), std::string::npos) << result.err;
    const JsonValue doc = parsed(result);
    EXPECT_TRUE(doc["messages"].array().empty());
    EXPECT_EQ(field(doc, "TForm1", "h_Edit")["text"].string(), "7");
}

TEST_F(Cli, TextsAreEscapedIntoValidJson) {
    // Holds a quote, a backslash, a tab, a newline, control byte 0x01, Cyrillic text and DEL. Each
    // must survive the round trip unchanged.
    const std::string awkward = "a\"b\\c\td\ne\x01 Зона \x7f";
    // Two bytes that are not valid UTF-8: 0xff, and 0xc3 with no continuation byte. Each becomes
    // one U+FFFD, giving two.
    const std::string notUtf8 = "x\xff\xc3y";
    const ProcessResult result =
        runJson({"--set", "TForm1.Edit1=" + awkward, "--set", "TForm1.CityLabel=" + notUtf8});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);
    EXPECT_EQ(field(doc, "TForm1", "Edit1")["text"].string(), awkward);
    EXPECT_EQ(field(doc, "TForm1", "CityLabel")["text"].string(), "x\uFFFD\uFFFDy");
    // The same output read by an independent parser.
    const ProcessResult check =
        runProcess(ZARVO_PYTHON3,
                   {"-c", "import json,sys; d=json.load(sys.stdin); "
                          "print(d['windows']['TForm1']['fields']['Edit1']['text'] == "
                          "'a\"b\\\\c\\td\\ne\\x01 Зона \\x7f')"},
                   {}, result.out);
    EXPECT_EQ(check.exitStatus, 0) << check.err;
    EXPECT_EQ(check.out, "True\n");
}

// Without --json the state is printed as indented text. The --set is step 1, so the question is
// reported at step 2.
TEST_F(Cli, PlainTextSummary) {
    const ProcessResult result =
        run({"--data", kDataDir, "--set", "TForm1.emin_Edit=5", "--do", "TForm1::BitBtn2Click"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // The expected lines show the text format. A field prints as "name = text", with "(disabled)"
    // added when disabled. A combo box adds its item in brackets, a radio group prints its item
    // and index, and a grid header gives columns x rows and the selected row.
    for (const char* line :
         {"TForm1 (shown)\n", "  schemeIndex: 2\n",
          "  Edit1 = Избрана схема - Двускатен покрив 0 градуса\n",
          "  kr_Edit = 0.2343 (disabled)\n", "  ComboBox1 = IV [IV (item 4)]\n",
          "  RadioGroup3: Max (item 0)\n", "  Notebook: page 3-W0\n",
          "  StringGrid1 (7 x 3, row 2):\n", "    height | Ce | cr | qb | Iv | qp    | zone\n",
          "    m      |    |    |    |    | kN/m2 | D\n", "  emin_Edit = 5\n",
          "TFrameForm (hidden)\n", "Messages:\n  step 2, question: Изход? -> no\n"}) {
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\n---\n" << result.out;
    }
    // Empty fields are left out.
    EXPECT_EQ(result.out.find("zoneA_Edit"), std::string::npos);
}

// Select the duopitch roof 0, interpolate for 18°, calculate and load one
// frame, first with cpi = -0.3 ("Max"), then with cpi = 0.2 ("Min"). The
// start-up inputs give qp = 0.5 and e = 12; the table rows around 18° are
// 15° and 30° of the "Min" variant.
class SelectInterpolateCalculateFrame : public Cli {
protected:
    // Steps 1 to 5: select the scheme, set the angle 18, interpolate, calculate, load the frame.
    static std::vector<std::string> maxRun() {
        return {"--do",  "TForm1::AdvToolBarButton3Click",
                "--set", "TForm1.Edit4=18",
                "--do",  "TForm1::BitBtn9Click",
                "--do",  "TForm1::BitBtn4Click",
                "--do",  "TForm1::BitBtn5Click"};
    }
    // Each run is a new process, so the "Min" run must replay the whole "Max" run first, then
    // switch cpi and calculate and load again.
    static std::vector<std::string> thenMinRun() {
        std::vector<std::string> args = maxRun();
        args.insert(args.end(),
                    {"--set", "TForm1.RadioGroup3.index=1", "--do", "TForm1::RadioGroup3Click",
                     "--do", "TForm1::BitBtn4Click", "--do", "TForm1::BitBtn5Click"});
        return args;
    }
    static std::vector<std::string> row(const JsonValue& doc, const char* window, const char* grid,
                                        std::size_t r) {
        std::vector<std::string> texts;
        for (const JsonValue& text : doc["windows"][window]["grids"][grid]["cells"][r].array()) {
            texts.push_back(text.string());
        }
        return texts;
    }
    // Rows first to last inclusive, so 1 to 10 gives the ten zones A to J.
    static std::vector<std::string> column(const JsonValue& doc, const char* window,
                                           const char* grid, std::size_t c, std::size_t first,
                                           std::size_t last) {
        std::vector<std::string> texts;
        for (std::size_t r = first; r <= last; ++r) {
            texts.push_back(cell(doc, window, grid, c, r));
        }
        return texts;
    }
    using Texts = std::vector<std::string>;
};

// Runs the five steps of maxRun and checks the interpolation, calculation and frame results.
TEST_F(SelectInterpolateCalculateFrame, MaxRun) {
    const ProcessResult result = runJson(maxRun());
    ASSERT_EQ(result.exitStatus, 0) << result.err << result.out.substr(0, 500);
    const JsonValue doc = parsed(result);
    EXPECT_TRUE(doc["messages"].array().empty());
    const JsonValue& main = doc["windows"]["TForm1"];
    EXPECT_EQ(main["schemeIndex"].number(), 2);
    EXPECT_TRUE(main["choices"]["RadioGroup1"]["enabled"].boolean());

    // Interpolation: the "Min" table, bounds 15° and 30°.
    EXPECT_EQ(cell(doc, "TForm1", "StringGrid4", 0, 0),
              "Двускатен покрив θ=0°, cpe,10 - мин. стойности");
    EXPECT_EQ(row(doc, "TForm1", "StringGrid7", 0),
              (Texts{"15", "-0.9", "-0.8", "-0.3", "-0.4", "-1"}));
    EXPECT_EQ(row(doc, "TForm1", "StringGrid6", 0),
              (Texts{"30", "-0.5", "-0.5", "-0.2", "-0.4", "-0.5"}));
    // At 18° the weight is (18 - 15) / (30 - 15) = 0.2. For example, -0.9 + 0.2 × (-0.5 + 0.9) =
    // -0.82.
    EXPECT_EQ(row(doc, "TForm1", "StringGrid5", 0),
              (Texts{"18", "-0.82", "-0.74", "-0.28", "-0.4", "-0.9"}));

    // Calculation.
    EXPECT_EQ(field(doc, "TForm1", "vb0_Edit")["text"].string(), "26.23");
    // With e 12, e020 and e080 below come out as 0.2 × 12 = 2.4 and 0.8 × 12 = 9.6.
    EXPECT_EQ(field(doc, "TForm1", "emin_Edit")["text"].string(), "12");
    EXPECT_EQ(field(doc, "TForm1", "hd_Edit")["text"].string(), "0.5");
    EXPECT_EQ(row(doc, "TForm1", "StringGrid1", 2),
              (Texts{"6", "1.17", "0.54", "0.43", "0.43", "0.5", "0.51"}));
    EXPECT_EQ(row(doc, "TForm1", "StringGrid3", 0),
              (Texts{"-1.2", "-0.8", "-0.5", "0.73", "-0.37"}));
    const std::vector<std::pair<const char*, const char*>> fields{
        {"e020_Edit", "2.4"},     {"e080_Edit", "9.6"},    {"de1_Edit", "0"},
        {"zoneA_Edit", "-0.45"},  {"zoneB_Edit", "-0.25"}, {"zoneC_Edit", "-0.1"},
        {"zoneE_Edit", "-0.035"}, {"W0db050e_Edit", "24"}, {"W0d025e_Edit", "3"},
        {"W0d010e_Edit", "1.2"},  {"F0_Edit", "-0.26"},    {"G0_Edit", "-0.22"},
        {"H0_Edit", "0.01"},      {"I0_Edit", "-0.05"},    {"J0_Edit", "-0.3"}};
    for (const auto& [name, text] : fields) {
        EXPECT_EQ(field(doc, "TForm1", name)["text"].string(), text) << name;
    }

    // Frame: pressure, spacing, line load per zone A to J.
    const Texts pressures{"-0.45", "-0.25", "-0.1", "0.51",  "-0.035",
                          "-0.26", "-0.22", "0.01", "-0.05", "-0.3"};
    const Texts spacings{"4", "4", "4", "6", "6", "2", "2", "2", "2", "2"};
    // Each load is pressure × spacing. For zone D, 0.51 × 6 = 3.06.
    const Texts loads{"-1.8",  "-1",    "-0.4", "3.06", "-0.21",
                      "-0.52", "-0.44", "0.02", "-0.1", "-0.6"};
    EXPECT_EQ(column(doc, "TForm1", "StringGrid10", 1, 1, 10), pressures);
    EXPECT_EQ(column(doc, "TForm1", "StringGrid10", 2, 1, 10), spacings);
    EXPECT_EQ(column(doc, "TForm1", "StringGrid10", 3, 1, 10), loads);

    // The frame window is shown with the "Max" columns filled.
    EXPECT_TRUE(doc["windows"]["TFrameForm"]["visible"].boolean());
    // The frame window keeps one header row more than the main grid, so zones A to J are rows 2 to
    // 11 there. Its columns are ordered pressure, load, spacing.
    EXPECT_EQ(column(doc, "TFrameForm", "StringGrid10", 1, 2, 11), pressures);
    EXPECT_EQ(column(doc, "TFrameForm", "StringGrid10", 2, 2, 11), loads);
    EXPECT_EQ(column(doc, "TFrameForm", "StringGrid10", 3, 2, 11), spacings);
    // Column 4 is left for the "Min" run and stays empty after the "Max" run alone.
    EXPECT_EQ(column(doc, "TFrameForm", "StringGrid10", 4, 2, 11), Texts(10, ""));
}

TEST_F(SelectInterpolateCalculateFrame, MinRunStandsBesideTheMaxRun) {
    const ProcessResult result = runJson(thenMinRun());
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);
    EXPECT_EQ(doc["windows"]["TForm1"]["choices"]["cpi_Edit"]["text"].string(), "0.2");
    EXPECT_EQ(column(doc, "TFrameForm", "StringGrid10", 1, 2, 11),
              (Texts{"-0.45", "-0.25", "-0.1", "0.51", "-0.035", "-0.26", "-0.22", "0.01", "-0.05",
                     "-0.3"}));
    // With cpi 0.2, zone A gives (-1.2 - 0.2) × 0.5 = -0.7. Its load in column 5 is -0.7 × 4 =
    // -2.8.
    EXPECT_EQ(column(doc, "TFrameForm", "StringGrid10", 4, 2, 11),
              (Texts{"-0.7", "-0.5", "-0.35", "0.26", "-0.285", "-0.51", "-0.47", "-0.24", "-0.3",
                     "-0.55"}));
    EXPECT_EQ(
        column(doc, "TFrameForm", "StringGrid10", 5, 2, 11),
        (Texts{"-2.8", "-2", "-1.4", "1.56", "-1.71", "-1.02", "-0.94", "-0.48", "-0.6", "-1.1"}));
    // The spacing column stays that of the "Max" run.
    EXPECT_EQ(column(doc, "TFrameForm", "StringGrid10", 3, 2, 11),
              (Texts{"4", "4", "4", "6", "6", "2", "2", "2", "2", "2"}));
}

// Same steps as maxRun, but run without --json, so the plain text format is checked.
TEST_F(SelectInterpolateCalculateFrame, PlainTextShowsTheSameResults) {
    std::vector<std::string> args{"--data", kDataDir};
    const std::vector<std::string> steps = maxRun();
    args.insert(args.end(), steps.begin(), steps.end());
    const ProcessResult result = run(args);
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    for (const char* line :
         {"TFrameForm (shown)\n", "  F0_Edit = -0.26\n",
          "    6      | 1.17 | 0.54 | 0.43 | 0.43 | 0.5   | 0.51\n", "Messages: none\n"}) {
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\n---\n" << result.out;
    }
}

// The calculation runs without the interpolation step (BitBtn9Click) first. It shows a message box
// at step 2, which sets the exit status to 1. The box has a caption and no answer, and step 3
// still runs.
TEST_F(Cli, AMessageBoxGivesExitOneAndTheNextStepsStillRun) {
    // No coefficient row after selecting a scheme: the calculation refuses.
    const ProcessResult result = runJson({"--do", "TForm1::AdvToolBarButton3Click", "--do",
                                          "TForm1::BitBtn4Click", "--set", "TForm1.h_Edit=7"});
    EXPECT_EQ(result.exitStatus, 1) << result.err;
    const JsonValue doc = parsed(result);
    ASSERT_EQ(doc["messages"].array().size(), 1u);
    const JsonValue& message = doc["messages"][0];
    EXPECT_EQ(message["step"].number(), 2);
    EXPECT_EQ(message["kind"].string(), "message");
    EXPECT_EQ(message["caption"].string(), "Грешка !");
    EXPECT_EQ(message["text"].string(), "Избери коефициенти cpe10 за покрив зони F,G,H,I ");
    EXPECT_FALSE(message.has("answer"));
    EXPECT_EQ(field(doc, "TForm1", "h_Edit")["text"].string(), "7");
}

// Step 1 interpolates, step 2 puts unreadable text in qb0_Edit, and step 3 fails on it. An error
// message carries no caption, unlike a message box.
TEST_F(Cli, AnErrorInAHandlerGivesExitOneAndKeepsWhatWasWritten) {
    const ProcessResult result =
        runJson({"--do", "TForm1::BitBtn9Click", "--set", "TForm1.qb0_Edit=abc", "--do",
                 "TForm1::BitBtn4Click", "--set", "TForm1.h_Edit=7"});
    EXPECT_EQ(result.exitStatus, 1) << result.err;
    const JsonValue doc = parsed(result);
    ASSERT_EQ(doc["messages"].array().size(), 1u);
    const JsonValue& error = doc["messages"][0];
    EXPECT_EQ(error["step"].number(), 3);
    EXPECT_EQ(error["kind"].string(), "error");
    EXPECT_EQ(error["text"].string(), "'abc' is not a valid floating point value");
    EXPECT_FALSE(error.has("caption"));
    // The run had cleared the results before it stopped.
    EXPECT_EQ(cell(doc, "TForm1", "StringGrid1", 0, 2), "");
    EXPECT_EQ(field(doc, "TForm1", "h_Edit")["text"].string(), "7");
}

} // namespace
