#include "files/digit_format.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace zarvo::files::xlsread {
namespace {

// Far more layouts than a workbook uses; a hostile one with thousands of
// formats starts the thread's formatters afresh instead of piling them up.
constexpr std::size_t kMaxKeptFormats = 64;

void check(UErrorCode status) {
    if (U_FAILURE(status)) {
        throw std::runtime_error("ICU cannot make a number format");
    }
}

// Made once: building symbols reads the locale data. Every formatter takes
// a copy, so the one here is only ever read.
const icu::DecimalFormatSymbols& fixedSymbols() {
    static const icu::DecimalFormatSymbols symbols = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::DecimalFormatSymbols made(icu::Locale::getRoot(), status);
        check(status);
        using S = icu::DecimalFormatSymbols;
        made.setSymbol(S::kDecimalSeparatorSymbol, u".");
        made.setSymbol(S::kGroupingSeparatorSymbol, u",");
        made.setSymbol(S::kMinusSignSymbol, u"-");
        made.setSymbol(S::kPlusSignSymbol, u"+");
        made.setSymbol(S::kExponentialSymbol, u"E");
        return made;
    }();
    return symbols;
}

std::unique_ptr<icu::DecimalFormat> makeFormat(const DigitLayout& layout) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::DecimalFormat>(u"0", fixedSymbols(), status);
    check(status);
    format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    format->setMinimumIntegerDigits(layout.minIntegerDigits);
    format->setMaximumFractionDigits(layout.maxFractionDigits);
    format->setMinimumFractionDigits(layout.minFractionDigits);
    format->setGroupingUsed(static_cast<UBool>(layout.grouping));
    format->setGroupingSize(3);
    return format;
}

// A DecimalFormat may not be used by two threads at once: each thread
// keeps its own.
const icu::DecimalFormat& formatFor(const DigitLayout& layout) {
    thread_local std::map<DigitLayout, std::unique_ptr<icu::DecimalFormat>> kept;
    auto found = kept.find(layout);
    if (found == kept.end()) {
        auto made = makeFormat(layout);
        if (kept.size() >= kMaxKeptFormats) {
            kept.clear();
        }
        found = kept.emplace(layout, std::move(made)).first;
    }
    return *found->second;
}

} // namespace

std::string formatDigits(const DigitLayout& layout, std::string_view decimal) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString formatted;
    formatFor(layout).format(
        icu::StringPiece(decimal.data(), static_cast<std::int32_t>(decimal.size())), formatted,
        nullptr, status);
    std::string number;
    formatted.toUTF8String(number);
    return number;
}

} // namespace zarvo::files::xlsread
