// The records of a BIFF5/BIFF8 workbook stream: their type numbers and a
// cursor that hands them out one by one, each wholly inside the stream.
#pragma once

#include "files/xls_bytes.h"

#include <cstddef>
#include <cstdint>

namespace zarvo::files::xlsread {

namespace record {
inline constexpr std::uint16_t kFormula = 0x0006;
inline constexpr std::uint16_t kEof = 0x000A;
inline constexpr std::uint16_t kDateMode = 0x0022;
inline constexpr std::uint16_t kFilePass = 0x002F;
inline constexpr std::uint16_t kContinue = 0x003C;
inline constexpr std::uint16_t kCodePage = 0x0042;
inline constexpr std::uint16_t kBoundSheet = 0x0085;
inline constexpr std::uint16_t kMulRk = 0x00BD;
inline constexpr std::uint16_t kMulBlank = 0x00BE;
inline constexpr std::uint16_t kRString = 0x00D6;
inline constexpr std::uint16_t kXf = 0x00E0;
inline constexpr std::uint16_t kSst = 0x00FC;
inline constexpr std::uint16_t kLabelSst = 0x00FD;
inline constexpr std::uint16_t kDimensions = 0x0200;
inline constexpr std::uint16_t kBlank = 0x0201;
inline constexpr std::uint16_t kNumber = 0x0203;
inline constexpr std::uint16_t kLabel = 0x0204;
inline constexpr std::uint16_t kBoolErr = 0x0205;
inline constexpr std::uint16_t kRk = 0x027E;
inline constexpr std::uint16_t kFormat = 0x041E;
inline constexpr std::uint16_t kString = 0x0207;
inline constexpr std::uint16_t kShrFmla = 0x04BC;
inline constexpr std::uint16_t kArray = 0x0221;
inline constexpr std::uint16_t kTable = 0x0236;
inline constexpr std::uint16_t kColInfo = 0x007D;
inline constexpr std::uint16_t kDefColWidth = 0x0055;
inline constexpr std::uint16_t kStandardWidth = 0x0099;
inline constexpr std::uint16_t kRow = 0x0208;
inline constexpr std::uint16_t kDefaultRowHeight = 0x0225;
inline constexpr std::uint16_t kBof = 0x0809;
} // namespace record

// BOF versions and substream types.
inline constexpr std::uint16_t kBiff5Version = 0x0500;
inline constexpr std::uint16_t kBiff8Version = 0x0600;
inline constexpr std::uint16_t kGlobalsSubstream = 0x0005;
inline constexpr std::uint16_t kWorksheetSubstream = 0x0010;

// The records that put a value (or a blank) into a cell.
inline bool isCellRecord(std::uint16_t type) {
    switch (type) {
    case record::kNumber:
    case record::kRk:
    case record::kMulRk:
    case record::kBoolErr:
    case record::kLabel:
    case record::kLabelSst:
    case record::kFormula:
    case record::kBlank:
    case record::kMulBlank:
    case record::kRString:
        return true;
    default:
        return false;
    }
}

// The largest record body of BIFF8.
inline constexpr std::size_t kMaxRecordBody = 8224;
inline constexpr std::size_t kRecordHeaderSize = 4;

struct Record {
    std::uint16_t type = 0;
    ByteView body;
    std::size_t offset = 0; // of the record's header in the stream

    ByteView bytes(ByteView stream) const {
        return stream.subspan(offset, kRecordHeaderSize + body.size());
    }
};

class RecordCursor {
public:
    explicit RecordCursor(ByteView stream) : stream_(stream) {}

    // Fewer than four bytes left are no record: trailing padding.
    bool hasNext() const { return stream_.size() - position_ >= kRecordHeaderSize; }

    Record next() {
        requireBytes(stream_, position_, kRecordHeaderSize);
        Record record;
        record.offset = position_;
        record.type = readU16(stream_, position_);
        const std::size_t length = readU16(stream_, position_ + 2);
        if (length > kMaxRecordBody) {
            throwDamaged("a record is longer than the format allows");
        }
        if (length > stream_.size() - position_ - kRecordHeaderSize) {
            throwDamaged("a record runs past the end of the workbook");
        }
        record.body = stream_.subspan(position_ + kRecordHeaderSize, length);
        position_ += kRecordHeaderSize + length;
        return record;
    }

private:
    ByteView stream_;
    std::size_t position_ = 0;
};

} // namespace zarvo::files::xlsread
