/*
 * Reads texts out of workbook records and returns them as UTF-8. ContinuedBytes keeps one cursor
 * (a part index and an offset) over a record body and its CONTINUE bodies, and steps past used-up
 * parts before each read. readBiff8Text drives that cursor through a text's flags, optional run
 * count and extension size, characters and trailing bytes. CodePageText holds one ICU converter,
 * opened for 1252 on construction and swapped by setCodePage, and decodes one-byte texts with it.
 */
#include "files/biff_text.h"

#include "files/utf16_text.h"

#include <unicode/ucnv.h>

#include <string_view>

namespace zarvo::files::xlsread {

using namespace biff;
namespace {

constexpr std::uint8_t kTwoByteChars = 0x01;
constexpr std::uint8_t kHasExtension = 0x04;
constexpr std::uint8_t kHasRuns = 0x08;
// Each formatting run takes four bytes, so three runs mean twelve bytes skipped after the
// characters.
constexpr std::size_t kRunBytes = 4;

// The ICU name of a Windows code page as the CODEPAGE record gives it.
std::string converterName(std::uint16_t codePage) {
    switch (codePage) {
    case 367:  // ASCII
    case 1200: // UTF-16, named by some writers of one-byte texts
    case 32769:
        return "windows-1252";
    case 10000:
    case 32768:
        return "macintosh";
    default:
        // Any other number goes to ICU as "cp" and its digits, e.g. 1251 gives "cp1251"; a name
        // ICU cannot open makes setCodePage throw.
        return "cp" + std::to_string(codePage);
    }
}

} // namespace

ByteView ContinuedBytes::current() {
    // Empty parts are stepped over too, so a zero-length CONTINUE body does not stop a read.
    while (part_ < parts_.size() && at_ == parts_[part_].size()) {
        ++part_;
        at_ = 0;
    }
    if (part_ == parts_.size()) {
        throwDamaged("a record is shorter than its content");
    }
    return parts_[part_];
}

bool ContinuedBytes::atEnd() {
    while (part_ < parts_.size() && at_ == parts_[part_].size()) {
        ++part_;
        at_ = 0;
    }
    return part_ == parts_.size();
}

std::uint8_t ContinuedBytes::u8() {
    const ByteView part = current();
    return part[at_++];
}

std::uint16_t ContinuedBytes::u16() {
    const std::uint16_t low = u8();
    // The low byte is read in its own statement because the two operands of | are unsequenced.
    // Bytes 0x34 0x12 give 0x1234, even when they fall in different parts.
    return static_cast<std::uint16_t>(low | (u8() << 8));
}

std::uint32_t ContinuedBytes::u32() {
    const std::uint32_t low = u16();
    return low | (std::uint32_t{u16()} << 16);
}

void ContinuedBytes::skip(std::uint64_t count) {
    while (count > 0) {
        const ByteView part = current();
        // A step never passes the current part's end. The count is 64-bit because runs times four
        // plus a 32-bit extension size can exceed 32 bits.
        const std::size_t step =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, part.size() - at_));
        at_ += step;
        count -= step;
    }
}

void ContinuedBytes::characters(std::size_t count, bool twoByte, std::u16string& out) {
    while (count > 0) {
        // This method indexes parts_[part_] directly rather than through current(). It relies on
        // the flags byte that readBiff8Text just read having left part_ in range.
        if (at_ == parts_[part_].size()) {
            // The text goes on in the next record, which opens with the
            // flags byte of its own characters.
            ++part_;
            at_ = 0;
            if (part_ == parts_.size() || parts_[part_].empty()) {
                throwDamaged("a record is shorter than its content");
            }
            // The width may change mid-text. For example, a 10-character text with 4 one-byte
            // characters at a record's end goes on after flags 0x01 with 6 two-byte characters (12
            // bytes).
            twoByte = (parts_[part_][at_++] & kTwoByteChars) != 0;
            continue;
        }
        const ByteView part = parts_[part_];
        const std::size_t width = twoByte ? 2 : 1;
        // With two-byte characters and 3 bytes left, one character is taken. The next pass then
        // finds 1 byte, which makes available 0, so the method throws.
        const std::size_t available = (part.size() - at_) / width;
        if (available == 0) {
            throwDamaged("a text is split inside a character");
        }
        const std::size_t take = std::min(count, available);
        for (std::size_t i = 0; i < take; ++i, at_ += width) {
            out += twoByte ? static_cast<char16_t>(part[at_] | (part[at_ + 1] << 8))
                           : static_cast<char16_t>(part[at_]);
        }
        count -= take;
    }
}

// Run and extension sizes come before the characters but their bytes come after them. With flags
// 0x0C, 2 runs and an extension of 6, the method skips 2*4+6 = 14 bytes.
std::string readBiff8Text(ContinuedBytes& bytes, std::size_t count) {
    const std::uint8_t flags = bytes.u8();
    std::uint64_t after = 0;
    if (flags & kHasRuns) {
        after += std::uint64_t{bytes.u16()} * kRunBytes;
    }
    if (flags & kHasExtension) {
        after += bytes.u32();
    }
    std::u16string text;
    text.reserve(count);
    bytes.characters(count, (flags & kTwoByteChars) != 0, text);
    bytes.skip(after);
    return utf8FromUtf16(text);
}

void CodePageText::Close::operator()(UConverter* converter) const {
    ucnv_close(converter);
}

CodePageText::CodePageText() {
    setCodePage(1252);
}

void CodePageText::setCodePage(std::uint16_t codePage) {
    UErrorCode status = U_ZERO_ERROR;
    // If opening fails, the method throws before the assignment, so the previous converter stays
    // in place.
    std::unique_ptr<UConverter, Close> converter(
        ucnv_open(converterName(codePage).c_str(), &status));
    if (U_FAILURE(status) || !converter) {
        throwUnsupported("its character set is not supported");
    }
    converter_ = std::move(converter);
}

std::string CodePageText::decode(ByteView bytes) const {
    if (bytes.empty()) {
        return {};
    }
    // No code page turns one byte into more than two UTF-16 units.
    std::u16string text(bytes.size() * 2, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    // The converter is shared by every decode call, so any state left by the previous text is
    // cleared first.
    ucnv_reset(converter_.get());
    const std::int32_t length =
        ucnv_toUChars(converter_.get(), text.data(), static_cast<std::int32_t>(text.size()),
                      reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) {
        throwDamaged("a text cannot be decoded");
    }
    // length counts the UTF-16 units written; the resize drops the unused zero fill.
    text.resize(static_cast<std::size_t>(length));
    return utf8FromUtf16(text);
}

} // namespace zarvo::files::xlsread
