// The fixture of the GUI tests: the program's windows built as main() builds
// them, with real Qt boxes; settings in a folder of the test's own; every
// modal dialog that opens is either answered as the test announced or
// closed at once and the test failed, so that no test hangs in a box.
#pragma once

#include "gui_session.h"
#include "ui/qt_prompts.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace zarvo::ui::testing {

// A widget of `window` by its name; fails the test when there is none.
template <class T> T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no widget named " << name;
    return found;
}

// A click on a check box's square, where a user clicks.
void clickBox(QCheckBox* box);

// A modal dialog as the watcher saw it.
struct SeenDialog {
    QString title;
    QString text; // a message box's text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // A message box's button captions, in the order of `buttons`' flags.
    QStringList buttonCaptions = {};
    bool expected = false;
};

class DialogWatcher : public QObject {
public:
    DialogWatcher();

    // The next modal message box is answered with `answer`.
    void answerNextBox(QMessageBox::StandardButton answer);
    // The next modal file dialog is handed to `answer`, which accepts or
    // rejects it.
    void answerNextFileDialog(std::function<void(QFileDialog&)> answer);

    // The next modal window that is neither a box nor a file dialog (a side
    // window) is handed to `drive`, called from the event loop once the
    // window is up; `drive` may click, type and open further boxes, and
    // should leave the window closed.
    void answerNextWindow(std::function<void(QDialog&)> drive);

    // Off: the test answers every dialog itself.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    const std::vector<SeenDialog>& seen() const { return seen_; }
    std::size_t pendingAnswers() const { return answers_.size(); }

private:
    struct Answer {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        std::function<void(QFileDialog&)> fileDialog;
        std::function<void(QDialog&)> window;
    };
    void check();

    QTimer timer_;
    std::deque<Answer> answers_;
    std::vector<SeenDialog> seen_;
    // The window a test is driving: not an unexpected dialog while it is up.
    QPointer<QWidget> driven_;
    bool enabled_ = true;
};

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    GuiSession& session() { return *session_; }
    MainWindowModel& model() { return session_->app.mainModel(); }
    FrameWindowModel& frameModel() { return session_->app.frameModel(); }
    MainWindow& mainWindow() { return session_->mainWindow; }
    // The frame window, built now if it was not shown yet.
    FrameWindow& frameWindow() { return session_->frameWindow.view(); }
    SideWindows& sideWindows() { return session_->sideWindows; }

    // A widget of the main window by its component name; fails the test
    // when there is none.
    template <class T> T* widget(const char* name) { return child<T>(mainWindow(), name); }

    // Shows every page of both notebooks once, so that every page has made
    // its fields, and goes back to the pages shown before.
    void showEveryNotebookPage();
    // A mouse click on a button of the main window, a toolbar button after
    // its page was chosen by a click on its tab.
    void click(const char* buttonName);
    void clickToolbarButton(const char* buttonName);
    // Opens a modal side window with its toolbar button and hands it to
    // `drive`; if `drive` left it open, `close` closes it (by default as the
    // title bar's close box does). Fails the test when no window opened.
    void openSideWindow(
        const char* toolbarButton, const std::function<void(QDialog&)>& drive,
        const std::function<void(QDialog&)>& close = [](QDialog& window) { window.reject(); });
    // Focuses the field, selects its text and types `text` key by key.
    void typeInto(QLineEdit& edit, const QString& text);
    // What the main window shows in a grid cell.
    QString shownCell(const char* gridName, int col, int row);

    DialogWatcher dialogs;

private:
    QByteArray savedConfigHome_;
    bool hadConfigHome_ = false;
    std::unique_ptr<QTemporaryDir> configHome_;
    QtPrompts prompts_;
    std::unique_ptr<GuiSession> session_;
};

} // namespace zarvo::ui::testing
