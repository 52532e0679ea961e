#include "sitewind/town_names.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <string>

namespace zarvo {

namespace {

// The full names of the table's shortened ones.
struct FullName {
    std::string_view full;
    std::string_view tabled;
};
constexpr std::array<FullName, 1> kFullNames{{{"Стара Загора", "Ст.Загора"}}};

// A name as it is compared: case folded, spaces at the ends dropped, a run
// of spaces as one, none after a point ("Ст. Загора" is "ст.загора").
std::u32string comparable(std::string_view name) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
    text.foldCase();
    std::u32string key;
    bool space = false;
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (u_isUWhiteSpace(c)) {
            space = true;
            continue;
        }
        if (space && !key.empty() && key.back() != U'.') {
            key += U' ';
        }
        space = false;
        key += static_cast<char32_t>(c);
    }
    return key;
}

// Levenshtein distance over characters, one row of the table at a time.
std::size_t editDistance(const std::u32string& a, const std::u32string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Every name a town may be typed by, with its town.
struct TownName {
    std::string_view name;
    const City* city;
};

std::vector<TownName> townNames() {
    std::vector<TownName> names;
    names.reserve(CityTable.size() + kFullNames.size());
    for (const City& city : CityTable) {
        names.push_back({city.name, &city});
    }
    for (const FullName& full : kFullNames) {
        const auto city = std::find_if(CityTable.begin(), CityTable.end(),
                                       [&](const City& c) { return c.name == full.tabled; });
        names.push_back({full.full, &*city});
    }
    return names;
}

} // namespace

const City* findTown(std::string_view typed) {
    const std::u32string key = comparable(typed);
    for (const TownName& town : townNames()) {
        if (comparable(town.name) == key) {
            return town.city;
        }
    }
    return nullptr;
}

std::vector<std::string_view> nearestTownNames(std::string_view typed, std::size_t count) {
    const std::u32string key = comparable(typed);
    const std::size_t farthest = (key.size() + 1) / 2;
    struct Near {
        std::size_t distance;
        std::size_t order; // the town's row in the table
        std::string_view name;
    };
    std::vector<Near> nearest;
    for (const TownName& town : townNames()) {
        const std::size_t distance = editDistance(key, comparable(town.name));
        if (distance > farthest) {
            continue;
        }
        const auto order = static_cast<std::size_t>(town.city - CityTable.data());
        const auto same = std::find_if(nearest.begin(), nearest.end(),
                                       [&](const Near& n) { return n.order == order; });
        if (same == nearest.end()) {
            nearest.push_back({distance, order, town.name});
        } else if (distance < same->distance) {
            *same = {distance, order, town.name};
        }
    }
    std::sort(nearest.begin(), nearest.end(), [](const Near& a, const Near& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < nearest.size() && i < count; ++i) {
        names.push_back(nearest[i].name);
    }
    return names;
}

} // namespace zarvo
