#include "pdf_tools.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace report_test {

namespace {
std::string quoted(const std::filesystem::path& path) {
    std::string text = "'";
    for (const char c : path.string()) {
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}
} // namespace

std::string commandOutput(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string output;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), n);
    }
    if (::pclose(pipe) != 0) {
        throw std::runtime_error(command + " failed");
    }
    return output;
}

std::string pdfText(const std::filesystem::path& pdf) {
    return commandOutput("pdftotext -enc UTF-8 " + quoted(pdf) + " -");
}
std::string pdfInfo(const std::filesystem::path& pdf) {
    return commandOutput("pdfinfo " + quoted(pdf)) + commandOutput("pdfinfo -meta " + quoted(pdf));
}
std::string pdfFonts(const std::filesystem::path& pdf) {
    return commandOutput("pdffonts " + quoted(pdf));
}
std::string pdfImages(const std::filesystem::path& pdf) {
    return commandOutput("pdfimages -list " + quoted(pdf));
}

} // namespace report_test
