#include "files/compound_file_writer.h"

#include "files/compound_file_format.h"
#include "files/utf16_text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace zarvo::files {

using namespace biff;
using namespace cfb;

namespace {

constexpr std::size_t kSectorSize = 512; // version 3 files
constexpr std::size_t kIdsPerSector = kSectorSize / 4;
constexpr std::size_t kMaxNameUnits = kMaxNameBytes / 2 - 1;
constexpr std::size_t kMaxSectors = 0xFFFFFFFA;
constexpr std::uint8_t kBlack = 1;

[[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error("the compound file could not be built (" + why + ")");
}

std::size_t sectorsFor(std::size_t bytes, std::size_t sectorSize) {
    return (bytes + sectorSize - 1) / sectorSize;
}

// One directory entry as written.
struct Node {
    const CompoundEntry* entry = nullptr;
    std::u16string name;
    std::uint32_t left = kNoEntry;
    std::uint32_t right = kNoEntry;
    std::uint32_t child = kNoEntry;
    std::uint32_t start = kEndOfChain;
    std::uint32_t size = 0;
};

// The order of siblings in the directory: shorter names first, names of
// one length by their upper-case code units.
bool comesBefore(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const UChar32 x = u_toupper(a[i]);
        const UChar32 y = u_toupper(b[i]);
        if (x != y) {
            return x < y;
        }
    }
    return false;
}

// The directory: the root first, then each storage's children, linked as a
// balanced binary tree of black nodes (which every red-black tree reader
// takes).
class Directory {
public:
    explicit Directory(const CompoundEntry& root) {
        nodes_.push_back({&root, u"Root Entry"});
        addChildren(0);
    }

    std::vector<Node>& nodes() { return nodes_; }

private:
    void addChildren(std::size_t storage) {
        struct Named {
            const CompoundEntry* entry;
            std::u16string name;
        };
        std::vector<Named> children;
        for (const CompoundEntry& child : nodes_[storage].entry->children) {
            const auto name = utf16FromUtf8(child.name);
            if (!name || name->size() > kMaxNameUnits) {
                fail("the entry name '" + child.name + "' does not fit");
            }
            children.push_back({&child, *name});
        }
        // Numbered in the directory's order, so that the same tree always
        // gives the same file.
        std::stable_sort(children.begin(), children.end(), [](const Named& a, const Named& b) {
            return comesBefore(a.name, b.name);
        });
        std::vector<std::uint32_t> ids;
        for (Named& child : children) {
            ids.push_back(static_cast<std::uint32_t>(nodes_.size()));
            nodes_.push_back({child.entry, std::move(child.name)});
        }
        nodes_[storage].child = link(ids, 0, ids.size());
        for (const std::uint32_t id : ids) {
            if (nodes_[id].entry->isStorage) {
                addChildren(id);
            }
        }
    }

    // The middle one of ids[first, last) with the halves on either side.
    std::uint32_t link(const std::vector<std::uint32_t>& ids, std::size_t first, std::size_t last) {
        if (first == last) {
            return kNoEntry;
        }
        const std::size_t middle = first + (last - first) / 2;
        Node& node = nodes_[ids[middle]];
        node.left = link(ids, first, middle);
        node.right = link(ids, middle + 1, last);
        return ids[middle];
    }

    std::vector<Node> nodes_;
};

// Where everything goes: the header, then the sectors in this order: FAT,
// DIFAT (FAT sector numbers past the header's 109), mini FAT, directory,
// the mini stream (the small streams in 64-byte pieces), the large streams.
class Layout {
public:
    explicit Layout(std::vector<Node>& nodes) : nodes_(nodes) {
        std::size_t miniSectors = 0;
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            const CompoundEntry& entry = *nodes[i].entry;
            if (entry.isStorage || entry.data.empty()) {
                continue;
            }
            if (entry.data.size() > 0xFFFFFFFFu) {
                fail("a stream is too large");
            }
            if (entry.data.size() < kMiniStreamCutoff) {
                miniSectors += sectorsFor(entry.data.size(), kMiniSectorSize);
            } else {
                largeSectors_ += sectorsFor(entry.data.size(), kSectorSize);
            }
        }
        miniSectors_ = miniSectors;
        miniFatSectors_ = sectorsFor(miniSectors * 4, kSectorSize);
        miniStreamSectors_ = sectorsFor(miniSectors * kMiniSectorSize, kSectorSize);
        directorySectors_ = sectorsFor(nodes.size() * kEntrySize, kSectorSize);
        // FAT sectors count themselves and the DIFAT sectors that list them.
        for (;;) {
            const std::size_t total = fatSectors_ + difatSectors_ + contentSectors();
            const std::size_t fat = sectorsFor(total, kIdsPerSector);
            const std::size_t difat =
                fat > kHeaderFatSlots ? sectorsFor(fat - kHeaderFatSlots, kIdsPerSector - 1) : 0;
            if (fat == fatSectors_ && difat == difatSectors_) {
                break;
            }
            fatSectors_ = std::max(fatSectors_, fat);
            difatSectors_ = std::max(difatSectors_, difat);
        }
        if (sectorCount() >= kMaxSectors) {
            fail("the file would be too large");
        }
    }

    std::size_t sectorCount() const { return fatSectors_ + difatSectors_ + contentSectors(); }
    std::size_t firstDifat() const { return fatSectors_; }
    std::size_t firstMiniFat() const { return firstDifat() + difatSectors_; }
    std::size_t firstDirectory() const { return firstMiniFat() + miniFatSectors_; }
    std::size_t firstMiniStream() const { return firstDirectory() + directorySectors_; }
    std::size_t firstLarge() const { return firstMiniStream() + miniStreamSectors_; }

    Bytes write() const;

private:
    std::size_t contentSectors() const {
        return miniFatSectors_ + directorySectors_ + miniStreamSectors_ + largeSectors_;
    }

    std::vector<Node>& nodes_;
    std::size_t miniSectors_ = 0;
    std::size_t miniFatSectors_ = 0;
    std::size_t miniStreamSectors_ = 0;
    std::size_t directorySectors_ = 0;
    std::size_t largeSectors_ = 0;
    std::size_t fatSectors_ = 1;
    std::size_t difatSectors_ = 0;
};

std::size_t sectorAt(std::size_t sector) {
    return (sector + 1) * kSectorSize;
}

// Links `count` places from `first` on into one chain, in the table (FAT or
// mini FAT) that starts at byte `tableAt` of the file.
void chainUp(Bytes& file, std::size_t tableAt, std::size_t first, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto next = static_cast<std::uint32_t>(first + i + 1);
        setU32(file, tableAt + 4 * (first + i), i + 1 < count ? next : kEndOfChain);
    }
}

void putEntry(Bytes& file, std::size_t at, const Node& node, std::uint8_t type) {
    const CompoundEntry& entry = *node.entry;
    for (std::size_t i = 0; i < node.name.size(); ++i) {
        setU16(file, at + 2 * i, static_cast<std::uint16_t>(node.name[i]));
    }
    setU16(file, at + kEntryNameLengthAt, static_cast<std::uint16_t>(2 * (node.name.size() + 1)));
    file[at + kEntryTypeAt] = type;
    file[at + kEntryColourAt] = kBlack;
    setU32(file, at + kEntryLeftAt, node.left);
    setU32(file, at + kEntryRightAt, node.right);
    setU32(file, at + kEntryChildAt, node.child);
    std::copy(entry.classId.begin(), entry.classId.end(),
              file.begin() + static_cast<std::ptrdiff_t>(at + kEntryClassIdAt));
    setU32(file, at + kEntryStateBitsAt, entry.stateBits);
    setU64(file, at + kEntryCreatedAt, entry.created);
    setU64(file, at + kEntryModifiedAt, entry.modified);
    setU32(file, at + kEntryStartAt, node.start);
    setU32(file, at + kEntrySizeAt, node.size);
}

Bytes Layout::write() const {
    Bytes file(sectorAt(sectorCount()), 0);
    // The FAT (in consecutive sectors from the first on): free where nothing
    // lies, markers for its own and the DIFAT's sectors, chains for the rest.
    const std::size_t fatAt = sectorAt(0);
    for (std::size_t i = 0; i < fatSectors_ * kIdsPerSector; ++i) {
        setU32(file, fatAt + 4 * i, kFree);
    }
    for (std::size_t i = 0; i < fatSectors_; ++i) {
        setU32(file, fatAt + 4 * i, kFatSector);
    }
    for (std::size_t i = 0; i < difatSectors_; ++i) {
        setU32(file, fatAt + 4 * (firstDifat() + i), kDifatSector);
    }
    chainUp(file, fatAt, firstMiniFat(), miniFatSectors_);
    chainUp(file, fatAt, firstDirectory(), directorySectors_);
    chainUp(file, fatAt, firstMiniStream(), miniStreamSectors_);

    // The DIFAT: the header lists the first 109 FAT sectors, each DIFAT
    // sector 127 more and then the next DIFAT sector.
    std::size_t fat = 0;
    for (; fat < kHeaderFatSlots; ++fat) {
        setU32(file, kHeaderFatAt + 4 * fat,
               fat < fatSectors_ ? static_cast<std::uint32_t>(fat) : kFree);
    }
    for (std::size_t d = 0; d < difatSectors_; ++d) {
        const std::size_t at = sectorAt(firstDifat() + d);
        for (std::size_t i = 0; i + 1 < kIdsPerSector; ++i, ++fat) {
            setU32(file, at + 4 * i, fat < fatSectors_ ? static_cast<std::uint32_t>(fat) : kFree);
        }
        setU32(file, at + kSectorSize - 4,
               d + 1 < difatSectors_ ? static_cast<std::uint32_t>(firstDifat() + d + 1)
                                     : kEndOfChain);
    }

    // Every stream's bytes and chain; the mini FAT is one table over the
    // mini stream, in sectors of its own.
    for (std::size_t i = 0; i < miniFatSectors_ * kIdsPerSector; ++i) {
        setU32(file, sectorAt(firstMiniFat()) + 4 * i, kFree);
    }
    const std::size_t miniFatAt = sectorAt(firstMiniFat());
    std::size_t mini = 0;
    std::size_t large = firstLarge();
    for (std::size_t n = 1; n < nodes_.size(); ++n) {
        Node& node = nodes_[n];
        const Bytes& data = node.entry->data;
        if (node.entry->isStorage || data.empty()) {
            continue;
        }
        node.size = static_cast<std::uint32_t>(data.size());
        if (data.size() < kMiniStreamCutoff) {
            const std::size_t count = sectorsFor(data.size(), kMiniSectorSize);
            node.start = static_cast<std::uint32_t>(mini);
            chainUp(file, miniFatAt, mini, count);
            std::copy(data.begin(), data.end(),
                      file.begin() + static_cast<std::ptrdiff_t>(sectorAt(firstMiniStream()) +
                                                                 mini * kMiniSectorSize));
            mini += count;
        } else {
            const std::size_t count = sectorsFor(data.size(), kSectorSize);
            node.start = static_cast<std::uint32_t>(large);
            chainUp(file, fatAt, large, count);
            std::copy(data.begin(), data.end(),
                      file.begin() + static_cast<std::ptrdiff_t>(sectorAt(large)));
            large += count;
        }
    }

    Node& root = nodes_[0];
    root.start = miniSectors_ > 0 ? static_cast<std::uint32_t>(firstMiniStream()) : kEndOfChain;
    root.size = static_cast<std::uint32_t>(miniSectors_ * kMiniSectorSize);
    const std::size_t directoryAt = sectorAt(firstDirectory());
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        const Node& node = nodes_[n];
        putEntry(file, directoryAt + n * kEntrySize, node,
                 n == 0                  ? kRootEntry
                 : node.entry->isStorage ? kStorageEntry
                                         : kStreamEntry);
    }
    // The directory's last sector is filled up with unused entries.
    for (std::size_t n = nodes_.size(); n < directorySectors_ * kSectorSize / kEntrySize; ++n) {
        const std::size_t at = directoryAt + n * kEntrySize;
        setU32(file, at + kEntryLeftAt, kNoEntry);
        setU32(file, at + kEntryRightAt, kNoEntry);
        setU32(file, at + kEntryChildAt, kNoEntry);
    }

    std::copy(kSignature.begin(), kSignature.end(), file.begin());
    setU16(file, kMinorVersionAt, 0x003E); // minor version
    setU16(file, kMajorVersionAt, 0x0003); // major version: 512-byte sectors
    setU16(file, kByteOrderAt, 0xFFFE);    // little-endian
    setU16(file, kSectorShiftAt, 9);       // sectors of 2^9 bytes
    setU16(file, kMiniSectorShiftAt, 6);   // mini sectors of 2^6 bytes
    setU32(file, kFatSectorCountAt, static_cast<std::uint32_t>(fatSectors_));
    setU32(file, kFirstDirectorySectorAt, static_cast<std::uint32_t>(firstDirectory()));
    setU32(file, kMiniStreamCutoffAt, kMiniStreamCutoff);
    setU32(file, kFirstMiniFatSectorAt,
           miniFatSectors_ > 0 ? static_cast<std::uint32_t>(firstMiniFat()) : kEndOfChain);
    setU32(file, kMiniFatSectorCountAt, static_cast<std::uint32_t>(miniFatSectors_));
    setU32(file, kFirstDifatSectorAt,
           difatSectors_ > 0 ? static_cast<std::uint32_t>(firstDifat()) : kEndOfChain);
    setU32(file, kDifatSectorCountAt, static_cast<std::uint32_t>(difatSectors_));
    return file;
}

} // namespace

Bytes writeCompoundFile(const CompoundEntry& root) {
    Directory directory(root);
    return Layout(directory.nodes()).write();
}

} // namespace zarvo::files
