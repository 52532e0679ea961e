// Checks the shared string table (SST record and its CONTINUE records) the
// way FreeXL 1.0.6 walks it. FreeXL trusts the lengths it finds there, so a
// table it would walk out of its record buffer is refused here first. Its
// walk also handles fewer layouts than the format allows: a text split over
// more than two records, or formatting data that spills over more than one
// record boundary, is refused too (Excel and LibreOffice do not write them).
#pragma once

#include "files/xls_bytes.h"

#include <cstdint>

namespace zarvo::files::xlsread {

class SstCheck {
public:
    void start(ByteView sstBody);
    void addContinue(ByteView continueBody);
    // Throws InvalidWorkbook when texts announced are missing.
    void finish() const;

    std::uint32_t count() const { return count_; }

private:
    void walk(ByteView body, std::size_t at);

    std::uint32_t count_ = 0;
    std::uint32_t done_ = 0;
    // A text whose characters continue in the next record.
    bool splitPending_ = false;
    std::uint64_t splitChars_ = 0;
    std::uint64_t splitExtra_ = 0;
    // Formatting bytes of a finished text that continue in the next record.
    std::uint64_t extraPending_ = 0;
};

} // namespace zarvo::files::xlsread
