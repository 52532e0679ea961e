// Helpers shared by the .xls writer tests: a temporary folder, grids from
// rows, the cross-check script run as another reader, and a plain walk over
// BIFF records to look at what was written.
#pragma once

#include "core/text_grid.h"
#include "files/compound_file_reader.h"
#include "files/compound_file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zarvo {

// Failure messages show a grid's texts row by row.
inline void PrintTo(const TextGrid& grid, std::ostream* out) {
    *out << grid.cols() << "x" << grid.rows() << " {";
    for (std::size_t r = 0; r < grid.rows(); ++r) {
        *out << (r > 0 ? ", " : "") << "{";
        for (std::size_t c = 0; c < grid.cols(); ++c) {
            *out << (c > 0 ? ", " : "") << '"' << grid.cell(c, r) << '"';
        }
        *out << "}";
    }
    *out << "}";
}

} // namespace zarvo

namespace zarvo::files::test {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "zarvo-writer-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

    // Names of the entries, to see that no temporary file was left behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path path_;
};

inline TextGrid gridOf(const std::vector<std::vector<std::string>>& rows) {
    TextGrid grid;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            grid.setCell(c, r, rows[r][c]);
        }
    }
    return grid;
}

// What a reader shows of a sheet written from (firstCol, firstRow) on: the
// texts up to the last row and the last column that hold anything.
inline TextGrid usedRegion(const TextGrid& grid, std::size_t firstCol = 0,
                           std::size_t firstRow = 0) {
    std::size_t cols = 0;
    std::size_t rows = 0;
    for (std::size_t r = firstRow; r < grid.rows(); ++r) {
        for (std::size_t c = firstCol; c < grid.cols(); ++c) {
            if (!grid.cell(c, r).empty()) {
                cols = std::max(cols, c - firstCol + 1);
                rows = std::max(rows, r - firstRow + 1);
            }
        }
    }
    TextGrid region(cols, rows);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < cols; ++c) {
            region.setCell(c, r, grid.cell(c + firstCol, r + firstRow));
        }
    }
    return region;
}

inline std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline void writeCsv(const fs::path& file, const TextGrid& grid) {
    std::string text;
    for (std::size_t r = 0; r < grid.rows(); ++r) {
        for (std::size_t c = 0; c < grid.cols(); ++c) {
            std::string field = grid.cell(c, r);
            std::string quoted = "\"";
            for (const char ch : field) {
                quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            }
            text += (c > 0 ? "," : "") + quoted + "\"";
        }
        text += "\n";
    }
    writeBytes(file, text);
}

// Exit status of the program, or -1 when it did not exit normally.
inline int runProgram(const std::vector<std::string>& args) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool haveCrosscheck() {
    return std::string(ZARVO_PYTHON3).size() > 0;
}

// Runs tests/files/crosscheck_xls.py (xlrd, and ssconvert when found) with
// the given arguments after the workbook; 0 means every check matched.
inline int crosscheck(const fs::path& book, const std::vector<std::string>& args) {
    std::vector<std::string> command{ZARVO_PYTHON3, ZARVO_CROSSCHECK_SCRIPT, book.string()};
    command.insert(command.end(), args.begin(), args.end());
    if (std::string(ZARVO_SSCONVERT).size() > 0) {
        command.insert(command.end(), {"--ssconvert", ZARVO_SSCONVERT});
    }
    return runProgram(command);
}

// The sheet's cells as the cross-check script expects them, written beside
// the workbook.
inline std::vector<std::string> expectSheet(const fs::path& book, int sheet,
                                            const TextGrid& cells) {
    const fs::path csv = book.string() + "." + std::to_string(sheet) + ".csv";
    writeCsv(csv, cells);
    return {"--sheet", std::to_string(sheet), "--expect", csv.string()};
}

inline biff::Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

inline CompoundEntry readContainer(const fs::path& file) {
    const biff::Bytes bytes = bytesOf(fileBytes(file));
    return readCompoundFile(bytes);
}

inline biff::Bytes workbookStreamOf(const fs::path& file) {
    CompoundEntry root = readContainer(file);
    const CompoundEntry* workbook = root.child("Workbook");
    return workbook != nullptr ? workbook->data : biff::Bytes{};
}

struct WalkedRecord {
    std::uint16_t type;
    std::size_t offset;
    std::size_t length;
};

inline std::uint16_t u16At(const biff::Bytes& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

inline std::uint32_t u32At(const biff::Bytes& bytes, std::size_t at) {
    return u16At(bytes, at) | (static_cast<std::uint32_t>(u16At(bytes, at + 2)) << 16);
}

// Every record of the stream in order, with no interpretation.
inline std::vector<WalkedRecord> walkRecords(const biff::Bytes& stream) {
    std::vector<WalkedRecord> records;
    for (std::size_t at = 0; at + 4 <= stream.size();) {
        const WalkedRecord record{u16At(stream, at), at, u16At(stream, at + 2)};
        records.push_back(record);
        at += 4 + record.length;
    }
    return records;
}

inline std::vector<WalkedRecord> recordsOfType(const biff::Bytes& stream, std::uint16_t type) {
    std::vector<WalkedRecord> found;
    for (const WalkedRecord& record : walkRecords(stream)) {
        if (record.type == type) {
            found.push_back(record);
        }
    }
    return found;
}

} // namespace zarvo::files::test
