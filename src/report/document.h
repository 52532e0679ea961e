// The calculation report as the program writes it: a heading and a run of
// blocks (section titles, lines of text, formulas, tables, the scheme's
// drawings and the wind profile chart). The main window's model fills it
// with the texts the window shows; the report writer lays it out on pages.
#pragma once

#include "drawings/shown_values.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zarvo::report {

struct SectionTitle {
    std::string text;
};

// A line of text, wrapped at the page's width.
struct TextLine {
    std::string text;
};

// An expression of the calculation: its clause, the expression in symbols,
// the same with its numbers substituted, and its value as the window shows
// it (with the unit).
struct Formula {
    std::string clause;
    std::string symbols;
    std::string substituted;
    std::string value;
};

// A table; the first row is its header.
struct Table {
    std::vector<std::vector<std::string>> rows;
};

// A page of the main window's scheme notebooks ("3-W0", "Fasade0", ...)
// with the values it shows.
struct Drawing {
    std::string pageName;
    std::string caption;
    drawings::PageValues values;
    // The title the drawing takes instead of its page's ("" keeps it).
    std::string title;
};

// qp over height: (qp, z) points.
struct ProfileChart {
    std::vector<std::pair<double, double>> points;
};

using Block = std::variant<SectionTitle, TextLine, Formula, Table, Drawing, ProfileChart>;

struct Document {
    std::string title;   // the report's title
    std::string object;  // "Обект"
    std::string author;  // "Изготвил"
    std::string checker; // "Проверил"
    std::string date;    // the day it was made
    std::string program; // program name and version
    std::vector<Block> blocks;
};

} // namespace zarvo::report
