// How a run of the calculation core ends early: it hands back what it
// computed up to the failing step together with the failure, and the window
// writes that and then raises the failure as the same error.
#pragma once

#include "core/numbers.h"

#include <optional>
#include <string>

namespace zarvo::calc {

struct RunError {
    enum class Kind { Conversion, Math };
    Kind kind;
    std::string message; // exactly as the user sees it

    // Throws the ConversionError or MathError this failure came from.
    [[noreturn]] void raise() const;
};

// Runs `steps`; a conversion or floating-point error they raise comes back
// as the failure instead of leaving the function.
template <class Steps> std::optional<RunError> stopAtFailure(Steps&& steps) {
    try {
        steps();
    } catch (const ConversionError& e) {
        return RunError{RunError::Kind::Conversion, e.what()};
    } catch (const MathError& e) {
        return RunError{RunError::Kind::Math, e.what()};
    }
    return std::nullopt;
}

} // namespace zarvo::calc
