// The Debian poppler tools reading a PDF back: its text, its information,
// its fonts and its images, each as the tool prints it.
#pragma once

#include <filesystem>
#include <string>

namespace report_test {

// The standard output of `command`; throws when it cannot run or fails.
std::string commandOutput(const std::string& command);

std::string pdfText(const std::filesystem::path& pdf);   // pdftotext
std::string pdfInfo(const std::filesystem::path& pdf);   // pdfinfo, then its -meta
std::string pdfFonts(const std::filesystem::path& pdf);  // pdffonts
std::string pdfImages(const std::filesystem::path& pdf); // pdfimages -list

} // namespace report_test
