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

// The face is the compiled-in picture, white margins and all: drawn, not a
// blank ground.
TEST(Splash, ShowsThePictureOnAWhiteGround) {
    const QPointer<QSplashScreen> splash = showSplash();
    ASSERT_FALSE(splash.isNull());
    const QImage face = splash->pixmap().toImage();
    EXPECT_EQ(face.size(), kSplashSize);
    for (const QPoint corner : {QPoint(2, 2), QPoint(547, 2), QPoint(2, 412), QPoint(547, 412)}) {
        EXPECT_EQ(face.pixelColor(corner), QColor(Qt::white));
    }
    int drawn = 0;
    for (int y = 30; y < 385; y += 2) {
        for (int x = 30; x < 520; x += 2) {
            drawn += face.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        }
    }
    EXPECT_GT(drawn, 2000); // the name, the roof and the wind lines
    splash->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 1000));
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
