// The Debian poppler tools reading a PDF back: its text, its information,
// its fonts and its images, each as the tool prints it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace report_test {

// The standard output of `command`; throws when it cannot run or fails.
std::string commandOutput(const std::string& command);

std::string pdfText(const std::filesystem::path& pdf);   // pdftotext
std::string pdfInfo(const std::filesystem::path& pdf);   // pdfinfo, then its -meta
std::string pdfFonts(const std::filesystem::path& pdf);  // pdffonts
std::string pdfImages(const std::filesystem::path& pdf); // pdfimages -list
// pdfinfo's messages on its standard error: empty for a sound file.
std::string pdfInfoComplaints(const std::filesystem::path& pdf);
// The text of one page (from 1).
std::string pageText(const std::filesystem::path& pdf, int page);

// A word as pdftotext -bbox places it, in points from the page's top left.
struct Word {
    std::string text;
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};
// Every page's words, in reading order.
std::vector<std::vector<Word>> pdfWords(const std::filesystem::path& pdf);
bool overlap(const Word& a, const Word& b);

} // namespace report_test
