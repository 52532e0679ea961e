// The pictures compiled into the program: every drawing of assets/pictures.txt
// at every size listed there, once at that size and once at twice it, none of
// them blank, each reachable by its name; a picture kept as bare pixels shows
// the same as its PNG.
#include "picture_manifest.h"
#include "ui/assets.h"
#include "ui/png_image.h"

#include <QImage>
#include <QResource>

#include <gtest/gtest.h>

#include <vector>

namespace zarvo::ui {
namespace {

using test_support::ListedPicture;

std::vector<ListedPicture> listedPictures() {
    return test_support::readPictureManifest(QStringLiteral(ZARVO_ASSETS_DIR "/pictures.txt"));
}

// Opaque pixels make up a fair part of a picture that was drawn.
double drawnShare(const QImage& image) {
    qsizetype drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return static_cast<double>(drawn) / (static_cast<double>(image.width()) * image.height());
}

TEST(Pictures, EveryListedDrawingIsCompiledInAtItsSizesAndTwiceThem) {
    const std::vector<ListedPicture> listed = listedPictures();
    ASSERT_GE(listed.size(), 40U);
    for (const ListedPicture& picture : listed) {
        SCOPED_TRACE(picture.name().toStdString());
        const QIcon icon = assetIcon(picture.name());
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes().size(), static_cast<qsizetype>(picture.sizes.size()));
        for (const QSize& size : picture.sizes) {
            EXPECT_TRUE(icon.availableSizes().contains(size))
                << size.width() << "x" << size.height();
            const QString base = QStringLiteral(":/%1/%2x%3")
                                     .arg(picture.name())
                                     .arg(size.width())
                                     .arg(size.height());
            const QImage single(base + QStringLiteral(".png"));
            const QImage twice(base + QStringLiteral("@2x.png"));
            EXPECT_EQ(single.size(), size);
            EXPECT_EQ(twice.size(), size * 2);
            EXPECT_GT(drawnShare(single), 0.02);
            EXPECT_GT(drawnShare(twice), 0.02);
        }
    }
}

TEST(Pictures, BarePixelsShowTheSameAsThePng) {
    int unpacked = 0;
    for (const ListedPicture& picture : listedPictures()) {
        if (!picture.unpacked) {
            continue;
        }
        ++unpacked;
        SCOPED_TRACE(picture.name().toStdString());
        const QSize size = picture.sizes.front();
        const QString base =
            QStringLiteral(":/%1/%2x%3").arg(picture.name()).arg(size.width()).arg(size.height());
        const QResource pixels(base + QStringLiteral(".argb32"));
        ASSERT_TRUE(pixels.isValid());
        EXPECT_EQ(pixels.size(), static_cast<qint64>(size.width()) * size.height() * 4);
        const QImage png = decodePng(QResource(base + QStringLiteral(".png")).uncompressedData())
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown = assetIcon(picture.name())
                                 .pixmap(size)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), size);
        EXPECT_EQ(shown, png);
    }
    EXPECT_GE(unpacked, 1); // the splash
}

// The decoder stands between the program and whatever the resource holds.
TEST(Pictures, DecodingSomethingElseThanAPngGivesANullImage) {
    const QByteArray png = QResource(QStringLiteral(":/buttons/exit/20x20.png")).uncompressedData();
    ASSERT_FALSE(decodePng(png).isNull());
    EXPECT_EQ(decodePng(png).size(), QSize(20, 20));
    for (const QByteArray& other :
         {QByteArray(), QByteArray("not a picture"), png.left(png.size() / 2),
          QByteArray(png).replace(20, 4, QByteArray(4, '\xff'))}) {
        EXPECT_TRUE(decodePng(other).isNull()) << other.size();
    }
}

TEST(Pictures, AnUnknownNameGivesNoPicture) {
    EXPECT_TRUE(assetIcon(QStringLiteral("toolbar/no-such-picture")).isNull());
    EXPECT_TRUE(assetIcon(QString()).isNull());
    EXPECT_TRUE(assetIcon(QStringLiteral("toolbar")).isNull());
}

} // namespace
} // namespace zarvo::ui
