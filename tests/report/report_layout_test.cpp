// How the report's pages are laid out, on documents made for the purpose
// and read back with pdftotext -bbox: a section goes on where the one
// before it ends, a table breaks between its rows under its repeated
// header, no text runs into the foot of a page or over another text
// whatever the object's length, and a negative number reads the same
// everywhere.
#include "pdf_tools.h"

#include "../files/writer_test_support.h"
#include "report/pdf_report_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace report_test {
namespace {

namespace fs = std::filesystem;
using zarvo::files::test::TempFolder;
using zarvo::files::test::writeBytes;
using namespace zarvo::report;

// Points on the page, from its top: the body ends 20 mm above the bottom
// and the footer's line is 6 mm lower.
constexpr double kPoint = 72.0 / 25.4;
constexpr double kBodyBottom = (297 - 20) * kPoint;
constexpr double kFooterTop = (297 - 20 + 6) * kPoint;
constexpr double kPageRight = (210 - 20) * kPoint;

Document documentOf(std::vector<Block> blocks, std::string object = "Склад") {
    Document document;
    document.title = "Ветрови въздействия по БДС EN 1991-1-4";
    document.object = std::move(object);
    document.author = "инж. Петрова";
    document.checker = "инж. Иванов";
    document.date = "14.12.2026";
    document.program = "Zarvo v.5.0";
    document.blocks = std::move(blocks);
    return document;
}

std::string key(const std::string& prefix, int row) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%03d", prefix.c_str(), row);
    return text;
}

// A table whose every cell starts with its row's key; every `tall`-th row
// has a cell that wraps over three lines.
Table tableOf(const std::string& prefix, int rows, int tall = 0) {
    Table table{{{"Ключ", "Описание", "Стойност"}}};
    for (int r = 1; r <= rows; ++r) {
        std::string description = key(prefix, r);
        description.append("д");
        if (tall > 0 && r % tall == 0) {
            for (int i = 0; i < 24; ++i) {
                description.append(" ").append(key(prefix, r)).append("w");
            }
        }
        std::string value = key(prefix, r);
        value.push_back('v');
        table.rows.push_back({key(prefix, r), description, value});
    }
    return table;
}

class ReportLayout : public ::testing::Test {
protected:
    std::vector<std::vector<Word>> write(const Document& document) {
        const std::vector<unsigned char> pdf = pdfBytes(document);
        writeBytes(file, std::string(pdf.begin(), pdf.end()));
        EXPECT_EQ(pdfInfoComplaints(file), "");
        return pdfWords(file);
    }

    // The page (from 0) of every word that starts with `prefix`, by word.
    static std::map<std::string, std::set<std::size_t>>
    pagesOf(const std::vector<std::vector<Word>>& pages, const std::string& prefix) {
        std::map<std::string, std::set<std::size_t>> found;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            for (const Word& word : pages[p]) {
                if (word.text.starts_with(prefix)) {
                    found[word.text.substr(0, prefix.size() + 3)].insert(p);
                }
            }
        }
        return found;
    }

    static std::size_t pageOf(const std::vector<std::vector<Word>>& pages,
                              const std::string& text) {
        for (std::size_t p = 0; p < pages.size(); ++p) {
            for (const Word& word : pages[p]) {
                if (word.text == text) {
                    return p;
                }
            }
        }
        ADD_FAILURE() << text << " is on no page";
        return pages.size();
    }

    // No two words of a page cover each other, and every word stays within
    // the page's side margins.
    static void expectApart(const std::vector<std::vector<Word>>& pages) {
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::vector<Word>& words = pages[p];
            for (std::size_t i = 0; i < words.size(); ++i) {
                EXPECT_LE(words[i].xMax, kPageRight + 1) << words[i].text << " on page " << p + 1;
                // A glyph box reaches a little into the next line's.
                Word inner = words[i];
                inner.yMin += 1.5;
                inner.yMax -= 1.5;
                for (std::size_t j = i + 1; j < words.size(); ++j) {
                    EXPECT_FALSE(overlap(inner, words[j]))
                        << words[i].text << " and " << words[j].text << " on page " << p + 1;
                }
            }
        }
    }

    TempFolder folder;
    const fs::path file = folder / "layout.pdf";
};

TEST_F(ReportLayout, ASectionGoesOnWhereTheOneBeforeEndsAndItsTableBreaksBetweenRows) {
    const auto pages =
        write(documentOf({SectionTitle{"1. Първи"}, tableOf("a", 30), SectionTitle{"2. Втори"},
                          TextLine{"Редовете:"}, tableOf("b", 50)}));
    ASSERT_GE(pages.size(), 2U);
    // The second section starts under the first one's last row, and its
    // table goes on over the next page.
    EXPECT_EQ(pageOf(pages, "2."), pageOf(pages, "a030"));
    EXPECT_EQ(pageOf(pages, "Редовете:"), pageOf(pages, "b001"));
    EXPECT_EQ(pageOf(pages, "b001"), 0U);
    EXPECT_EQ(pageOf(pages, "b050"), 1U);
    // Each page with rows of the table carries its header above them.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        double header = -1;
        double firstRow = 1e9;
        int headers = 0;
        for (const Word& word : pages[p]) {
            if (word.text == "Ключ") {
                ++headers;
                header = word.yMin;
            } else if (word.text.starts_with("b")) {
                firstRow = std::min(firstRow, word.yMin);
            }
        }
        if (firstRow < 1e9) {
            EXPECT_GE(headers, 1) << "page " << p + 1;
            EXPECT_LT(header, firstRow) << "page " << p + 1;
        }
    }
    expectApart(pages);
}

TEST_F(ReportLayout, ATableRowIsNeverSplitAndNoRowRunsIntoTheFoot) {
    const auto pages = write(documentOf({SectionTitle{"1. Таблица"}, tableOf("r", 160, 7)}));
    ASSERT_GE(pages.size(), 4U);
    const auto rows = pagesOf(pages, "r");
    ASSERT_EQ(rows.size(), 160U);
    std::size_t previous = 0;
    std::map<std::size_t, int> rowsOnPage;
    for (const auto& [row, onPages] : rows) {
        EXPECT_EQ(onPages.size(), 1U) << row << " is split over pages";
        const std::size_t page = *onPages.begin();
        EXPECT_GE(page, previous) << row;
        previous = page;
        ++rowsOnPage[page];
    }
    // Never one row alone at the start or the end of a table's page.
    for (const auto& [page, count] : rowsOnPage) {
        EXPECT_GE(count, 2) << "page " << page + 1;
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const Word& word : pages[p]) {
            if (word.text.starts_with("r")) {
                EXPECT_LE(word.yMax, kBodyBottom + 1) << word.text << " on page " << p + 1;
            }
        }
    }
    expectApart(pages);
}

// The footer's object beside the page number, on every page, and the
// heading's above the first block: a name of 90 characters and one that
// no line could hold.
TEST_F(ReportLayout, ALongObjectWrapsClearOfThePageNumberAndOfTheBlocks) {
    const std::string name90 = "Многоетажна жилищна сграда с подземни гаражи и "
                               "магазини в УПИ XII-345, кв. 17, гр. Варна";
    std::string endless;
    for (int i = 0; i < 120; ++i) {
        endless.append("Складова база ").append(std::to_string(i)).append(" ");
    }
    for (const std::string& object : {name90, endless}) {
        SCOPED_TRACE(object.substr(0, 20));
        const auto pages = write(
            documentOf({SectionTitle{"1. Първи"}, tableOf("a", 60), TextLine{"Край."}}, object));
        ASSERT_GE(pages.size(), 2U);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            std::string number = std::to_string(p + 1);
            number.append(" от ").append(std::to_string(pages.size()));
            std::vector<Word> pageNumber;
            std::vector<Word> foot;
            for (const Word& word : pages[p]) {
                if (word.yMin > kFooterTop - 1) {
                    const bool ofNumber =
                        word.text == "стр." || number.find(word.text) != std::string::npos;
                    (ofNumber && word.xMin > kPageRight - 80 ? pageNumber : foot).push_back(word);
                } else {
                    EXPECT_LE(word.yMax, kBodyBottom + 1) << word.text;
                }
            }
            ASSERT_EQ(pageNumber.size(), 4U) << "page " << p + 1; // стр. N от M
            EXPECT_GT(foot.size(), 3U);
            for (const Word& word : foot) {
                EXPECT_LE(word.yMax, 297 * kPoint) << word.text;
                for (const Word& n : pageNumber) {
                    EXPECT_FALSE(overlap(word, n)) << word.text << " over " << n.text;
                }
            }
        }
        expectApart(pages);
    }
    // The name of 90 characters whole in the heading and in the footers.
    const std::string text = pdfText(file);
    EXPECT_EQ(text.find("Складова база 119"), std::string::npos); // the endless one is cut
    write(documentOf({TextLine{"Край."}}, name90));
    const std::string first = pageText(file, 1);
    EXPECT_NE(first.find("Обект: Многоетажна жилищна сграда"), std::string::npos) << first;
    EXPECT_NE(first.find("гр. Варна"), std::string::npos) << first;
}

TEST_F(ReportLayout, ANegativeNumberIsWrittenOneWayThroughout) {
    Table table{{{"Зона", "cpe"}, {"A", "−1.2"}, {"B", "-0.8"}}};
    write(documentOf(
        {TextLine{"cpi = −0.3; cpi = -0.3; c = c1 + (c2 − c1)"}, table,
         Formula{"(7.1)", "w = (cpe − cpi) · qp", "(−1.2 − (−0.3)) · 0.5", "−0.45 kN/m²"}}));
    const std::string text = pdfText(file);
    EXPECT_FALSE(std::regex_search(text, std::regex("−[0-9.]"))) << text;
    for (const std::string value : {"cpi = -0.3; cpi = -0.3", "-1.2", "-0.8", "(-0.3)", "-0.45"}) {
        EXPECT_NE(text.find(value), std::string::npos) << value;
    }
    // A minus between two terms stays the minus sign.
    EXPECT_NE(text.find("(c2 − c1)"), std::string::npos);
}

} // namespace
} // namespace report_test
