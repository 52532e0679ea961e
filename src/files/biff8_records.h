// BIFF8 record framing: the record types the writer knows, appending a
// record to a stream, and walking the records of a stream without ever
// reading past its end.
#pragma once

#include "files/biff8_bytes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zarvo::files::biff8 {

namespace rec {
inline constexpr std::uint16_t Eof = 0x000A;
inline constexpr std::uint16_t FilePass = 0x002F;
inline constexpr std::uint16_t Continue = 0x003C;
inline constexpr std::uint16_t Font = 0x0031;
inline constexpr std::uint16_t Format = 0x041E;
inline constexpr std::uint16_t Codepage = 0x0042;
inline constexpr std::uint16_t DefColWidth = 0x0055;
inline constexpr std::uint16_t BoundSheet = 0x0085;
inline constexpr std::uint16_t Window1 = 0x003D;
inline constexpr std::uint16_t TabId = 0x013D;
inline constexpr std::uint16_t Dimensions = 0x0200;
inline constexpr std::uint16_t Number = 0x0203;
inline constexpr std::uint16_t Label = 0x0204;
inline constexpr std::uint16_t Index = 0x020B;
inline constexpr std::uint16_t Style = 0x0293;
inline constexpr std::uint16_t Window2 = 0x023E;
inline constexpr std::uint16_t Xf = 0x00E0;
inline constexpr std::uint16_t DbCell = 0x00D7;
inline constexpr std::uint16_t Sst = 0x00FC;
inline constexpr std::uint16_t LabelSst = 0x00FD;
inline constexpr std::uint16_t ExtSst = 0x00FF;
inline constexpr std::uint16_t SupBook = 0x01AE;
inline constexpr std::uint16_t Bof = 0x0809;
} // namespace rec

// The largest record body BIFF8 allows; longer contents go on in CONTINUE.
inline constexpr std::size_t maxRecordBody = 8224;
inline constexpr std::size_t recordHeaderSize = 4;

inline constexpr std::uint16_t biff8Version = 0x0600;
inline constexpr std::uint16_t bofWorkbookGlobals = 0x0005;
inline constexpr std::uint16_t bofWorksheet = 0x0010;

// Appends one record; the body must fit in one record.
void appendRecord(Bytes& stream, std::uint16_t type, ByteView body);

// A BOF record of BIFF8 for the given substream type.
Bytes bofBody(std::uint16_t substreamType);

struct Record {
    std::uint16_t type = 0;
    std::size_t offset = 0; // of the record header within the stream
    ByteView body;

    std::size_t end() const { return offset + recordHeaderSize + body.size(); }
};

// The record starting at `offset`; throws FormatError when its header or body
// runs past the end of the stream.
Record recordAt(ByteView stream, std::size_t offset);

} // namespace zarvo::files::biff8
