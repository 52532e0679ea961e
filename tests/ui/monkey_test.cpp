// A monkey at the keyboard and the mouse: on a fixed seed, thousands of
// random clicks and keys on whatever the real windows show, the boxes and
// dialogs answered at random. Nothing may crash, and every error box must
// say one of the program's messages.
#include "gui_fixture.h"
#include "program_messages.h"
#include "ui/cities_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <random>
#include <vector>

namespace zarvo::ui::testing {
namespace {

class Monkey {
public:
    Monkey(MainWindow& mainWindow, std::uint32_t seed, int steps, QString folder)
        : mainWindow_(mainWindow), engine_(seed), steps_(steps), folder_(std::move(folder)) {}

    // Runs the steps from the event loop, then closes whatever is still
    // open; returns when all is closed.
    void run() {
        QTimer::singleShot(0, [this] { tick(); });
        loop_.exec();
    }

    std::vector<QString> unknownErrors;
    int errorBoxes = 0;
    int actions = 0;
    int linksOpened = 0;

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }

    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (steps_ <= 0) {
            // Unwind: every open dialog is closed, innermost first.
            if (modal == nullptr) {
                loop_.quit();
                return;
            }
            QTimer::singleShot(0, [this] { tick(); });
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(QDialog::Rejected);
            } else {
                modal->close();
            }
            return;
        }
        --steps_;
        // The next step is queued first: an action that opens a modal
        // dialog runs the next steps inside that dialog's loop.
        QTimer::singleShot(0, [this] { tick(); });
        ++actions;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answerBox(*box);
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            answerFileDialog(*files);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            if (auto* cities = qobject_cast<CitiesWindow*>(dialog)) {
                cities->setLinkOpener([this](const QUrl&) { ++linksOpened; });
            }
            if (chance(0.05)) {
                dialog->reject();
            } else {
                actOn(*dialog);
            }
        } else {
            if (!mainWindow_.isVisible()) {
                mainWindow_.show(); // the monkey said Yes to "Изход?"
            }
            QWidget* target = &mainWindow_;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window != &mainWindow_ && window->isVisible() && chance(0.2) &&
                    qobject_cast<QDialog*>(window) != nullptr) {
                    target = window; // a window beside the main one
                }
            }
            actOn(*target);
        }
    }

    void answerBox(QMessageBox& box) {
        if (box.icon() == QMessageBox::Critical) {
            ++errorBoxes;
            if (!test_support::isProgramMessage(box.text().toStdString())) {
                unknownErrors.push_back(box.text());
            }
        }
        const QList<QAbstractButton*> buttons = box.buttons();
        if (buttons.isEmpty()) {
            box.close();
            return;
        }
        buttons[below(static_cast<int>(buttons.size()))]->click();
    }

    void answerFileDialog(QFileDialog& dialog) {
        if (chance(0.4)) {
            dialog.reject();
            return;
        }
        if (dialog.acceptMode() == QFileDialog::AcceptOpen) {
            // Whatever the monkey saved before, or a file that is not there.
            const QStringList names = QDir(folder_).entryList(QDir::Files);
            dialog.selectFile(names.isEmpty() || chance(0.2)
                                  ? folder_ + QStringLiteral("/missing.xls")
                                  : folder_ + QLatin1Char('/') +
                                        names[below(static_cast<int>(names.size()))]);
        } else {
            dialog.selectFile(folder_ + QStringLiteral("/saved%1").arg(below(4)));
        }
        // Accepting may ask about an existing file: from the loop, so that
        // the monkey answers that too.
        QTimer::singleShot(0, &dialog, [&dialog] { static_cast<QDialog&>(dialog).accept(); });
    }

    QString randomText() {
        static const QStringList samples{QString(),
                                         QStringLiteral("0"),
                                         QStringLiteral("-1"),
                                         QStringLiteral("12"),
                                         QStringLiteral("0.5"),
                                         QStringLiteral("1e308"),
                                         QStringLiteral("1,5"),
                                         QStringLiteral("abc"),
                                         QStringLiteral("София"),
                                         QStringLiteral("nan"),
                                         QStringLiteral("inf"),
                                         QStringLiteral(" 7 "),
                                         QStringLiteral("III"),
                                         QStringLiteral("26.23"),
                                         QStringLiteral("99999999999")};
        return samples[below(static_cast<int>(samples.size()))];
    }

    void type(QWidget& widget, const QString& text) {
        widget.setFocus();
        QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        }
        if (chance(0.3)) {
            QTest::keyClick(&widget, Qt::Key_Return);
        }
    }

    void actOn(QWidget& window) {
        std::vector<QWidget*> targets;
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (!child->isVisible() || !child->isEnabled()) {
                continue;
            }
            if (qobject_cast<QAbstractButton*>(child) != nullptr ||
                qobject_cast<QAbstractItemView*>(child) != nullptr ||
                qobject_cast<QComboBox*>(child) != nullptr ||
                qobject_cast<QTabBar*>(child) != nullptr ||
                (qobject_cast<QLineEdit*>(child) != nullptr &&
                 !qobject_cast<QLineEdit*>(child)->isReadOnly() &&
                 qobject_cast<QComboBox*>(child->parentWidget()) == nullptr)) {
                targets.push_back(child);
            }
        }
        if (targets.empty()) {
            return;
        }
        QWidget* target =
            targets[static_cast<std::size_t>(below(static_cast<int>(targets.size())))];
        if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        } else if (auto* view = qobject_cast<QAbstractItemView*>(target)) {
            actOnView(*view);
        } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
            if (chance(0.5) && combo->count() > 0) {
                combo->setFocus();
                QTest::keyClick(combo, chance(0.5) ? Qt::Key_Down : Qt::Key_Up);
            } else if (combo->isEditable()) {
                type(*combo->lineEdit(), randomText());
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(target)) {
            QTest::mouseClick(tabs, Qt::LeftButton, {},
                              tabs->tabRect(below(tabs->count())).center());
        } else {
            type(*target, randomText());
        }
    }

    void actOnView(QAbstractItemView& view) {
        QAbstractItemModel* model = view.model();
        if (model == nullptr || model->rowCount() == 0 || model->columnCount() == 0) {
            return;
        }
        const QModelIndex index =
            model->index(below(model->rowCount()), below(model->columnCount()));
        view.scrollTo(index);
        const QPoint at = view.visualRect(index).center();
        if (chance(0.15)) {
            // A pop-up menu item, as the menu would trigger it.
            const QList<QAction*> actions = view.actions();
            if (!actions.isEmpty()) {
                QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
                QAction* action = actions[below(static_cast<int>(actions.size()))];
                if (action->isEnabled() && !action->isSeparator()) {
                    action->trigger();
                }
                return;
            }
        }
        if (chance(0.3)) {
            QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        }
        if (chance(0.3)) {
            type(view, randomText());
        }
    }

    MainWindow& mainWindow_;
    std::mt19937 engine_;
    int steps_;
    QString folder_;
    QEventLoop loop_;
};

using MonkeyTest = GuiTest;

TEST_F(MonkeyTest, ThousandsOfRandomClicksAndKeysEndInResultsOrTheProgramsMessages) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The monkey answers every dialog itself.
    dialogs.setEnabled(false);
    Monkey monkey(mainWindow(), 20261213, 3000, folder.path());
    monkey.run();
    EXPECT_TRUE(monkey.unknownErrors.empty())
        << monkey.unknownErrors.size() << " error boxes with no message of the program, first: "
        << monkey.unknownErrors.front().toStdString();
    RecordProperty("error_boxes", monkey.errorBoxes);
    RecordProperty("links_opened", monkey.linksOpened);
    RecordProperty("files_written",
                   static_cast<int>(QDir(folder.path()).entryList(QDir::Files).size()));
    // It got around: boxes came up, files were written.
    EXPECT_EQ(monkey.actions, 3000);
    EXPECT_GT(monkey.errorBoxes, 5);
    EXPECT_FALSE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
} // namespace zarvo::ui::testing
