#include "files/biff8_workbook.h"

#include "files/biff8_sheet.h"
#include "files/biff8_sst.h"
#include "files/biff8_strings.h"
#include "files/biff_records.h"

namespace zarvo::files::biff8 {

using namespace biff;

namespace {

constexpr std::uint16_t codepageUtf16 = 1200;
constexpr std::uint16_t styleXfCount = 15;
constexpr std::uint16_t cellXf = styleXfCount;      // the one cell format: General
constexpr std::uint16_t xfColours = 64 | (65 << 7); // automatic pattern colours

Bytes window1Body() {
    Bytes body;
    putU16(body, 0); // window position
    putU16(body, 0);
    putU16(body, 0x4000); // window size in twips
    putU16(body, 0x2000);
    putU16(body, 0x0038); // scroll bars and sheet tabs shown
    putU16(body, 0);      // active sheet
    putU16(body, 0);      // first visible tab
    putU16(body, 1);      // selected sheets
    putU16(body, 600);    // width of the tab bar, per mille
    return body;
}

Bytes fontBody() {
    Bytes body;
    putU16(body, 200);    // 10 points, in twips
    putU16(body, 0);      // no italic, strike-out, outline
    putU16(body, 0x7FFF); // automatic colour
    putU16(body, 400);    // normal weight
    putU16(body, 0);      // no super- or subscript
    putU8(body, 0);       // no underline
    putU8(body, 0);       // family
    putU8(body, 0);       // character set
    putU8(body, 0);
    putShortUnicodeString(body, u"Arial");
    return body;
}

Bytes xfBody(std::uint16_t font, bool style) {
    Bytes body;
    putU16(body, font);
    putU16(body, 0);                       // number format: General
    putU16(body, style ? 0xFFF5 : 0x0001); // locked; a style has no parent
    putU8(body, 0x20);                     // aligned to the bottom
    putU8(body, 0);                        // no rotation
    putU8(body, 0);                        // no indent
    putU8(body, style ? 0xF4 : 0x00);      // which attributes a style leaves out
    putU32(body, 0);                       // no borders
    putU32(body, 0);
    putU16(body, xfColours);
    return body;
}

Bytes normalStyleBody() {
    Bytes body;
    putU16(body, 0x8000); // built-in style on XF 0
    putU8(body, 0);       // "Normal"
    putU8(body, 0xFF);
    return body;
}

} // namespace

Bytes buildWorkbookStream(const SheetSource& source, std::u16string_view sheetName) {
    SharedStrings sharedStrings;
    const Bytes sheet = buildSheetStream(source, {cellXf, &sharedStrings, true});

    Bytes stream;
    appendRecord(stream, record::kBof, bofBody(kGlobalsSubstream));
    Bytes codepage;
    putU16(codepage, codepageUtf16);
    appendRecord(stream, record::kCodePage, codepage);
    appendRecord(stream, record::kWindow1, window1Body());
    // Font index 4 does not exist in BIFF: five records give fonts 0-3 and 5.
    for (int i = 0; i < 5; ++i) {
        appendRecord(stream, record::kFont, fontBody());
    }
    for (std::uint16_t i = 0; i < styleXfCount; ++i) {
        const std::uint16_t font = (i == 1 || i == 2) ? 1 : (i == 3 || i == 4) ? 2 : 0;
        appendRecord(stream, record::kXf, xfBody(font, true));
    }
    appendRecord(stream, record::kXf, xfBody(0, false));
    appendRecord(stream, record::kStyle, normalStyleBody());

    const std::size_t boundSheetAt = stream.size();
    Bytes boundSheet;
    putU32(boundSheet, 0); // the sheet's position, set below
    putU8(boundSheet, 0);  // visible
    putU8(boundSheet, 0);  // worksheet
    putShortUnicodeString(boundSheet, sheetName);
    appendRecord(stream, record::kBoundSheet, boundSheet);

    if (!sharedStrings.strings().empty()) {
        appendSharedStrings(stream, sharedStrings.strings(), sharedStrings.references());
    }
    appendRecord(stream, record::kEof, {});

    setU32(stream, boundSheetAt + kRecordHeaderSize, static_cast<std::uint32_t>(stream.size()));
    stream.insert(stream.end(), sheet.begin(), sheet.end());
    return stream;
}

} // namespace zarvo::files::biff8
