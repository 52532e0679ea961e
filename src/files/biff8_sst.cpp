#include "files/biff8_sst.h"

#include "files/biff8_strings.h"
#include "files/biff_records.h"

#include <algorithm>
#include <string_view>

namespace zarvo::files::biff8 {

using namespace biff;

namespace {

constexpr std::size_t stringHeaderSize = 3; // character count and option byte
constexpr std::uint8_t highByteFlag = 0x01;

// One EXTSST entry: where the first string of a bucket starts, absolutely
// and within its record (the record header counted).
struct Bucket {
    std::uint32_t streamPosition;
    std::uint16_t recordOffset;
};

// Fills records of at most kMaxRecordBody bytes: the first is the SST, every
// further one a CONTINUE.
class RecordFiller {
public:
    RecordFiller(Bytes& stream) : stream_(stream), recordStart_(stream.size()) {}

    Bytes& body() { return body_; }
    std::size_t room() const { return kMaxRecordBody - body_.size(); }
    Bucket here() const {
        const std::size_t inRecord = kRecordHeaderSize + body_.size();
        return {static_cast<std::uint32_t>(recordStart_ + inRecord),
                static_cast<std::uint16_t>(inRecord)};
    }

    void flush() {
        appendRecord(stream_, type_, body_);
        recordStart_ = stream_.size();
        body_.clear();
        type_ = record::kContinue;
    }

private:
    Bytes& stream_;
    std::size_t recordStart_;
    Bytes body_;
    std::uint16_t type_ = record::kSst;
};

} // namespace

void appendSharedStrings(Bytes& stream, const std::vector<std::u16string>& strings,
                         std::uint32_t totalRefs) {
    // Excel's bucket size: at most 128 buckets, at least 8 strings each.
    const std::size_t perBucket = std::max<std::size_t>(8, strings.size() / 128 + 1);
    std::vector<Bucket> buckets;

    RecordFiller filler(stream);
    putU32(filler.body(), totalRefs);
    putU32(filler.body(), static_cast<std::uint32_t>(strings.size()));

    for (std::size_t i = 0; i < strings.size(); ++i) {
        std::u16string_view rest = strings[i];
        const bool compressed = fitsCompressed(rest);
        const std::size_t charSize = compressed ? 1 : 2;
        const std::uint8_t options = compressed ? 0 : highByteFlag;

        // A string's header is never split from its first character.
        if (filler.room() < stringHeaderSize + charSize) {
            filler.flush();
        }
        if (i % perBucket == 0) {
            buckets.push_back(filler.here());
        }
        putU16(filler.body(), static_cast<std::uint16_t>(rest.size()));
        putU8(filler.body(), options);
        for (;;) {
            const std::size_t count = std::min(rest.size(), filler.room() / charSize);
            putCharacters(filler.body(), rest.substr(0, count), compressed);
            rest.remove_prefix(count);
            if (rest.empty()) {
                break;
            }
            // The rest of a split string starts its CONTINUE with the option byte.
            filler.flush();
            putU8(filler.body(), options);
        }
    }
    filler.flush();

    Bytes extSst;
    putU16(extSst, static_cast<std::uint16_t>(perBucket));
    for (const Bucket& bucket : buckets) {
        putU32(extSst, bucket.streamPosition);
        putU16(extSst, bucket.recordOffset);
        putU16(extSst, 0);
    }
    appendRecord(stream, record::kExtSst, extSst);
}

} // namespace zarvo::files::biff8
