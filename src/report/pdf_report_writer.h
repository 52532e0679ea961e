// The calculation report written by Qt's PDF writer: A4 portrait, PDF/A-1b,
// DejaVu Sans embedded, every text selectable, the drawings as vector paths.
#pragma once

#include "app/report_writer.h"

#include <QGuiApplication>

#include <memory>
#include <vector>

namespace zarvo::report {

// The PDF file of the document.
std::vector<unsigned char> pdfBytes(const Document& document);

// Writes the PDF in a program that already runs Qt (the windowed program);
// printing is the windowed program's own.
class PdfReportWriter : public ReportWriter {
public:
    std::vector<unsigned char> pdf(const Document& document) override;
    bool print(const Document& document) override;
};

// For zarvo-cli: Qt's GUI layer, on the offscreen platform, starts only when
// a report is first asked for, so that the driver's other steps do not
// wait for it.
class OffscreenReportWriter : public PdfReportWriter {
public:
    std::vector<unsigned char> pdf(const Document& document) override;

private:
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace zarvo::report
