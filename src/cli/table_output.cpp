#include "cli/table_output.h"

#include "cli/json_writer.h"

#include <algorithm>

namespace zarvo::cli {

void writeTable(std::ostream& out, OutputFormat format, const std::vector<std::string>& header,
                const std::vector<std::vector<std::string>>& rows, std::size_t names) {
    if (format == OutputFormat::Csv) {
        writeCsvRecord(out, header);
        for (const auto& row : rows) {
            writeCsvRecord(out, row);
        }
        return;
    }
    if (format == OutputFormat::Json) {
        JsonWriter json(out);
        json.beginArray();
        for (const auto& row : rows) {
            json.beginObject();
            for (std::size_t c = 0; c < header.size(); ++c) {
                json.key(header[c]);
                if (c < names) {
                    json.string(row[c]);
                } else {
                    json.numberText(row[c]);
                }
            }
            json.endObject();
        }
        json.endArray();
        out << '\n';
        return;
    }
    // Widths in characters, not bytes: the towns are in Cyrillic.
    const auto width = [](const std::string& text) {
        std::size_t n = 0;
        for (const char c : text) {
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return n;
    };
    std::vector<std::size_t> widths(header.size());
    for (std::size_t c = 0; c < header.size(); ++c) {
        widths[c] = width(header[c]);
        for (const auto& row : rows) {
            widths[c] = std::max(widths[c], width(row[c]));
        }
    }
    const auto line = [&](const std::vector<std::string>& row) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            out << row[c];
            if (c + 1 < row.size()) {
                out << std::string(widths[c] - width(row[c]) + 2, ' ');
            }
        }
        out << '\n';
    };
    line(header);
    for (const auto& row : rows) {
        line(row);
    }
}

void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields) {
    // The line is made whole and written at once: a batch writes many.
    thread_local std::string line;
    line.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line.push_back(',');
        }
        const std::string& field = fields[i];
        const bool plain = std::none_of(field.begin(), field.end(), [](char c) {
            return c == ',' || c == '"' || c == '\r' || c == '\n';
        });
        if (plain) {
            line.append(field);
            continue;
        }
        line.push_back('"');
        for (const char c : field) {
            if (c == '"') {
                line.push_back('"');
            }
            line.push_back(c);
        }
        line.push_back('"');
    }
    line.append("\r\n");
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

} // namespace zarvo::cli
