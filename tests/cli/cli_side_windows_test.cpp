// The side windows through zarvo-cli: every window in the printed state with
// its fields, check boxes, grids and chart series, driven by --set and --do.
#include "json_value.h"
#include "run_process.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zarvo::test::JsonValue;
using zarvo::test::ProcessResult;

// An empty settings folder of the test's own, so the machine's settings
// never reach the run.
class SideWindowsCli : public testing::Test {
protected:
    // Puts --data and --json in front of the caller's steps, so each run reads the built data
    // folder and prints JSON. The steps follow them unchanged. XDG_CONFIG_HOME points at config_,
    // so any settings lookup through that variable lands in this test's scratch folder.
    ProcessResult run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", ZARVO_DATA_DIR, "--json"});
        return zarvo::test::runProcess(ZARVO_CLI, args,
                                       {{"XDG_CONFIG_HOME", config_.path().string()}});
    }
    // On a parse failure this records a non-fatal failure showing the parser's message and at most
    // 2000 characters of output. It then rethrows, so the test body stops there instead of reading
    // a document that does not exist.
    static JsonValue parsed(const ProcessResult& result) {
        try {
            return zarvo::test::parseJson(result.out);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << "\n" << result.out.substr(0, 2000);
            throw;
        }
    }

    // Each TEST_F builds a new fixture, so every test starts with its own empty config folder.
    zarvo::test::ScratchFolder config_;
};

// Returns a reference into doc, so doc must outlive every use of the result.
const JsonValue& window(const JsonValue& doc, const char* name) {
    return doc["windows"][name];
}

std::string text(const JsonValue& doc, const char* win, const char* field) {
    return window(doc, win)["fields"][field]["text"].string();
}

// Collects one grid row as strings in column order, so a whole row compares in one EXPECT_EQ
// against a vector literal.
std::vector<std::string> gridRow(const JsonValue& doc, const char* win, const char* grid,
                                 std::size_t row) {
    std::vector<std::string> texts;
    for (const JsonValue& cell : window(doc, win)["grids"][grid]["cells"][row].array()) {
        texts.push_back(cell.string());
    }
    return texts;
}

// Window order is checked on the raw output text, because it is the order of keys in the text that
// matters, not the parsed object.
TEST_F(SideWindowsCli, EveryWindowAppearsInStartUpOrderWithItsComponents) {
    const ProcessResult result = run({});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // The first name must lie past offset 0. It always does, because each key sits inside the JSON
    // object's braces.
    std::size_t last = 0;
    for (const char* name :
         {"\"TForm1\":", "\"TAboutForm\":", "\"TTerrain_Form\":", "\"TForm2\":", "\"THelp_Form\":",
          "\"TInterpol_Form\":", "\"TForm3\":", "\"TWindHeightForm\":", "\"TFrameForm\":"}) {
        // The quoted name followed by a colon only matches the key of a window, not the same word
        // inside a text value.
        const std::size_t at = result.out.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, last) << name;
        last = at;
    }

    const JsonValue doc = parsed(result);
    // Row 3 of the town grid is the row that TownAndTerrainPickedIntoTheMainWindow later picks.
    // Its 31 and 0.60 are the values expected in the main window there.
    EXPECT_EQ(gridRow(doc, "TForm2", "StringGrid1", 3),
              (std::vector<std::string>{"3", "Варна", "31", "0.60"}));
    EXPECT_EQ(text(doc, "TForm3", "Label28"), "kN/m2 >>");
    EXPECT_FALSE(window(doc, "TForm3")["choices"]["CheckBox2"]["checked"].boolean());
    EXPECT_EQ(gridRow(doc, "TForm3", "VB0StringGrid", 0)[0], "vb,0");
    EXPECT_EQ(text(doc, "TInterpol_Form", "y5_Edit"), "15");
    const JsonValue& profile = window(doc, "TWindHeightForm");
    // Even before a profile is computed, the grid already has 76 rows and 6 columns, while the
    // three chart series are still empty.
    EXPECT_EQ(profile["grids"]["StringGrid"]["rows"].number(), 76);
    EXPECT_EQ(profile["grids"]["StringGrid"]["cols"].number(), 6);
    EXPECT_FALSE(profile["fields"]["kr_Edit"]["enabled"].boolean());
    EXPECT_FALSE(profile["choices"]["CheckBox1"]["checked"].boolean());
    for (const char* series : {"Series1", "Series2", "Series3"}) {
        EXPECT_TRUE(profile["series"][series].array().empty()) << series;
    }
    for (const char* name : {"TAboutForm", "TTerrain_Form", "THelp_Form"}) {
        EXPECT_FALSE(window(doc, name)["visible"].boolean()) << name;
    }
}

// Opens the town list and selects row 3, then double-clicks it. The next two steps do the same for
// the terrain picture. The main window then holds that row's vb0 31, qb0 0.60 and town, plus
// terrain category III with z0 0.3.
TEST_F(SideWindowsCli, TownAndTerrainPickedIntoTheMainWindow) {
    const ProcessResult result =
        run({"--do", "TForm1::AdvToolBarButton10Click", "--set", "TForm2.StringGrid1.row=3", "--do",
             "TForm2::StringGrid1DblClick", "--do", "TForm1::AdvToolBarButton11Click", "--do",
             "TTerrain_Form::Image9Click"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);
    EXPECT_EQ(text(doc, "TForm1", "vb0_Edit"), "31");
    EXPECT_EQ(text(doc, "TForm1", "qb0_Edit"), "0.60");
    EXPECT_EQ(text(doc, "TForm1", "CityLabel"), "Варна");
    EXPECT_EQ(window(doc, "TForm1")["choices"]["ComboBox1"]["text"].string(), "III");
    EXPECT_EQ(text(doc, "TForm1", "z0_Edit"), "0.3");
    // After its pick, each picker window is hidden again.
    EXPECT_FALSE(window(doc, "TForm2")["visible"].boolean());
    EXPECT_FALSE(window(doc, "TTerrain_Form")["visible"].boolean());
}

// Shows the profile window and fills its grid, then selects row 73 and clicks the grid. Series1
// then holds the whole profile, and Series2 holds one marker.
TEST_F(SideWindowsCli, ProfileWithMarkerAsPointsOfTheSeries) {
    const ProcessResult result = run(
        {"--do", "TForm1::AdvToolBarButton19Click", "--do", "TWindHeightForm::BitBtn4Click",
         "--set", "TWindHeightForm.StringGrid.row=73", "--do", "TWindHeightForm::StringGridClick"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);
    const JsonValue& profile = window(doc, "TWindHeightForm");
    EXPECT_TRUE(profile["visible"].boolean());
    EXPECT_EQ(text(doc, "TWindHeightForm", "vb0_Edit"), "26.23");
    EXPECT_EQ(gridRow(doc, "TWindHeightForm", "StringGrid", 0),
              (std::vector<std::string>{"150", "1.174", "0.2", "0.43", "3.308", "1.422"}));
    const JsonValue::Array& line = profile["series"]["Series1"].array();
    // One point for each of the grid's 76 rows.
    ASSERT_EQ(line.size(), 76u);
    // A point is an [x, y] pair. The first point takes x from the last column of grid row 0
    // (1.422) and y from its first column (150).
    EXPECT_EQ(line[0][0].number(), 1.422);
    EXPECT_EQ(line[0][1].number(), 150);
    const JsonValue::Array& markers = profile["series"]["Series2"].array();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0][0].number(), 0.504);
    EXPECT_EQ(markers[0][1].number(), 4);
}

// Steps are numbered 1 to 5 in argument order. Only step 5, the second CheckBox1 click, reports
// the unreadable 'x'. So the first click toggled the box without reading qb0_Edit, and two clicks
// leave it unchecked.
TEST_F(SideWindowsCli, CheckBoxClicksToggleThenConvert) {
    const ProcessResult result = run(
        {"--set", "TForm3.vb0_Edit=24", "--do", "TForm3::CheckBox2Click", "--set",
         "TForm3.qb0_Edit=x", "--do", "TForm3::CheckBox1Click", "--do", "TForm3::CheckBox1Click"});
    // EXPECT rather than ASSERT, because the run goes on after the failing step and still prints
    // its state, which the test then reads.
    EXPECT_EQ(result.exitStatus, 1);
    const JsonValue doc = parsed(result);
    EXPECT_TRUE(window(doc, "TForm3")["choices"]["CheckBox2"]["checked"].boolean());
    EXPECT_FALSE(window(doc, "TForm3")["choices"]["CheckBox1"]["checked"].boolean());
    EXPECT_EQ(text(doc, "TForm3", "Label28"), "kN/m2 >>");
    EXPECT_EQ(text(doc, "TForm3", "vb0_Edit"), "24");
    const JsonValue::Array& messages = doc["messages"].array();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["step"].number(), 5);
    EXPECT_EQ(messages[0]["text"].string(), "'x' is not a valid floating point value");
}

// The first exit question has no queued answer and gets "no", which leaves the window open. The
// --answer yes is used by the second question, which hides the window. Both questions are recorded
// in the messages.
TEST_F(SideWindowsCli, ExitQuestionOfTheProfileWindow) {
    const ProcessResult result =
        run({"--do", "TForm1::AdvToolBarButton19Click", "--do", "TWindHeightForm::BitBtn5Click",
             "--answer", "yes", "--do", "TWindHeightForm::BitBtn5Click"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);
    EXPECT_FALSE(window(doc, "TWindHeightForm")["visible"].boolean());
    const JsonValue::Array& messages = doc["messages"].array();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["text"].string(), "Exit?");
    EXPECT_EQ(messages[0]["answer"].string(), "no");
    EXPECT_EQ(messages[1]["answer"].string(), "yes");
}

} // namespace
