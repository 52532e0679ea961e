// OLE2 compound files (the container of .xls workbooks) read into memory and
// written from memory through libgsf.
#pragma once

#include "files/biff8_bytes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarvo::files {

// A storage (folder) or a stream (file) of a compound file.
struct Ole2Entry {
    std::string name; // UTF-8; empty for the root storage
    bool isStorage = false;
    std::array<std::uint8_t, 16> classId{}; // storages only
    biff8::Bytes data;                      // streams only
    std::vector<Ole2Entry> children;        // storages only

    // The direct child of that name (compared without regard to ASCII case,
    // as compound files compare names), or null.
    Ole2Entry* child(std::string_view childName);
};

// Throws biff8::FormatError when `file` is not a readable compound file.
Ole2Entry readOle2(biff8::ByteView file);

// The compound file holding `root`'s entries.
biff8::Bytes writeOle2(const Ole2Entry& root);

} // namespace zarvo::files
