#include "report/pdf_report_writer.h"

#include "report/report_pages.h"
#include "report/report_style.h"

#include "core/errors.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace zarvo::report {

namespace {

// Fine enough for the drawings' lines, small enough for the file.
constexpr int kResolution = 600;

// Qt draws the file's identifier at random. It becomes a digest of the
// pages, fonts and the rest after the information and metadata (which hold
// the date), so that the same inputs give the same file apart from the
// date. Both are 32 hexadecimal digits: no offset of the file moves.
void identifyByContent(QByteArray& pdf) {
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype id = pdf.indexOf("/ID [ <", trailer);
    const qsizetype content = pdf.indexOf("\n3 0 obj\n");
    constexpr qsizetype kDigits = 32;
    if (trailer < 0 || id < 0 || content < 0 || content > trailer) {
        return;
    }
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(pdf).sliced(content, trailer - content),
                                 QCryptographicHash::Md5)
            .toHex();
    const qsizetype first = id + 7;
    const qsizetype second = first + kDigits + 3; // past "> <"
    if (second + kDigits <= pdf.size() && pdf.mid(first + kDigits, 3) == "> <") {
        pdf.replace(first, kDigits, digest);
        pdf.replace(second, kDigits, digest);
    }
}

} // namespace

std::vector<unsigned char> pdfBytes(const Document& document) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setTitle(qt(document.title));
        writer.setCreator(qt(document.program));
        QPainter painter;
        if (!painter.begin(&writer)) {
            throw UserError("The PDF writer could not start");
        }
        paintReport(
            painter, writer, [&writer] { writer.newPage(); }, document);
        painter.end();
    }
    QByteArray bytes = buffer.data();
    identifyByContent(bytes);
    return {bytes.begin(), bytes.end()};
}

std::vector<unsigned char> PdfReportWriter::pdf(const Document& document) {
    return pdfBytes(document);
}

bool PdfReportWriter::print(const Document&) {
    throw UserError("Printing needs the windowed program: no printer is reached from here");
}

std::vector<unsigned char> OffscreenReportWriter::pdf(const Document& document) {
    if (QGuiApplication::instance() == nullptr) {
        static int argc = 3;
        static char name[] = "zarvo-cli";
        static char platformOption[] = "-platform";
        static char platform[] = "offscreen";
        static char* argv[] = {name, platformOption, platform, nullptr};
        application_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    return pdfBytes(document);
}

} // namespace zarvo::report
