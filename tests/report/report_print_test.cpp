// "Печат": the same document as the PDF goes to the printer; a failing step
// prints nothing; the heading is kept only when something was printed.
#include "report_fixture.h"

#include "app/ini_settings.h"

#include <optional>
#include <regex>

namespace report_test {
namespace {

using zarvo::files::test::fileBytes;

// Keeps what it was asked to print; the print dialog's answer is `printed`.
class FakePrinter : public zarvo::report::PdfReportWriter {
public:
    bool print(const zarvo::report::Document& document) override {
        printedDocument = document;
        return printed;
    }
    bool printed = true;
    std::optional<zarvo::report::Document> printedDocument;
};

class PrintReport : public ReportTest {
protected:
    PrintReport() { form.setReportWriter(&printer); }
    bool print() { return click(&MainWindowModel::printReport); }

    FakePrinter printer;
};

TEST_F(PrintReport, PrintsThePagesOfThePdf) {
    prepareScheme(6);
    form.reportProfileChoice.setChecked(true);
    ASSERT_TRUE(print()) << lastError();
    ASSERT_TRUE(printer.printedDocument.has_value());
    const fs::path file = folder / "same.pdf";
    ASSERT_TRUE(writeReport(file)) << lastError();

    const std::vector<unsigned char> printed = zarvo::report::pdfBytes(*printer.printedDocument);
    const std::regex dates("D:[0-9]{14}[^)]*\\)|[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}[^<]*<");
    EXPECT_EQ(std::regex_replace(std::string(printed.begin(), printed.end()), dates, "date"),
              std::regex_replace(fileBytes(file), dates, "date"));
    EXPECT_EQ(prompts.dialogs.size(), 1U); // the PDF's save dialog only
}

TEST_F(PrintReport, AFailingStepPrintsNothing) {
    prepareScheme(8);
    form.hField.setText("");
    print();
    EXPECT_FALSE(printer.printedDocument.has_value());
    ASSERT_FALSE(prompts.records().empty());
    EXPECT_EQ(prompts.records().back().text, "'' is not a valid floating point value");
}

TEST_F(PrintReport, KeepsTheHeadingOnlyWhenPrinted) {
    zarvo::IniFileSettings settings(folder / "Zarvo.conf");
    form.setReportHeadingStore(&settings);
    prepareScheme(3);
    form.reportAuthorField.setText("инж. Петров");

    printer.printed = false;
    ASSERT_TRUE(print()) << lastError();
    EXPECT_EQ(settings.value("ReportAuthor"), "");
    printer.printed = true;
    ASSERT_TRUE(print()) << lastError();
    EXPECT_EQ(settings.value("ReportAuthor"), "инж. Петров");
}

} // namespace
} // namespace report_test
