// The notebook pages of the main window: every field the sketches place is a
// field of the model, shown inside its page, apart from the others, in the
// colour of what it holds.
#include "app/main_page_fields.h"
#include "drawings/scheme_drawing.h"
#include "gui_fixture.h"
#include "ui/colours.h"

#include <QStackedWidget>

namespace zarvo::ui::testing {
namespace {

using drawings::FieldSpot;
using drawings::schemeDrawing;
using drawings::schemePageNames;
using SchemePagesTest = GuiTest;

// The model's field of each spot of a page, in the spots' order.
std::vector<TextField*> spotFields(MainWindowModel& form, std::string_view page) {
    std::vector<TextField*> fields;
    for (const PageField& f : pageFields(page)) {
        fields.push_back(&(form.*f.field));
    }
    return fields;
}

// Every spot has its field of the model, listed in the spots' order and
// showing what the spot shows, and no field is on a page twice.
TEST_F(SchemePagesTest, EverySketchSpotHasItsModelField) {
    for (const std::string_view page : schemePageNames()) {
        const drawings::SchemeDrawing* drawing = schemeDrawing(page);
        ASSERT_NE(drawing, nullptr) << page;
        const std::vector<FieldSpot> spots = drawing->spots();
        const std::span<const PageField> fields = pageFields(page);
        ASSERT_EQ(fields.size(), spots.size()) << page;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            EXPECT_TRUE(fields[i].key == spots[i].key)
                << (model().*fields[i].field).name() << " on page " << page;
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_NE(fields[i].field, fields[j].field) << page;
            }
        }
    }
    EXPECT_TRUE(pageFields("Fasade180").empty());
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
    const std::vector<TextField*> fields = spotFields(model(), pageName);
    ASSERT_FALSE(fields.empty()) << pageName;
    TextField* modelField = fields.front();
    modelField->setText("-1.25");

    stack->setCurrentIndex(unbuilt);
    auto* field =
        stack->widget(unbuilt)->findChild<QLineEdit*>(QString::fromStdString(modelField->name()));
    ASSERT_NE(field, nullptr) << modelField->name();
    EXPECT_EQ(field->text(), QStringLiteral("-1.25"));
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(stack->widget(unbuilt)->rect().contains(field->geometry()));
    EXPECT_GT(field->width(), 0);
}

TEST_F(SchemePagesTest, DistancesSkyBluePressuresWhiteReadOnly) {
    showEveryNotebookPage();
    for (const std::string_view page : schemePageNames()) {
        const std::vector<TextField*> fields = spotFields(model(), page);
        const std::vector<FieldSpot> spots = schemeDrawing(page)->spots();
        ASSERT_EQ(fields.size(), spots.size()) << page;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const std::string& name = fields[i]->name();
            auto* field = widget<QLineEdit>(name.c_str());
            ASSERT_NE(field, nullptr) << name;
            EXPECT_TRUE(field->isReadOnly()) << name;
            EXPECT_EQ(field->palette().color(QPalette::Base),
                      spots[i].kind() == drawings::ValueKind::Distance ? kDistanceColour
                                                                       : QColor(Qt::white))
                << name;
        }
    }
}

} // namespace
} // namespace zarvo::ui::testing
