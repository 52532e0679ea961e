// The calculation report of the windowed program: the PDF file, and the
// same pages on a printer chosen in the system's print dialog.
#pragma once

#include "report/pdf_report_writer.h"

#include <QWidget>

namespace zarvo::ui {

class ReportPrinter : public report::PdfReportWriter {
public:
    explicit ReportPrinter(QWidget& dialogParent) : dialogParent_(dialogParent) {}

    bool print(const report::Document& document) override;

private:
    QWidget& dialogParent_;
};

} // namespace zarvo::ui
