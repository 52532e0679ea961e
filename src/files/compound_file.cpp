/*
 * Builds the in-memory entries of a compound file and finds a storage's direct child by name. The
 * two factories set only the name and either the data or the children and storage flag; other
 * fields keep their defaults. Lookup scans the children in order and returns the first match.
 */
#include "files/compound_file.h"

#include <algorithm>
#include <utility>

namespace zarvo::files {

namespace {

bool sameAscii(std::string_view a, std::string_view b) {
    // Only A to Z are folded, so bytes of non-ASCII UTF-8 names must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

CompoundEntry CompoundEntry::stream(std::string name, biff::Bytes data) {
    CompoundEntry entry;
    entry.name = std::move(name);
    entry.data = std::move(data);
    return entry;
}

CompoundEntry CompoundEntry::storage(std::string name, std::vector<CompoundEntry> children) {
    CompoundEntry entry;
    entry.name = std::move(name);
    entry.isStorage = true;
    entry.children = std::move(children);
    return entry;
}

CompoundEntry* CompoundEntry::child(std::string_view childName) {
    // The const lookup does the search. Casting its result back is sound here because this entry
    // itself is non-const.
    return const_cast<CompoundEntry*>(std::as_const(*this).child(childName));
}

const CompoundEntry* CompoundEntry::child(std::string_view childName) const {
    const auto found = std::find_if(children.begin(), children.end(), [&](const CompoundEntry& e) {
        return sameAscii(e.name, childName);
    });
    return found == children.end() ? nullptr : &*found;
}

} // namespace zarvo::files
