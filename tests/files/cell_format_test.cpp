// Number formats as a spreadsheet shows them: each case a value, a format
// code and the text LibreOffice shows for it (its "as shown" text export),
// with "." as the decimal point whatever the user's locale.
#include "files/cell_format.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <string>

namespace zarvo::files::xlsread {
namespace {

struct FormatCase {
    double value;
    std::string code;
    std::string shown;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.value << " with '" << c.code << "'";
}

class ShowsNumber : public testing::TestWithParam<FormatCase> {};

TEST_P(ShowsNumber, AsTheSpreadsheetDoes) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(CellFormat(c.code).number(c.value, DateSystem::From1900), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    General, ShowsNumber,
    testing::Values(FormatCase{3.7, "General", "3.7"}, FormatCase{0.1 + 0.2, "General", "0.3"},
                    FormatCase{1.0 / 3, "General", "0.333333333333333"},
                    FormatCase{-1e-5, "General", "-1E-5"}, FormatCase{18, "", "18"},
                    // A negative value keeps its sign in front of the literals.
                    FormatCase{-3.7, "\"a\"General\"b\"", "-a3.7b"},
                    // Text formats show a number as General does.
                    FormatCase{5, "@", "5"}));

INSTANTIATE_TEST_SUITE_P(
    FixedDecimals, ShowsNumber,
    testing::Values(FormatCase{0.5, "0.00", "0.50"}, FormatCase{30, "0.0", "30.0"},
                    // Half away from zero, after the 15 digits the sheet keeps.
                    FormatCase{0.125, "0.00", "0.13"}, FormatCase{0.135, "0.00", "0.14"},
                    FormatCase{1.005, "0.00", "1.01"}, FormatCase{2.5, "0", "3"},
                    FormatCase{-2.5, "0", "-3"}, FormatCase{-0.5, "0", "-1"},
                    FormatCase{0.5, "0", "1"},
                    FormatCase{0.1 + 0.2, "0.00000000000000000", "0.30000000000000000"},
                    // A negative value that rounds to zero shows no sign.
                    FormatCase{-0.001, "0.00", "0.00"},
                    FormatCase{1e20, "0", "100000000000000000000"},
                    FormatCase{123, "00000", "00123"}, FormatCase{7, "0.0?", "7.0 "},
                    FormatCase{7.25, "0.0?", "7.25"}, FormatCase{0, "#.##", "."},
                    FormatCase{0.19, "0.0000", "0.1900"}));

INSTANTIATE_TEST_SUITE_P(
    ThousandsAndPercent, ShowsNumber,
    testing::Values(FormatCase{1234567.891, "#,##0.00", "1,234,567.89"},
                    FormatCase{1234, "#,###", "1,234"}, FormatCase{0, "#,###", ""},
                    FormatCase{1234.5, "0.0,", "1.2"}, FormatCase{1234567, "0.0,,", "1.2"},
                    FormatCase{-1.2, "0%", "-120%"}, FormatCase{5, "0.00 %", "500.00 %"},
                    FormatCase{0.29, "0%", "29%"}));

INSTANTIATE_TEST_SUITE_P(Scientific, ShowsNumber,
                         testing::Values(FormatCase{0.000123, "0.00E+00", "1.23E-04"},
                                         FormatCase{12.5, "0.0E+00", "1.3E+01"},
                                         FormatCase{12345, "##0.0E+0", "12.3E+3"},
                                         FormatCase{0.00012, "##0.00E+0", "120.00E-6"},
                                         FormatCase{1.23456e-10, "0.00E-00", "1.23E-10"},
                                         FormatCase{123456, "0.00e+00", "1.23e+05"}));

INSTANTIATE_TEST_SUITE_P(
    Fractions, ShowsNumber,
    testing::Values(FormatCase{1.5, "# ?/?", "1 1/2"}, FormatCase{0.3333, "# ?\?/??", "  1/3 "},
                    FormatCase{2, "# ?/?", "2    "}, FormatCase{0.5, "?/?", "1/2"},
                    // Too large for a fraction alone: the number as General.
                    FormatCase{2e12, "?/?", "2000000000000"}, FormatCase{12, "0 ?/8", "12   "},
                    FormatCase{12.3, "# ?\?/16", "12  5/16"}));

INSTANTIATE_TEST_SUITE_P(
    SectionsAndLiterals, ShowsNumber,
    testing::Values(FormatCase{-5, "0.00;(0.00)", "(5.00)"},
                    FormatCase{0, "0.00;-0.00;\"zero\"", "zero"},
                    FormatCase{-5, "0.0;-0.0", "-5.0"}, FormatCase{-5, "0.0;0.0", "5.0"},
                    FormatCase{5, "\"x\"0.0\"y\"", "x5.0y"}, FormatCase{5, "0.0_)", "5.0 "},
                    FormatCase{5, "#,##0_);(#,##0)", "5 "},
                    // Colours and fills show nothing.
                    FormatCase{-5, "#,##0_);[Red](#,##0)", "(5)"}, FormatCase{5, "0*-", "5"},
                    FormatCase{5, "[>3]\"big\";\"small\"", "big"},
                    FormatCase{2, "[>3]\"big\";\"small\"", "small"},
                    FormatCase{5, "$#,##0.00", "$5.00"}, FormatCase{5, "\\$0", "$5"},
                    FormatCase{5, "[$€-407] #,##0.00", "€ 5.00"}, FormatCase{5, "0 \"m\"", "5 m"},
                    // Literals among the digits keep their places.
                    FormatCase{12345, "00-000", "12-345"}, FormatCase{7, "00-000", "00-007"},
                    FormatCase{1234567, "0-000", "1234-567"}));

INSTANTIATE_TEST_SUITE_P(
    DatesAndTimes, ShowsNumber,
    testing::Values(
        FormatCase{45366, "yyyy-mm-dd", "2024-03-15"},
        FormatCase{45366.75, "d-mmm-yy h:mm AM/PM", "15-Mar-24 6:00 PM"},
        FormatCase{45366.5, "dddd, mmmm d, yyyy", "Friday, March 15, 2024"},
        FormatCase{0.75, "h:mm:ss", "18:00:00"}, FormatCase{1.25, "[h]:mm", "30:00"},
        FormatCase{0.0000116, "mm:ss.0", "00:01.0"}, FormatCase{45366, "mm/dd/yy", "03/15/24"},
        FormatCase{45366, "mmm", "Mar"}, FormatCase{45366, "mmmmm", "M"},
        FormatCase{45366, "ddd", "Fri"}, FormatCase{0.5, "h AM/PM", "12 PM"},
        // Day 0 is 1899-12-30, as in LibreOffice.
        FormatCase{60, "yyyy-mm-dd", "1900-02-28"}, FormatCase{1, "yyyy-mm-dd", "1899-12-31"},
        FormatCase{-1, "yyyy-mm-dd", "1899-12-29"}, FormatCase{3e6, "yyyy-mm-dd", "10113-09-19"},
        // Too far for a calendar: the number as General.
        FormatCase{1e300, "yyyy-mm-dd", "1E300"}));

// Values a format cannot show as it asks: the program's own texts, not
// LibreOffice's. A percent of the largest numbers is past what a double
// holds, and shows as General without the percent sign; a whole part far
// past 15 digits keeps every digit of the double.
INSTANTIATE_TEST_SUITE_P(
    BeyondWhatADoubleHolds, ShowsNumber,
    testing::Values(FormatCase{1.7976931348623157e308, "0%", "1.79769313486232E308"},
                    FormatCase{1.7976931348623157e308, "##0.0E+0%", "1.79769313486232E308"},
                    FormatCase{-1e307, "0.0E+00%", "-1E307"},
                    FormatCase{1e40, "# ?/?", "10000000000000000303786028427003666890752    "}));

// Each thread keeps a bounded number of digit formatters and starts afresh
// past it: formats far more than that, in turn and again, stay right.
TEST(CellFormat, ShowsEveryDigitLayoutRightPastTheFormattersKept) {
    for (int round = 0; round < 2; ++round) {
        for (std::size_t zeros = 1; zeros <= 150; ++zeros) {
            const std::string code = "0." + std::string(zeros, '0');
            ASSERT_EQ(CellFormat(code).number(7.5, DateSystem::From1900),
                      "7.5" + std::string(zeros - 1, '0'))
                << code;
        }
    }
}

TEST(CellFormat, CountsDaysFrom1904InMacintoshWorkbooks) {
    EXPECT_EQ(CellFormat("yyyy-mm-dd").number(0, DateSystem::From1904), "1904-01-01");
    EXPECT_EQ(CellFormat("yyyy-mm-dd").number(43904, DateSystem::From1904), "2024-03-15");
}

TEST(CellFormat, ShowsTextThroughTheTextSection) {
    EXPECT_EQ(CellFormat("\"<\"@\">\"").text("txt"), "<txt>");
    EXPECT_EQ(CellFormat("0;-0;0;\"[\"@\"]\"").text("a"), "[a]");
    EXPECT_EQ(CellFormat("0.00").text("Зона"), "Зона");
    EXPECT_EQ(CellFormat("@").text("cpe,10"), "cpe,10");
}

// ICU's default locale follows the user's; a Bulgarian one writes a decimal
// comma and groups with spaces.
TEST(CellFormat, KeepsThePointWhateverTheUsersLocale) {
    const icu::Locale before = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("bg_BG"), status);
    ASSERT_TRUE(U_SUCCESS(status));
    EXPECT_EQ(CellFormat("#,##0.00").number(1234.5, DateSystem::From1900), "1,234.50");
    EXPECT_EQ(CellFormat("0.0E+00").number(0.5, DateSystem::From1900), "5.0E-01");
    icu::Locale::setDefault(before, status);
}

TEST(BuiltInFormats, AreTheSpreadsheetsOwn) {
    EXPECT_EQ(builtInFormatCode(0), "General");
    EXPECT_EQ(builtInFormatCode(2), "0.00");
    EXPECT_EQ(builtInFormatCode(10), "0.00%");
    EXPECT_EQ(builtInFormatCode(14), "m/d/yy");
    EXPECT_EQ(builtInFormatCode(49), "@");
    EXPECT_EQ(builtInFormatCode(30), "General");
    EXPECT_EQ(builtInFormatCode(164), "General");
    EXPECT_EQ(CellFormat(builtInFormatCode(4)).number(-1234.5, DateSystem::From1900), "-1,234.50");
    EXPECT_EQ(CellFormat(builtInFormatCode(38)).number(-1234, DateSystem::From1900), "(1,234)");
}

} // namespace
} // namespace zarvo::files::xlsread
