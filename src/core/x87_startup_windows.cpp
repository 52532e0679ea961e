// Compiled into every program of the Windows build: sets the x87 precision
// control to 64 bits before main(), whatever the process started with, so
// that long double keeps its full mantissa there as it does on Linux.
#include "core/x87_precision.h"

namespace {

const bool fullX87Precision = [] {
    zarvo::setX87PrecisionBits(64);
    return true;
}();

} // namespace
