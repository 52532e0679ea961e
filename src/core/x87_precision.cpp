#include "core/x87_precision.h"

namespace zarvo {

#if defined(__i386__) || defined(__x86_64__)

namespace {

// Bits 8 and 9 of the control word: 00 = 24 bits, 10 = 53, 11 = 64.
constexpr unsigned short kPrecisionMask = 0x0300;

unsigned short controlWord() {
    unsigned short word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

} // namespace

int x87PrecisionBits() {
    switch (controlWord() & kPrecisionMask) {
    case 0x0000:
        return 24;
    case 0x0200:
        return 53;
    default:
        return 64;
    }
}

void setX87PrecisionBits(int bits) {
    const unsigned short field = bits == 24 ? 0x0000 : bits == 53 ? 0x0200 : 0x0300;
    const unsigned short word =
        static_cast<unsigned short>((controlWord() & ~kPrecisionMask) | field);
    __asm__ volatile("fldcw %0" : : "m"(word));
}

#else

int x87PrecisionBits() {
    return 0;
}

void setX87PrecisionBits(int) {}

#endif

} // namespace zarvo
