// What the workbook globals hold for reading a sheet's cells as the sheet
// shows them: the shared texts, the number format of each cell format (XF),
// the format codes of the FORMAT records, the date system and, for Excel 5
// and 95, the code page of the texts.
#pragma once

#include "files/biff_text.h"
#include "files/date_section.h"
#include "files/first_sheet_records.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zarvo::files::xlsread {

struct WorkbookGlobals {
    bool biff8 = true;
    DateSystem dates = DateSystem::From1900;
    CodePageText codePage;
    std::vector<std::string> sharedTexts;
    std::vector<std::uint16_t> xfFormats; // the number format of each XF, in order
    std::unordered_map<std::uint16_t, std::string> formatCodes;

    // The number format id of a cell format; General for one not listed.
    std::uint16_t formatOfXf(std::uint16_t xf) const {
        return xf < xfFormats.size() ? xfFormats[xf] : 0;
    }

    // A text of a cell record: from its flags byte on in BIFF8, in the code
    // page in Excel 5 and 95; `count` characters.
    std::string text(ContinuedBytes& bytes, std::size_t count) const;
};

WorkbookGlobals readGlobals(const FirstSheetRecords& records);

} // namespace zarvo::files::xlsread
