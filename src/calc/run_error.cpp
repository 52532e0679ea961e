#include "calc/run_error.h"

namespace zarvo::calc {

void RunError::raise() const {
    if (kind == Kind::Conversion) {
        throw ConversionError(message);
    }
    throw MathError(message);
}

} // namespace zarvo::calc
