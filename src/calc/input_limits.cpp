#include "calc/input_limits.h"

#include "core/errors.h"
#include "core/number_text.h"

namespace zarvo::calc {

namespace {

bool within(double value, const Limit& limit) {
    // Written so that a NaN is outside every range.
    const bool aboveLower = limit.lowerIncluded ? value >= limit.lower : value > limit.lower;
    return aboveLower && (!limit.upper || value <= *limit.upper);
}

std::string withUnit(const std::string& text, std::string_view unit) {
    return unit.empty() ? text : text + " " + std::string(unit);
}

} // namespace

std::string limitMessage(const Limit& limit, double value) {
    const std::string symbol(limit.symbol);
    std::string range;
    if (limit.upper) {
        range = numberText(limit.lower) + (limit.lowerIncluded ? " ≤ " : " < ") + symbol + " ≤ " +
                numberText(*limit.upper);
    } else {
        range = symbol + (limit.lowerIncluded ? " ≥ " : " > ") + numberText(limit.lower);
    }
    return std::string(limit.field) + " " + symbol + " = " + numberText(value) + ": допустимо е " +
           withUnit(range, limit.unit);
}

void checkLimit(double value, const Limit& limit) {
    if (!within(value, limit)) {
        throw UserError(limitMessage(limit, value));
    }
}

bool checkLimits(std::initializer_list<LimitedInput> inputs) {
    for (const LimitedInput& item : inputs) {
        if (!item.input.isNumber()) {
            return false;
        }
        checkLimit(item.input.value(), item.limit);
    }
    return true;
}

} // namespace zarvo::calc
