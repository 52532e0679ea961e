// The drawings of assets/: every one listed in pictures.txt (the list the
// build draws the program's pictures from), a valid drawing of its design
// size, and drawn inside its own frame (nothing cut off at the edge).
#include "picture_manifest.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const QString kAssets = QStringLiteral(ZARVO_ASSETS_DIR);

// The drawings the manifest lists, each once.
std::set<QString> listedInManifest() {
    std::set<QString> files;
    for (const auto& picture :
         zarvo::test_support::readPictureManifest(kAssets + QStringLiteral("/pictures.txt"))) {
        EXPECT_TRUE(files.insert(picture.drawing).second)
            << "listed twice: " << picture.drawing.toStdString();
    }
    return files;
}

// The picture of each toolbar and command button, the program icon, the
// splash picture and the pictures of the side windows, by path below
// assets/, with the size each is designed at.
struct Picture {
    const char* path;
    int width;
    int height;
};

const Picture kPictures[] = {
    {"zarvo.svg", 48, 48},
    {"splash.svg", 550, 415},
    // "Натоварване"
    {"toolbar/map.svg", 48, 48},          // "Карта"
    {"toolbar/terrain.svg", 48, 48},      // "Терен"
    {"toolbar/wind-profile.svg", 48, 48}, // "Ветрови профил по височина"
    // "Вид на покрива и посока на вятъра"
    {"toolbar/scheme-flat-0.svg", 48, 48},
    {"toolbar/scheme-flat-90.svg", 48, 48},
    {"toolbar/scheme-duopitch-0.svg", 48, 48},
    {"toolbar/scheme-duopitch-90.svg", 48, 48},
    {"toolbar/scheme-monopitch-0.svg", 48, 48},
    {"toolbar/scheme-monopitch-90.svg", 48, 48},
    {"toolbar/scheme-monopitch-180.svg", 48, 48},
    {"toolbar/scheme-canopy-monopitch.svg", 48, 48},
    {"toolbar/scheme-canopy-duopitch.svg", 48, 48},
    // "Запис/Четене"
    {"toolbar/capture.svg", 48, 48},    // "Записка (capture screen)"
    {"toolbar/pdf-report.svg", 48, 48}, // "Записка (PDF)"
    {"toolbar/print.svg", 48, 48},      // "Печат"
    {"toolbar/save.svg", 48, 48},       // "Запис на параметри"
    {"toolbar/open.svg", 48, 48},       // "Четене на параметри"
    // "Помощ"
    {"toolbar/help.svg", 48, 48},          // "Указания"
    {"toolbar/about.svg", 48, 48},         // "За програмата"
    {"toolbar/speed.svg", 48, 48},         // "Скорост"
    {"toolbar/interpolation.svg", 48, 48}, // "Интерполация"
    // command buttons
    {"buttons/interpolation-manual.svg", 20, 20}, // "Ръчна интерполация"
    {"buttons/interpolation-auto.svg", 20, 20}, // "I.Автоматична интерполация"
    {"buttons/calculate.svg", 20, 20},          // "II.Изчисление"
    {"buttons/frame.svg", 20, 20},              // "III.За една рамка"
    {"buttons/exit.svg", 20, 20},               // "Изход"
    {"buttons/clear.svg", 20, 20},              // "Изчисти"
    {"buttons/save.svg", 20, 20},
    // "Категория на терена": the table strips and the clickable sketches
    {"side/terrain-header.svg", 684, 68},
    {"side/terrain-0.svg", 684, 110},
    {"side/terrain-1.svg", 684, 110},
    {"side/terrain-2.svg", 684, 110},
    {"side/terrain-3.svg", 684, 110},
    {"side/terrain-4.svg", 684, 110},
    {"side/terrain-sketch-0.svg", 160, 110},
    {"side/terrain-sketch-1.svg", 160, 110},
    {"side/terrain-sketch-2.svg", 160, 110},
    {"side/terrain-sketch-3.svg", 160, 110},
    {"side/terrain-sketch-4.svg", 160, 110},
    {"side/map.svg", 745, 503}, // "Вятър за избрани градове от страната"
    {"side/windsock.svg", 252, 223}, // "За програмата"
};

QString drawingFile(const Picture& picture) {
    return kAssets + QLatin1Char('/') + QString::fromLatin1(picture.path);
}

TEST(Assets, EveryPictureOfTheFolderIsListedAndEveryListedFileExists) {
    const std::set<QString> listed = listedInManifest();
    std::set<QString> present;
    QDirIterator it(kAssets, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        present.insert(it.next().mid(kAssets.size() + 1));
    }
    EXPECT_EQ(listed, present);
}

TEST(Assets, EachButtonHasItsPicture) {
    std::set<QString> wanted;
    for (const Picture& picture : kPictures) {
        wanted.insert(QString::fromLatin1(picture.path));
        EXPECT_TRUE(QFile::exists(drawingFile(picture))) << picture.path;
    }
    EXPECT_EQ(listedInManifest(), wanted);
}

class AssetPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(AssetPicture, IsAValidDrawingOfItsSize) {
    QSvgRenderer renderer(drawingFile(GetParam()));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(GetParam().width, GetParam().height));
    EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, GetParam().width, GetParam().height));
}

// Rendered with a margin of a quarter of its size around the frame, the
// picture leaves the margin white: no stroke runs over the edge, where it
// would be cut off at its real size.
TEST_P(AssetPicture, StaysInsideItsFrameAndIsNotEmpty) {
    QSvgRenderer renderer(drawingFile(GetParam()));
    ASSERT_TRUE(renderer.isValid());
    const int scale = 4;
    const QSizeF size(GetParam().width, GetParam().height);
    const QSizeF margin = size / 4;
    renderer.setViewBox(
        QRectF(-margin.width(), -margin.height(), size.width() * 1.5, size.height() * 1.5));
    QImage image((size * 1.5 * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    const QRect frame(
        QPoint(static_cast<int>(margin.width() * scale), static_cast<int>(margin.height() * scale)),
        (size * scale).toSize());
    int outside = 0;
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu) {
                continue;
            }
            (frame.contains(x, y) ? inside : outside) += 1;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, frame.width() * frame.height() / 50);
}

std::string pictureName(const ::testing::TestParamInfo<Picture>& info) {
    std::string name = info.param.path;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Resources, AssetPicture, ::testing::ValuesIn(kPictures), pictureName);

} // namespace
