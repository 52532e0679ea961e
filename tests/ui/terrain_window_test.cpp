// The terrain picker: opened from the toolbar; a click on a category's
// sketch chooses that category in the main window and closes the picker;
// the table strips only show the table.
#include "gui_fixture.h"
#include "ui/picture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <functional>

namespace zarvo::ui::testing {
namespace {

class TerrainWindowTest : public GuiTest {
protected:
    // Opens the picker with its toolbar button and hands it to `drive`; the
    // picker is closed afterwards if `drive` left it open.
    void openPicker(const std::function<void(QDialog&)>& drive) {
        openSideWindow("AdvToolBarButton11", drive);
    }
};

TEST_F(TerrainWindowTest, OpensModalWithItsCaptionSizeAndSharpPictures) {
    openPicker([](QDialog& window) {
        EXPECT_EQ(window.objectName(), QStringLiteral("TTerrain_Form"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Категория на терена"));
        EXPECT_TRUE(window.isModal());
        EXPECT_EQ(window.size(), QSize(856, 625));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        bool hintShown = false;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            hintShown =
                hintShown || (label->text() == QStringLiteral("За избор на терен кликни върху "
                                                              "картинката") &&
                              label->isVisible());
        }
        EXPECT_TRUE(hintShown);

        // Each picture comes from its drawing and is drawn at the drawing's
        // own size, so nothing is squeezed or blurred.
        const QList<Picture*> strips = window.findChildren<Picture*>();
        EXPECT_EQ(strips.size(), 6); // the header and five categories
        for (const Picture* strip : strips) {
            EXPECT_TRUE(strip->isLoaded() && strip->isDrawnAtItsSize())
                << strip->objectName().toStdString();
        }
        const QList<PictureButton*> sketches = window.findChildren<PictureButton*>();
        EXPECT_EQ(sketches.size(), 5);
        for (const PictureButton* sketch : sketches) {
            EXPECT_TRUE(sketch->isLoaded() && sketch->isDrawnAtItsSize())
                << sketch->objectName().toStdString();
            EXPECT_TRUE(sketch->isEnabled()) << sketch->objectName().toStdString();
        }
    });
}

// The strips are the table, not a choice: clicking one chooses nothing and
// the picker stays; Escape closes it with the main window as it was.
TEST_F(TerrainWindowTest, StripsDoNotChooseAndEscapeLeavesTheMainWindowAlone) {
    openPicker([this](QDialog& window) {
        auto* strip = window.findChild<Picture*>(QStringLiteral("TerrainStrip3"));
        ASSERT_NE(strip, nullptr);
        QTest::mouseClick(strip, Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(model().terrainCategoryChoice.index(), 4);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_FALSE(session().app.terrainModel().visible());
    EXPECT_EQ(model().terrainCategoryChoice.text(), "IV");
    EXPECT_EQ(model().terrainCategoryChoice.index(), 4);
    EXPECT_EQ(model().z0Field.text(), "1");
    EXPECT_EQ(model().krField.text(), "0.2343");
    EXPECT_EQ(model().zminField.text(), "10");
}

// Every sketch chooses its own category: the selector and the three fields
// of the main window, model and widgets, with the table's exact texts; a
// hand-typed z0 is overwritten.
TEST_F(TerrainWindowTest, ASketchChoosesItsCategoryAndClosesThePicker) {
    struct Case {
        const char* sketch;
        int index;
        const char* category;
        const char* z0;
        const char* kr;
        const char* zmin;
    };
    const Case cases[] = {
        {"Image2", 0, "0", "0.003", "0.1560", "1"}, {"Image4", 1, "I", "0.01", "0.1698", "1"},
        {"Image6", 2, "II", "0.05", "0.1900", "2"}, {"Image9", 3, "III", "0.3", "0.2154", "5"},
        {"Image10", 4, "IV", "1", "0.2343", "10"},
    };
    auto* z0 = widget<QLineEdit>("z0_Edit");
    ASSERT_NE(z0, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sketch);
        typeInto(*z0, QStringLiteral("0.5"));
        ASSERT_EQ(model().z0Field.text(), "0.5");
        openPicker([&c](QDialog& window) {
            auto* sketch = window.findChild<PictureButton*>(QString::fromLatin1(c.sketch));
            ASSERT_NE(sketch, nullptr);
            QTest::mouseClick(sketch, Qt::LeftButton);
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_FALSE(session().app.terrainModel().visible());
        EXPECT_EQ(model().terrainCategoryChoice.index(), c.index);
        EXPECT_EQ(model().terrainCategoryChoice.text(), c.category);
        EXPECT_EQ(model().z0Field.text(), c.z0);
        EXPECT_EQ(model().krField.text(), c.kr);
        EXPECT_EQ(model().zminField.text(), c.zmin);
        EXPECT_EQ(widget<QComboBox>("ComboBox1")->currentText(), QString::fromLatin1(c.category));
        EXPECT_EQ(z0->text(), QString::fromLatin1(c.z0));
        EXPECT_EQ(widget<QLineEdit>("kr_Edit")->text(), QString::fromLatin1(c.kr));
        EXPECT_EQ(widget<QLineEdit>("zmin_Edit")->text(), QString::fromLatin1(c.zmin));
    }
}

// The table strips print z0, zmin and kr in that order as the picker's
// table gives them (z0 with three decimals, zmin with one).
TEST(TerrainStrips, ShowTheCategoriesValuesInTheirColumns) {
    const char* const numerals[] = {"0", "I", "II", "III", "IV"};
    const char* const values[][3] = {{"0.003", "1.0", "0.1560"},
                                     {"0.010", "1.0", "0.1698"},
                                     {"0.050", "2.0", "0.1900"},
                                     {"0.300", "5.0", "0.2154"},
                                     {"1.000", "10.0", "0.2343"}};
    for (int i = 0; i < 5; ++i) {
        QFile file(QStringLiteral(ZARVO_ASSETS_DIR "/side/terrain-%1.svg").arg(i));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << i;
        const QString drawing = QString::fromUtf8(file.readAll());
        qsizetype at = drawing.indexOf(QStringLiteral(">%1</text>").arg(numerals[i]));
        EXPECT_GE(at, 0) << i;
        for (const char* value : values[i]) {
            const qsizetype next = drawing.indexOf(QStringLiteral(">%1</text>").arg(value), at);
            EXPECT_GT(next, at) << i << ": " << value;
            at = next;
        }
    }
}

} // namespace
} // namespace zarvo::ui::testing
