#include "ui/print_module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace zarvo::ui {

PrintPages loadPrintModule() {
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString& path : {folder + QLatin1Char('/') + QLatin1String(kPrintModuleName),
                                folder + QStringLiteral("/" ZARVO_PRINT_MODULE_FROM_BINDIR "/") +
                                    QLatin1String(kPrintModuleName)}) {
        QLibrary module(path);
        if (auto* function = reinterpret_cast<PrintPages>(module.resolve(kPrintPagesSymbol))) {
            // QLibrary leaves a loaded module loaded: the function stays valid.
            return function;
        }
    }
    return nullptr;
}

} // namespace zarvo::ui
