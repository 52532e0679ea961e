#include "fuzz_support.h"

#include "core/errors.h"
#include "core/utf8.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>

namespace zarvo::fuzz {

namespace {

[[noreturn]] void fail(std::string_view what, std::string_view why) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(why.size()), why.data());
    std::abort();
}

struct Folder {
    Folder()
        : path(std::filesystem::temp_directory_path() /
               ("zarvo-fuzz-" + std::to_string(static_cast<long>(::getpid())))) {
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

} // namespace

const std::filesystem::path& workFolder() {
    static const Folder folder;
    return folder.path;
}

std::filesystem::path writeInput(std::string_view name, const std::uint8_t* data,
                                 std::size_t size) {
    std::filesystem::path file = workFolder() / std::filesystem::path(std::string(name));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) {
        fail("writeInput", "cannot write " + file.string());
    }
    return file;
}

void runExpectingUserErrorsOnly(std::string_view what, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const UserError& e) {
        checkUtf8(what, e.what());
    } catch (const std::bad_alloc&) {
        fail(what, "out of memory");
    } catch (const std::exception& e) {
        fail(what, std::string("not one of the program's messages: ") + e.what());
    }
}

void checkUtf8(std::string_view what, std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0) {
            fail(what, "a text that is not UTF-8");
        }
        pos += length;
    }
}

} // namespace zarvo::fuzz
