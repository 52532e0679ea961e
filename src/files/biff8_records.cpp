/*
 * Frames BIFF8 records. appendRecord writes a type, a length and the body, bofBody builds a BOF
 * body, and recordAt reads one record back with bounds checks.
 */
#include "files/biff8_records.h"

#include <string>

namespace zarvo::files::biff8 {

void appendRecord(Bytes& stream, std::uint16_t type, ByteView body) {
    if (body.size() > maxRecordBody) {
        throw std::logic_error("BIFF8 record body over 8224 bytes");
    }
    putU16(stream, type);
    putU16(stream, static_cast<std::uint16_t>(body.size()));
    stream.insert(stream.end(), body.begin(), body.end());
}

Bytes bofBody(std::uint16_t substreamType) {
    Bytes body;
    putU16(body, biff8Version);
    putU16(body, substreamType);
    putU16(body, 0x0DBB); // build number and year of the BIFF8 format level
    putU16(body, 0x07CC);
    putU32(body, 0);    // file history flags
    putU32(body, 0x06); // lowest BIFF version that can read the file
    return body;
}

Record recordAt(ByteView stream, std::size_t offset) {
    const ByteReader reader(stream);
    // offset is compared before subtracting so that the subtraction cannot wrap. For example, with
    // ten bytes, offset 8 leaves 2 bytes, fewer than the four of a header, so it throws.
    if (offset > stream.size() || stream.size() - offset < recordHeaderSize) {
        throw FormatError("the workbook stream ends inside a record header at offset " +
                          std::to_string(offset));
    }
    Record record;
    record.type = reader.u16(offset);
    record.offset = offset;
    const std::size_t length = reader.u16(offset + 2);
    if (stream.size() - offset - recordHeaderSize < length) {
        throw FormatError("the record at offset " + std::to_string(offset) +
                          " runs past the end of the workbook stream");
    }
    // The body is a span into stream, so the record stays valid only while the stream's bytes do.
    record.body = stream.subspan(offset + recordHeaderSize, length);
    return record;
}

} // namespace zarvo::files::biff8
