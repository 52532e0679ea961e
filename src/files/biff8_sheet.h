// A worksheet substream built from a grid of texts: BOF, DIMENSIONS, the
// cells, WINDOW2, EOF. Number texts become NUMBER cells, other texts string
// cells, empty texts no cell at all. Problems with the texts throw
// ContentError.
#pragma once

#include "files/biff_bytes.h"
#include "files/content_error.h"
#include "files/xls_writer.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarvo::files::biff8 {

// The strings a workbook's LABELSST cells point to, each stored once.
class SharedStrings {
public:
    std::uint32_t add(const std::u16string& text);
    const std::vector<std::u16string>& strings() const { return strings_; }
    std::uint32_t references() const { return references_; }

private:
    std::unordered_map<std::u16string, std::uint32_t> indexes_;
    std::vector<std::u16string> strings_;
    std::uint32_t references_ = 0;
};

struct SheetOptions {
    std::uint16_t cellXf = 15;
    // Null: texts go into LABEL cells (at most 255 characters each), as a sheet
    // added to an existing workbook does; otherwise into LABELSST cells.
    SharedStrings* sharedStrings = nullptr;
    // The sheet shown when the workbook opens.
    bool active = true;
};

// Sheet cell reference such as "B12" for column and row counted from 0.
std::string cellName(std::size_t col, std::size_t row);

// Throws ContentError.
biff::Bytes buildSheetStream(const SheetSource& source, const SheetOptions& options);

} // namespace zarvo::files::biff8
