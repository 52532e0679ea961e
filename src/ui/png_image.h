// PNG decoding for the compiled-in pictures, through libpng directly: Qt's
// image reader would first load every image-format plugin installed (SVG,
// GIF, ICO, JPEG and the libraries behind them), which at start-up costs
// more than the pictures themselves.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace zarvo::ui {

// The picture a PNG file holds, with its alpha channel; a null image when the
// data is not a PNG that libpng reads.
QImage decodePng(QByteArrayView data);

} // namespace zarvo::ui
