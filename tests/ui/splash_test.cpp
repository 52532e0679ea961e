// The splash picture: its face and its lifetime of 1700 ms from the moment
// it appears.
#include "ui/splash.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace zarvo::ui {
namespace {

// A wide picture is fitted to the 490-pixel width and centred both ways.
TEST(SplashFace, PictureFittedIntoItsBoxAndCentred) {
    QPixmap picture(980, 200);
    picture.fill(Qt::red);
    const QImage face = splashFace(picture).toImage();
    EXPECT_EQ(face.width(), 550);
    // 980 x 200 scaled to 490 x 100, on a ground 415 high: x 30..519,
    // y 157..256.
    EXPECT_EQ(face.pixelColor(275, 207), QColor(Qt::red));
    EXPECT_EQ(face.pixelColor(31, 158), QColor(Qt::red));
    EXPECT_EQ(face.pixelColor(518, 255), QColor(Qt::red));
    EXPECT_EQ(face.pixelColor(28, 207), QColor(Qt::white));
    EXPECT_EQ(face.pixelColor(521, 207), QColor(Qt::white));
    EXPECT_EQ(face.pixelColor(275, 154), QColor(Qt::white));
    EXPECT_EQ(face.pixelColor(275, 259), QColor(Qt::white));
}

TEST(SplashFace, TallPictureFittedToTheBoxHeight) {
    QPixmap picture(100, 710);
    picture.fill(Qt::blue);
    const QImage face = splashFace(picture).toImage();
    // 100 x 710 scaled to 50 x 355: x 250..299, y 30..384.
    EXPECT_EQ(face.pixelColor(275, 31), QColor(Qt::blue));
    EXPECT_EQ(face.pixelColor(275, 383), QColor(Qt::blue));
    EXPECT_EQ(face.pixelColor(247, 200), QColor(Qt::white));
    EXPECT_EQ(face.pixelColor(302, 200), QColor(Qt::white));
}

TEST(Splash, ClosesItself1700MsAfterItAppeared) {
    QElapsedTimer clock;
    clock.start();
    const QPointer<QSplashScreen> splash = showSplash();
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->width(), 550);
    QTest::qWait(1000);
    ASSERT_FALSE(splash.isNull()) << "closed after " << clock.elapsed() << " ms";
    EXPECT_TRUE(splash->isVisible());
    // Closed and deleted by itself; nothing else closes it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 3000));
    EXPECT_GE(clock.elapsed(), kSplashLifetimeMs);
}

} // namespace
} // namespace zarvo::ui
