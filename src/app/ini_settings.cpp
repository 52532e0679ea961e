#include "app/ini_settings.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace zarvo {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = 0xFFFD;
    }
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// One logical line of the file: a line break inside quotes or after a
// backslash does not end it, and a ';' outside quotes starts a comment.
struct IniLine {
    std::string_view text;
    std::size_t equals = std::string_view::npos; // first '=' outside quotes
};

std::optional<IniLine> readLine(std::string_view data, std::size_t& pos) {
    std::size_t i = pos;
    while (i < data.size() && isSpace(data[i])) {
        ++i;
    }
    std::size_t start = i;
    std::size_t equals = std::string_view::npos;
    bool inQuotes = false;
    while (i < data.size()) {
        const char c = data[i];
        if (c == '=') {
            if (!inQuotes && equals == std::string_view::npos) {
                equals = i - start;
            }
            ++i;
        } else if (c == '\n' || c == '\r') {
            if (!inQuotes) {
                break;
            }
            ++i;
        } else if (c == '\\') {
            // The next character is taken as it is; an escaped line break
            // may be a \r\n or \n\r pair.
            ++i;
            if (i < data.size()) {
                const char escaped = data[i++];
                if (i < data.size() && ((escaped == '\n' && data[i] == '\r') ||
                                        (escaped == '\r' && data[i] == '\n'))) {
                    ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
            ++i;
        } else if (c == ';') {
            if (i == start) {
                while (i < data.size() && data[i] != '\n' && data[i] != '\r') {
                    ++i;
                }
                while (i < data.size() && isSpace(data[i])) {
                    ++i;
                }
                start = i;
                equals = std::string_view::npos;
                inQuotes = false;
            } else if (!inQuotes) {
                break;
            } else {
                ++i;
            }
        } else {
            ++i;
        }
    }
    pos = i;
    if (i == start) {
        return std::nullopt;
    }
    return IniLine{data.substr(start, i - start), equals};
}

// Keys: '\' stands for '/', %XX and %UXXXX for one character.
std::string unescapeKey(std::string_view key) {
    std::string out;
    for (std::size_t i = 0; i < key.size();) {
        if (key[i] == '\\') {
            out += '/';
            ++i;
            continue;
        }
        if (key[i] == '%' && i + 1 < key.size()) {
            const bool wide = key[i + 1] == 'U';
            const std::size_t first = i + (wide ? 2 : 1);
            const std::size_t digits = wide ? 4 : 2;
            if (first + digits <= key.size()) {
                char32_t code = 0;
                bool ok = true;
                for (std::size_t k = 0; k < digits && ok; ++k) {
                    const int d = hexDigit(key[first + k]);
                    ok = d >= 0;
                    code = code * 16 + char32_t(d < 0 ? 0 : d);
                }
                if (ok) {
                    appendUtf8(out, code);
                    i = first + digits;
                    continue;
                }
            }
        }
        out += key[i];
        ++i;
    }
    return out;
}

void chopTrailingBlanks(std::string& text, std::size_t limit) {
    while (text.size() > limit && isBlank(text.back())) {
        text.pop_back();
    }
}

// A value: blanks around it dropped unless quoted, escapes resolved; a comma
// outside quotes makes it a list, returned as several texts.
std::vector<std::string> unescapeValue(std::string_view raw) {
    std::vector<std::string> items;
    std::string current;
    bool inQuotes = false;
    bool quoted = false;
    std::size_t chopLimit = 0;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < raw.size() && isBlank(raw[i])) {
            ++i;
        }
        chopLimit = current.size();
    };
    skipBlanks();
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            if (i >= raw.size()) {
                break;
            }
            const char e = raw[i++];
            switch (e) {
            case 'a':
                current += '\a';
                break;
            case 'b':
                current += '\b';
                break;
            case 'f':
                current += '\f';
                break;
            case 'n':
                current += '\n';
                break;
            case 'r':
                current += '\r';
                break;
            case 't':
                current += '\t';
                break;
            case 'v':
                current += '\v';
                break;
            case '"':
            case '?':
            case '\'':
            case '\\':
                current += e;
                break;
            case 'x': {
                char32_t code = 0;
                bool any = false;
                while (i < raw.size() && hexDigit(raw[i]) >= 0) {
                    code = code * 16 + char32_t(hexDigit(raw[i]));
                    code = std::min<char32_t>(code, 0x110000);
                    any = true;
                    ++i;
                }
                if (any) {
                    appendUtf8(current, code);
                }
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    char32_t code = char32_t(e - '0');
                    while (i < raw.size() && raw[i] >= '0' && raw[i] <= '7') {
                        code = std::min<char32_t>(code * 8 + char32_t(raw[i] - '0'), 0x110000);
                        ++i;
                    }
                    appendUtf8(current, code);
                } else if (e == '\n' || e == '\r') {
                    // A line continuation.
                    if (i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) {
                        ++i;
                    }
                }
                // Any other escaped character is dropped, as QSettings does.
                break;
            }
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quoted) {
                chopTrailingBlanks(current, chopLimit);
            }
            items.push_back(std::move(current));
            current.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            current += c;
            ++i;
        }
    }
    if (!quoted) {
        chopTrailingBlanks(current, chopLimit);
    }
    items.push_back(std::move(current));
    return items;
}

// QSettings marks texts that begin with '@' by doubling it, and stores
// other kinds of values as "@Type(...)"; only texts are settings here.
std::string settingText(std::string text) {
    if (text.empty() || text.front() != '@') {
        return text;
    }
    if (text.back() == ')') {
        for (const std::string_view prefix : {"@ByteArray(", "@String("}) {
            if (text.starts_with(prefix)) {
                return text.substr(prefix.size(), text.size() - prefix.size() - 1);
            }
        }
        for (const std::string_view prefix :
             {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid("}) {
            if (text.starts_with(prefix)) {
                return {};
            }
        }
    }
    if (text.starts_with("@@")) {
        return text.substr(1);
    }
    return text;
}

} // namespace

std::string iniValue(std::string_view iniText, std::string_view key) {
    std::string_view data = iniText;
    if (data.starts_with("\xEF\xBB\xBF")) {
        data.remove_prefix(3);
    }
    // Keys before the first section belong to [General] as well.
    bool inGeneral = true;
    std::optional<std::string> found;
    std::size_t pos = 0;
    while (const auto line = readLine(data, pos)) {
        if (line->text.front() == '[') {
            const std::size_t close = line->text.find(']');
            const std::string_view name =
                trimmed(close == std::string_view::npos ? line->text.substr(1)
                                                        : line->text.substr(1, close - 1));
            inGeneral = equalsIgnoringCase(name, "general");
            continue;
        }
        if (!inGeneral || line->equals == std::string_view::npos) {
            continue;
        }
        std::string_view rawKey = line->text.substr(0, line->equals);
        while (!rawKey.empty() && isBlank(rawKey.back())) {
            rawKey.remove_suffix(1);
        }
        if (unescapeKey(rawKey) != key) {
            continue;
        }
        // The last occurrence wins.
        std::vector<std::string> items = unescapeValue(line->text.substr(line->equals + 1));
        found = items.size() == 1 ? settingText(std::move(items.front())) : std::string();
    }
    return found.value_or(std::string());
}

std::filesystem::path userSettingsFile() {
    std::filesystem::path folder;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        folder = xdg;
    } else {
        const char* home = std::getenv("HOME");
        std::string homeFolder = home != nullptr ? home : "";
        if (homeFolder.empty()) {
            // No HOME in the environment: the account's home folder.
            std::vector<char> buffer(16384);
            passwd entry{};
            passwd* result = nullptr;
            if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 &&
                result != nullptr && result->pw_dir != nullptr) {
                homeFolder = result->pw_dir;
            }
        }
        if (homeFolder.empty()) {
            return {};
        }
        folder = std::filesystem::path(homeFolder) / ".config";
    }
    return folder / "Quillor" / "Zarvo.conf";
}

std::string IniFileSettings::value(std::string_view key) const {
    if (file_.empty()) {
        return {};
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return {};
    }
    return iniValue(text.str(), key);
}

} // namespace zarvo
