/*
 * Renders a spreadsheet day number through the tokens of one date or time format section.
 * formatDate first rounds the value to the precision of the shown seconds. It splits the result
 * into whole days and ticks within the day. It turns the days into a calendar date with
 * civilFromDays, after moving the workbook's day 0 onto a count from 1970-01-01. It then walks the
 * tokens once, using isMinute to decide what each lone m means and padded for zero-filled numbers.
 */
#include "files/date_section.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace zarvo::files::xlsread {
namespace {

using Kind = FormatToken::Kind;

// About 2.7 million years either way: the calendar arithmetic below stays
// far inside 64-bit integers.
constexpr double kMostDays = 1e9;

constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

struct CivilDate {
    std::int64_t year;
    int month; // 1-12
    int day;   // 1-31
};

// The proleptic Gregorian date of a day counted from 1970-01-01 (Howard
// Hinnant's days-to-civil).
CivilDate civilFromDays(std::int64_t days) {
    // Shifts the count to start at 0000-03-01, so each year runs March to February and a leap day
    // falls last; an era is 400 years of 146097 days. Trace for day 0: era 4, dayOfEra 135080,
    // yearOfEra 369, dayOfYear 306, mp 10, giving 1970-01-01.
    days += 719468;
    // Floors rather than truncates, so negative counts land in the earlier era.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<std::int64_t>(days - era * 146097);
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month counted from March (0 is March, 11 is February); each five months take 153 days.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::string padded(std::int64_t number, std::size_t width) {
    // The sign goes before the zeros: -5 at width 2 gives "-05".
    std::string text = std::to_string(number < 0 ? -number : number);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return number < 0 ? "-" + text : text;
}

// A lone m is the month, unless it follows an hour or comes before seconds.
bool isMinute(const std::vector<FormatToken>& tokens, std::size_t at) {
    // Only the nearest date part before decides; any other kind of date part there ends the
    // backward search.
    for (std::size_t i = at; i-- > 0;) {
        if (tokens[i].kind == Kind::DatePart) {
            if (tokens[i].text[0] == 'h' || tokens[i].text.starts_with("[h")) {
                return true;
            }
            break;
        }
    }
    for (std::size_t i = at + 1; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::DatePart) {
            return tokens[i].text[0] == 's' || tokens[i].text.starts_with("[s");
        }
    }
    return false;
}

} // namespace

std::optional<std::string> formatDate(const FormatSection& section, double value,
                                      DateSystem system) {
    // Written as a negated comparison so that NaN is also rejected.
    if (!(std::abs(value) < kMostDays)) {
        return std::nullopt;
    }
    const auto& tokens = section.tokens;
    // Shown fractions of a second: the zeros after the point after seconds.
    std::size_t secondDecimals = 0;
    // At most three digits count: "mm:ss.00" gives 2, so perSecond becomes 100.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Point && i > 0 && tokens[i - 1].kind == Kind::DatePart &&
            (tokens[i - 1].text[0] == 's' || tokens[i - 1].text.starts_with("[s"))) {
            std::size_t j = i + 1;
            while (j < tokens.size() && tokens[j].kind == Kind::Digit && secondDecimals < 3) {
                ++secondDecimals;
                ++j;
            }
        }
    }
    std::int64_t perSecond = 1;
    for (std::size_t i = 0; i < secondDecimals; ++i) {
        perSecond *= 10;
    }
    // Rounded to what is shown, so 23:59:59.7 shows as the next day's 00:00:00.
    const auto ticks =
        static_cast<std::int64_t>(std::llround(value * 86400.0 * static_cast<double>(perSecond)));
    const std::int64_t perDay = 86400 * perSecond;
    // Floors for negative ticks: -1 tick at one per second gives day -1 with 86399 seconds into
    // it.
    const std::int64_t days = ticks >= 0 ? ticks / perDay : -((-ticks + perDay - 1) / perDay);
    const std::int64_t inDay = ticks - days * perDay;
    const std::int64_t seconds = inDay / perSecond;
    const std::int64_t fraction = inDay % perSecond;

    // 25569 days separate 1899-12-30 from 1970-01-01, and 24107 separate 1904-01-01 from it.
    const std::int64_t epoch = system == DateSystem::From1900 ? -25569 : -24107;
    const CivilDate date = civilFromDays(days + epoch);
    // 1970-01-01 was a Thursday, index 4 of kWeekdays; adding 7 keeps the remainder non-negative,
    // so count -1 gives 3, Wednesday.
    const auto weekday = static_cast<std::size_t>(((days + epoch) % 7 + 7 + 4) % 7);
    const bool twelveHours = section.has(Kind::AmPm);
    const std::int64_t hour = seconds / 3600;

    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const FormatToken& t = tokens[i];
        const std::size_t n = t.text.size();
        switch (t.kind) {
        case Kind::DatePart:
            // Bracketed parts show elapsed totals that do not wrap at a day: 1.5 under "[h]" shows
            // 36. The two brackets do not count toward the padding width.
            if (t.text.starts_with('[')) {
                const char unit = t.text[1];
                const std::int64_t whole = ticks / perSecond;
                const std::int64_t total = unit == 'h'   ? whole / 3600
                                           : unit == 'm' ? whole / 60
                                                         : whole;
                out += padded(total, n - 2);
            } else if (t.text[0] == 'y') {
                // The double modulo keeps two-digit years non-negative for years before year 0.
                out += n <= 2 ? padded(((date.year % 100) + 100) % 100, 2) : padded(date.year, 4);
            } else if (t.text[0] == 'm' && !(n <= 2 && isMinute(tokens, i))) {
                const std::string_view name = kMonths[static_cast<std::size_t>(date.month - 1)];
                // One or two letters give the number, three the short name, four the full name,
                // five or more the initial.
                out += n <= 2   ? padded(date.month, n)
                       : n == 3 ? name.substr(0, 3)
                       : n == 4 ? name
                                : name.substr(0, 1);
            } else if (t.text[0] == 'm') {
                out += padded(seconds / 60 % 60, n);
            } else if (t.text[0] == 'd') {
                const std::string_view name = kWeekdays[weekday];
                out += n <= 2 ? padded(date.day, n) : n == 3 ? name.substr(0, 3) : name;
            } else if (t.text[0] == 'h') {
                // In 12-hour form both midnight and noon show as 12.
                const std::int64_t shown = twelveHours ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
                out += padded(shown, std::min<std::size_t>(n, 2));
            } else {
                out += padded(seconds % 60, std::min<std::size_t>(n, 2));
            }
            break;
        case Kind::AmPm: {
            const bool pm = hour >= 12;
            // Five characters is the "AM/PM" form, written in the token's case; otherwise the
            // "A/P" form, which copies the token's first or third character.
            if (n == 5) {
                const bool lowerCase = t.text[0] == 'a' || t.text[0] == 'p';
                out += lowerCase ? (pm ? "pm" : "am") : (pm ? "PM" : "AM");
            } else {
                out += pm ? t.text[2] : t.text[0];
            }
            break;
        }
        case Kind::Point:
            // The fraction is written here in full, so the Digit tokens that follow are skipped
            // rather than printed as literal zeros.
            if (secondDecimals > 0 && i > 0 && tokens[i - 1].kind == Kind::DatePart) {
                out += '.' + padded(fraction, secondDecimals);
                while (i + 1 < tokens.size() && tokens[i + 1].kind == Kind::Digit) {
                    ++i;
                }
            } else {
                out += '.';
            }
            break;
        case Kind::Digit:
        case Kind::Comma:
        case Kind::Percent:
        case Kind::Slash:
        case Kind::Exponent:
        case Kind::Literal:
            out += t.text;
            break;
        // A date section shows no text placeholder or General number.
        case Kind::Text:
        case Kind::General:
            break;
        }
    }
    return out;
}

} // namespace zarvo::files::xlsread
