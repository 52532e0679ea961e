// The records of a BIFF5/BIFF8 workbook stream, for reading and writing
// alike: their type numbers, the walk that hands them out one by one (each
// wholly inside the stream), and the framing of a record written.
#pragma once

#include "files/biff_bytes.h"

#include <cstddef>
#include <cstdint>

namespace zarvo::files::biff {

namespace record {
inline constexpr std::uint16_t kFormula = 0x0006;
inline constexpr std::uint16_t kEof = 0x000A;
inline constexpr std::uint16_t kDateMode = 0x0022;
inline constexpr std::uint16_t kFilePass = 0x002F;
inline constexpr std::uint16_t kFont = 0x0031;
inline constexpr std::uint16_t kContinue = 0x003C;
inline constexpr std::uint16_t kWindow1 = 0x003D;
inline constexpr std::uint16_t kCodePage = 0x0042;
inline constexpr std::uint16_t kDefColWidth = 0x0055;
inline constexpr std::uint16_t kColInfo = 0x007D;
inline constexpr std::uint16_t kBoundSheet = 0x0085;
inline constexpr std::uint16_t kStandardWidth = 0x0099;
inline constexpr std::uint16_t kMulRk = 0x00BD;
inline constexpr std::uint16_t kMulBlank = 0x00BE;
inline constexpr std::uint16_t kRString = 0x00D6;
inline constexpr std::uint16_t kDbCell = 0x00D7;
inline constexpr std::uint16_t kXf = 0x00E0;
inline constexpr std::uint16_t kSst = 0x00FC;
inline constexpr std::uint16_t kLabelSst = 0x00FD;
inline constexpr std::uint16_t kExtSst = 0x00FF;
inline constexpr std::uint16_t kTabId = 0x013D;
inline constexpr std::uint16_t kSupBook = 0x01AE;
inline constexpr std::uint16_t kDimensions = 0x0200;
inline constexpr std::uint16_t kBlank = 0x0201;
inline constexpr std::uint16_t kNumber = 0x0203;
inline constexpr std::uint16_t kLabel = 0x0204;
inline constexpr std::uint16_t kBoolErr = 0x0205;
inline constexpr std::uint16_t kString = 0x0207;
inline constexpr std::uint16_t kRow = 0x0208;
inline constexpr std::uint16_t kIndex = 0x020B;
inline constexpr std::uint16_t kArray = 0x0221;
inline constexpr std::uint16_t kDefaultRowHeight = 0x0225;
inline constexpr std::uint16_t kTable = 0x0236;
inline constexpr std::uint16_t kWindow2 = 0x023E;
inline constexpr std::uint16_t kRk = 0x027E;
inline constexpr std::uint16_t kStyle = 0x0293;
inline constexpr std::uint16_t kFormat = 0x041E;
inline constexpr std::uint16_t kShrFmla = 0x04BC;
inline constexpr std::uint16_t kBof = 0x0809;
} // namespace record

// BOF versions and substream types.
inline constexpr std::uint16_t kBiff5Version = 0x0500;
inline constexpr std::uint16_t kBiff8Version = 0x0600;
inline constexpr std::uint16_t kGlobalsSubstream = 0x0005;
inline constexpr std::uint16_t kWorksheetSubstream = 0x0010;

// The largest record body BIFF8 allows; longer contents go on in CONTINUE.
inline constexpr std::size_t kMaxRecordBody = 8224;
inline constexpr std::size_t kRecordHeaderSize = 4;

// The records that put a value (or a blank) into a cell.
bool isCellRecord(std::uint16_t type);

struct Record {
    std::uint16_t type = 0;
    std::size_t offset = 0; // of the record's header in the stream
    ByteView body;

    std::size_t end() const { return offset + kRecordHeaderSize + body.size(); }
};

// Hands out the records of a stream from a given position on. A record's
// length is not checked against the format's limit: what a record may be
// is for the caller to say.
class RecordWalker {
public:
    explicit RecordWalker(ByteView stream, std::size_t from = 0)
        : stream_(stream), position_(from) {}

    std::size_t position() const { return position_; }

    // Fewer than four bytes left are no record (trailing padding).
    bool hasNext() const {
        return position_ <= stream_.size() && stream_.size() - position_ >= kRecordHeaderSize;
    }

    // Throws InvalidWorkbook when the header or the body runs past the end.
    Record next();

private:
    ByteView stream_;
    std::size_t position_ = 0;
};

// Appends one record; the body must fit in one record (std::logic_error).
void appendRecord(Bytes& stream, std::uint16_t type, ByteView body);

// The body of a BIFF8 BOF record opening the given substream type.
Bytes bofBody(std::uint16_t substreamType);

} // namespace zarvo::files::biff
