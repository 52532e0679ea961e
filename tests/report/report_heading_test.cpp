// "Обект" and "Изготвил": in the report's heading, and kept in the settings
// file between runs, the other settings with them; a settings file nobody
// may write is refused and kept.
#include "report_fixture.h"

#include "../files/unprivileged_child.h"
#include "app/ini_settings.h"
#include "core/errors.h"

namespace report_test {
namespace {

using zarvo::files::test::fileBytes;
using zarvo::files::test::giveToChildUser;
using zarvo::files::test::runAsUnprivilegedUser;
using zarvo::files::test::writeBytes;

class ReportHeading : public ReportTest {
protected:
    fs::path settingsFile() const { return folder / "Quillor" / "Zarvo.conf"; }
};

TEST_F(ReportHeading, GoesIntoTheReportAndIsKeptForTheNextRun) {
    fs::create_directories(settingsFile().parent_path());
    writeBytes(settingsFile(), "[General]\nZarvoPath=/data/zarvo\n");
    zarvo::IniFileSettings settings(settingsFile());
    form.setReportHeadingStore(&settings);
    EXPECT_EQ(form.reportObjectField.text(), "");

    prepareScheme(3);
    form.reportObjectField.setText("Склад за зърно, с. Равно поле");
    form.reportAuthorField.setText("инж. Петрова");
    const fs::path file = folder / "heading.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();
    const std::string text = pdfText(file);
    EXPECT_NE(text.find("Обект: Склад за зърно, с. Равно поле"), std::string::npos) << text;
    EXPECT_NE(text.find("Изготвил: инж. Петрова"), std::string::npos);
    EXPECT_NE(text.find("Zarvo v.5.0 — Склад за зърно, с. Равно поле"), std::string::npos);

    // The next run's window.
    zarvo::MainWindowModel next{prompts, dataFolder};
    zarvo::IniFileSettings nextSettings(settingsFile());
    next.setReportHeadingStore(&nextSettings);
    EXPECT_EQ(next.reportObjectField.text(), "Склад за зърно, с. Равно поле");
    EXPECT_EQ(next.reportAuthorField.text(), "инж. Петрова");
    EXPECT_EQ(nextSettings.value("ZarvoPath"), "/data/zarvo");
}

TEST_F(ReportHeading, ASettingsFileNobodyMayWriteIsRefusedAndKept) {
    fs::create_directories(settingsFile().parent_path());
    const std::string old = "[General]\nReportObject=old\n";
    writeBytes(settingsFile(), old);
    fs::permissions(settingsFile(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    giveToChildUser(folder.path());
    giveToChildUser(settingsFile().parent_path());
    giveToChildUser(settingsFile());
    zarvo::IniFileSettings settings(settingsFile());

    const std::string message = runAsUnprivilegedUser([&] {
        try {
            settings.setValues({{"ReportObject", "new"}});
            return std::string("written");
        } catch (const zarvo::FileError& e) {
            return std::string(e.what());
        }
    });
    EXPECT_EQ(message, "Cannot write '" + settingsFile().string() + "': Permission denied");
    EXPECT_EQ(fileBytes(settingsFile()), old);
}

} // namespace
} // namespace report_test
