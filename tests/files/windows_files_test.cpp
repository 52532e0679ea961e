// The Windows ways of reading and replacing files (whole_file_windows.cpp,
// atomic_file_windows.cpp), run under wine: names in Cyrillic reach the
// file system as they are, a read-only file and a folder are refused, a
// device (NUL, CON) is never read nor replaced, and a failed write leaves
// the old file and no temporary file.
#include "files/atomic_file.h"
#include "files/whole_file.h"
#include "files/windows_device_names.h"

#include "core/errors.h"
#include "core/utf8_path.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace zarvo::files {
namespace {

namespace fs = std::filesystem;

// Views the string's bytes without copying; each call here passes a temporary that lives until the
// write finishes.
std::span<const std::uint8_t> bytesSpan(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string textOf(const biff::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Only FileError becomes its message; a successful read gives "no error", and other exceptions
// reach the test.
std::string readMessage(const fs::path& file) {
    try {
        readWholeFile(file);
    } catch (const FileError& error) {
        return error.what();
    }
    return "no error";
}

std::string writeMessage(const fs::path& file, const std::string& content) {
    try {
        writeFileAtomically(file, bytesSpan(content));
    } catch (const FileError& error) {
        return error.what();
    }
    return "no error";
}

class WindowsFiles : public ::testing::Test {
protected:
    WindowsFiles() {
        // The Cyrillic part passes through pathFromUtf8, so every test works below a non-ASCII
        // folder.
        folder_ = fs::temp_directory_path() /
                  pathFromUtf8("zarvo-файлове-" + std::to_string(std::random_device()()));
        fs::create_directories(folder_);
    }
    ~WindowsFiles() override {
        // Read-only attributes are cleared on each entry first, since a read-only file could stop
        // remove_all; errors are ignored.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ignored)) {
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        fs::remove_all(folder_, ignored);
    }

    // The names in the folder, as UTF-8.
    std::vector<std::string> names() const {
        // Names come back as UTF-8 bytes, sorted, so they compare directly with the literals in
        // the tests.
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::u8string name = entry.path().filename().u8string();
            found.emplace_back(name.begin(), name.end());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path folder_;
};

TEST_F(WindowsFiles, CyrillicNamesReachTheFileSystemAsTheyAre) {
    const fs::path file = folder_ / pathFromUtf8("Записка Варна.pdf");
    // Writing twice shows that an existing file is replaced, not only created.
    writeFileAtomically(file, bytesSpan("първо"));
    writeFileAtomically(file, bytesSpan("второ"));
    EXPECT_EQ(textOf(readWholeFile(file)), "второ");
    EXPECT_EQ(names(), std::vector<std::string>{"Записка Варна.pdf"});
    // The system's own wide call sees the same name.
    const std::wstring wide = (folder_ / L"\u0417\u0430\u043f\u0438\u0441\u043a\u0430 "
                                         L"\u0412\u0430\u0440\u043d\u0430.pdf")
                                  .native();
    // The wide name is spelled in escapes, independent of the source encoding; finding it shows
    // the UTF-8 name reached the system as those UTF-16 characters.
    EXPECT_NE(GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(WindowsFiles, RefusalsNameTheFileAndTheReason) {
    const fs::path missing = folder_ / pathFromUtf8("няма.xls");
    const std::string shown = (folder_ / pathFromUtf8("няма.xls")).string();
    EXPECT_EQ(readMessage(missing), "Cannot read '" + shown + "': the file does not exist");
    EXPECT_EQ(readMessage(folder_),
              "Cannot read '" + folder_.string() + "': it is a folder, not a file");
    // Write refusals end in the C library's error texts, where read refusals give the reader's own
    // wording.
    EXPECT_EQ(writeMessage(folder_, "x"),
              "Cannot write '" + folder_.string() + "': Is a directory");
    // A missing parent folder is refused, not created.
    EXPECT_EQ(writeMessage(folder_ / "no folder" / "file.xls", "x"),
              "Cannot write '" + (folder_ / "no folder" / "file.xls").string() +
                  "': No such file or directory");
}

TEST_F(WindowsFiles, ReadOnlyFileIsRefusedAndKept) {
    const fs::path file = folder_ / pathFromUtf8("само за четене.xls");
    writeFileAtomically(file, bytesSpan("old"));
    // The Win32 read-only attribute is what the writer meets here; the checks after show the old
    // content kept and no temporary file left.
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(writeMessage(file, "new"), "Cannot write '" + file.string() + "': Permission denied");
    EXPECT_EQ(textOf(readWholeFile(file)), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"само за четене.xls"});
}

TEST(WindowsDevices, AreNeitherReadNorReplaced) {
    // Case, an extension, a folder prefix and a space before the dot all still name a device;
    // reading and writing each refuse it.
    for (const char* device : {"NUL", "CON", "nul.xls", "C:\\work\\Com3.pdf", "lpt9", "AUX .txt"}) {
        SCOPED_TRACE(device);
        EXPECT_EQ(readMessage(device),
                  "Cannot read '" + std::string(device) + "': it is not a regular file");
        EXPECT_EQ(writeMessage(device, "x"),
                  "Cannot write '" + std::string(device) + "': not a regular file");
    }
}

// Unlike writeFileAtomically, writeOutputFile accepts NUL as its target.
TEST(WindowsDevices, OutputFileWritesThroughNul) {
    EXPECT_NO_THROW(writeOutputFile("NUL", bytesSpan("the report")));
}

TEST(WindowsDevices, NamesThatOnlyLookLikeOneAreFiles) {
    // lpt9 and Com3 count as devices above, but com0 and COM10 do not, nor a device name inside a
    // longer word or LPT with no number.
    for (const char* name : {"CONSOLE.xls", "com0", "COM10", "nul_report.pdf", "LPT", "ZarvoNUL"}) {
        EXPECT_FALSE(isWindowsDeviceName(name)) << name;
    }
    // Mixed case and an extension do not hide a device name.
    EXPECT_TRUE(isWindowsDeviceName("Con.Xls"));
}

} // namespace
} // namespace zarvo::files
