#include "tool/csv_reader.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zarvo::datagen {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Length of the well-formed UTF-8 sequence at `pos`, or 0 when it is not one
// (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (pos + length > text.size()) {
        return 0;
    }
    if (byte(pos + 1) < low || byte(pos + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(pos + i) < 0x80 || byte(pos + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

std::size_t lineAt(std::string_view text, std::size_t pos) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < pos; ++i) {
        if (text[i] == '\n') {
            ++line;
        }
    }
    return line;
}

void checkUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0) {
            throw CsvError("line " + std::to_string(lineAt(text, pos)) + ": not UTF-8 text");
        }
        pos += length;
    }
}

} // namespace

TextGrid parseCsv(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    checkUtf8(text);

    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    std::size_t line = 1;
    std::size_t pos = 0;

    const auto fail = [&](const std::string& what) {
        throw CsvError("line " + std::to_string(line) + ": " + what);
    };
    const auto endRecord = [&] {
        record.push_back(std::move(field));
        field.clear();
        records.push_back(std::move(record));
        record.clear();
    };

    while (pos < text.size()) {
        // One field: quoted, or running to the next comma or line break.
        if (text[pos] == '"') {
            const std::size_t openedOn = line;
            ++pos;
            for (;;) {
                if (pos >= text.size()) {
                    line = openedOn;
                    fail("a quoted field is not closed");
                }
                const char c = text[pos++];
                if (c == '"') {
                    if (pos < text.size() && text[pos] == '"') {
                        field += '"';
                        ++pos;
                        continue;
                    }
                    break;
                }
                if (c == '\n') {
                    ++line;
                }
                field += c;
            }
        } else {
            while (pos < text.size() && text[pos] != ',' && text[pos] != '\n' &&
                   text[pos] != '\r') {
                if (text[pos] == '"') {
                    fail("a quote inside an unquoted field");
                }
                field += text[pos++];
            }
        }

        // What may follow a field: a comma, a line break or the end.
        if (pos >= text.size()) {
            endRecord();
            break;
        }
        if (text[pos] == ',') {
            record.push_back(std::move(field));
            field.clear();
            ++pos;
            if (pos == text.size()) {
                endRecord(); // a trailing comma ends the text with an empty field
            }
            continue;
        }
        if (text[pos] == '\r') {
            if (pos + 1 >= text.size() || text[pos + 1] != '\n') {
                fail("a carriage return without a line feed");
            }
            ++pos;
        }
        if (text[pos] != '\n') {
            fail("text after the closing quote of a field");
        }
        ++pos;
        endRecord();
        ++line;
    }

    std::size_t width = 0;
    for (const auto& r : records) {
        width = std::max(width, r.size());
    }
    TextGrid grid(width, records.size());
    for (std::size_t row = 0; row < records.size(); ++row) {
        for (std::size_t col = 0; col < records[row].size(); ++col) {
            grid.setCell(col, row, std::move(records[row][col]));
        }
    }
    return grid;
}

TextGrid readCsvFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw CsvError(file.string() + ": cannot be opened");
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw CsvError(file.string() + ": cannot be read");
    }
    try {
        return parseCsv(text);
    } catch (const CsvError& error) {
        throw CsvError(file.string() + ": " + error.what());
    }
}

} // namespace zarvo::datagen
