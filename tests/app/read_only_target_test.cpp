// Every writer of the program over a file its owner made read-only (chmod
// 444): the parameter file, the frame table, the wind profile and the
// picture after "Yes" or without a question, the frame window's sheet added
// to an existing workbook. Each refuses as a plain write would and leaves
// the file byte for byte. The clicks run as a user the mode applies to (see
// unprivileged_child.h), in a folder that user may write.
#include "save_read_fixture.h"

#include "../files/unprivileged_child.h"
#include "app/wind_profile_window_model.h"
#include "core/screen_capture.h"

#include <sys/stat.h>

#include <string>
#include <vector>

namespace save_read_test {
namespace {

using zarvo::MainWindowModel;
using zarvo::files::test::fileBytes;
using zarvo::files::test::giveToChildUser;
using zarvo::files::test::runAsUnprivilegedUser;

const fs::path kTestData = ZARVO_TEST_DATA_DIR;

class FixedPicture : public zarvo::ScreenCapture {
public:
    std::vector<unsigned char> captureMainWindowJpeg() override {
        return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x00, 0xFF, 0xD9};
    }
};

class ReadOnlyTarget;

struct Writer {
    const char* name;
    // The answers after the file dialog's: "yes" where the writer asks
    // before replacing.
    std::vector<std::string> answers;
    bool (ReadOnlyTarget::*click)(const std::vector<std::string>& answers);
};

void PrintTo(const Writer& writer, std::ostream* os) {
    *os << writer.name;
}

class ReadOnlyTarget : public SaveReadTest, public testing::WithParamInterface<Writer> {
public:
    bool saveParameters(const std::vector<std::string>& answers) {
        return click(&MainWindowModel::saveParameters, answers);
    }
    bool exportFrameTable(const std::vector<std::string>& answers) {
        return click(&MainWindowModel::exportFrameTable, answers);
    }
    bool saveProfile(const std::vector<std::string>& answers) {
        return answered(answers, [this] { profile.save(); });
    }
    bool capture(const std::vector<std::string>& answers) {
        return click(&MainWindowModel::captureScreen, answers);
    }
    bool addComparisonSheet(const std::vector<std::string>& answers) {
        return answered(answers, [this] { frame.save(); });
    }

protected:
    ReadOnlyTarget() {
        form.setScreenCapture(&camera);
        profile.start();
        profile.calculate();
        // A "Max" run over zone pressures fills the frame window, whose
        // first cell names the added sheet.
        form.internalPressureChoice.setIndex(0);
        EXPECT_TRUE(click(&MainWindowModel::chooseInternalPressure)) << lastError();
        for (std::size_t row = 1; row <= 10; ++row) {
            form.frameTable.setCell(1, row, "-0.5");
        }
        EXPECT_TRUE(click(&MainWindowModel::calculateFrame)) << lastError();
    }

    FixedPicture camera;
    zarvo::WindProfileWindowModel profile{prompts, form};
};

TEST_P(ReadOnlyTarget, IsRefusedWithPermissionDeniedAndKeptByteForByte) {
    // A workbook, so that the frame window's writer has sheets to add to.
    const fs::path file = folder / "report.xls";
    fs::copy_file(kTestData / "writer-libreoffice.xls", file);
    const std::string oldBytes = fileBytes(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    giveToChildUser(folder.path());
    giveToChildUser(file);

    std::vector<std::string> answers{file.string()};
    answers.insert(answers.end(), GetParam().answers.begin(), GetParam().answers.end());
    const std::string message = runAsUnprivilegedUser([&] {
        const bool done = (this->*GetParam().click)(answers);
        return done ? "written" : lastError();
    });

    EXPECT_EQ(message, "Cannot write '" + file.string() + "': Permission denied");
    EXPECT_EQ(fileBytes(file), oldBytes);
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"report.xls"});
}

INSTANTIATE_TEST_SUITE_P(
    Writers, ReadOnlyTarget,
    testing::Values(Writer{"ParameterFile", {"yes"}, &ReadOnlyTarget::saveParameters},
                    Writer{"FrameTable", {"yes"}, &ReadOnlyTarget::exportFrameTable},
                    Writer{"WindProfile", {"yes"}, &ReadOnlyTarget::saveProfile},
                    Writer{"Picture", {}, &ReadOnlyTarget::capture},
                    Writer{"AddedSheet", {}, &ReadOnlyTarget::addComparisonSheet}),
    [](const testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

} // namespace
} // namespace save_read_test
