#include "ui/report_printer.h"

#include "report/report_pages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace zarvo::ui {

bool ReportPrinter::print(const report::Document& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // The pages carry their own margins, as in the PDF.
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(document.title));
    QPrintDialog dialog(&printer, &dialogParent_);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    QPainter painter(&printer);
    report::paintReport(
        painter, printer, [&printer] { printer.newPage(); }, document);
    return true;
}

} // namespace zarvo::ui
