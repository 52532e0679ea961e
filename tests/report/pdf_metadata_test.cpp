// The author and the subject put into a file Qt wrote: a file cut short or
// laid out otherwise is left as it is, never read past its end.
#include "report/pdf_metadata.h"
#include "report/pdf_report_writer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

namespace report_test {
namespace {

QByteArray reportBytes() {
    zarvo::report::Document document;
    document.title = "Записка";
    document.program = "Zarvo v.5.0";
    document.blocks.push_back(zarvo::report::TextLine{"Ред."});
    const std::vector<unsigned char> pdf = zarvo::report::pdfBytes(document);
    return {reinterpret_cast<const char*>(pdf.data()), static_cast<qsizetype>(pdf.size())};
}

TEST(PdfMetadata, AFileCutShortBeforeItsTableIsLeftAsItIs) {
    const QByteArray whole = reportBytes();
    const qsizetype startxref = whole.lastIndexOf("startxref\n");
    ASSERT_GT(startxref, 0);
    const QString author = QStringLiteral("инж. Петрова");
    const QString subject = QStringLiteral("Склад (2)");
    for (qsizetype n = 0; n < whole.size(); n += n < 1500 || n > startxref - 1500 ? 1 : 61) {
        QByteArray cut = whole.left(n);
        zarvo::report::describe(cut, author, subject);
        zarvo::report::identifyByContent(cut);
        if (n <= startxref + 10) {
            ASSERT_EQ(cut, whole.left(n)) << "cut at " << n;
        }
    }
    // The whole file gains both.
    QByteArray described = whole;
    zarvo::report::describe(described, author, subject);
    EXPECT_TRUE(described.contains("/Author <FEFF"));
    EXPECT_TRUE(described.contains("<dc:description>"));
}

TEST(PdfMetadata, ATableThatPointsElsewhereLeavesTheFileAsItIs) {
    const QByteArray whole = reportBytes();
    for (const QByteArray& wrong : {QByteArray("startxref\n12"), QByteArray("startxref\n99999999"),
                                    QByteArray("startxref\nxref")}) {
        QByteArray damaged = whole;
        const qsizetype at = damaged.lastIndexOf("startxref\n");
        damaged.replace(at, damaged.indexOf(' ', at) - at, wrong);
        const QByteArray before = damaged;
        zarvo::report::describe(damaged, QStringLiteral("a"), QStringLiteral("b"));
        EXPECT_EQ(damaged, before) << wrong.constData();
    }
}

} // namespace
} // namespace report_test
