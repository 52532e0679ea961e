#include "pdf_tools.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>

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

std::string pdfInfoComplaints(const std::filesystem::path& pdf) {
    return commandOutput("pdfinfo " + quoted(pdf) + " 2>&1 >/dev/null");
}

std::string pageText(const std::filesystem::path& pdf, int page) {
    const std::string number = std::to_string(page);
    return commandOutput("pdftotext -enc UTF-8 -f " + number + " -l " + number + " " + quoted(pdf) +
                         " -");
}

namespace {
double attribute(const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(name + "=\"");
    if (at == std::string::npos) {
        throw std::runtime_error("no " + name + " in " + tag);
    }
    return std::stod(tag.substr(at + name.size() + 2));
}

// The few entities pdftotext writes.
std::string unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1)) {
            text.replace(at, std::string_view(entity).size(), plain);
        }
    }
    return text;
}
} // namespace

std::vector<std::vector<Word>> pdfWords(const std::filesystem::path& pdf) {
    const std::string html = commandOutput("pdftotext -enc UTF-8 -bbox " + quoted(pdf) + " -");
    std::vector<std::vector<Word>> pages;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        if (html.compare(at, 6, "<page ") == 0) {
            pages.emplace_back();
        } else if (html.compare(at, 6, "<word ") == 0 && !pages.empty()) {
            const std::size_t close = html.find('>', at);
            const std::size_t end = html.find("</word>", close);
            const std::string tag = html.substr(at, close - at);
            pages.back().push_back({unescaped(html.substr(close + 1, end - close - 1)),
                                    attribute(tag, "xMin"), attribute(tag, "yMin"),
                                    attribute(tag, "xMax"), attribute(tag, "yMax")});
            at = end;
        }
    }
    return pages;
}

bool overlap(const Word& a, const Word& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

} // namespace report_test
