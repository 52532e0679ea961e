// The calculation report on paper: the Qt layer lays the document out on A4
// pages, as a PDF file or through the system's print dialog. The window's
// model only fills the document.
#pragma once

#include "report/document.h"

#include <vector>

namespace zarvo {

class ReportWriter {
public:
    virtual ~ReportWriter() = default;
    // The document as a PDF/A-1b file. Throws UserError when it cannot be
    // made.
    virtual std::vector<unsigned char> pdf(const report::Document& document) = 0;
    // Prints the document after the system's print dialog; false when the
    // dialog was cancelled and nothing printed. Throws UserError where there
    // is no printing.
    virtual bool print(const report::Document& document) = 0;
};

} // namespace zarvo
