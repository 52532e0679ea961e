/*
 * Names the record types that put a value into a cell, hands out the records of a byte stream one
 * by one, and frames records for writing. RecordWalker reads a four-byte header (type, then body
 * length) at its position, returns the body as a view into the walked stream rather than a copy,
 * and moves its position to the record's end. Each next() therefore starts where the last one
 * stopped.
 */
#include "files/biff_records.h"

#include <stdexcept>
#include <string>

namespace zarvo::files::biff {

bool isCellRecord(std::uint16_t type) {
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

Record RecordWalker::next() {
    if (!hasNext()) {
        throw InvalidWorkbook("the workbook stream ends inside a record header at offset " +
                              std::to_string(position_));
    }
    Record record;
    record.offset = position_;
    record.type = readU16(stream_, position_);
    const std::size_t length = readU16(stream_, position_ + 2);
    // hasNext guarantees at least four bytes remain, so this subtraction cannot wrap. For example,
    // with 10 bytes, position 2 and length 5, only 4 body bytes remain, so the walker throws.
    if (length > stream_.size() - position_ - kRecordHeaderSize) {
        throw InvalidWorkbook("the record at offset " + std::to_string(position_) +
                              " runs past the end of the workbook stream");
    }
    record.body = stream_.subspan(position_ + kRecordHeaderSize, length);
    position_ = record.end();
    return record;
}

void appendRecord(Bytes& stream, std::uint16_t type, ByteView body) {
    // The limit keeps the body size below 65535, so the 16-bit cast of the length below never
    // truncates.
    if (body.size() > kMaxRecordBody) {
        throw std::logic_error("BIFF8 record body over 8224 bytes");
    }
    putU16(stream, type);
    putU16(stream, static_cast<std::uint16_t>(body.size()));
    stream.insert(stream.end(), body.begin(), body.end());
}

Bytes bofBody(std::uint16_t substreamType) {
    Bytes body;
    putU16(body, kBiff8Version);
    putU16(body, substreamType);
    putU16(body, 0x0DBB); // build number and year of the BIFF8 format level
    putU16(body, 0x07CC);
    putU32(body, 0);    // file history flags
    putU32(body, 0x06); // lowest BIFF version that can read the file
    return body;
}

} // namespace zarvo::files::biff
