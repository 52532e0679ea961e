/*
 * Turns requested sheet names into ones Excel accepts and makes them unique among a workbook's
 * sheets, working on UTF-16 throughout. validSheetName converts from UTF-8, replaces forbidden
 * characters and edge apostrophes with '_', and cuts the result to 31 units. uniqueSheetName then
 * counts a suffix upward until no name in `taken` matches under folded().
 */
#include "files/sheet_name.h"

#include "files/content_error.h"
#include "files/utf16_text.h"

#include <algorithm>

namespace zarvo::files {

namespace {

bool isForbidden(char16_t unit) {
    // Control units below 0x20 are forbidden as well as the seven listed characters.
    return unit < 0x20 || std::u16string_view(u"[]:*?/\\").find(unit) != std::u16string_view::npos;
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// Cuts to at most `length` units without splitting a surrogate pair.
std::u16string cut(std::u16string text, std::size_t length) {
    if (text.size() > length) {
        text.resize(length);
        // A high surrogate left last has lost its low half, so it goes too: with a pair at units
        // 31–32, resize(31) keeps the high half and pop_back leaves 30 units.
        if (!text.empty() && isHighSurrogate(text.back())) {
            text.pop_back();
        }
    }
    return text;
}

// Upper and lower case of the scripts sheet names are written in here
// (Latin, Greek, Cyrillic) compare equal, as Excel compares sheet names.
char16_t folded(char16_t unit) {
    // Each upper-case range moves to lower case by a fixed offset. A–Z, 0xC0–0xDE, 0x391–0x3A9 and
    // 0x410–0x42F add 0x20 (0x410 becomes 0x430), while 0x400–0x40F add 0x50 (0x400 becomes
    // 0x450). The units 0xD7 and 0x3A2 are left unchanged.
    if ((unit >= u'A' && unit <= u'Z') || (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7) ||
        (unit >= 0x391 && unit <= 0x3A9 && unit != 0x3A2) || (unit >= 0x410 && unit <= 0x42F)) {
        return static_cast<char16_t>(unit + 0x20);
    }
    if (unit >= 0x400 && unit <= 0x40F) {
        return static_cast<char16_t>(unit + 0x50);
    }
    return unit;
}

bool sameName(std::u16string_view a, std::u16string_view b) {
    // Lengths must agree first, then units are compared one by one after folding.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return folded(x) == folded(y); });
}

bool isTaken(std::u16string_view name, const std::vector<std::u16string>& taken) {
    return std::any_of(taken.begin(), taken.end(),
                       [&](const std::u16string& other) { return sameName(name, other); });
}

std::u16string ascii(const std::string& text) {
    // Widens each byte to one unit; used only for the ASCII digits, spaces and parentheses built
    // below.
    return {text.begin(), text.end()};
}

} // namespace

std::u16string validSheetName(std::string_view requested) {
    auto name = utf16FromUtf8(requested);
    if (!name) {
        throw biff8::ContentError("the sheet name is not valid UTF-8");
    }
    // Each forbidden unit becomes exactly one '_', so replacing before the cut leaves the length
    // unchanged.
    std::replace_if(name->begin(), name->end(), isForbidden, u'_');
    std::u16string result = cut(std::move(*name), maxSheetNameLength);
    // Apostrophes are checked after the cut, since cutting can bring a new unit to the end.
    if (!result.empty() && result.front() == u'\'') {
        result.front() = u'_';
    }
    if (!result.empty() && result.back() == u'\'') {
        result.back() = u'_';
    }
    // Empty only when the request was empty, since a valid non-empty request yields at least one
    // unit.
    return result.empty() ? u"Sheet1" : result;
}

std::u16string uniqueSheetName(const std::u16string& name,
                               const std::vector<std::u16string>& taken) {
    if (!isTaken(name, taken)) {
        return name;
    }
    // A trailing number of up to nine digits counts on; other names get " (n)".
    std::size_t digits = 0;
    // At most nine trailing ASCII digits are taken, so the number fits std::stoul's unsigned long
    // and the increments below start well inside its range.
    while (digits < name.size() && digits < 9 && name[name.size() - 1 - digits] >= u'0' &&
           name[name.size() - 1 - digits] <= u'9') {
        ++digits;
    }
    // A name of digits only, such as "123", has no base left and is not numbered: it continues as
    // "123 (2)".
    const bool numbered = digits > 0 && digits < name.size();
    const std::u16string base = numbered ? name.substr(0, name.size() - digits) : name;
    unsigned long number =
        numbered ? std::stoul(std::string(name.end() - static_cast<long>(digits), name.end())) : 1;
    for (;;) {
        ++number;
        const std::u16string suffix =
            numbered ? ascii(std::to_string(number)) : ascii(" (" + std::to_string(number) + ")");
        // The base is cut so that base plus suffix fits in 31 units: a taken 31-unit name without
        // a number keeps its first 27 units before " (2)".
        std::u16string candidate = cut(base, maxSheetNameLength - suffix.size()) + suffix;
        if (!isTaken(candidate, taken)) {
            return candidate;
        }
    }
}

} // namespace zarvo::files
