// The main window and the frame comparison window as start-up leaves them,
// with prompts that keep every file dialog's options, and a folder of the
// test's own: for driving the save, read and export handlers as clicks
// would.
#pragma once

#include "../files/unprivileged_child.h"
#include "../files/writer_test_support.h"
#include "app/data_folder.h"
#include "app/frame_window_model.h"
#include "app/ini_settings.h"
#include "app/main_window_model.h"
#include "app/scripted_prompts.h"
#include "core/prompts.h"
#include "scheme_window_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace save_read_test {

namespace fs = std::filesystem;
using zarvo::files::test::TempFolder;

// Scripted answers, and the options of every file dialog that was shown.
class DialogRecordingPrompts : public zarvo::ScriptedPrompts {
public:
    std::optional<std::string> saveFileName(const zarvo::FileDialogOptions& options) override {
        dialogs.push_back(options);
        return ScriptedPrompts::saveFileName(options);
    }
    std::optional<std::string> openFileName(const zarvo::FileDialogOptions& options) override {
        dialogs.push_back(options);
        return ScriptedPrompts::openFileName(options);
    }

    std::vector<zarvo::FileDialogOptions> dialogs;
};

using Kind = zarvo::PromptRecord::Kind;

class SaveReadTest : public ::testing::Test {
protected:
    using Handler = void (zarvo::MainWindowModel::*)();

    SaveReadTest() {
        form.linkFrameWindow(frame);
        frame.linkMainWindow(form);
        form.start();
        frame.start();
    }

    // Runs a handler as a click with the answers queued for its prompts;
    // false when it failed (its message is then lastError()).
    bool click(Handler handler, const std::vector<std::string>& answers = {}) {
        return answered(answers, [&] { (form.*handler)(); });
    }
    // The same for a handler of any window.
    bool answered(const std::vector<std::string>& answers, const std::function<void()>& handler) {
        for (const std::string& answer : answers) {
            prompts.queueAnswer(answer);
        }
        return zarvo::runHandler(prompts, handler);
    }

    bool selectScheme(int button) {
        return answered({}, scheme_window_test::schemeButton(form, button));
    }

    std::string lastError() const {
        for (auto it = prompts.records().rbegin(); it != prompts.records().rend(); ++it) {
            if (it->kind == Kind::Error) {
                return it->text;
            }
        }
        return "(no error)";
    }

    // Each of `dialogs` save dialogs refused `file` with a box that names
    // its folder and ended as cancelled; nothing was written.
    void expectRefusedByTheDialog(const fs::path& file, int dialogs,
                                  const std::vector<std::string>& entriesBefore) const {
        std::vector<Kind> refusals;
        for (int i = 0; i < dialogs; ++i) {
            refusals.insert(refusals.end(), {Kind::Message, Kind::SaveDialog});
        }
        EXPECT_EQ(promptKinds(), refusals);
        for (const zarvo::PromptRecord& record : prompts.records()) {
            if (record.kind == Kind::Message) {
                EXPECT_NE(record.text.find(file.parent_path().string()), std::string::npos)
                    << record.text;
            } else {
                EXPECT_EQ(record.answer, "cancel");
            }
        }
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(folder.entries(), entriesBefore);
    }

    std::vector<Kind> promptKinds() const {
        std::vector<Kind> kinds;
        for (const zarvo::PromptRecord& record : prompts.records()) {
            kinds.push_back(record.kind);
        }
        return kinds;
    }

    zarvo::EmptySettings settings;
    zarvo::DataFolder dataFolder{settings, ZARVO_DATA_DIR};
    DialogRecordingPrompts prompts;
    zarvo::MainWindowModel form{prompts, dataFolder};
    zarvo::FrameWindowModel frame{prompts};
    TempFolder folder;
};

// The default file name a dialog offers after a scheme button.
struct DefaultName {
    int button; // AdvToolBarButton1 ... 9
    const char* fileName;
};

inline void PrintTo(const DefaultName& c, std::ostream* os) {
    *os << "button " << c.button;
}

inline std::string defaultNameCase(const testing::TestParamInfo<DefaultName>& info) {
    return "Button" + std::to_string(info.param.button);
}

// Places where a write fails. The read-only folder stops only a user that
// its mode applies to, not root: the writes there run as such a user (see
// unprivileged_child.h), in a test folder handed to that user.
struct UnwritablePlace {
    const char* name;
    fs::path (*file)(const TempFolder& folder);
};

inline void PrintTo(const UnwritablePlace& place, std::ostream* os) {
    *os << place.name;
}

inline fs::path inMissingFolder(const TempFolder& folder) {
    return folder / "missing" / "out.xls";
}

inline fs::path underAFile(const TempFolder& folder) {
    zarvo::files::test::writeBytes(folder / "plain", "not a folder");
    return folder / "plain" / "out.xls";
}

inline fs::path inReadOnlyFolder(const TempFolder& folder) {
    fs::create_directory(folder / "locked");
    zarvo::files::test::giveToChildUser(folder / "locked");
    fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    return folder / "locked" / "out.xls";
}

// Places the save dialog lets through and the writer then fails on.
inline const std::vector<UnwritablePlace> kUnwritablePlaces{
    {"ReadOnlyFolder", inReadOnlyFolder},
};

// Names in a folder that is not there, which the save dialog refuses.
inline const std::vector<UnwritablePlace> kMissingFolders{
    {"MissingFolder", inMissingFolder},
    {"ParentIsAFile", underAFile},
};

inline std::string placeName(const testing::TestParamInfo<UnwritablePlace>& info) {
    return info.param.name;
}

} // namespace save_read_test
