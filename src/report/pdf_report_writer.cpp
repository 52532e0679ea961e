#include "report/pdf_report_writer.h"

#include "report/pdf_metadata.h"
#include "report/report_pages.h"
#include "report/report_style.h"

#include "core/errors.h"

#include <QBuffer>
#include <QHashSeed>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace zarvo::report {

namespace {

// Fine enough for the drawings' lines, small enough for the file.
constexpr int kResolution = 600;

// Qt writes the fonts in the order of a hash table, which differs from run
// to run with the process's random seed: while the report is written the
// seed is fixed, so that the same inputs give the same file.
class FixedHashSeed {
public:
    FixedHashSeed() { QHashSeed::setDeterministicGlobalSeed(); }
    ~FixedHashSeed() { QHashSeed::resetRandomGlobalSeed(); }
    FixedHashSeed(const FixedHashSeed&) = delete;
    FixedHashSeed& operator=(const FixedHashSeed&) = delete;
};

} // namespace

std::vector<unsigned char> pdfBytes(const Document& document) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        const FixedHashSeed seed;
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
    describe(bytes, qt(document.author), qt(document.object));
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
