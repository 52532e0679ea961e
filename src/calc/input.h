// A number a run takes from a text: its value, or the text when it is no
// number. The run meets that text's conversion error where it first uses
// the number, so it stops at the same step with the same message whether a
// text or the arithmetic fails first.
#pragma once

#include "core/numbers.h"

#include <string_view>
#include <type_traits>

namespace zarvo::calc {

// T is double (read as parseNumber reads) or int (as parseInteger reads).
template <class T> class BasicInput {
    static_assert(std::is_same_v<T, double> || std::is_same_v<T, int>);

public:
    BasicInput() = default;
    // A number as it stands: callers that hold numbers pass them directly.
    constexpr BasicInput(T value) : value_(value) {}

    // The number in `text`; a text that is no number is kept, by view: it
    // must outlive the run that reads it (the window's field does).
    static BasicInput read(std::string_view text) {
        try {
            return BasicInput(parse(text));
        } catch (const ConversionError&) {
            return unreadable(text);
        }
    }
    static constexpr BasicInput unreadable(std::string_view text) {
        BasicInput input;
        input.unreadable_ = true;
        input.text_ = text;
        return input;
    }

    // False when the text is no number.
    bool isNumber() const { return !unreadable_; }

    // The number; the conversion error of its text when it is none.
    T value() const { return unreadable_ ? parse(text_) : value_; }

private:
    static T parse(std::string_view text) {
        if constexpr (std::is_same_v<T, double>) {
            return parseNumber(text);
        } else {
            return parseInteger(text);
        }
    }

    T value_{};
    bool unreadable_ = false;
    std::string_view text_;
};

using Input = BasicInput<double>;
using WholeInput = BasicInput<int>;

inline Input readInput(std::string_view text) {
    return Input::read(text);
}
inline WholeInput readWholeInput(std::string_view text) {
    return WholeInput::read(text);
}

} // namespace zarvo::calc
