// A small streaming JSON writer: objects, arrays, texts and numbers, with
// the commas placed for the caller.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::cli {

// The text as a JSON string literal: quotes, backslashes and control
// characters escaped, UTF-8 passed through, bytes that are not UTF-8
// replaced by U+FFFD so that the output is always valid.
std::string jsonString(std::string_view text);

// The shortest text that reads back as the same double; null for inf and
// NaN, which JSON cannot hold.
std::string jsonNumber(double value);

// True when `text` is a number as JSON writes one ("0.43", "-1.2", "1E-5").
bool isJsonNumber(std::string_view text);

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The name of the next member of the current object.
    void key(std::string_view name);

    void string(std::string_view text);
    void boolean(bool value);
    void null();
    void integer(long long value);
    void number(double value);
    // A number's text as it stands, so that it is not rounded again; a text
    // that is no JSON number (".5", an unread field) as a string.
    void numberText(std::string_view text);

private:
    // Writes the comma before a value or key where one is due.
    void separate();

    std::ostream& out_;
    // One entry per open object or array: whether it has a member yet.
    std::vector<bool> hasMember_;
    bool afterKey_ = false;
};

} // namespace zarvo::cli
