// The module behind "Печат" (see print_module.h): the print dialog and the
// printer, with Qt's print support, which only this module links.
#include "ui/print_module.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

extern "C" Q_DECL_EXPORT bool zarvoPrintPages(QWidget* dialogParent, const QString& title,
                                              const zarvo::ui::PagePainter& paint) {
    // The module's function and the program's type must agree.
    static_assert(std::is_same_v<decltype(&zarvoPrintPages), zarvo::ui::PrintPages>);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // The pages carry their own margins, as in the PDF.
    printer.setFullPage(true);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, dialogParent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    QPainter painter(&printer);
    paint(painter, printer, [&printer] { printer.newPage(); });
    return true;
}
