/*
 * Validates a shared string table record by record. start reads the announced text count and walks
 * the SST body, addContinue resumes in each CONTINUE body where the last walk stopped, and finish
 * fails if texts remain. Between records the state keeps either a text whose characters were cut
 * by the record end (splitPending_) or a finished text whose formatting bytes spill over
 * (extraPending_). Calls must come in record order: start once, addContinue for each CONTINUE,
 * then finish.
 */
#include "files/sst_check.h"

#include "files/invalid_workbook.h"

namespace zarvo::files::xlsread {
namespace {

// FreeXL gives up on larger tables; so does this program.
constexpr std::uint32_t kMaxSharedTexts = 1024 * 1024;

constexpr std::uint8_t kTwoByteChars = 0x01;
constexpr std::uint8_t kHasExtension = 0x04;
constexpr std::uint8_t kHasRuns = 0x08;

} // namespace

void SstCheck::start(ByteView sstBody) {
    // Walking starts at offset 8, right after the 32-bit count read at offset 4.
    count_ = readU32(sstBody, 4);
    if (count_ > kMaxSharedTexts) {
        throwUnsupported("it holds more than 1048576 different texts");
    }
    walk(sstBody, 8);
}

void SstCheck::addContinue(ByteView continueBody) {
    // Once every announced text is accounted for, later CONTINUE records are not examined.
    if (done_ == count_ && !splitPending_) {
        return;
    }
    std::size_t at = 0;
    if (splitPending_) {
        // FreeXL copies the rest of a split text, and skips its formatting,
        // in one go from this record: all of it must be here.
        const std::uint64_t width = (readU8(continueBody, 0) & kTwoByteChars) ? 2 : 1;
        // Worked: 10 characters left in two-byte form with 8 formatting bytes end at 1 + 20 + 8 =
        // 29, so the record must hold at least 29 bytes.
        const std::uint64_t end = 1 + splitChars_ * width + splitExtra_;
        if (end > continueBody.size()) {
            throwDamaged("a shared text runs over more than two records");
        }
        at = static_cast<std::size_t>(end);
        splitPending_ = false;
        ++done_;
    } else if (extraPending_ > 0) {
        // The spilled formatting bytes are skipped; a record that they fill exactly, or overrun,
        // is refused.
        if (extraPending_ >= continueBody.size()) {
            throwDamaged("a shared text's formatting runs over more than two records");
        }
        at = static_cast<std::size_t>(extraPending_);
        extraPending_ = 0;
    }
    walk(continueBody, at);
}

void SstCheck::walk(ByteView body, std::size_t at) {
    const std::size_t size = body.size();
    while (done_ < count_ && at < size) {
        // A text's header (length, flags, optional run count and extension
        // size) is read in one piece.
        const std::uint16_t chars = readU16(body, at);
        const std::uint8_t flags = readU8(body, at + 2);
        std::size_t header = 3;
        std::uint64_t extra = 0;
        if (flags & kHasRuns) {
            // Each formatting run takes four bytes, so 3 runs add 12 to `extra`.
            extra += std::uint64_t{readU16(body, at + header)} * 4;
            header += 2;
        }
        if (flags & kHasExtension) {
            extra += readU32(body, at + header);
            header += 4;
        }
        // Checked once the flags have set the header size (3, 5, 7 or 9 bytes), so a header cut by
        // the record end is refused rather than carried over.
        requireBytes(body, at, header);
        if (chars == 0) {
            throwDamaged("a shared text is empty");
        }
        at += header;
        const std::uint64_t width = (flags & kTwoByteChars) ? 2 : 1;
        const std::size_t available = size - at;
        // Only whole characters count as read: with 5 bytes left in a two-byte text the walk
        // throws, while 6 bytes leave chars - 3 for the next record.
        if (chars * width > available) {
            if (width == 2 && available % 2 != 0) {
                throwDamaged("a shared text is split inside a character");
            }
            splitChars_ = chars - available / width;
            splitExtra_ = extra;
            splitPending_ = true;
            return;
        }
        at += static_cast<std::size_t>(chars * width);
        ++done_;
        // The text already counts as done; only the number of spilled formatting bytes is kept.
        if (extra > size - at) {
            extraPending_ = extra - (size - at);
            return;
        }
        at += static_cast<std::size_t>(extra);
    }
}

void SstCheck::finish() const {
    if (splitPending_ || done_ < count_) {
        throwDamaged("the shared string table holds fewer texts than it announces");
    }
}

} // namespace zarvo::files::xlsread
