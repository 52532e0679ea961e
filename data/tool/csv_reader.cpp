#include "tool/csv_reader.h"

#include "core/utf8.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zarvo::datagen {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::size_t lineAt(std::string_view text, std::size_t pos, std::size_t firstLine) {
    std::size_t line = firstLine;
    for (std::size_t i = 0; i < pos; ++i) {
        if (text[i] == '\n') {
            ++line;
        }
    }
    return line;
}

void checkUtf8(std::string_view text, std::size_t firstLine) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0) {
            throw CsvError("line " + std::to_string(lineAt(text, pos, firstLine)) +
                           ": not UTF-8 text");
        }
        pos += length;
    }
}

} // namespace

std::vector<std::vector<std::string>> parseCsvRecords(std::string_view text, char separator,
                                                      std::size_t firstLine) {
    if (firstLine == 1 && text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    checkUtf8(text, firstLine);

    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    std::size_t line = firstLine;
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
            while (pos < text.size() && text[pos] != separator && text[pos] != '\n' &&
                   text[pos] != '\r') {
                if (text[pos] == '"') {
                    fail("a quote inside an unquoted field");
                }
                field += text[pos++];
            }
        }

        // What may follow a field: a separator, a line break or the end.
        if (pos >= text.size()) {
            endRecord();
            break;
        }
        if (text[pos] == separator) {
            record.push_back(std::move(field));
            field.clear();
            ++pos;
            if (pos == text.size()) {
                endRecord(); // a trailing separator ends the text with an empty field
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
    return records;
}

TextGrid parseCsv(std::string_view text) {
    std::vector<std::vector<std::string>> records = parseCsvRecords(text);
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
