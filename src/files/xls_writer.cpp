#include "files/xls_writer.h"

#include "core/errors.h"
#include "files/atomic_file.h"
#include "files/biff8_append.h"
#include "files/biff8_strings.h"
#include "files/biff8_workbook.h"
#include "files/ole2_container.h"
#include "files/sheet_name.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::files {

namespace {

biff8::Bytes readWholeFile(const std::filesystem::path& file) {
    const auto fail = [&file](int error) {
        throw FileError("Cannot read '" + file.string() + "': " + std::strerror(error));
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(errno);
    }
    // Read straight into the result, sized by the file's size and a byte
    // more, so that reading up to the end needs no growth; it grows should
    // the file have grown meanwhile.
    struct stat info {};
    const std::size_t expected =
        ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    biff8::Bytes bytes(expected + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            bytes.resize(2 * bytes.size());
        }
        const ssize_t count = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            fail(error);
        }
        used += static_cast<std::size_t>(count);
    }
    ::close(fd);
    bytes.resize(used);
    return bytes;
}

Ole2Entry& workbookStream(Ole2Entry& root) {
    Ole2Entry* workbook = root.child("Workbook");
    if (workbook != nullptr && !workbook->isStorage) {
        return *workbook;
    }
    if (root.child("Book") != nullptr) {
        throw biff8::FormatError(
            "it is an Excel 5.0/95 workbook; only Excel 97-2003 workbooks can take a new sheet");
    }
    throw biff8::FormatError("it holds no Excel workbook");
}

} // namespace

std::string writeWorkbook(const std::filesystem::path& file, const SheetSource& source,
                          const std::string& sheetName) {
    biff8::Bytes container;
    std::u16string name;
    try {
        name = validSheetName(sheetName);
        Ole2Entry root;
        root.isStorage = true;
        Ole2Entry workbook;
        workbook.name = "Workbook";
        workbook.data = biff8::buildWorkbookStream(source, name);
        root.children.push_back(std::move(workbook));
        container = writeOle2(root);
    } catch (const std::runtime_error& error) {
        throw FileError("Cannot write '" + file.string() + "': " + error.what());
    }
    writeFileAtomically(file, container);
    return biff8::utf8FromUtf16(name);
}

std::string appendSheet(const std::filesystem::path& file, const SheetSource& source,
                        const std::string& sheetName) {
    const biff8::Bytes original = readWholeFile(file);
    biff8::Bytes container;
    std::u16string name;
    try {
        Ole2Entry root = readOle2(original);
        Ole2Entry& workbook = workbookStream(root);
        biff8::ExtendedWorkbook extended =
            biff8::appendSheetToStream(workbook.data, source, validSheetName(sheetName));
        workbook.data = std::move(extended.stream);
        name = std::move(extended.sheetName);
        // The workbook stream goes first, so that a small one starts the
        // short-stream area: FreeXL 1.0.6 reads a small one from nowhere else.
        std::stable_partition(root.children.begin(), root.children.end(),
                              [&workbook](const Ole2Entry& entry) { return &entry == &workbook; });
        container = writeOle2(root);
    } catch (const std::runtime_error& error) {
        throw FileError("Cannot add a sheet to '" + file.string() + "': " + error.what());
    }
    writeFileAtomically(file, container);
    return biff8::utf8FromUtf16(name);
}

} // namespace zarvo::files
