// Printing the report lives in a module of its own, loaded at the first
// "Печат": Qt's print support is a large library, and linking the program
// to it would load it at every start-up.
#pragma once

#include <QString>

#include <functional>

class QPainter;
class QPaintDevice;
class QWidget;

namespace zarvo::ui {

// Paints the pages on `device`, calling `newPage` between two pages.
using PagePainter = std::function<void(QPainter& painter, QPaintDevice& device,
                                       const std::function<void()>& newPage)>;

// The module's one function: the system's print dialog for a document
// titled `title`, A4 portrait without margins (the pages carry their own);
// on OK the pages go to the printer. Returns whether they were printed.
using PrintPages = bool (*)(QWidget* dialogParent, const QString& title, const PagePainter& paint);

inline constexpr char kPrintPagesSymbol[] = "zarvoPrintPages";

// The module's file name without the platform's prefix and suffix.
inline constexpr char kPrintModuleName[] = "zarvo_print";

// The module's function, from the module beside the program or in the
// installed program's library folder; nothing when neither loads.
PrintPages loadPrintModule();

} // namespace zarvo::ui
