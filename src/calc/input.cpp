#include "calc/input.h"

namespace zarvo::calc {

namespace {

template <class T, class Parse> BasicInput<T> read(std::string_view text, Parse parse) {
    try {
        return BasicInput<T>(parse(text));
    } catch (const ConversionError& e) {
        return BasicInput<T>::unreadable(e.what());
    }
}

} // namespace

Input readInput(std::string_view text) {
    return read<double>(text, parseNumber);
}

WholeInput readWholeInput(std::string_view text) {
    return read<int>(text, parseInteger);
}

} // namespace zarvo::calc
