#include "calc/run_error.h"

namespace zarvo::calc {

void RunError::raise() const {
    if (kind == Kind::Conversion) {
        throw ConversionError(message);
    }
    if (kind == Kind::Math) {
        throw MathError(message);
    }
    throw UserError(message);
}

} // namespace zarvo::calc
