// Texts inside workbook records: a record's bytes read on into the CONTINUE
// records that follow it, BIFF8 texts (one-byte or UTF-16 characters) and
// the one-byte texts of Excel 5 and 95 in the workbook's code page, all
// turned into UTF-8.
#pragma once

#include "files/biff_bytes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct UConverter;

namespace zarvo::files::xlsread {

// A record's body and the bodies of the CONTINUE records after it, read as
// one run of bytes, except that characters going on in the next record
// start there with a new flags byte (BIFF8 stores each piece of a text
// with the width of its own characters).
class ContinuedBytes {
public:
    explicit ContinuedBytes(std::vector<biff::ByteView> parts) : parts_(std::move(parts)) {}

    bool atEnd();
    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    void skip(std::uint64_t count);
    // `count` characters, two bytes each when `twoByte`, into `out`.
    void characters(std::size_t count, bool twoByte, std::u16string& out);

private:
    // The part the next byte comes from; throws at the end of the last part.
    biff::ByteView current();

    std::vector<biff::ByteView> parts_;
    std::size_t part_ = 0;
    std::size_t at_ = 0;
};

// A BIFF8 text from its flags byte on (the character count read before):
// flags, formatting-run count and extension size when the flags say so,
// the characters, then the runs and the extension, which are skipped.
std::string readBiff8Text(ContinuedBytes& bytes, std::size_t count);

// Decodes the one-byte texts of Excel 5 and 95 in one Windows code page
// (from the CODEPAGE record; 1252 when the workbook names none).
class CodePageText {
public:
    CodePageText();
    // Throws InvalidWorkbook for a code page this program does not know.
    void setCodePage(std::uint16_t codePage);
    std::string decode(biff::ByteView bytes) const;

private:
    struct Close {
        void operator()(UConverter* converter) const;
    };
    std::unique_ptr<UConverter, Close> converter_;
};

} // namespace zarvo::files::xlsread
