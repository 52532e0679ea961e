// The notebook pages of the main window: every field the sketches place is a
// field of the model, shown inside its page, apart from the others, in the
// colour of what it holds.
#include "gui_fixture.h"
#include "ui/colours.h"
#include "ui/drawings/scheme_drawing.h"

#include <QStackedWidget>

namespace zarvo::ui::testing {
namespace {

using SchemePagesTest = GuiTest;

TEST_F(SchemePagesTest, EverySketchFieldIsAModelField) {
    for (const std::string_view page : schemePageNames()) {
        const SchemeDrawing* drawing = schemeDrawing(page);
        ASSERT_NE(drawing, nullptr) << page;
        for (const FieldSpot& spot : drawing->spots()) {
            EXPECT_NE(model().findAs<TextField>(spot.field), nullptr)
                << spot.field << " on page " << page;
        }
    }
}

TEST_F(SchemePagesTest, FieldsSitInsideTheirPageApartFromEachOther) {
    for (const char* notebook : {"Notebook", "Notebook1"}) {
        auto* stack = widget<QStackedWidget>(notebook);
        ASSERT_NE(stack, nullptr);
        for (int i = 0; i < stack->count(); ++i) {
            QWidget* page = stack->widget(i);
            stack->setCurrentIndex(i);
            const QList<QLineEdit*> fields = page->findChildren<QLineEdit*>();
            for (QLineEdit* field : fields) {
                EXPECT_TRUE(page->rect().contains(field->geometry()))
                    << field->objectName().toStdString() << " on "
                    << page->objectName().toStdString();
                EXPECT_GE(field->height(), 16) << field->objectName().toStdString();
                for (QLineEdit* other : fields) {
                    if (other != field) {
                        EXPECT_FALSE(field->geometry().intersects(other->geometry()))
                            << field->objectName().toStdString() << " over "
                            << other->objectName().toStdString();
                    }
                }
            }
        }
    }
}

// A page makes its fields when it is first shown: start-up makes only those
// of the pages it shows.
TEST_F(SchemePagesTest, APageMakesItsFieldsWhenFirstShownWithTheModelsTexts) {
    auto* stack = widget<QStackedWidget>("Notebook1");
    ASSERT_NE(stack, nullptr);
    int unbuilt = -1;
    for (int i = 0; i < stack->count() && unbuilt < 0; ++i) {
        if (i != stack->currentIndex() &&
            schemeDrawing(stack->widget(i)->objectName().toStdString()) &&
            stack->widget(i)->findChildren<QLineEdit*>().isEmpty()) {
            unbuilt = i;
        }
    }
    ASSERT_GE(unbuilt, 0) << "every facade page was made at start-up";
    const std::string pageName = stack->widget(unbuilt)->objectName().toStdString();
    const std::vector<FieldSpot>& spots = schemeDrawing(pageName)->spots();
    ASSERT_FALSE(spots.empty()) << pageName;
    const FieldSpot& spot = spots.front();
    auto* modelField = model().findAs<TextField>(spot.field);
    ASSERT_NE(modelField, nullptr) << spot.field;
    modelField->setText("-1.25");

    stack->setCurrentIndex(unbuilt);
    auto* field = stack->widget(unbuilt)->findChild<QLineEdit*>(QString::fromStdString(spot.field));
    ASSERT_NE(field, nullptr) << spot.field;
    EXPECT_EQ(field->text(), QStringLiteral("-1.25"));
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(stack->widget(unbuilt)->rect().contains(field->geometry()));
    EXPECT_GT(field->width(), 0);
}

TEST_F(SchemePagesTest, DistancesSkyBluePressuresWhiteReadOnly) {
    showEveryNotebookPage();
    for (const std::string_view page : schemePageNames()) {
        for (const FieldSpot& spot : schemeDrawing(page)->spots()) {
            auto* field = widget<QLineEdit>(spot.field);
            ASSERT_NE(field, nullptr) << spot.field;
            EXPECT_TRUE(field->isReadOnly()) << spot.field;
            EXPECT_EQ(field->palette().color(QPalette::Base),
                      spot.kind == SpotKind::Distance ? kDistanceColour : QColor(Qt::white))
                << spot.field;
        }
    }
}

} // namespace
} // namespace zarvo::ui::testing
