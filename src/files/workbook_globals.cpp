#include "files/workbook_globals.h"

#include "files/biff_records.h"

namespace zarvo::files::xlsread {

using namespace biff;
namespace {

// Far above any workbook of this program; each text costs a string even
// when it is empty, so the count is bounded before any is read.
constexpr std::uint32_t kMaxSharedTexts = 1024 * 1024;

constexpr std::uint16_t kUtf16CodePage = 1200;

void readSharedTexts(const SheetRecord& sst, WorkbookGlobals& globals) {
    ContinuedBytes bytes = sst.bytes();
    bytes.skip(4); // the number of cells that use them
    const std::uint32_t count = bytes.u32();
    if (count > kMaxSharedTexts) {
        throwUnsupported("it holds more than 1048576 different texts");
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        if (bytes.atEnd()) {
            throwDamaged("the shared string table holds fewer texts than it announces");
        }
        const std::uint16_t chars = bytes.u16();
        globals.sharedTexts.push_back(readBiff8Text(bytes, chars));
    }
}

void readFormat(const SheetRecord& r, WorkbookGlobals& globals) {
    ContinuedBytes bytes = r.bytes();
    const std::uint16_t id = bytes.u16();
    const std::size_t chars = globals.biff8 ? bytes.u16() : bytes.u8();
    globals.formatCodes[id] = globals.text(bytes, chars);
}

} // namespace

std::string WorkbookGlobals::text(ContinuedBytes& bytes, std::size_t count) const {
    if (biff8) {
        return readBiff8Text(bytes, count);
    }
    std::vector<std::uint8_t> raw;
    raw.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        raw.push_back(bytes.u8());
    }
    return codePage.decode(raw);
}

WorkbookGlobals readGlobals(const FirstSheetRecords& records) {
    WorkbookGlobals globals;
    globals.biff8 = records.biff8;
    bool sharedTextsRead = false;
    for (const SheetRecord& r : records.globals) {
        switch (r.type) {
        case record::kCodePage:
            // BIFF8 texts are Unicode whatever the code page says.
            if (!globals.biff8) {
                const std::uint16_t codePage = readU16(r.body, 0);
                if (codePage == kUtf16CodePage) {
                    // One-byte texts said to be UTF-16: their characters
                    // were lost when the file was written.
                    throwUnsupported("its texts are one-byte texts in the code page of UTF-16");
                }
                globals.codePage.setCodePage(codePage);
            }
            break;
        case record::kDateMode:
            globals.dates = readU16(r.body, 0) == 1 ? DateSystem::From1904 : DateSystem::From1900;
            break;
        case record::kFormat:
            readFormat(r, globals);
            break;
        case record::kXf:
            globals.xfFormats.push_back(readU16(r.body, 2));
            break;
        case record::kSst:
            if (!globals.biff8) {
                break;
            }
            if (sharedTextsRead) {
                throwDamaged("it has two shared string tables");
            }
            sharedTextsRead = true;
            readSharedTexts(r, globals);
            break;
        default:
            if (isCellRecord(r.type)) {
                throwDamaged("a cell stands outside any sheet");
            }
            break;
        }
    }
    return globals;
}

} // namespace zarvo::files::xlsread
