// The save dialogs take a file only in a folder that exists: which names
// are refused, and how the scripted dialog of the driver and the tests
// shows the refusal (a message box, then the dialog ends cancelled).
#include "../files/unprivileged_child.h"
#include "../files/writer_test_support.h"
#include "app/scripted_prompts.h"
#include "core/prompts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zarvo::files::test::giveToChildUser;
using zarvo::files::test::runAsUnprivilegedUser;
using zarvo::files::test::TempFolder;
using zarvo::files::test::writeBytes;
using Kind = zarvo::PromptRecord::Kind;

struct ChosenName {
    const char* name;
    std::function<std::string(const TempFolder&)> path;
    const char* refusedFolder; // the folder the refusal names, or null
};

class MissingFolderRefusal : public testing::TestWithParam<ChosenName> {
protected:
    TempFolder folder;
};

TEST_P(MissingFolderRefusal, RefusesOnlyANameWhoseFolderIsNotThere) {
    const ChosenName& chosen = GetParam();
    const std::optional<std::string> refusal = zarvo::missingFolderRefusal(chosen.path(folder));
    if (chosen.refusedFolder == nullptr) {
        EXPECT_EQ(refusal, std::nullopt) << *refusal;
        return;
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(*refusal, "Folder " + (folder / chosen.refusedFolder).string() +
                            " does not exist.\nChoose an existing folder.");
}

INSTANTIATE_TEST_SUITE_P(
    Names, MissingFolderRefusal,
    testing::Values(
        ChosenName{"InAnExistingFolder",
                   [](const TempFolder& f) { return (f / "out.xls").string(); }, nullptr},
        ChosenName{"BareNameInTheCurrentFolder", [](const TempFolder&) { return "out.xls"; },
                   nullptr},
        ChosenName{"AnExistingFolderItself",
                   [](const TempFolder& f) { return f.path().string() + "/"; }, nullptr},
        ChosenName{"CyrillicFolder",
                   [](const TempFolder& f) {
                       fs::create_directory(f / "Проекти");
                       return (f / "Проекти" / "рамка.xls").string();
                   },
                   nullptr},
        ChosenName{"MissingFolder",
                   [](const TempFolder& f) { return (f / "missing" / "out.xls").string(); },
                   "missing"},
        ChosenName{"MissingCyrillicFolder",
                   [](const TempFolder& f) { return (f / "няма" / "out.xls").string(); }, "няма"},
        ChosenName{"TwoMissingFolders",
                   [](const TempFolder& f) { return (f / "a" / "b" / "out.xls").string(); }, "a/b"},
        ChosenName{"FolderIsAFile",
                   [](const TempFolder& f) {
                       writeBytes(f / "plain", "not a folder");
                       return (f / "plain" / "out.xls").string();
                   },
                   "plain"}),
    [](const testing::TestParamInfo<ChosenName>& info) { return std::string(info.param.name); });

// A folder that cannot be looked into may exist: the name is let through
// and the writer says why it cannot write. Run as a user the folder's mode
// applies to (root is not one).
TEST(MissingFolderRefusalOfALockedFolder, IsNoRefusal) {
    TempFolder folder;
    fs::create_directories(folder / "locked" / "inner");
    giveToChildUser(folder.path());
    giveToChildUser(folder / "locked");
    fs::permissions(folder / "locked", fs::perms::none);
    const std::string chosen = (folder / "locked" / "inner" / "out.xls").string();
    const std::string result = runAsUnprivilegedUser([&chosen] {
        const std::optional<std::string> refusal = zarvo::missingFolderRefusal(chosen);
        return refusal ? *refusal : std::string("let through");
    });
    fs::permissions(folder / "locked", fs::perms::owner_all);
    EXPECT_EQ(result, "let through");
}

class ScriptedSaveDialog : public testing::Test {
protected:
    std::vector<Kind> kinds() const {
        std::vector<Kind> result;
        for (const zarvo::PromptRecord& record : prompts.records()) {
            result.push_back(record.kind);
        }
        return result;
    }

    TempFolder folder;
    zarvo::ScriptedPrompts prompts;
    const zarvo::FileDialogOptions options{"table results.xls", "xls|*.xls", "xls", true};
};

// The box tells the folder; the dialog then ends as cancelled, so the
// handler writes nothing and reports nothing of its own. A queued "ok"
// acknowledges the box.
TEST_F(ScriptedSaveDialog, ANameInAMissingFolderIsRefusedAsTheWindowsDialogDoes) {
    const std::string chosen = (folder / "missing" / "out.xls").string();
    prompts.setStep(3);
    prompts.queueAnswer(chosen);
    prompts.queueAnswer("ok");
    EXPECT_EQ(prompts.saveFileName(options), std::nullopt);

    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::Message, Kind::SaveDialog}));
    const zarvo::PromptRecord& box = prompts.records()[0];
    EXPECT_EQ(box.text, *zarvo::missingFolderRefusal(chosen));
    EXPECT_EQ(box.step, 3);
    const zarvo::PromptRecord& dialog = prompts.records()[1];
    EXPECT_EQ(dialog.text, "table results.xls");
    EXPECT_EQ(dialog.answer, "cancel");
    EXPECT_EQ(prompts.failureCount(), 1);
    EXPECT_TRUE(folder.entries().empty());

    // The next dialog takes its own answer: the "ok" went to the box.
    const std::string next = (folder / "out.xls").string();
    prompts.queueAnswer(next);
    EXPECT_EQ(prompts.saveFileName(options), next);
}

TEST_F(ScriptedSaveDialog, ANameInAnExistingFolderIsTaken) {
    const std::string chosen = (folder / "out.xls").string();
    prompts.queueAnswer(chosen);
    EXPECT_EQ(prompts.saveFileName(options), chosen);
    ASSERT_EQ(kinds(), std::vector<Kind>{Kind::SaveDialog});
    EXPECT_EQ(prompts.records()[0].answer, chosen);
    EXPECT_EQ(prompts.failureCount(), 0);
}

// Opening a file in a missing folder is left to the reader, which names
// the file in its error.
TEST_F(ScriptedSaveDialog, TheOpenDialogPassesAnyNameOn) {
    const std::string chosen = (folder / "missing" / "in.xls").string();
    prompts.queueAnswer(chosen);
    EXPECT_EQ(prompts.openFileName({}), chosen);
    EXPECT_EQ(kinds(), std::vector<Kind>{Kind::OpenDialog});
}

} // namespace
