// Any existing file the frame comparison table is added to: the program adds
// its sheet and the result reads back, or it says why not and leaves the
// file byte for byte.
#include "core/errors.h"
#include "core/text_grid.h"
#include "files/xls_reader.h"
#include "files/xls_writer.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zarvo;
    const std::filesystem::path file = fuzz::writeInput("existing.xls", data, size);
    TextGrid table(3, 4);
    table.setCell(0, 0, "Max");
    table.setCell(1, 0, "Min");
    table.setCell(0, 1, "-1.8");
    table.setCell(1, 1, "Рамка");
    table.setCell(2, 3, "0.25");
    bool added = true;
    fuzz::runExpectingUserErrorsOnly("append", [&] {
        try {
            files::appendSheet(file, {table, 0, 0}, "Max");
        } catch (const UserError&) {
            added = false;
            throw;
        }
    });
    if (!added) {
        const std::vector<std::uint8_t> after = fuzz::fileContents(file);
        if (after.size() != size || !std::equal(after.begin(), after.end(), data)) {
            std::fprintf(stderr, "a refused file was changed\n");
            std::abort();
        }
        return 0;
    }
    fuzz::runExpectingUserErrorsOnly("the extended file", [&] { files::readFirstSheet(file); });
    return 0;
}
