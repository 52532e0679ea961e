// The precision control of the x87 unit. long double is the 80-bit x87
// format with GCC on x86, on Linux and with MinGW alike, but its 64-bit
// mantissa is kept only while the precision control asks for 64 bits: a
// Windows process may start with 53, which would round every long double
// result as a double. The Windows programs set it to 64 bits at start.
#pragma once

namespace zarvo {

// 24, 53 or 64; 0 on a machine without an x87 unit.
int x87PrecisionBits();

// Sets the precision control to `bits` (24, 53 or 64); the rest of the
// control word (the exception masks, the rounding) is kept. Does nothing
// on a machine without an x87 unit.
void setX87PrecisionBits(int bits);

} // namespace zarvo
