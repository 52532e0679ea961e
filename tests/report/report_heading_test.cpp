// "Обект", "Изготвил" and "Проверил": in the report's heading on the first
// page with the lines to sign and date, in the file's information and
// metadata, and kept in the settings file between runs, the other settings
// with them; a settings file nobody may write is refused and kept.
#include "report_fixture.h"

#include "../files/unprivileged_child.h"
#include "app/ini_settings.h"
#include "core/errors.h"

#include <iterator>
#include <regex>
#include <sstream>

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
    form.reportCheckerField.setText("инж. Иванов");
    const fs::path file = folder / "heading.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();
    const std::string text = pdfText(file);
    EXPECT_NE(text.find("Обект: Склад за зърно, с. Равно поле"), std::string::npos) << text;
    EXPECT_NE(text.find("Zarvo v.5.0 — Склад за зърно, с. Равно поле"), std::string::npos);
    // Who made the note and who checked it, each with a line to sign and
    // one to date, on the first page only.
    const std::string first = pageText(file, 1);
    EXPECT_NE(first.find("Изготвил: инж. Петрова"), std::string::npos) << first;
    EXPECT_NE(first.find("Проверил: инж. Иванов"), std::string::npos) << first;
    const auto count = [](const std::string& in, const std::string& word) {
        const std::regex pattern("(^|\\s)" + word + "(\\s|$)");
        return std::distance(std::sregex_iterator(in.begin(), in.end(), pattern),
                             std::sregex_iterator());
    };
    EXPECT_EQ(count(first, "подпис"), 2);
    EXPECT_EQ(count(first, "дата"), 2);
    EXPECT_EQ(count(pageText(file, 2), "подпис"), 0);
    EXPECT_EQ(text.find("Проверил", text.find("Проверил") + 1), std::string::npos);

    // The next run's window.
    zarvo::MainWindowModel next{prompts, dataFolder};
    zarvo::IniFileSettings nextSettings(settingsFile());
    next.setReportHeadingStore(&nextSettings);
    EXPECT_EQ(next.reportObjectField.text(), "Склад за зърно, с. Равно поле");
    EXPECT_EQ(next.reportAuthorField.text(), "инж. Петрова");
    EXPECT_EQ(next.reportCheckerField.text(), "инж. Иванов");
    EXPECT_EQ(nextSettings.value("ZarvoPath"), "/data/zarvo");
}

// The author and the object as the file's Author and Subject, in the
// information dictionary and in the XMP metadata alike; the texts carry
// what PDF strings and XML must escape, and "Ш" (U+0428), whose low byte
// is a parenthesis.
TEST_F(ReportHeading, AuthorAndObjectAreTheFilesAuthorAndSubject) {
    prepareScheme(3);
    form.reportObjectField.setText("Хале \"Шипка\" (A&B) <2> \\ 'x'");
    form.reportAuthorField.setText("инж. Шишков & сие");
    const fs::path file = folder / "described.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();
    EXPECT_EQ(pdfInfoComplaints(file), "");
    const std::string info = commandOutput("pdfinfo '" + file.string() + "'");
    EXPECT_NE(info.find("Author:          инж. Шишков & сие\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Subject:         Хале \"Шипка\" (A&B) <2> \\ 'x'\n"), std::string::npos);
    EXPECT_NE(info.find("Title:           Ветрови въздействия"), std::string::npos);
    const std::string xmp = commandOutput("pdfinfo -meta '" + file.string() + "'");
    EXPECT_TRUE(std::regex_search(
        xmp, std::regex("<dc:creator>\\s*<rdf:Seq>\\s*<rdf:li>инж. Шишков &amp; сие</rdf:li>")))
        << xmp;
    EXPECT_TRUE(std::regex_search(
        xmp, std::regex("<dc:description>\\s*<rdf:Alt>\\s*<rdf:li xml:lang=\"x-default\">Хале "
                        "&quot;Шипка&quot; \\(A&amp;B\\) &lt;2&gt; \\\\ 'x'</rdf:li>")))
        << xmp;
    EXPECT_TRUE(std::regex_search(xmp, std::regex("pdfaid:part=.1.")));
    // Every object where the cross-reference table says it is.
    const std::string bytes = fileBytes(file);
    const std::size_t table = std::stoul(bytes.substr(bytes.rfind("startxref\n") + 10));
    ASSERT_EQ(bytes.compare(table, 5, "xref\n"), 0);
    std::istringstream entries(bytes.substr(table + 5));
    std::size_t first = 0;
    std::size_t count = 0;
    entries >> first >> count;
    for (std::size_t object = first; object < first + count; ++object) {
        std::string offset;
        std::string generation;
        std::string kind;
        entries >> offset >> generation >> kind;
        if (kind == "n") {
            EXPECT_EQ(bytes.compare(std::stoul(offset), std::to_string(object).size() + 6,
                                    std::to_string(object) + " 0 obj"),
                      0)
                << "object " << object;
        }
    }

    // With neither, the file names no author and no subject.
    form.reportObjectField.setText("");
    form.reportAuthorField.setText("");
    ASSERT_TRUE(writeReport(file, {"yes"})) << lastError();
    EXPECT_EQ(pdfInfoComplaints(file), "");
    const std::string bare = pdfInfo(file);
    EXPECT_EQ(bare.find("Author:"), std::string::npos);
    EXPECT_EQ(bare.find("Subject:"), std::string::npos);
    EXPECT_EQ(bare.find("dc:creator"), std::string::npos);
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
