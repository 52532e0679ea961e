#include "ui/png_image.h"

#include <png.h>

namespace zarvo::ui {

namespace {

// The largest picture the program draws is a few hundred pixels a side;
// anything far larger is not one of its pictures.
constexpr png_uint_32 kMaxSide = 8192;

// Frees the decoder's state on every way out.
struct PngReader {
    png_image image{};
    PngReader() { image.version = PNG_IMAGE_VERSION; }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&image); }
};

} // namespace

QImage decodePng(QByteArrayView data) {
    PngReader reader;
    if (data.isEmpty() ||
        png_image_begin_read_from_memory(&reader.image, data.data(),
                                         static_cast<png_size_t>(data.size())) == 0) {
        return {};
    }
    if (reader.image.width == 0 || reader.image.height == 0 || reader.image.width > kMaxSide ||
        reader.image.height > kMaxSide) {
        return {};
    }
    // QImage::Format_ARGB32 holds 0xAARRGGBB words: B, G, R, A in memory on
    // a little-endian machine.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    reader.image.format = PNG_FORMAT_BGRA;
#else
    reader.image.format = PNG_FORMAT_ARGB;
#endif
    QImage picture(static_cast<int>(reader.image.width), static_cast<int>(reader.image.height),
                   QImage::Format_ARGB32);
    if (picture.isNull() ||
        png_image_finish_read(&reader.image, nullptr, picture.bits(),
                              static_cast<png_int_32>(picture.bytesPerLine()), nullptr) == 0) {
        return {};
    }
    return picture;
}

} // namespace zarvo::ui
