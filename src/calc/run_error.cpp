#include "calc/run_error.h"

#include "core/numbers.h"

namespace zarvo::calc {

void RunError::raise() const {
    if (kind == Kind::Conversion) {
        throw ConversionError(message);
    }
    throw MathError(message);
}

std::optional<RunError> stopAtFailure(const std::function<void()>& steps) {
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
