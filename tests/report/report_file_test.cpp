// The report as a file: the save dialog, the question before replacing, the
// refusal of a read-only file, the failures that write nothing, PDF/A-1b on
// A4 with its fonts embedded and no picture, the same bytes for the same
// inputs, and zarvo-cli making it without a display.
#include "report_fixture.h"

#include "../files/unprivileged_child.h"
#include "schemes/scheme_messages.h"

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string_view>

namespace report_test {
namespace {

using save_read_test::Kind;
using zarvo::files::test::fileBytes;
using zarvo::files::test::giveToChildUser;
using zarvo::files::test::runAsUnprivilegedUser;
using zarvo::files::test::writeBytes;
using Texts = std::vector<std::string>;

TEST_F(ReportTest, OffersTheSchemesTextAsNameAndAPdfFilter) {
    prepareScheme(5);
    const fs::path file = folder / "a.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();
    ASSERT_EQ(prompts.dialogs.size(), 1U);
    EXPECT_EQ(prompts.dialogs[0].fileName, form.schemeCaption.text() + ".pdf");
    EXPECT_EQ(prompts.dialogs[0].filter, "PDF|*.pdf"); // "PDF (*.pdf)" in the dialog
    EXPECT_EQ(prompts.dialogs[0].defaultExt, "pdf");
    EXPECT_EQ(fileBytes(file).rfind("%PDF-1.4", 0), 0U);
    EXPECT_EQ(folder.entries(), Texts{"a.pdf"});
}

TEST_F(ReportTest, AnExistingFileIsReplacedOnlyAfterYes) {
    prepareScheme(3);
    const fs::path file = folder / "old.pdf";
    writeBytes(file, "old");
    ASSERT_TRUE(writeReport(file, {"no"})) << lastError();
    EXPECT_EQ(fileBytes(file), "old");
    ASSERT_EQ(promptKinds(), (std::vector<Kind>{Kind::SaveDialog, Kind::Question}));
    EXPECT_EQ(prompts.records()[1].text,
              "File " + file.string() + " already exists\nOk to overwrite ?");

    ASSERT_TRUE(writeReport(file, {"yes"})) << lastError();
    EXPECT_EQ(fileBytes(file).rfind("%PDF", 0), 0U);
    EXPECT_EQ(folder.entries(), Texts{"old.pdf"});
}

TEST_F(ReportTest, AReadOnlyFileIsRefusedAndKeptByteForByte) {
    prepareScheme(3);
    const fs::path file = folder / "ro.pdf";
    writeBytes(file, "kept");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    giveToChildUser(folder.path());
    giveToChildUser(file);
    const std::string message = runAsUnprivilegedUser(
        [&] { return writeReport(file, {"yes"}) ? std::string("written") : lastError(); });
    EXPECT_EQ(message, "Cannot write '" + file.string() + "': Permission denied");
    EXPECT_EQ(fileBytes(file), "kept");
    EXPECT_EQ(folder.entries(), Texts{"ro.pdf"});
}

struct Failure {
    const char* name;
    void (*spoil)(MainWindowModel& form);
    Kind kind;
    std::string_view text; // the message, as the step shows it
};

void PrintTo(const Failure& failure, std::ostream* os) {
    *os << failure.name;
}

class FailingStep : public ReportTest, public testing::WithParamInterface<Failure> {};

TEST_P(FailingStep, WritesNothingAndSaysWhyAsTheCommandWould) {
    prepareScheme(3);
    GetParam().spoil(form);
    const auto before = windowState();
    const std::size_t earlier = prompts.records().size();
    writeReport(folder / "x.pdf");

    EXPECT_EQ(folder.entries(), Texts{});
    EXPECT_EQ(windowState(), before);
    ASSERT_EQ(prompts.records().size(), earlier + 1);
    const zarvo::PromptRecord& record = prompts.records().back();
    EXPECT_EQ(record.kind, GetParam().kind);
    EXPECT_EQ(record.text, GetParam().text);
    EXPECT_TRUE(prompts.dialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailingStep,
    testing::Values(Failure{"EmptyHeight", [](MainWindowModel& f) { f.hField.setText(""); },
                            Kind::Error, "'' is not a valid floating point value"},
                    Failure{"InvalidSpacing",
                            [](MainWindowModel& f) { f.spacingFJ.setText("2,5"); }, Kind::Error,
                            "'2,5' is not a valid floating point value"},
                    Failure{"PitchOutsideTheTables",
                            [](MainWindowModel& f) { f.roofPitch.setText("80"); }, Kind::Error,
                            "Таблицата е за α от -45° до 75°"},
                    // The run takes the profile at h; the profile below
                    // zmin at trunc(0.5) = 0 m, where ln(z/z0) is undefined.
                    Failure{"ProfileBelowOneMetre",
                            [](MainWindowModel& f) {
                                f.reportProfileChoice.setChecked(true);
                                f.zminField.setText("0.5");
                            },
                            Kind::Error, "Invalid floating point operation"}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(ReportTest, IsPdfA1bOnA4WithItsFontsEmbeddedAndNoPicture) {
    prepareScheme(4);
    form.reportProfileChoice.setChecked(true);
    const fs::path file = folder / "a4.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();

    const std::string info = pdfInfo(file);
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("PDF version: +1\\.4"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("pdfaid:part[^0-9]*1")));
    EXPECT_TRUE(std::regex_search(info, std::regex("pdfaid:conformance[^A-Z]*B")));
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +[2-9]")));

    // Every font embedded, DejaVu Sans among them.
    const std::string fonts = pdfFonts(file);
    EXPECT_NE(fonts.find("DejaVuSans"), std::string::npos) << fonts;
    std::istringstream lines(fonts);
    std::string line;
    int listed = 0;
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n >= 2 && !line.empty()) {
            ++listed;
            EXPECT_TRUE(std::regex_search(line, std::regex(" yes +(yes|no) +yes "))) << line;
        }
    }
    EXPECT_GT(listed, 0);
    // The drawings and the chart are paths: the image list is its header.
    const std::string images = pdfImages(file);
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;
}

TEST_F(ReportTest, TheSameInputsGiveTheSameFileApartFromTheDate) {
    prepareScheme(9);
    const fs::path first = folder / "1.pdf";
    const fs::path second = folder / "2.pdf";
    ASSERT_TRUE(writeReport(first)) << lastError();
    ASSERT_TRUE(writeReport(second)) << lastError();
    // The dates of the file's information and metadata, to the second.
    const std::regex dates("D:[0-9]{14}[^)]*\\)|[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}[^<]*<");
    EXPECT_EQ(std::regex_replace(fileBytes(first), dates, "date"),
              std::regex_replace(fileBytes(second), dates, "date"));
}

// Runs of zarvo-cli, each a process of its own with its own hash seed: the
// same bytes but for the dates.
TEST_F(ReportTest, RunsOfZarvoCliGiveTheSameFileApartFromTheDate) {
    std::vector<std::string> files;
    for (const char* name : {"1.pdf", "2.pdf", "3.pdf", "4.pdf"}) {
        const fs::path file = folder / name;
        commandOutput("env XDG_CONFIG_HOME='" + folder.path().string() + "' " +
                      std::string(ZARVO_CLI) + " --data " + ZARVO_DATA_DIR +
                      " --do TForm1::AdvToolBarButton3Click --do TForm1::BitBtn9Click" +
                      " --set TForm1.ReportObject_Edit=Склад" +
                      " --set TForm1.ReportAuthor_Edit=Петрова" +
                      " --set TForm1.ReportProfile_CheckBox.checked=1 --answer '" + file.string() +
                      "' --do TForm1::PdfReportClick");
        files.push_back(fileBytes(file));
    }
    const std::regex dates("D:[0-9]{14}[^)]*\\)|[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}[^<\"]*[<\"]");
    for (std::size_t i = 1; i < files.size(); ++i) {
        EXPECT_EQ(std::regex_replace(files[0], dates, "date"),
                  std::regex_replace(files[i], dates, "date"))
            << "run " << i + 1;
    }
}

TEST_F(ReportTest, ZarvoCliWritesTheReportWithoutADisplay) {
    const fs::path file = folder / "cli.pdf";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                std::string(ZARVO_CLI) + " --data " + ZARVO_DATA_DIR +
                                " --do TForm1::AdvToolBarButton3Click" +
                                " --do TForm1::BitBtn9Click --set TForm1.ReportObject_Edit=Склад" +
                                " --set TForm1.ReportChecker_Edit=Иванов" + " --answer '" +
                                file.string() + "' --do TForm1::PdfReportClick";
    const std::string summary = commandOutput(command);
    ASSERT_TRUE(fs::exists(file)) << summary;
    const std::string text = pdfText(file);
    EXPECT_NE(text.find("Обект: Склад"), std::string::npos);
    EXPECT_NE(pageText(file, 1).find("Проверил: Иванов"), std::string::npos);

    prepareScheme(3);
    for (const std::string cpi : {"0.2", "-0.3"}) {
        for (const std::string& load : runOnWindow(cpi).loads) {
            EXPECT_NE(text.find(load), std::string::npos) << load;
        }
    }
}

} // namespace
} // namespace report_test
