#include "files/compound_file_reader.h"

#include "files/compound_file_format.h"
#include "files/utf16_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::files {

using namespace biff;
using namespace cfb;

namespace {

// Storages nest in real files a few levels deep; a limit keeps a crafted
// directory from exhausting the stack.
constexpr int kMaxStorageDepth = 64;
constexpr std::size_t kEntryStartAt = 116;
constexpr std::size_t kEntrySizeAt = 120;
constexpr std::size_t kEntrySizeHighAt = 124;

std::size_t sectorsFor(std::size_t bytes, std::size_t sectorSize) {
    return (bytes + sectorSize - 1) / sectorSize;
}

// Directory names are UTF-16 and compared without regard to ASCII case.
bool entryNameIs(ByteView entry, std::string_view name) {
    if (readU16(entry, kEntryNameLengthAt) != (name.size() + 1) * 2) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::uint16_t unit = readU16(entry, i * 2);
        const auto lower = [](std::uint32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(unit) != lower(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

class CompoundFile {
public:
    explicit CompoundFile(ByteView file);

    WorkbookStream workbookStream() const;
    CompoundEntry tree() const;

private:
    ByteView sector(std::uint32_t id) const;
    std::vector<std::uint32_t> chain(std::uint32_t start, std::size_t count) const;
    std::vector<std::uint32_t> chainToEnd(std::uint32_t start) const;
    std::vector<std::uint32_t> table(const std::vector<std::uint32_t>& sectors) const;
    ByteView entry(std::size_t index) const;
    std::uint32_t streamSize(ByteView entry) const;
    Bytes readStream(ByteView entry) const;
    Bytes readSectors(std::uint32_t start, std::size_t size) const;
    Bytes readMiniStream(std::uint32_t start, std::size_t size) const;
    void readChildren(std::uint32_t child, CompoundEntry& storage, std::vector<bool>& seen,
                      int depth) const;

    ByteView file_;
    std::size_t sectorSize_ = 0;
    std::uint32_t sectorCount_ = 0; // whole sectors after the header
    std::vector<std::uint32_t> fat_;
    std::vector<std::uint8_t> directory_;
    std::uint32_t firstMiniFatSector_ = 0;
    // The root's stream, which holds the small streams, and the table that
    // links its pieces: read once, when a small stream is first read.
    mutable std::optional<Bytes> miniStream_;
    mutable std::vector<std::uint32_t> miniFat_;
};

CompoundFile::CompoundFile(ByteView file) : file_(file) {
    if (file.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
        throw InvalidWorkbook("the file is not an .xls workbook");
    }
    if (file.size() < kHeaderSize) {
        throwDamaged("the file is cut short");
    }
    const std::uint16_t shift = readU16(file, kSectorShiftAt);
    if (readU16(file, kByteOrderAt) != 0xFFFE || (shift != 9 && shift != 12) ||
        readU16(file, kMiniSectorShiftAt) != 6 ||
        readU32(file, kMiniStreamCutoffAt) != kMiniStreamCutoff) {
        throwDamaged("its compound file header is invalid");
    }
    sectorSize_ = std::size_t{1} << shift;
    // The header takes the first sector, even when sectors are 4096 bytes.
    const std::size_t whole = file.size() / sectorSize_;
    sectorCount_ = static_cast<std::uint32_t>(whole > 0 ? whole - 1 : 0);

    const std::uint32_t fatSectorCount = readU32(file, kFatSectorCountAt);
    if (fatSectorCount == 0 || fatSectorCount > sectorCount_) {
        throwDamaged("its sector allocation table is invalid");
    }
    std::vector<std::uint32_t> fatSectors;
    fatSectors.reserve(fatSectorCount);
    for (std::size_t i = 0; i < std::min<std::size_t>(fatSectorCount, kHeaderFatSlots); ++i) {
        fatSectors.push_back(readU32(file, kHeaderFatAt + i * 4));
    }
    // The rest of the list sits in a chain of further sectors, each ending
    // with the number of the next.
    const std::uint32_t difatCount = readU32(file, kDifatSectorCountAt);
    const std::size_t perDifatSector = sectorSize_ / 4 - 1;
    std::uint32_t difat = readU32(file, kFirstDifatSectorAt);
    for (std::uint32_t k = 0; fatSectors.size() < fatSectorCount; ++k) {
        if (k >= difatCount || k >= sectorCount_) {
            throwDamaged("its sector allocation table is incomplete");
        }
        const ByteView list = sector(difat);
        for (std::size_t i = 0; i < perDifatSector && fatSectors.size() < fatSectorCount; ++i) {
            fatSectors.push_back(readU32(list, i * 4));
        }
        difat = readU32(list, perDifatSector * 4);
    }
    fat_ = table(fatSectors);

    for (const std::uint32_t id : chainToEnd(readU32(file, kFirstDirectorySectorAt))) {
        const ByteView bytes = sector(id);
        directory_.insert(directory_.end(), bytes.begin(), bytes.end());
    }
    if (directory_.size() < kEntrySize || readU8(entry(0), kEntryTypeAt) != kRootEntry) {
        throwDamaged("its directory has no root");
    }
    firstMiniFatSector_ = readU32(file, kFirstMiniFatSectorAt);
}

ByteView CompoundFile::sector(std::uint32_t id) const {
    if (id >= sectorCount_) {
        throwDamaged("a sector lies beyond the end of the file");
    }
    return file_.subspan((std::size_t{id} + 1) * sectorSize_, sectorSize_);
}

// The first `count` sectors of a chain; a chain may loop, so it is never
// followed further than needed.
std::vector<std::uint32_t> CompoundFile::chain(std::uint32_t start, std::size_t count) const {
    if (count > sectorCount_) {
        throwDamaged("a stream is larger than the file");
    }
    std::vector<std::uint32_t> ids;
    ids.reserve(count);
    std::uint32_t id = start;
    for (std::size_t i = 0; i < count; ++i) {
        if (id >= fat_.size() || id >= sectorCount_) {
            throwDamaged("a sector chain is broken");
        }
        ids.push_back(id);
        id = fat_[id];
    }
    return ids;
}

// A chain of unknown length: it must end before it has visited more sectors
// than the file holds, which also stops a loop.
std::vector<std::uint32_t> CompoundFile::chainToEnd(std::uint32_t start) const {
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = start; id != kEndOfChain; id = fat_[id]) {
        if (id >= fat_.size() || id >= sectorCount_ || ids.size() >= sectorCount_) {
            throwDamaged("a sector chain is broken");
        }
        ids.push_back(id);
    }
    return ids;
}

std::vector<std::uint32_t> CompoundFile::table(const std::vector<std::uint32_t>& sectors) const {
    std::vector<std::uint32_t> entries;
    entries.reserve(sectors.size() * (sectorSize_ / 4));
    for (const std::uint32_t id : sectors) {
        const ByteView bytes = sector(id);
        for (std::size_t at = 0; at < bytes.size(); at += 4) {
            entries.push_back(readU32(bytes, at));
        }
    }
    return entries;
}

ByteView CompoundFile::entry(std::size_t index) const {
    return ByteView(directory_).subspan(index * kEntrySize, kEntrySize);
}

std::uint32_t CompoundFile::streamSize(ByteView entry) const {
    // Files with 512-byte sectors keep only the low half of the size.
    if (sectorSize_ > kHeaderSize && readU32(entry, kEntrySizeHighAt) != 0) {
        throwDamaged("a stream is larger than the file");
    }
    const std::uint32_t size = readU32(entry, kEntrySizeAt);
    if (size > file_.size()) {
        throwDamaged("a stream is larger than the file");
    }
    return size;
}

WorkbookStream CompoundFile::workbookStream() const {
    // Only the root's own streams count: the root's children form a tree of
    // left and right links, walked with a guard against loops.
    const std::size_t entryCount = directory_.size() / kEntrySize;
    std::vector<bool> seen(entryCount, false);
    std::vector<std::uint32_t> pending{readU32(entry(0), kEntryChildAt)};
    std::optional<std::size_t> workbook;
    std::optional<std::size_t> book;
    while (!pending.empty()) {
        const std::uint32_t id = pending.back();
        pending.pop_back();
        if (id == kNoEntry) {
            continue;
        }
        if (id >= entryCount || id == 0 || seen[id]) {
            throwDamaged("its directory is broken");
        }
        seen[id] = true;
        const ByteView e = entry(id);
        pending.push_back(readU32(e, kEntryLeftAt));
        pending.push_back(readU32(e, kEntryRightAt));
        if (readU8(e, kEntryTypeAt) != kStreamEntry) {
            continue;
        }
        if (entryNameIs(e, "Workbook")) {
            workbook = id;
        } else if (entryNameIs(e, "Book")) {
            book = id;
        }
    }
    if (workbook) {
        return {"Workbook", readStream(entry(*workbook))};
    }
    if (book) {
        return {"Book", readStream(entry(*book))};
    }
    throw InvalidWorkbook("the file holds no Excel workbook");
}

// Every entry reachable from the root: links inside the directory, each
// entry reached once, names that fit their field, and every stream's
// sectors inside the file. The root has no siblings: what they reached
// would lie outside the tree, and be lost when the file is written anew.
CompoundEntry CompoundFile::tree() const {
    const ByteView root = entry(0);
    if (readU32(root, kEntryLeftAt) != kNoEntry || readU32(root, kEntryRightAt) != kNoEntry) {
        throwDamaged("its directory is broken");
    }
    std::vector<bool> seen(directory_.size() / kEntrySize, false);
    seen[0] = true;
    CompoundEntry result;
    result.isStorage = true;
    std::copy_n(root.begin() + kEntryClassIdAt, result.classId.size(), result.classId.begin());
    result.stateBits = readU32(root, kEntryStateBitsAt);
    result.created = readU64(root, kEntryCreatedAt);
    result.modified = readU64(root, kEntryModifiedAt);
    readChildren(readU32(root, kEntryChildAt), result, seen, 0);
    return result;
}

// The program finds an entry by its name, and so does every other reader:
// of two children of one name, which one is found depends on the walk, so
// that a sheet could be added to another "Workbook" stream than the one the
// file is read as.
void checkNamesDiffer(const std::vector<CompoundEntry>& children) {
    std::vector<std::string> names;
    names.reserve(children.size());
    for (const CompoundEntry& child : children) {
        std::string name = child.name;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    if (std::adjacent_find(names.begin(), names.end()) != names.end()) {
        throwDamaged("two entries of one storage have the same name");
    }
}

// The children of a storage form a tree of left and right links below its
// child link.
void CompoundFile::readChildren(std::uint32_t child, CompoundEntry& storage,
                                std::vector<bool>& seen, int depth) const {
    if (depth > kMaxStorageDepth) {
        throwDamaged("its folders nest too deeply");
    }
    std::vector<std::uint32_t> pending{child};
    while (!pending.empty()) {
        const std::uint32_t id = pending.back();
        pending.pop_back();
        if (id == kNoEntry) {
            continue;
        }
        if (id >= seen.size() || seen[id]) {
            throwDamaged("its directory is broken");
        }
        seen[id] = true;
        const ByteView e = entry(id);
        const std::uint16_t nameBytes = readU16(e, kEntryNameLengthAt);
        if (nameBytes > kMaxNameBytes || nameBytes % 2 != 0) {
            throwDamaged("its directory is broken");
        }
        pending.push_back(readU32(e, kEntryLeftAt));
        pending.push_back(readU32(e, kEntryRightAt));
        CompoundEntry found;
        std::u16string name;
        for (std::size_t i = 0; i + 1 < nameBytes / 2u; ++i) {
            name += static_cast<char16_t>(readU16(e, 2 * i));
        }
        found.name = utf8FromUtf16(name);
        std::copy_n(e.begin() + kEntryClassIdAt, found.classId.size(), found.classId.begin());
        found.stateBits = readU32(e, kEntryStateBitsAt);
        found.created = readU64(e, kEntryCreatedAt);
        found.modified = readU64(e, kEntryModifiedAt);
        const std::uint8_t type = readU8(e, kEntryTypeAt);
        if (type == kStorageEntry) {
            found.isStorage = true;
            readChildren(readU32(e, kEntryChildAt), found, seen, depth + 1);
        } else if (type == kStreamEntry) {
            found.data = readStream(e);
        } else {
            throwDamaged("its directory is broken");
        }
        storage.children.push_back(std::move(found));
    }
    checkNamesDiffer(storage.children);
}

Bytes CompoundFile::readStream(ByteView e) const {
    const std::uint32_t size = streamSize(e);
    const std::uint32_t start = readU32(e, kEntryStartAt);
    return size < kMiniStreamCutoff ? readMiniStream(start, size) : readSectors(start, size);
}

Bytes CompoundFile::readSectors(std::uint32_t start, std::size_t size) const {
    Bytes bytes;
    bytes.reserve(size);
    for (const std::uint32_t id : chain(start, sectorsFor(size, sectorSize_))) {
        const ByteView part = sector(id).first(std::min(sectorSize_, size - bytes.size()));
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

// Small streams live in 64-byte pieces inside the root's own stream, linked
// by a table of their own.
Bytes CompoundFile::readMiniStream(std::uint32_t start, std::size_t size) const {
    if (!miniStream_) {
        const ByteView root = entry(0);
        miniStream_ = readSectors(readU32(root, kEntryStartAt), streamSize(root));
        miniFat_ = table(chainToEnd(firstMiniFatSector_));
    }
    const std::size_t miniCount = sectorsFor(miniStream_->size(), kMiniSectorSize);
    Bytes bytes;
    bytes.reserve(size);
    std::uint32_t id = start;
    while (bytes.size() < size) {
        if (id >= miniCount || id >= miniFat_.size()) {
            throwDamaged("a sector chain is broken");
        }
        const std::size_t at = std::size_t{id} * kMiniSectorSize;
        const std::size_t count =
            std::min({kMiniSectorSize, size - bytes.size(), miniStream_->size() - at});
        bytes.insert(bytes.end(), miniStream_->begin() + static_cast<std::ptrdiff_t>(at),
                     miniStream_->begin() + static_cast<std::ptrdiff_t>(at + count));
        id = miniFat_[id];
    }
    return bytes;
}

} // namespace

WorkbookStream readWorkbookStream(ByteView file) {
    return CompoundFile(file).workbookStream();
}

CompoundEntry readCompoundFile(ByteView file) {
    return CompoundFile(file).tree();
}

} // namespace zarvo::files
