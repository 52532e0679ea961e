// The main window's choice groups as laid out: the internal pressure choice
// shows beside each item the cpi it sets, and the canopy blockage group
// shows its four items and the field of "fi =" whole, none over another.
#include "gui_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <vector>

namespace zarvo::ui::testing {
namespace {

using ChoiceGroupsTest = GuiTest;

QRadioButton* item(QGroupBox& group, const QString& text) {
    for (QRadioButton* button : group.findChildren<QRadioButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// The widget of the group just right of `button`, on its line.
template <class T> T* beside(QGroupBox& group, const QWidget& button) {
    T* nearest = nullptr;
    for (T* widget : group.findChildren<T*>()) {
        const QRect box = widget->geometry();
        const bool onTheLine = std::abs(box.center().y() - button.geometry().center().y()) <= 3;
        if (onTheLine && box.left() >= button.geometry().right() &&
            (nearest == nullptr || box.left() < nearest->geometry().left())) {
            nearest = widget;
        }
    }
    return nearest;
}

// The least size that shows the whole of a widget of the groups: a radio
// button's indicator and text, a label's text, a field's text in its frame.
QSize neededSize(const QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    const QStyle& style = *widget.style();
    if (const auto* button = qobject_cast<const QRadioButton*>(&widget)) {
        const int indicator =
            style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, button);
        return {button->sizeHint().width(), std::max(indicator, metrics.height())};
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return {metrics.horizontalAdvance(label->text()), metrics.height()};
    }
    const auto* field = qobject_cast<const QLineEdit*>(&widget);
    if (field == nullptr) {
        return {};
    }
    // The frame, and QLineEdit's two pixels of room either side of the text.
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    return {metrics.horizontalAdvance(field->text()) + 2 * frame + 4, metrics.height() + 2 * frame};
}

QString describe(const QWidget& widget) {
    const QString text = widget.property("text").toString();
    return widget.objectName().isEmpty() ? text : widget.objectName() + QLatin1Char(' ') + text;
}

// Whole: under the group's caption, as large as its content asks, over no
// other.
void expectWholeAndApart(const QGroupBox& group, const std::vector<QWidget*>& widgets) {
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const QWidget& widget = *widgets[i];
        SCOPED_TRACE(describe(widget).toStdString());
        EXPECT_TRUE(widget.isVisible());
        EXPECT_TRUE(group.contentsRect().contains(widget.geometry()));
        const QSize needed = neededSize(widget);
        EXPECT_GE(widget.width(), needed.width());
        EXPECT_GE(widget.height(), needed.height());
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            EXPECT_FALSE(widget.geometry().intersects(widgets[j]->geometry()))
                << "over " << describe(*widgets[j]).toStdString();
        }
    }
}

// Each item's value beside it is the cpi its click sets.
TEST_F(ChoiceGroupsTest, InternalPressureItemsShowTheCpiTheySet) {
    auto* group = widget<QGroupBox>("RadioGroup3");
    ASSERT_NE(group, nullptr);
    struct Case {
        QString item;
        QString shown;
        std::string cpi;
    };
    // Min first: Max is chosen at start-up.
    const Case cases[] = {{QStringLiteral("Min"), QStringLiteral("+0.2"), "0.2"},
                          {QStringLiteral("Max"), QStringLiteral("-0.3"), "-0.3"}};
    std::vector<QWidget*> shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        QRadioButton* button = item(*group, c.item);
        ASSERT_NE(button, nullptr);
        auto* value = beside<QLabel>(*group, *button);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text(), c.shown);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(model().cpiField.text(), c.cpi);
        shown.insert(shown.end(), {button, value});
    }
    expectWholeAndApart(*group, shown);
}

TEST_F(ChoiceGroupsTest, CanopyBlockageShowsEveryItemAndTheFieldWhole) {
    for (const char* canopy : {"AdvToolBarButton8", "AdvToolBarButton9"}) {
        SCOPED_TRACE(canopy);
        clickToolbarButton(canopy);
        auto* group = widget<QGroupBox>("RadioGroup4");
        ASSERT_NE(group, nullptr);
        ASSERT_TRUE(group->isEnabled());
        std::vector<QWidget*> shown;
        for (const char* text : {"fi max", "fi 0", "fi 1", "fi ="}) {
            QRadioButton* button = item(*group, QString::fromLatin1(text));
            ASSERT_NE(button, nullptr) << text;
            shown.push_back(button);
        }
        auto* phi = widget<QLineEdit>("Blockage_Edit");
        ASSERT_NE(phi, nullptr);
        EXPECT_EQ(beside<QLineEdit>(*group, *shown.back()), phi);
        EXPECT_TRUE(phi->isEnabled());
        shown.push_back(phi);
        expectWholeAndApart(*group, shown);

        // The field takes φ for "fi =".
        QTest::mouseClick(shown[3], Qt::LeftButton);
        typeInto(*phi, QStringLiteral("0.3"));
        EXPECT_EQ(model().blockageChoice.index(), 3);
        EXPECT_EQ(model().blockageField.text(), "0.3");
    }
}

} // namespace
} // namespace zarvo::ui::testing
