// How a run of the calculation core ends early: it hands back what it
// computed up to the failing step together with the failure, and the window
// writes that and then raises the failure as the same error.
#pragma once

#include "core/errors.h"
#include "core/numbers.h"

#include <optional>
#include <string>

namespace zarvo::calc {

struct RunError {
    // Refused: an input out of its range (a loaded area <= 0).
    enum class Kind { Conversion, Math, Refused };
    Kind kind;
    std::string message; // exactly as the user sees it

    // Throws the ConversionError, MathError or UserError this failure came
    // from.
    [[noreturn]] void raise() const;
};

// Runs `steps`; a conversion, floating-point or range error they raise comes back
// as the failure instead of leaving the function.
template <class Steps> std::optional<RunError> stopAtFailure(Steps&& steps) {
    try {
        steps();
    } catch (const ConversionError& e) {
        return RunError{RunError::Kind::Conversion, e.what()};
    } catch (const MathError& e) {
        return RunError{RunError::Kind::Math, e.what()};
    } catch (const UserError& e) {
        return RunError{RunError::Kind::Refused, e.what()};
    }
    return std::nullopt;
}

} // namespace zarvo::calc
