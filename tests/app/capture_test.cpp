// "Записка (capture screen)" (MainWindowModel::captureScreen): the picture
// of the main window on the scheme page of the toolbar, saved as typed.
#include "save_read_fixture.h"

#include "core/errors.h"
#include "core/screen_capture.h"

#include <string>
#include <vector>

namespace save_read_test {
namespace {

using zarvo::MainWindowModel;
using zarvo::files::test::fileBytes;
using zarvo::files::test::giveToChildUser;
using zarvo::files::test::runAsUnprivilegedUser;
using zarvo::files::test::writeBytes;
using Texts = std::vector<std::string>;

const std::string kSchemePage = "Вид на покрива и посока на вятъра";

// Hands out fixed bytes and notes what the window showed when the picture
// was taken.
class FakeCapture : public zarvo::ScreenCapture {
public:
    FakeCapture(const MainWindowModel& form, const DialogRecordingPrompts& prompts)
        : form_(form), prompts_(prompts) {}

    std::vector<unsigned char> captureMainWindowJpeg() override {
        pagesSeen.push_back(form_.toolbarPages.activePage());
        dialogsBefore.push_back(prompts_.dialogs.size());
        if (failure) {
            throw zarvo::UserError(failure);
        }
        return jpeg;
    }

    std::vector<unsigned char> jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J',
                                    'F',  'I',  'F',  0x00, 0x00, 0xFF, 0xD9};
    const char* failure = nullptr;
    std::vector<std::string> pagesSeen;
    std::vector<std::size_t> dialogsBefore;

private:
    const MainWindowModel& form_;
    const DialogRecordingPrompts& prompts_;
};

class Capture : public SaveReadTest {
protected:
    Capture() {
        form.setScreenCapture(&camera);
        // The user is on the files page, where the button is.
        form.toolbarPages.showPage("Запис/Четене");
    }
    bool capture(const std::vector<std::string>& answers = {}) {
        return click(&MainWindowModel::captureScreen, answers);
    }
    std::string jpegBytes() const { return {camera.jpeg.begin(), camera.jpeg.end()}; }

    FakeCapture camera{form, prompts};
};

TEST_F(Capture, TakesThePictureOnTheSchemePageBeforeTheDialogAndSavesItAsTyped) {
    // No extension typed, none added.
    const fs::path file = folder / "записка";
    ASSERT_TRUE(capture({file.string()})) << lastError();

    EXPECT_EQ(camera.pagesSeen, Texts{kSchemePage});
    EXPECT_EQ(camera.dialogsBefore, std::vector<std::size_t>{0});
    EXPECT_EQ(form.toolbarPages.activePage(), kSchemePage);
    EXPECT_EQ(fileBytes(file), jpegBytes());
    EXPECT_EQ(folder.entries(), Texts{"записка"});

    ASSERT_EQ(prompts.dialogs.size(), 1U);
    const zarvo::FileDialogOptions& dialog = prompts.dialogs[0];
    EXPECT_EQ(dialog.fileName, "двускатен покрив 0 градуса.jpg");
    EXPECT_EQ(dialog.filter, "JPEG files|*.jpg");
    EXPECT_EQ(dialog.defaultExt, "");
    EXPECT_FALSE(dialog.overwritePrompt);
}

TEST_F(Capture, AnExistingFileIsReplacedWithoutAQuestion) {
    const fs::path file = folder / "report.jpg";
    writeBytes(file, "an older picture that is longer than the new one");
    ASSERT_TRUE(capture({file.string()})) << lastError();
    EXPECT_EQ(fileBytes(file), jpegBytes());
    EXPECT_EQ(promptKinds(), std::vector<Kind>{Kind::SaveDialog});
}

TEST_F(Capture, CancellingWritesNothingAndTheToolbarStaysOnTheSchemePage) {
    ASSERT_TRUE(capture({"cancel"}));
    EXPECT_EQ(camera.pagesSeen.size(), 1U);
    EXPECT_TRUE(folder.entries().empty());
    EXPECT_EQ(form.toolbarPages.activePage(), kSchemePage);
}

TEST_F(Capture, WithoutADisplayItSaysSoAndOpensNoDialog) {
    form.setScreenCapture(nullptr);
    EXPECT_FALSE(capture({(folder / "x.jpg").string()}));
    EXPECT_EQ(promptKinds(), std::vector<Kind>{Kind::Error});
    EXPECT_NE(lastError().find("needs a display"), std::string::npos) << lastError();
    EXPECT_EQ(form.toolbarPages.activePage(), kSchemePage);
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(Capture, APictureThatCannotBeTakenIsReportedAndOpensNoDialog) {
    camera.failure = "Cannot encode the picture";
    EXPECT_FALSE(capture({(folder / "x.jpg").string()}));
    EXPECT_EQ(promptKinds(), std::vector<Kind>{Kind::Error});
    EXPECT_EQ(lastError(), "Cannot encode the picture");
    EXPECT_TRUE(folder.entries().empty());
}

class UnwritableCapture : public Capture, public testing::WithParamInterface<UnwritablePlace> {};

TEST_P(UnwritableCapture, TheErrorNamesTheFileAndNothingIsWritten) {
    const fs::path file = GetParam().file(folder);
    const auto entriesBefore = folder.entries();
    giveToChildUser(folder.path());
    const std::string error = runAsUnprivilegedUser(
        [&] { return capture({file.string()}) ? std::string("written") : lastError(); });
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(folder.entries(), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritableCapture, testing::ValuesIn(kUnwritablePlaces),
                         [](const testing::TestParamInfo<UnwritablePlace>& info) {
                             return std::string(info.param.name);
                         });

class CaptureInAMissingFolder : public Capture,
                                public testing::WithParamInterface<UnwritablePlace> {};

TEST_P(CaptureInAMissingFolder, TheDialogRefusesItAndNothingIsWritten) {
    const fs::path file = GetParam().file(folder);
    const auto entriesBefore = folder.entries();
    EXPECT_TRUE(capture({file.string()}));
    expectRefusedByTheDialog(file, 1, entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(Places, CaptureInAMissingFolder, testing::ValuesIn(kMissingFolders),
                         placeName);

class CaptureFileName : public Capture, public testing::WithParamInterface<DefaultName> {};

TEST_P(CaptureFileName, TheSelectedSchemeNamesThePicture) {
    ASSERT_TRUE(selectScheme(GetParam().button)) << lastError();
    ASSERT_TRUE(capture({"cancel"}));
    ASSERT_EQ(prompts.dialogs.size(), 1U);
    EXPECT_EQ(prompts.dialogs[0].fileName, GetParam().fileName);
}

// Buttons 6 and 7 are the +90 and +180 monopitch roofs (schemes 6 and 5).
INSTANTIATE_TEST_SUITE_P(SchemeButtons, CaptureFileName,
                         testing::Values(DefaultName{1, "плосък покрив 0 градуса.jpg"},
                                         DefaultName{2, "плосък покрив 90 градуса.jpg"},
                                         DefaultName{3, "двускатен покрив 0 градуса.jpg"},
                                         DefaultName{4, "двускатен покрив 90 градуса.jpg"},
                                         DefaultName{5, "едноскатен покрив 0 градуса.jpg"},
                                         DefaultName{6, "едноскатен покрив 90 градуса.jpg"},
                                         DefaultName{7, "едноскатен покрив 180 градуса.jpg"},
                                         DefaultName{8, "едноскатен навес.jpg"},
                                         DefaultName{9, "двускатен навес.jpg"}),
                         defaultNameCase);

} // namespace
} // namespace save_read_test
