/*
 * Writes a compound file holding one stream in a fixed layout: header, FAT, DIFAT, mini FAT, one
 * directory sector, then the data. The sizes of the FAT and DIFAT are found together first, since
 * each of their sectors needs a FAT entry of its own. From those counts every sector index is
 * fixed, the FAT is built in memory, and the parts are written to `out` in exactly that order. The
 * header and FAT indices are only right if that write order is kept.
 */
#include "compound_file_writer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace zarvo::files::xlsread {
namespace {

constexpr std::size_t kSector = 512;
// FAT, mini FAT and DIFAT entries are 4 bytes each, so one 512-byte sector holds 128 of them.
constexpr std::uint32_t kEntriesPerSector = kSector / 4;
constexpr std::uint32_t kHeaderDifat = 109; // FAT sector places in the header
constexpr std::size_t kMiniSector = 64;
constexpr std::uint32_t kMiniCutoff = 4096; // streams below it live in the mini stream
constexpr std::uint32_t kDifSect = 0xFFFFFFFC;
constexpr std::uint32_t kFatSect = 0xFFFFFFFD;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

using Sector = std::array<std::uint8_t, kSector>;

// Both helpers store values little-endian, as every header, FAT and directory field is read.
void put16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A directory entry: the root storage or the one stream.
void putEntry(std::uint8_t* at, const std::string& name, std::uint8_t type, std::uint32_t child,
              std::uint32_t start, std::uint32_t size) {
    // Each char is widened to one UTF-16 unit. This is only correct for ASCII, which the name
    // check below requires of the stream name.
    for (std::size_t i = 0; i < name.size(); ++i) {
        put16(at + 2 * i, static_cast<std::uint8_t>(name[i]));
    }
    // The length is in bytes and counts the terminating zero unit, so "Workbook" gives 2 * 9 = 18.
    put16(at + 64, static_cast<std::uint16_t>(2 * (name.size() + 1)));
    at[66] = type;
    at[67] = 1; // black: a tree of one entry per level
    put32(at + 68, kNoStream);
    put32(at + 72, kNoStream);
    put32(at + 76, child);
    put32(at + 116, start);
    put32(at + 120, size);
}

// Unused entries stay all zero except for their three links, which are set to "no stream".
void putEmptyEntry(std::uint8_t* at) {
    put32(at + 68, kNoStream);
    put32(at + 72, kNoStream);
    put32(at + 76, kNoStream);
}

void write(std::FILE* out, const std::uint8_t* bytes, std::size_t size) {
    // Zero-length writes are skipped, so an empty stream or no padding never calls fwrite.
    if (size != 0 && std::fwrite(bytes, 1, size, out) != size) {
        throw std::runtime_error("the compound file could not be written (output)");
    }
}

} // namespace

// The layout: the header, the FAT sectors, the DIFAT sectors (when more FAT
// sectors than the header's 109 places are needed), the mini FAT sector (a
// stream under 4096 bytes lives in the mini stream, in 64-byte pieces), one
// directory sector (root and stream), then the stream, or the mini stream
// holding it, in consecutive sectors.
void writeCompoundFile(std::FILE* out, const std::string& streamName,
                       std::span<const std::uint8_t> bytes) {
    // 31 characters plus the terminator fill the entry's 64-byte name field.
    if (streamName.empty() || streamName.size() > 31 ||
        !std::all_of(streamName.begin(), streamName.end(),
                     [](char c) { return c > 0x20 && c < 0x7F; })) {
        throw std::runtime_error("the compound file could not be written (stream name)");
    }
    // This keeps the size, rounded up to whole sectors, within 32 bits for the casts and the size
    // field below.
    if (bytes.size() > 0xFFFFFFFFU - kSector) {
        throw std::runtime_error("the compound file could not be written (stream size)");
    }
    // Example: 1000 bytes gives 16 mini sectors, which is 1024 mini-stream bytes and 2 regular
    // sectors.
    const bool mini = bytes.size() < kMiniCutoff;
    const auto miniSectors =
        static_cast<std::uint32_t>(mini ? (bytes.size() + kMiniSector - 1) / kMiniSector : 0);
    // Under 4096 bytes there are at most 64 mini sectors, which fits in one 128-entry mini FAT
    // sector.
    const std::uint32_t miniFatSectors = miniSectors > 0 ? 1 : 0; // 64 pieces at most
    const std::size_t dataBytes = mini ? std::size_t{miniSectors} * kMiniSector : bytes.size();
    const auto dataSectors = static_cast<std::uint32_t>((dataBytes + kSector - 1) / kSector);

    std::uint32_t fatSectors = 1;
    std::uint32_t difatSectors = 0;
    // The loop repeats until the counts cover every sector, its own included; the counts only
    // grow. Example: 7,200,000 bytes is 14063 data sectors. That needs 110 FAT sectors and 1 DIFAT
    // sector, then 111 FAT sectors, which is then stable.
    for (;;) {
        const std::uint32_t total = fatSectors + difatSectors + miniFatSectors + 1 + dataSectors;
        const std::uint32_t neededFat = (total + kEntriesPerSector - 1) / kEntriesPerSector;
        // Each DIFAT sector lists 127 FAT sectors; its last place links to the next DIFAT sector.
        const std::uint32_t neededDifat =
            neededFat > kHeaderDifat
                ? (neededFat - kHeaderDifat + kEntriesPerSector - 2) / (kEntriesPerSector - 1)
                : 0;
        if (neededFat == fatSectors && neededDifat == difatSectors) {
            break;
        }
        fatSectors = std::max(fatSectors, neededFat);
        difatSectors = std::max(difatSectors, neededDifat);
    }
    // These are sector indices; the header is not counted, so sector n starts at byte (n + 1) *
    // 512.
    const std::uint32_t firstDifat = fatSectors;
    const std::uint32_t miniFat = fatSectors + difatSectors;
    const std::uint32_t directory = miniFat + miniFatSectors;
    const std::uint32_t firstData = directory + 1;

    // Entries past the last used sector stay free.
    std::vector<std::uint32_t> fat(static_cast<std::size_t>(fatSectors) * kEntriesPerSector, kFree);
    for (std::uint32_t i = 0; i < fatSectors; ++i) {
        fat[i] = kFatSect;
    }
    for (std::uint32_t i = 0; i < difatSectors; ++i) {
        fat[firstDifat + i] = kDifSect;
    }
    if (miniFatSectors > 0) {
        fat[miniFat] = kEndOfChain;
    }
    fat[directory] = kEndOfChain;
    for (std::uint32_t i = 0; i < dataSectors; ++i) {
        // The data sectors form one consecutive chain, and its last sector ends it.
        fat[firstData + i] = i + 1 < dataSectors ? firstData + i + 1 : kEndOfChain;
    }

    Sector header{};
    const std::array<std::uint8_t, 8> signature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(signature.begin(), signature.end(), header.begin());
    put16(&header[24], 0x003E); // minor version
    put16(&header[26], 0x0003); // major version: 512-byte sectors
    put16(&header[28], 0xFFFE); // little-endian
    put16(&header[30], 9);      // sector size 2^9
    put16(&header[32], 6);      // mini sector size 2^6
    put32(&header[44], fatSectors);
    put32(&header[48], directory);
    put32(&header[56], kMiniCutoff);
    put32(&header[60], miniFatSectors > 0 ? miniFat : kEndOfChain);
    put32(&header[64], miniFatSectors);
    put32(&header[68], difatSectors > 0 ? firstDifat : kEndOfChain);
    put32(&header[72], difatSectors);
    // The FAT sectors are sectors 0 to fatSectors - 1, so header place i names sector i.
    for (std::uint32_t i = 0; i < kHeaderDifat; ++i) {
        put32(&header[76 + 4 * i], i < fatSectors ? i : kFree);
    }
    write(out, header.data(), header.size());

    std::vector<std::uint8_t> fatBytes(fat.size() * 4);
    for (std::size_t i = 0; i < fat.size(); ++i) {
        put32(&fatBytes[4 * i], fat[i]);
    }
    write(out, fatBytes.data(), fatBytes.size());

    // Each DIFAT sector: the places of 127 further FAT sectors, then the
    // next DIFAT sector.
    std::uint32_t nextFat = kHeaderDifat;
    // `nextFat` carries on from 109, so the DIFAT sectors list the FAT sectors the header could
    // not.
    for (std::uint32_t d = 0; d < difatSectors; ++d) {
        Sector difat{};
        for (std::size_t i = 0; i + 1 < kEntriesPerSector; ++i) {
            put32(&difat[4 * i], nextFat < fatSectors ? nextFat++ : kFree);
        }
        put32(&difat[kSector - 4], d + 1 < difatSectors ? firstDifat + d + 1 : kEndOfChain);
        write(out, difat.data(), difat.size());
    }

    if (miniFatSectors > 0) {
        Sector chain{};
        // The stream's mini sectors are chained from 0. For 1000 bytes, entries 0 to 14 point to
        // the next one, entry 15 ends the chain, and the rest are free.
        for (std::size_t i = 0; i < kEntriesPerSector; ++i) {
            const auto next = static_cast<std::uint32_t>(i + 1);
            put32(&chain[4 * i], next < miniSectors    ? next
                                 : next == miniSectors ? kEndOfChain
                                                       : kFree);
        }
        write(out, chain.data(), chain.size());
    }

    Sector entries{};
    const std::uint32_t noData = kEndOfChain;
    // The root owns the mini stream, stored at firstData and sized in whole 64-byte pieces; its
    // child is entry 1.
    putEntry(&entries[0], "Root Entry", 5, 1, mini && miniSectors > 0 ? firstData : noData,
             mini ? static_cast<std::uint32_t>(dataBytes) : 0);
    // A mini stream starts at mini sector 0; otherwise the stream starts at firstData. An empty
    // stream has no chain.
    putEntry(&entries[128], streamName, 2, kNoStream,
             bytes.empty() ? noData : (mini ? 0 : firstData),
             static_cast<std::uint32_t>(bytes.size()));
    putEmptyEntry(&entries[256]);
    putEmptyEntry(&entries[384]);
    write(out, entries.data(), entries.size());

    write(out, bytes.data(), bytes.size());
    const Sector padding{};
    // The padding fills the last sector and also covers mini-sector rounding: for 1000 bytes it is
    // 1024 - 1000 = 24.
    std::size_t left = std::size_t{dataSectors} * kSector - bytes.size();
    while (left > 0) {
        const std::size_t piece = std::min(left, padding.size());
        write(out, padding.data(), piece);
        left -= piece;
    }
    // The flush makes buffered write errors show up here; `out` stays open for the caller.
    if (std::fflush(out) != 0) {
        throw std::runtime_error("the compound file could not be written (output)");
    }
}

} // namespace zarvo::files::xlsread
