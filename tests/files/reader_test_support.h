// Helpers of the .xls reader's tests: files in a scratch folder, and
// workbook streams built record by record, for workbooks no spreadsheet
// program would write.
#pragma once

#include "single_stream_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace zarvo::files::readertest {

using Bytes = std::vector<std::uint8_t>;

// Joins `name` onto the fixture folder given by ZARVO_TEST_DATA_DIR; nothing checks that the file
// exists.
inline std::filesystem::path dataFile(const std::string& name) {
    return std::filesystem::path(ZARVO_TEST_DATA_DIR) / name;
}

// Reads the file in binary mode through stream buffer iterators; a file that cannot be opened
// yields an empty vector, not an error.
inline Bytes readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rows of a CSV file: comma-separated, double quotes around fields that
// hold commas, a quote inside doubled.
inline std::vector<std::vector<std::string>> csvRows(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    // Lines come from getline, so a quoted field cannot span lines, and a carriage return at a
    // line's end stays in its last field.
    while (std::getline(in, line)) {
        // Each row starts with one empty field, so an empty line gives a row of one empty string
        // and a trailing comma gives a final empty field.
        std::vector<std::string> row(1);
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            // A doubled quote is literal only inside a quoted field: the line "a""b",c gives the
            // fields a"b and c.
            if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
                row.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                row.emplace_back();
            } else {
                row.back() += c;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

inline void writeAll(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // ASSERT_TRUE in a void helper returns only from this helper, so the calling test goes on
    // after a failed write.
    ASSERT_TRUE(out.good()) << file;
}

// A folder of the test's own, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device random;
        // Two random_device draws in the name make a clash with another test process unlikely;
        // create_directories does not fail if the folder already exists.
        path_ = std::filesystem::temp_directory_path() /
                ("zarvo-reader-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // Owner permissions are added back to the folder first, since remove_all cannot empty a
        // folder whose permissions a test took away; errors are ignored so the destructor never
        // throws.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Only builds the path; no file is created.
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void put8(Bytes& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
}
// Little-endian: put16(0x0809) appends 0x09 then 0x08, and put32 writes its low half first; put8
// keeps only the low byte.
inline void put16(Bytes& out, unsigned value) {
    put8(out, value & 0xFF);
    put8(out, (value >> 8) & 0xFF);
}
inline void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}
inline void putF64(Bytes& out, double value) {
    // The bit pattern goes out low word first: 1.0 (bits 0x3FF0000000000000) appends four zero
    // bytes, then 00 00 F0 3F.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    put32(out, static_cast<std::uint32_t>(bits));
    put32(out, static_cast<std::uint32_t>(bits >> 32));
}
inline void append(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// A record is a 16-bit type, a 16-bit body length and the body; the length keeps only its low 16
// bits, so a body must stay under 65536 bytes.
inline Bytes record(std::uint16_t type, const Bytes& body) {
    Bytes out;
    put16(out, type);
    put16(out, static_cast<unsigned>(body.size()));
    append(out, body);
    return out;
}

// Cell records. Texts are ASCII here; the fixtures carry the Cyrillic ones.
inline Bytes cellHead(unsigned row, unsigned col, unsigned xf = 0) {
    // Every cell body starts with row, column and cell format index, 16 bits each, 6 bytes.
    Bytes body;
    put16(body, row);
    put16(body, col);
    put16(body, xf);
    return body;
}
inline Bytes dimensions(std::uint32_t rows, unsigned cols) {
    Bytes body;
    // Zero, `rows` as 32 bits, zero, `cols` as 16 bits and a zero word: 14 bytes.
    put32(body, 0);
    put32(body, rows);
    put16(body, 0);
    put16(body, cols);
    put16(body, 0);
    return record(0x0200, body);
}
inline Bytes number(unsigned row, unsigned col, double value, unsigned xf = 0) {
    Bytes body = cellHead(row, col, xf);
    putF64(body, value);
    return record(0x0203, body);
}
inline Bytes labelSst(unsigned row, unsigned col, std::uint32_t index) {
    Bytes body = cellHead(row, col);
    // Nothing checks `index` against the table, so it may point past its end.
    put32(body, index);
    return record(0x00FD, body);
}
inline Bytes label(unsigned row, unsigned col, const std::string& text) {
    Bytes body = cellHead(row, col);
    // The count is of bytes, which equals characters only for the ASCII texts these helpers take.
    put16(body, static_cast<unsigned>(text.size()));
    put8(body, 0); // one-byte characters
    body.insert(body.end(), text.begin(), text.end());
    return record(0x0204, body);
}
inline Bytes boolErr(unsigned row, unsigned col, unsigned value, bool isError) {
    Bytes body = cellHead(row, col);
    // One byte of value, then 1 when it is an error code and 0 when it is a boolean.
    put8(body, value);
    put8(body, isError ? 1 : 0);
    return record(0x0205, body);
}
// A cell format whose number format is `format` (14: a date, 18: a time).
inline Bytes xf(unsigned format) {
    Bytes body;
    put16(body, 0);
    put16(body, format);
    // Only the second word is set; padding to 20 bytes leaves every other field zero.
    body.resize(20, 0);
    return record(0x00E0, body);
}
// The body of a shared string table holding `texts`, one-byte characters.
inline Bytes sstBody(const std::vector<std::string>& texts) {
    Bytes body;
    // Both leading counts are the number of texts; {"ab"} gives the 8 count bytes, then 02 00 00
    // 61 62. It is only a body, not wrapped in a record.
    put32(body, static_cast<std::uint32_t>(texts.size()));
    put32(body, static_cast<std::uint32_t>(texts.size()));
    for (const auto& text : texts) {
        put16(body, static_cast<unsigned>(text.size()));
        put8(body, 0);
        body.insert(body.end(), text.begin(), text.end());
    }
    return body;
}

// The BOUNDSHEET type and the BOF content are independent, so a sheet can be described differently
// in its entry and in its own BOF.
struct SheetContent {
    Bytes records;                  // everything between the sheet's BOF and EOF
    std::uint8_t type = 0;          // in the BOUNDSHEET record: 0 worksheet, 2 chart
    std::uint16_t content = 0x0010; // in the sheet's BOF record: 0x0010 worksheet, 0x0020 chart
};

inline Bytes bof(bool biff8, unsigned content) {
    Bytes body;
    // The version word follows `biff8`, then `content`; zero padding makes the body 16 or 8 bytes.
    put16(body, biff8 ? 0x0600 : 0x0500);
    put16(body, content);
    body.resize(biff8 ? 16 : 8, 0);
    return record(0x0809, body);
}

// A workbook stream: the globals (BOF, `globals`, one BOUNDSHEET per sheet,
// EOF), then the sheets, each entry pointing at its sheet.
inline Bytes workbookStream(const Bytes& globals, const std::vector<SheetContent>& sheets,
                            bool biff8 = true) {
    Bytes out = bof(biff8, 0x0005);
    append(out, globals);
    std::vector<std::size_t> offsetAt;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        Bytes body;
        // The first four bytes are the sheet's offset in the stream, left zero here and patched
        // once the sheet's position is known.
        put32(body, 0);
        put8(body, 0);
        put8(body, sheets[i].type);
        // Sheets are named S1, S2, and so on, in order.
        std::string name = std::to_string(i + 1);
        name.insert(name.begin(), 'S');
        put8(body, static_cast<unsigned>(name.size()));
        if (biff8) {
            put8(body, 0);
        }
        body.insert(body.end(), name.begin(), name.end());
        // The offset field sits just past the 4-byte header of the record about to be appended.
        offsetAt.push_back(out.size() + 4);
        append(out, record(0x0085, body));
    }
    append(out, record(0x000A, {}));
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // E.g. BIFF8 with empty globals and one sheet: BOF 20 bytes, BOUNDSHEET 14 (offset field
        // at 24), EOF 4, so the sheet starts at 38 and bytes 24 to 27 become 26 00 00 00.
        const auto offset = static_cast<std::uint32_t>(out.size());
        for (std::size_t k = 0; k < 4; ++k) {
            out[offsetAt[i] + k] = static_cast<std::uint8_t>(offset >> (8 * k));
        }
        append(out, bof(biff8, sheets[i].content));
        append(out, sheets[i].records);
        append(out, record(0x000A, {}));
    }
    return out;
}

inline void writeWorkbook(const std::filesystem::path& file, const Bytes& stream,
                          const std::string& streamName = "Workbook") {
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    // When fopen fails the helper returns here with nothing written.
    ASSERT_NE(out, nullptr) << file;
    writeSingleStreamFile(out, streamName, stream);
    ASSERT_EQ(std::fclose(out), 0) << file;
}

} // namespace zarvo::files::readertest
