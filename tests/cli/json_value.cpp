#include "json_value.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace zarvo::test {

const JsonValue& JsonValue::operator[](std::string_view key) const {
    const Object& members = object();
    const auto it = members.find(key);
    if (it == members.end()) {
        throw std::runtime_error("no JSON member '" + std::string(key) + "'");
    }
    return it->second;
}

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    JsonValue document() {
        JsonValue value = parseValue();
        skipSpace();
        if (pos_ != text_.size()) {
            fault("text after the value");
        }
        return value;
    }

private:
    [[noreturn]] void fault(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(pos_));
    }
    void skipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }
    bool consume(std::string_view word) {
        if (text_.substr(pos_, word.size()) == word) {
            pos_ += word.size();
            return true;
        }
        return false;
    }
    void expect(char c) {
        skipSpace();
        if (pos_ >= text_.size() || text_[pos_] != c) {
            fault(std::string("expected '") + c + "'");
        }
        ++pos_;
    }

    JsonValue parseValue() {
        skipSpace();
        if (pos_ >= text_.size()) {
            fault("unexpected end");
        }
        const char c = text_[pos_];
        if (c == '{') {
            return parseObject();
        }
        if (c == '[') {
            return parseArray();
        }
        if (c == '"') {
            return JsonValue(parseString());
        }
        if (consume("true")) {
            return JsonValue(true);
        }
        if (consume("false")) {
            return JsonValue(false);
        }
        if (consume("null")) {
            return JsonValue();
        }
        return JsonValue(parseNumber());
    }

    JsonValue parseObject() {
        expect('{');
        JsonValue::Object members;
        skipSpace();
        if (consume("}")) {
            return JsonValue(std::move(members));
        }
        while (true) {
            skipSpace();
            std::string key = parseString();
            if (members.count(key) != 0) {
                fault("duplicate key '" + key + "'");
            }
            expect(':');
            members.emplace(std::move(key), parseValue());
            skipSpace();
            if (consume("}")) {
                return JsonValue(std::move(members));
            }
            expect(',');
        }
    }

    JsonValue parseArray() {
        expect('[');
        JsonValue::Array items;
        skipSpace();
        if (consume("]")) {
            return JsonValue(std::move(items));
        }
        while (true) {
            items.push_back(parseValue());
            skipSpace();
            if (consume("]")) {
                return JsonValue(std::move(items));
            }
            expect(',');
        }
    }

    unsigned hex4() {
        if (pos_ + 4 > text_.size()) {
            fault("short \\u escape");
        }
        unsigned value = 0;
        const auto result =
            std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, value, 16);
        if (result.ptr != text_.data() + pos_ + 4) {
            fault("bad \\u escape");
        }
        pos_ += 4;
        return value;
    }

    static void appendUtf8(std::string& out, std::uint32_t code) {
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

    std::string parseString() {
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            fault("expected a string");
        }
        ++pos_;
        std::string out;
        while (true) {
            if (pos_ >= text_.size()) {
                fault("unterminated string");
            }
            const auto c = static_cast<unsigned char>(text_[pos_++]);
            if (c == '"') {
                return out;
            }
            if (c < 0x20) {
                fault("raw control character in a string");
            }
            if (c != '\\') {
                out += char(c);
                continue;
            }
            if (pos_ >= text_.size()) {
                fault("unterminated escape");
            }
            const char e = text_[pos_++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::uint32_t code = hex4();
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (!consume("\\u")) {
                        fault("lone surrogate");
                    }
                    const std::uint32_t low = hex4();
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, code);
                break;
            }
            default:
                fault("bad escape");
            }
        }
    }

    double parseNumber() {
        const std::size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') {
            ++pos_;
        }
        while (pos_ < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.' ||
                text_[pos_] == 'e' || text_[pos_] == 'E' || text_[pos_] == '+' ||
                text_[pos_] == '-')) {
            ++pos_;
        }
        double value = 0;
        const auto result = std::from_chars(text_.data() + start, text_.data() + pos_, value);
        if (pos_ == start || result.ptr != text_.data() + pos_) {
            pos_ = start;
            fault("expected a value");
        }
        return value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

JsonValue parseJson(std::string_view text) {
    return Parser(text).document();
}

} // namespace zarvo::test
