#include "tool/csv_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zarvo::TextGrid;
using zarvo::datagen::CsvError;
using zarvo::datagen::parseCsv;

TextGrid gridOf(const std::vector<std::vector<std::string>>& rows) {
    TextGrid grid;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            grid.setCell(c, r, rows[r][c]);
        }
    }
    return grid;
}

struct ParseCase {
    const char* what;
    std::string text;
    TextGrid expected;
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
    return out << c.what;
}

class CsvParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(CsvParseTest, GivesTheFieldsAsWritten) {
    EXPECT_EQ(parseCsv(GetParam().text), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParseTest,
    testing::Values(
        ParseCase{"plain records", "a,b,c\n1,2,3\n", gridOf({{"a", "b", "c"}, {"1", "2", "3"}})},
        ParseCase{"quoted comma, quote and line break",
                  "\"x, y\",\"say \"\"hi\"\"\",\"two\nlines\"\nz\n",
                  gridOf({{"x, y", "say \"hi\"", "two\nlines"}, {"z"}})},
        ParseCase{"CRLF line ends", "a,b\r\nc,d\r\n", gridOf({{"a", "b"}, {"c", "d"}})},
        ParseCase{"byte order mark skipped",
                  "\xEF\xBB\xBF"
                  "a,b\n",
                  gridOf({{"a", "b"}})},
        ParseCase{"no line break at the end", "a,b", gridOf({{"a", "b"}})},
        ParseCase{"short records padded with empty cells", "title\n,x,y\n",
                  gridOf({{"title", "", ""}, {"", "x", "y"}})},
        ParseCase{"empty fields and a trailing comma", ",,\na,", gridOf({{"", "", ""}, {"a", ""}})},
        ParseCase{"a blank line is an empty record", "a\n\nb\n", gridOf({{"a"}, {""}, {"b"}})},
        ParseCase{"empty quoted field", "\"\",x\n", gridOf({{"", "x"}})},
        ParseCase{"UTF-8 text kept byte for byte", "α [°],Плосък покрив,F (Fup)\n",
                  gridOf({{"α [°]", "Плосък покрив", "F (Fup)"}})},
        ParseCase{"blanks belong to the field", " 0.7 , a\n", gridOf({{" 0.7 ", " a"}})},
        ParseCase{"empty text", "", TextGrid{}}));

struct ErrorCase {
    const char* what;
    std::string text;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) {
    return out << c.what;
}

class CsvErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(CsvErrorTest, NamesTheLineAndTheFault) {
    try {
        parseCsv(GetParam().text);
        FAIL() << GetParam().what << ": no error";
    } catch (const CsvError& error) {
        EXPECT_STREQ(error.what(), GetParam().message) << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvErrorTest,
    testing::Values(ErrorCase{"unclosed quote", "a\nb,\"c\nd\n",
                              "line 2: a quoted field is not closed"},
                    ErrorCase{"quote inside a plain field", "a\"b\n",
                              "line 1: a quote inside an unquoted field"},
                    ErrorCase{"text after the closing quote", "\"a\"b,c\n",
                              "line 1: text after the closing quote of a field"},
                    ErrorCase{"line count goes on through quoted line breaks", "\"a\nb\",c\nd\"e\n",
                              "line 3: a quote inside an unquoted field"},
                    ErrorCase{"carriage return alone", "a\rb\n",
                              "line 1: a carriage return without a line feed"},
                    ErrorCase{"invalid byte", "ok\n\xC3\x28\n", "line 2: not UTF-8 text"},
                    ErrorCase{"overlong form", "\xC0\xAF\n", "line 1: not UTF-8 text"},
                    ErrorCase{"encoded surrogate", "\xED\xA0\x80\n", "line 1: not UTF-8 text"},
                    ErrorCase{"cut off sequence", "a,\xD0", "line 1: not UTF-8 text"},
                    ErrorCase{"Windows-1251 instead of UTF-8", "\xCF\xEB\xEE\xF1\xFA\xEA\n",
                              "line 1: not UTF-8 text"}));

// Records keep their own widths, and another separator leaves commas in
// the fields (a spreadsheet in a Bulgarian locale writes 0,43;12).
TEST(CsvRecords, KeepEachRecordsWidthWithTheSeparatorGiven) {
    using Records = std::vector<std::vector<std::string>>;
    EXPECT_EQ(zarvo::datagen::parseCsvRecords("a,b,c\n1\n1,2,3,4\n"),
              (Records{{"a", "b", "c"}, {"1"}, {"1", "2", "3", "4"}}));
    EXPECT_EQ(zarvo::datagen::parseCsvRecords("qb0;h;s\r\n0,43;\"1;2\";6,4,2\r\n;\n", ';'),
              (Records{{"qb0", "h", "s"}, {"0,43", "1;2", "6,4,2"}, {"", ""}}));
    EXPECT_EQ(zarvo::datagen::parseCsvRecords("", ';'), Records{});
}

// A piece of a longer text (the batch reads its file a record at a time):
// its messages count on from the line it begins on, and a byte order mark
// there is text of the record, not the mark of the file's start.
TEST(CsvRecords, APieceNamesTheLinesOfTheWholeText) {
    using Records = std::vector<std::vector<std::string>>;
    EXPECT_EQ(zarvo::datagen::parseCsvRecords("\xEF\xBB\xBF"
                                              "a,b\n",
                                              ',', 7),
              (Records{{"\xEF\xBB\xBF"
                        "a",
                        "b"}}));
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"a,\"b\nc\n", "line 40: a quoted field is not closed"},
             {"\"a\nb\",c\nd\"e\n", "line 42: a quote inside an unquoted field"},
             {"ok\n\xC3\x28\n", "line 41: not UTF-8 text"}}) {
        try {
            zarvo::datagen::parseCsvRecords(text, ',', 40);
            ADD_FAILURE() << message << ": no error";
        } catch (const CsvError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(CsvFile, ReadsTheFileAndNamesItInErrors) {
    const auto dir = std::filesystem::path(testing::TempDir());
    const auto good = dir / "zarvo csv good.csv";
    const auto bad = dir / "zarvo csv bad.csv";
    std::ofstream(good, std::ios::binary) << "\xEF\xBB\xBF\"a,b\",c\r\n";
    std::ofstream(bad, std::ios::binary) << "a\n\"b\n";

    EXPECT_EQ(zarvo::datagen::readCsvFile(good), gridOf({{"a,b", "c"}}));
    try {
        zarvo::datagen::readCsvFile(bad);
        FAIL() << "no error";
    } catch (const CsvError& error) {
        EXPECT_EQ(error.what(), bad.string() + ": line 2: a quoted field is not closed");
    }
    EXPECT_THROW(zarvo::datagen::readCsvFile(dir / "zarvo csv missing.csv"), CsvError);
    std::filesystem::remove(good);
    std::filesystem::remove(bad);
}

} // namespace
