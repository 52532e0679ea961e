// The entries of an OLE2 compound file (the container of every .xls file)
// as the program holds them in memory: storages (folders) and streams
// (files), each with what its directory entry keeps beside the name.
#pragma once

#include "files/biff_bytes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::files {

struct CompoundEntry {
    std::string name; // UTF-8; empty for the root storage
    bool isStorage = false;
    std::array<std::uint8_t, 16> classId{};
    biff::Bytes data;                    // streams only
    std::vector<CompoundEntry> children; // storages only
    std::uint32_t stateBits = 0;
    std::uint64_t created = 0; // FILETIME, as stored
    std::uint64_t modified = 0;

    static CompoundEntry stream(std::string name, biff::Bytes data);
    static CompoundEntry storage(std::string name, std::vector<CompoundEntry> children = {});

    // The direct child of that name (compared without regard to ASCII case,
    // as compound files compare names), or null.
    CompoundEntry* child(std::string_view childName);
    const CompoundEntry* child(std::string_view childName) const;
};

} // namespace zarvo::files
