#include "gui_fixture.h"

#include "ui/toolbar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

namespace zarvo::ui::testing {

DialogWatcher::DialogWatcher() {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] { check(); });
    timer_.start();
}

void DialogWatcher::answerNextBox(QMessageBox::StandardButton answer) {
    answers_.push_back({answer, {}, {}});
}

void DialogWatcher::answerNextFileDialog(std::function<void(QFileDialog&)> answer) {
    answers_.push_back({QMessageBox::NoButton, std::move(answer), {}});
}

void DialogWatcher::answerNextWindow(std::function<void(QDialog&)> drive) {
    Answer answer;
    answer.window = std::move(drive);
    answers_.push_back(std::move(answer));
}

void DialogWatcher::check() {
    if (!enabled_) {
        return;
    }
    if (driven_ && !driven_->isVisible()) {
        driven_.clear();
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (modal == driven_) {
        return;
    }
    SeenDialog dialog;
    dialog.title = modal->windowTitle();
    auto* box = qobject_cast<QMessageBox*>(modal);
    auto* fileDialog = qobject_cast<QFileDialog*>(modal);
    if (box != nullptr) {
        dialog.text = box->text();
        dialog.icon = box->icon();
        dialog.buttons = box->standardButtons();
        for (QMessageBox::StandardButton flag = QMessageBox::FirstButton;
             flag <= QMessageBox::LastButton;
             flag = static_cast<QMessageBox::StandardButton>(flag << 1)) {
            if (const QAbstractButton* button = box->button(flag)) {
                dialog.buttonCaptions.push_back(button->text());
            }
        }
    }
    auto* window =
        box == nullptr && fileDialog == nullptr ? qobject_cast<QDialog*>(modal) : nullptr;
    const bool fits = !answers_.empty() &&
                      ((box != nullptr && answers_.front().button != QMessageBox::NoButton) ||
                       (fileDialog != nullptr && answers_.front().fileDialog) ||
                       (window != nullptr && answers_.front().window));
    dialog.expected = fits;
    seen_.push_back(dialog);
    if (!fits) {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog.title.toStdString()
                      << "\": " << dialog.text.toStdString();
        // Closed at once, so that the test goes on to its end instead of
        // waiting in the box.
        if (auto* asDialog = qobject_cast<QDialog*>(modal)) {
            asDialog->reject();
        } else {
            modal->close();
        }
        return;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    if (window != nullptr) {
        // Called after this check returns: the watcher keeps watching for
        // the boxes the drive opens.
        driven_ = window;
        QTimer::singleShot(0, window, [this, window, drive = answer.window] {
            drive(*window);
            // A window closed by the drive may be opened again before the
            // next check: it is then a new showing to answer.
            if (!window->isVisible()) {
                driven_.clear();
            }
        });
        return;
    }
    if (box != nullptr) {
        QAbstractButton* button = box->button(answer.button);
        if (button == nullptr) {
            ADD_FAILURE() << "the box has no such button: " << dialog.text.toStdString();
            box->reject();
            return;
        }
        button->click();
    } else {
        answer.fileDialog(*fileDialog);
    }
}

void GuiTest::SetUp() {
    configHome_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(configHome_->isValid());
    hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configHome_->path().toLocal8Bit());
    session_ = std::make_unique<GuiSession>(prompts_, ZARVO_DATA_DIR);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
}

void GuiTest::TearDown() {
    EXPECT_EQ(dialogs.pendingAnswers(), 0U) << "a dialog the test waited for did not open";
    session_.reset();
    if (hadConfigHome_) {
        qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
    configHome_.reset();
}

void clickBox(QCheckBox* box) {
    ASSERT_NE(box, nullptr);
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, square.center());
}

void GuiTest::openSideWindow(const char* toolbarButton, const std::function<void(QDialog&)>& drive,
                             const std::function<void(QDialog&)>& close) {
    bool driven = false;
    dialogs.answerNextWindow([&driven, &drive, &close](QDialog& window) {
        driven = true;
        drive(window);
        if (window.isVisible()) {
            close(window);
        }
    });
    clickToolbarButton(toolbarButton);
    EXPECT_TRUE(driven) << "the window of " << toolbarButton << " did not open";
}

void GuiTest::showEveryNotebookPage() {
    for (const char* notebook : {"Notebook", "Notebook1"}) {
        auto* stack = widget<QStackedWidget>(notebook);
        ASSERT_NE(stack, nullptr);
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
        }
        stack->setCurrentIndex(shown);
    }
}

void GuiTest::click(const char* buttonName) {
    auto* button = widget<QAbstractButton>(buttonName);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << buttonName;
    ASSERT_TRUE(button->isEnabled()) << buttonName;
    QTest::mouseClick(button, Qt::LeftButton);
}

void GuiTest::clickToolbarButton(const char* buttonName) {
    Toolbar& toolbar = mainWindow().toolbar();
    auto* button = widget<QAbstractButton>(buttonName);
    ASSERT_NE(button, nullptr);
    for (int page = 0; page < toolbar.count(); ++page) {
        if (toolbar.widget(page)->isAncestorOf(button)) {
            QTabBar* tabs = toolbar.tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
            ASSERT_EQ(toolbar.currentIndex(), page);
        }
    }
    click(buttonName);
}

void GuiTest::typeInto(QLineEdit& edit, const QString& text) {
    QTest::mouseClick(&edit, Qt::LeftButton);
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    // Key by key: QTest::keyClicks takes Latin-1 only.
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

QString GuiTest::shownCell(const char* gridName, int col, int row) {
    auto* view = widget<QAbstractItemView>(gridName);
    if (view == nullptr) {
        return {};
    }
    return view->model()->index(row, col).data(Qt::DisplayRole).toString();
}

} // namespace zarvo::ui::testing
