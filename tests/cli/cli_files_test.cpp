// zarvo-cli saving and reading files: "--answer PATH" answers a file dialog,
// "--answer yes|no" the writer's question; the files are read back by the
// next run and by xlrd.
#include "json_value.h"
#include "run_process.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zarvo::test::JsonValue;
using zarvo::test::parseJson;
using zarvo::test::ProcessResult;
using zarvo::test::runProcess;

class CliFiles : public testing::Test {
protected:
    // With the built data folder, the state as JSON, and no settings of the
    // machine's.
    ProcessResult run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--data", ZARVO_DATA_DIR, "--json"});
        return runProcess(ZARVO_CLI, args, {{"XDG_CONFIG_HOME", folder_.path().string()}});
    }
    static JsonValue parsed(const ProcessResult& result) {
        try {
            return parseJson(result.out);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << "\n" << result.err;
            throw;
        }
    }
    // What xlrd prints for `expression`, evaluated with the workbook as `b`.
    static std::string xlrd(const fs::path& book, const std::string& expression) {
        const ProcessResult result = runProcess(
            ZARVO_PYTHON3,
            {"-c",
             "import sys, xlrd; b = xlrd.open_workbook(sys.argv[1]); print(" + expression + ")",
             book.string()});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        return result.out;
    }
    static std::string bytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    zarvo::test::ScratchFolder folder_;
};

std::string text(const JsonValue& doc, const char* window, const char* field) {
    return doc["windows"][window]["fields"][field]["text"].string();
}

TEST_F(CliFiles, ParametersSavedInOneRunAreReadInTheNextUnderAnotherScheme) {
    const std::string file = (folder_.path() / "параметри.xls").string();
    const ProcessResult saved =
        run({"--set", "TForm1.qb0_Edit=0.39", "--set", "TForm1.ComboBox1=II", "--set",
             "TForm1.kr_Edit=0.1900", "--set", "TForm1.CityLabel=Велико Търново", "--set",
             "TForm1.Edit4=22.5", "--answer", file, "--do", "TForm1::AdvToolBarButton17Click"});
    ASSERT_EQ(saved.exitStatus, 0) << saved.err;
    const JsonValue savedDoc = parsed(saved);
    const JsonValue& dialog = savedDoc["messages"][0];
    EXPECT_EQ(dialog["kind"].string(), "save-dialog");
    EXPECT_EQ(dialog["text"].string(), "двускатен покрив 0 градуса.xls");
    EXPECT_EQ(dialog["answer"].string(), file);

    const ProcessResult read =
        run({"--do", "TForm1::AdvToolBarButton9Click", "--set", "TForm1.zmin_Edit=17", "--answer",
             file, "--do", "TForm1::AdvToolBarButton18Click"});
    ASSERT_EQ(read.exitStatus, 0) << read.err;
    const JsonValue doc = parsed(read);
    EXPECT_EQ(text(doc, "TForm1", "qb0_Edit"), "0.39");
    EXPECT_EQ(text(doc, "TForm1", "kr_Edit"), "0.1900");
    EXPECT_EQ(text(doc, "TForm1", "CityLabel"), "Велико Търново");
    EXPECT_EQ(text(doc, "TForm1", "Edit4"), "22.5");
    // Start-up texts come back too.
    EXPECT_EQ(text(doc, "TForm1", "z0_Edit"), "1");
    EXPECT_EQ(text(doc, "TForm1", "h_Edit"), "6");
    const JsonValue& main = doc["windows"]["TForm1"];
    EXPECT_EQ(main["choices"]["ComboBox1"]["text"].string(), "II");
    EXPECT_EQ(main["choices"]["ComboBox1"]["index"].number(), 2);
    EXPECT_EQ(text(doc, "TForm1", "zmin_Edit"), "17");
    EXPECT_EQ(main["schemeIndex"].number(), 8);
}

TEST_F(CliFiles, NoToTheWritersQuestionKeepsTheOldFile) {
    const fs::path file = folder_.path() / "old.xls";
    std::ofstream(file) << "old content";
    const ProcessResult result =
        run({"--answer", file.string(), "--answer", "no", "--do", "TForm1::MenuItem1Click"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);
    const JsonValue& dialog = doc["messages"][0];
    EXPECT_EQ(dialog["text"].string(), "table results.xls");
    const JsonValue& question = doc["messages"][1];
    EXPECT_EQ(question["kind"].string(), "question");
    EXPECT_EQ(question["text"].string(),
              "File " + file.string() + " already exists\nOk to overwrite ?");
    EXPECT_EQ(question["answer"].string(), "no");
    EXPECT_EQ(bytesOf(file), "old content");
}

TEST_F(CliFiles, TheComparisonSavedTwiceIntoOneFileMakesTwoSheets) {
    const std::string file = (folder_.path() / "рамка.xls").string();
    const ProcessResult result =
        run({"--do", "TForm1::AdvToolBarButton3Click", "--set", "TForm1.Edit4=18", "--do",
             "TForm1::BitBtn9Click", "--do", "TForm1::BitBtn4Click", "--do", "TForm1::BitBtn5Click",
             "--answer", file, "--do", "TFrameForm::Save_BitBtnClick", "--answer", file, "--do",
             "TFrameForm::Save_BitBtnClick"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue doc = parsed(result);
    EXPECT_EQ(doc["messages"].array().size(), 2U);
    EXPECT_EQ(doc["messages"][0]["text"].string(), "Избрана схема - Двускатен покрив 0 градуса");
    EXPECT_EQ(xlrd(file, "b.sheet_names()"), "['Max', 'Max (2)']\n");
    EXPECT_EQ(xlrd(file, "b.sheet_by_index(1).row_values(0)"),
              "['Max', 'Max', '', 'Min', 'Min']\n");
    EXPECT_EQ(xlrd(file, "b.sheet_by_index(1).nrows"), "11\n");
}

TEST_F(CliFiles, TheWindProfileGoesOutAs76RowsOfSix) {
    const std::string file = (folder_.path() / "profile.xls").string();
    const ProcessResult result = run({"--do", "TWindHeightForm::BitBtn4Click", "--answer", file,
                                      "--do", "TWindHeightForm::Save_BitBtnClick"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(xlrd(file, "b.sheet_by_index(0).nrows, b.sheet_by_index(0).ncols"), "76 6\n");
    EXPECT_EQ(xlrd(file, "b.sheet_by_index(0).row_values(0)"),
              "[150.0, 1.174, 0.2, 0.43, 3.308, 1.422]\n");
}

// The driver's save dialog refuses a folder that is not there as the
// window's does: the refusal is a message box, then the dialog is cancelled.
TEST_F(CliFiles, ASaveIntoAMissingFolderIsRefusedByTheDialog) {
    const fs::path file = folder_.path() / "missing" / "parameters.xls";
    const ProcessResult result =
        run({"--answer", file.string(), "--do", "TForm1::AdvToolBarButton17Click"});
    EXPECT_EQ(result.exitStatus, 1);
    const JsonValue doc = parsed(result);
    ASSERT_EQ(doc["messages"].array().size(), 2U);
    EXPECT_EQ(doc["messages"][0]["kind"].string(), "message");
    EXPECT_EQ(doc["messages"][0]["text"].string(),
              "Folder " + (folder_.path() / "missing").string() +
                  " does not exist.\nChoose an existing folder.");
    EXPECT_EQ(doc["messages"][0]["step"].number(), 2); // the --do
    EXPECT_EQ(doc["messages"][1]["kind"].string(), "save-dialog");
    EXPECT_EQ(doc["messages"][1]["answer"].string(), "cancel");
    EXPECT_FALSE(fs::exists(folder_.path() / "missing"));
}

TEST_F(CliFiles, TheCaptureNeedsADisplay) {
    const std::string file = (folder_.path() / "записка.jpg").string();
    const ProcessResult result = run({"--answer", file, "--do", "TForm1::AdvToolBarButton12Click"});
    EXPECT_EQ(result.exitStatus, 1);
    const JsonValue doc = parsed(result);
    ASSERT_EQ(doc["messages"].array().size(), 1U);
    EXPECT_EQ(doc["messages"][0]["kind"].string(), "error");
    EXPECT_NE(doc["messages"][0]["text"].string().find("needs a display"), std::string::npos);
    // The toolbar was switched before the picture would have been taken.
    EXPECT_EQ(doc["windows"]["TForm1"]["pages"]["AdvToolBarPager1"].string(),
              "Вид на покрива и посока на вятъра");
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
