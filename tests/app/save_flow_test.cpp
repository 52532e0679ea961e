// The one save flow of the windows (saveThroughDialog): the dialog, the
// refusal of a path that is no regular file, the question before replacing
// where the export asks it, and the write.
#include "../files/writer_test_support.h"
#include "app/file_texts.h"
#include "app/save_flow.h"
#include "app/scripted_prompts.h"
#include "core/errors.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zarvo::FileDialogOptions;
using zarvo::PromptRecord;
using zarvo::Replacing;
using zarvo::saveThroughDialog;
using zarvo::ScriptedPrompts;
using zarvo::files::test::TempFolder;

const std::vector<unsigned char> kNewBytes{'n', 'e', 'w'};

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<PromptRecord::Kind> kindsOf(const ScriptedPrompts& prompts) {
    std::vector<PromptRecord::Kind> kinds;
    for (const PromptRecord& record : prompts.records()) {
        kinds.push_back(record.kind);
    }
    return kinds;
}

struct Case {
    const char* name;
    bool existing;       // "old" is there before the save
    Replacing replacing; //
    const char* answer;  // to the question, when one is asked
    bool asked;          // whether the question came
    bool written;        // whether the file holds "new" after it
};

class SaveFlow : public testing::TestWithParam<Case> {};

TEST_P(SaveFlow, AsksOnlyBeforeReplacingAndWritesOnlyWhenAllowed) {
    const Case& c = GetParam();
    TempFolder folder;
    const fs::path file = folder / "out.xls";
    if (c.existing) {
        std::ofstream(file) << "old";
    }
    ScriptedPrompts prompts;
    prompts.queueAnswer(file.string());
    prompts.queueAnswer(c.answer);
    FileDialogOptions dialog;
    dialog.fileName = "preset.xls";

    EXPECT_EQ(saveThroughDialog(prompts, dialog, c.replacing, kNewBytes), c.written);

    using Kind = PromptRecord::Kind;
    const std::vector<Kind> expected = c.asked ? std::vector<Kind>{Kind::SaveDialog, Kind::Question}
                                               : std::vector<Kind>{Kind::SaveDialog};
    EXPECT_EQ(kindsOf(prompts), expected);
    EXPECT_EQ(prompts.records().front().text, "preset.xls");
    if (c.asked) {
        EXPECT_EQ(prompts.records().back().caption, zarvo::file_texts::kOverwriteCaption);
        EXPECT_EQ(prompts.records().back().text,
                  "File " + file.string() + " already exists\nOk to overwrite ?");
    }
    EXPECT_EQ(contentOf(file), c.written ? "new" : "old");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.xls"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFlow,
    testing::Values(
        Case{"NewFileAskFirst", false, Replacing::AskFirst, "no", false, true},
        Case{"NewFileWithoutQuestion", false, Replacing::WithoutQuestion, "no", false, true},
        Case{"ExistingAnsweredNo", true, Replacing::AskFirst, "no", true, false},
        Case{"ExistingAnsweredYes", true, Replacing::AskFirst, "yes", true, true},
        Case{"ExistingWithoutQuestion", true, Replacing::WithoutQuestion, "no", false, true}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(SaveFlowDialog, CancelledWritesNothingAndRunsNoWriter) {
    TempFolder folder;
    ScriptedPrompts prompts;
    prompts.queueAnswer("cancel");
    bool ran = false;
    EXPECT_FALSE(saveThroughDialog(prompts, {}, Replacing::WithoutQuestion,
                                   [&](const fs::path&) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(folder.entries().empty());
}

// A pipe or a folder where the file should be is refused before any
// question, with or without one, and neither waited on nor replaced.
TEST(SaveFlowDialog, PathThatIsNoRegularFileIsRefusedBeforeTheQuestion) {
    TempFolder folder;
    const fs::path pipe = folder / "pipe.xls";
    const fs::path subfolder = folder / "folder.xls";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_directory(subfolder);
    for (const fs::path& target : {pipe, subfolder}) {
        for (const Replacing replacing : {Replacing::AskFirst, Replacing::WithoutQuestion}) {
            ScriptedPrompts prompts;
            prompts.queueAnswer(target.string());
            prompts.queueAnswer("yes");
            bool ran = false;
            try {
                saveThroughDialog(prompts, {}, replacing, [&](const fs::path&) { ran = true; });
                ADD_FAILURE() << target << " was not refused";
            } catch (const zarvo::FileError& error) {
                EXPECT_EQ(std::string(error.what()),
                          zarvo::file_texts::notRegularFile(target.string()));
            }
            EXPECT_FALSE(ran);
            EXPECT_EQ(kindsOf(prompts), std::vector{PromptRecord::Kind::SaveDialog});
        }
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_directory(subfolder));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"folder.xls", "pipe.xls"}));
}

} // namespace
