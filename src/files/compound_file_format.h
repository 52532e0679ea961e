// The layout of an OLE2 compound file, shared by its reader and its writer:
// the header's fields, the directory entries' fields and the markers of the
// sector tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zarvo::files::cfb {

inline constexpr std::array<std::uint8_t, 8> kSignature{0xD0, 0xCF, 0x11, 0xE0,
                                                        0xA1, 0xB1, 0x1A, 0xE1};
inline constexpr std::size_t kHeaderSize = 512;
inline constexpr std::size_t kHeaderFatSlots = 109;
inline constexpr std::size_t kEntrySize = 128;
inline constexpr std::size_t kMiniSectorSize = 64;
inline constexpr std::uint32_t kMiniStreamCutoff = 4096;
inline constexpr std::size_t kMaxNameBytes = 64; // 31 UTF-16 units and their end

// Sector numbers from 0xFFFFFFFA on are markers in the tables.
inline constexpr std::uint32_t kDifatSector = 0xFFFFFFFC;
inline constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
inline constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
inline constexpr std::uint32_t kFree = 0xFFFFFFFF;
inline constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;

inline constexpr std::uint8_t kStorageEntry = 1;
inline constexpr std::uint8_t kStreamEntry = 2;
inline constexpr std::uint8_t kRootEntry = 5;

// Offsets inside the header.
inline constexpr std::size_t kMinorVersionAt = 24;
inline constexpr std::size_t kMajorVersionAt = 26;
inline constexpr std::size_t kByteOrderAt = 28;
inline constexpr std::size_t kSectorShiftAt = 30;
inline constexpr std::size_t kMiniSectorShiftAt = 32;
inline constexpr std::size_t kFatSectorCountAt = 44;
inline constexpr std::size_t kFirstDirectorySectorAt = 48;
inline constexpr std::size_t kMiniStreamCutoffAt = 56;
inline constexpr std::size_t kFirstMiniFatSectorAt = 60;
inline constexpr std::size_t kMiniFatSectorCountAt = 64;
inline constexpr std::size_t kFirstDifatSectorAt = 68;
inline constexpr std::size_t kDifatSectorCountAt = 72;
inline constexpr std::size_t kHeaderFatAt = 76;

// Offsets inside a directory entry.
inline constexpr std::size_t kEntryNameLengthAt = 64;
inline constexpr std::size_t kEntryTypeAt = 66;
inline constexpr std::size_t kEntryColourAt = 67;
inline constexpr std::size_t kEntryLeftAt = 68;
inline constexpr std::size_t kEntryRightAt = 72;
inline constexpr std::size_t kEntryChildAt = 76;
inline constexpr std::size_t kEntryClassIdAt = 80;
inline constexpr std::size_t kEntryStateBitsAt = 96;
inline constexpr std::size_t kEntryCreatedAt = 100;
inline constexpr std::size_t kEntryModifiedAt = 108;
inline constexpr std::size_t kEntryStartAt = 116;
inline constexpr std::size_t kEntrySizeAt = 120;
inline constexpr std::size_t kEntrySizeHighAt = 124;

} // namespace zarvo::files::cfb
