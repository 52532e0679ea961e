// A number a run takes from a text: its value, or the conversion error of a
// text that is no number. The run meets that error where it first uses the
// number, so it stops at the same step with the same message whether a text
// or the arithmetic fails first.
#pragma once

#include "core/numbers.h"

#include <optional>
#include <string>
#include <string_view>

namespace zarvo::calc {

template <class T> class BasicInput {
public:
    BasicInput() = default;
    // A number as it stands: callers that hold numbers pass them directly.
    constexpr BasicInput(T value) : value_(value) {}

    static BasicInput unreadable(std::string message) {
        BasicInput input;
        input.error_ = std::move(message);
        return input;
    }

    // The number; the conversion error of its text when it is none.
    T value() const {
        if (error_) {
            throw ConversionError(*error_);
        }
        return value_;
    }

private:
    T value_{};
    std::optional<std::string> error_;
};

using Input = BasicInput<double>;
using WholeInput = BasicInput<int>;

// The text read as parseNumber and parseInteger read it.
Input readInput(std::string_view text);
WholeInput readWholeInput(std::string_view text);

} // namespace zarvo::calc
