#include "ui/report_printer.h"

#include "core/errors.h"
#include "report/report_pages.h"
#include "ui/print_module.h"

#include <string>

namespace zarvo::ui {

bool ReportPrinter::print(const report::Document& document) {
    // Loaded at the first print, and kept.
    static const PrintPages printPages = loadPrintModule();
    if (printPages == nullptr) {
        throw UserError("The printing module " + std::string(kPrintModuleName) +
                        " was not found beside the program");
    }
    return printPages(
        &dialogParent_, QString::fromStdString(document.title),
        [&document](QPainter& painter, QPaintDevice& device, const std::function<void()>& newPage) {
            report::paintReport(painter, device, newPage, document);
        });
}

} // namespace zarvo::ui
