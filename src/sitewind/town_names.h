// Finding a town of the city table by the name a user types: in any case,
// with or without the table's shortening ("стара загора", "Ст. Загора" and
// "Стара Загора" are all "Ст.Загора"), and the nearest names to one that
// is not there.
#pragma once

#include "sitewind/city_table.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace zarvo {

// The town `typed` names, or nullptr.
const City* findTown(std::string_view typed);

// Up to `count` names of towns close to `typed` by edit distance, nearest
// first (the table's order between equals), each town once; none when no
// name is within half the length of `typed`.
std::vector<std::string_view> nearestTownNames(std::string_view typed, std::size_t count = 3);

} // namespace zarvo
