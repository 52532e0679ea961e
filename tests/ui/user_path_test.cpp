// What a user does with the main window, click by click and key by key: a
// scheme, a roof pitch, the interpolation, the calculation, the frame
// command; the boxes that come up on the way; Enter in a field; the scheme
// buttons and their pages.
#include "gui_fixture.h"
#include "schemes/scheme_catalogue.h"
#include "sitewind/terrain_categories.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

namespace zarvo::ui::testing {
namespace {

using UserPathTest = GuiTest;

// Every field and label of the main window shows its model's text and
// visibility, every grid its model's cells.
void expectWindowShowsModel(MainWindow& window, MainWindowModel& form) {
    // Only text fields and grids are compared; any other component type is passed over, and a
    // component with no widget of its name is skipped.
    for (const Component* component : form.components()) {
        const QString name = QString::fromStdString(component->name());
        if (const auto* field = dynamic_cast<const TextField*>(component)) {
            const QString text = QString::fromStdString(field->text());
            // A text field is looked up first as a line edit and only then as a label; for a label
            // only the text is compared, not its visibility.
            if (auto* edit = window.findChild<QLineEdit*>(name)) {
                EXPECT_EQ(edit->text(), text) << field->name();
                // Visibility is judged against the parent widget. The check therefore follows the
                // field's own shown or hidden state, even when its page or the window itself is
                // not on screen.
                EXPECT_EQ(edit->isVisibleTo(edit->parentWidget()), field->visible())
                    << field->name();
            } else if (auto* label = window.findChild<QLabel*>(name)) {
                EXPECT_EQ(label->text(), text) << field->name();
            }
        } else if (const auto* grid = dynamic_cast<const Grid*>(component)) {
            auto* view = window.findChild<QAbstractItemView*>(name);
            // A grid that the window does not display under this name has nothing to compare.
            if (view == nullptr) {
                continue;
            }
            // ASSERT leaves this helper on a size mismatch, so the cell loop below never indexes
            // past the view's model.
            ASSERT_EQ(view->model()->rowCount(), static_cast<int>(grid->rows())) << grid->name();
            ASSERT_EQ(view->model()->columnCount(), static_cast<int>(grid->cols())) << grid->name();
            for (std::size_t r = 0; r < grid->rows(); ++r) {
                for (std::size_t c = 0; c < grid->cols(); ++c) {
                    // The view's index takes row then column, while grid->cell takes column then
                    // row.
                    EXPECT_EQ(view->model()
                                  ->index(static_cast<int>(r), static_cast<int>(c))
                                  .data()
                                  .toString(),
                              QString::fromStdString(grid->cell(c, r)))
                        << grid->name() << " (" << c << ", " << r << ")";
                }
            }
        }
    }
}

// The order matters. Toolbar button 5 selects the scheme and Edit4 takes the pitch. BitBtn9 then
// fills the roof coefficients, which the calculation (BitBtn4) needs; the next test shows the box
// that appears without them. BitBtn5 runs the frame command last.
TEST_F(UserPathTest, MonopitchRoofFromClicksAndKeys) {
    clickToolbarButton("AdvToolBarButton5"); // "Едноскатен покрив 0"
    typeInto(*widget<QLineEdit>("Edit4"), QStringLiteral("15"));
    EXPECT_EQ(model().roofPitch.text(), "15");
    click("BitBtn9");
    click("BitBtn4");
    click("BitBtn5");
    EXPECT_TRUE(dialogs.seen().empty());

    // Toolbar buttons are numbered from 1 and scheme indices from 0, so button 5 gives index 4.
    EXPECT_EQ(model().schemeIndex, 4);
    expectWindowShowsModel(mainWindow(), model());
    // The roof row for 15° from the "Min" table, and the start-up site.
    const char* roofRow[] = {"15", "-0.9", "-0.8", "-0.3", "0", "0"};
    // shownCell takes the column first: these are columns 0 to 5 of the roof grid's row 0.
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(shownCell("StringGrid5", c, 0), QString::fromLatin1(roofRow[c])) << c;
    }
    const char* results[] = {"6", "1.17", "0.54", "0.43", "0.43", "0.5", "0.51"};
    // In StringGrid1, row 2 holds the computed values; row 0 holds headings such as "qp".
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(shownCell("StringGrid1", c, 2), QString::fromLatin1(results[c])) << c;
    }
    EXPECT_EQ(widget<QLineEdit>("vb0_Edit")->text(), QStringLiteral("26.23"));
    EXPECT_EQ(widget<QLineEdit>("emin_Edit")->text(), QStringLiteral("12"));
    EXPECT_EQ(widget<QLineEdit>("hd_Edit")->text(), QStringLiteral("0.5"));
    EXPECT_EQ(widget<QLineEdit>("zF0_Edit")->text(), QStringLiteral("-0.3"));
    // Zone D's pressure times the D,E spacing of 6 m.
    EXPECT_EQ(shownCell("StringGrid10", 3, 4), QStringLiteral("3.06"));
    EXPECT_TRUE(frameWindow().isVisible());
}

TEST_F(UserPathTest, CalculationWithoutRoofCoefficientsShowsTheErrorBox) {
    clickToolbarButton("AdvToolBarButton5");
    // The answer is queued before the click because the box opens inside the click and has to be
    // answered there.
    dialogs.answerNextBox(QMessageBox::Ok);
    click("BitBtn4");
    ASSERT_EQ(dialogs.seen().size(), 1U);
    const SeenDialog& box = dialogs.seen()[0];
    EXPECT_EQ(box.title, QStringLiteral("Грешка !"));
    EXPECT_EQ(box.text, QStringLiteral("Избери коефициенти cpe10 за покрив зони F,G,H "));
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    // The prologue emptied the results, and the window shows it.
    EXPECT_EQ(shownCell("StringGrid1", 5, 2), QString());
    EXPECT_EQ(shownCell("StringGrid1", 5, 0), QStringLiteral("qp"));
}

// A text typed in Cyrillic is no number: the standard error box names it.
TEST_F(UserPathTest, TextThatIsNoNumberGoesToTheStandardErrorBox) {
    // The roof coefficients are filled first, so the only thing that can raise a box is the
    // Cyrillic text in qb0.
    click("BitBtn9");
    typeInto(*widget<QLineEdit>("qb0_Edit"), QStringLiteral("абв"));
    dialogs.answerNextBox(QMessageBox::Ok);
    click("BitBtn4");
    ASSERT_EQ(dialogs.seen().size(), 1U);
    EXPECT_EQ(dialogs.seen()[0].title, QStringLiteral("Zarvo"));
    // The message quotes the offending text exactly as it was typed.
    EXPECT_EQ(dialogs.seen()[0].text, QStringLiteral("'абв' is not a valid floating point value"));
    EXPECT_EQ(dialogs.seen()[0].icon, QMessageBox::Critical);
}

TEST_F(UserPathTest, EnterOnAButtonPressesThatButton) {
    auto* interpolate = widget<QPushButton>("BitBtn9");
    interpolate->setFocus();
    // Return on the focused interpolation button presses that button only; a filled roof grid with
    // empty results shows that the calculation did not run.
    QTest::keyClick(interpolate, Qt::Key_Return);
    EXPECT_EQ(shownCell("StringGrid5", 0, 0), QStringLiteral("18"));
    // Not the calculation: the results are still empty.
    EXPECT_EQ(shownCell("StringGrid1", 5, 2), QString());
}

TEST_F(UserPathTest, EnterInAFieldRunsTheCalculation) {
    click("BitBtn9");
    auto* height = widget<QLineEdit>("h_Edit");
    typeInto(*height, QStringLiteral("8"));
    QTest::keyClick(height, Qt::Key_Return);
    // The typed height of 8 reappears in column 0 of the result row, both in the model and in the
    // view.
    EXPECT_EQ(shownCell("StringGrid1", 0, 2), QStringLiteral("8"));
    EXPECT_EQ(model().resultsGrid.cell(0, 2), "8");
    EXPECT_FALSE(widget<QLineEdit>("F0_Edit")->text().isEmpty());
}

TEST_F(UserPathTest, EnterInTheSpacingAndZoneFieldsRunsTheCalculationToo) {
    click("BitBtn9");
    // Key_Enter (keypad) in the D,E spacing field also triggers the calculation, like Return does.
    QTest::keyClick(widget<QLineEdit>("Edit6"), Qt::Key_Enter);
    EXPECT_EQ(shownCell("StringGrid1", 5, 2), QStringLiteral("0.5"));
    // The results are cleared and the views refreshed first, so the value checked next can only
    // come from the Enter in the selector.
    model().resultsGrid.clear();
    session().runner.refreshViews();
    // Enter in the terrain selector calculates and keeps the chosen item.
    QTest::keyClick(widget<QComboBox>("ComboBox1")->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(shownCell("StringGrid1", 5, 2), QStringLiteral("0.5"));
    EXPECT_EQ(model().terrainCategoryChoice.index(), 4);
    EXPECT_EQ(model().z0Field.text(), "1");
}

// Each scheme button shows its scheme's pages, caption and choices, and the
// whole path (coefficients, calculation, frame) runs without a box.
TEST_F(UserPathTest, EverySchemeShowsItsPagesAndCalculates) {
    auto* roofPages = widget<QStackedWidget>("Notebook");
    auto* facadePages = widget<QStackedWidget>("Notebook1");
    for (std::size_t i = 0; i < schemes::SchemeCatalogue.size(); ++i) {
        const schemes::Scheme& scheme = schemes::SchemeCatalogue[i];
        const std::string button = "AdvToolBarButton" + std::to_string(i + 1);
        SCOPED_TRACE(button);
        clickToolbarButton(button.c_str());
        // Roof page names are compared without regard to case; facade page names must match
        // exactly.
        EXPECT_EQ(roofPages->currentWidget()->objectName().toLower(),
                  QString::fromUtf8(scheme.roofPage.data(), scheme.roofPage.size()).toLower());
        EXPECT_EQ(facadePages->currentWidget()->objectName(),
                  QString::fromUtf8(scheme.facadePage.data(), scheme.facadePage.size()));
        EXPECT_EQ(widget<QLineEdit>("Edit1")->text().toStdString(), scheme.description);
        EXPECT_EQ(widget<QGroupBox>("RadioGroup1")->isEnabled(), scheme.minMaxEnabled());
        EXPECT_EQ(widget<QGroupBox>("RadioGroup4")->isEnabled(), scheme.blockageEnabled());

        // Schemes 0 and 1 take their coefficients from a table row. The click on row 2, column 3
        // makes that cell current, and the action named N4 then applies its row.
        if (scheme.index() <= 1) {
            // Flat roofs: a table row as it stands, from the pop-up menu.
            auto* table = widget<QAbstractItemView>("StringGrid4");
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(table->model()->index(2, 3)).center());
            for (QAction* action : table->actions()) {
                if (action->objectName() == QStringLiteral("N4")) {
                    action->trigger();
                }
            }
        } else {
            // Every other scheme gets its coefficients by interpolation, as in the monopitch test.
            click("BitBtn9");
        }
        click("BitBtn4");
        click("BitBtn5");
        EXPECT_TRUE(dialogs.seen().empty());
        expectWindowShowsModel(mainWindow(), model());
        // Column 3, row 1 of the frame grid must hold something after the frame command, for every
        // scheme.
        EXPECT_FALSE(shownCell("StringGrid10", 3, 1).isEmpty());
    }
}

TEST_F(UserPathTest, InternalPressureChoiceSetsCpi) {
    auto* group = widget<QGroupBox>("RadioGroup3");
    QRadioButton* min = nullptr;
    // The radio button is found by its caption; if several carry "Min", the last one found is
    // used.
    for (QRadioButton* button : group->findChildren<QRadioButton*>()) {
        if (button->text() == QStringLiteral("Min")) {
            min = button;
        }
    }
    ASSERT_NE(min, nullptr);
    QTest::mouseClick(min, Qt::LeftButton);
    // The Min choice is index 1 in the model and sets cpi to 0.2.
    EXPECT_EQ(model().internalPressureChoice.index(), 1);
    EXPECT_EQ(model().cpiField.text(), "0.2");
}

TEST_F(UserPathTest, TerrainCategoryTypedOrPickedFillsTheTerrainFields) {
    auto* zone = widget<QComboBox>("ComboBox1");
    // Typing "II" into the editable selector chooses item 2. The three terrain fields are then
    // compared with that category's entries in TerrainCategories.
    typeInto(*zone->lineEdit(), QStringLiteral("II"));
    EXPECT_EQ(model().terrainCategoryChoice.index(), 2);
    EXPECT_EQ(widget<QLineEdit>("z0_Edit")->text().toStdString(), TerrainCategories[2].z0);
    EXPECT_EQ(widget<QLineEdit>("kr_Edit")->text().toStdString(), TerrainCategories[2].kr);
    EXPECT_EQ(widget<QLineEdit>("zmin_Edit")->text().toStdString(), TerrainCategories[2].zmin);

    // Key_Down on the selector moves to the next item, from II (2) to III (3), and refills z0.
    QTest::keyClick(zone, Qt::Key_Down);
    EXPECT_EQ(model().terrainCategoryChoice.index(), 3);
    EXPECT_EQ(widget<QLineEdit>("z0_Edit")->text().toStdString(), TerrainCategories[3].z0);
    EXPECT_EQ(zone->currentText(), QStringLiteral("III"));
}

TEST_F(UserPathTest, SwapButtonExchangesTheColumnSpacings) {
    // After the swap, "4.50" moves into Edit5 as "4.5" with the trailing zero dropped, and Edit6
    // takes the other spacing, 6.
    typeInto(*widget<QLineEdit>("Edit6"), QStringLiteral("4.50"));
    auto* swap = widget<QAbstractButton>("BitBtn8");
    EXPECT_EQ(swap->toolTip(), QStringLiteral("Р-е м/у колони [D,E]<->[A,B,C]"));
    click("BitBtn8");
    EXPECT_EQ(widget<QLineEdit>("Edit5")->text(), QStringLiteral("4.5"));
    EXPECT_EQ(widget<QLineEdit>("Edit6")->text(), QStringLiteral("6"));
}

} // namespace
} // namespace zarvo::ui::testing
