#include "core/rounding.h"

namespace zarvo {

std::string_view roundingName(Rounding rounding) {
    return rounding == Rounding::Exact ? "exact" : "steps";
}

} // namespace zarvo
