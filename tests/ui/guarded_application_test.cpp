// An error that reaches the event loop from any event goes to the standard
// error box instead of ending the program.
#include "core/errors.h"
#include "gui_fixture.h"
#include "ui/guarded_application.h"

namespace zarvo::ui::testing {
namespace {

class FailingObject : public QObject {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw UserError("Floating point overflow");
        }
        return QObject::event(event);
    }
};

TEST(GuardedApplication, ErrorFromAnEventGoesToTheStandardErrorBox) {
    auto* application = qobject_cast<GuardedApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    QtPrompts prompts;
    DialogWatcher dialogs;
    application->setPrompts(&prompts);
    dialogs.answerNextBox(QMessageBox::Ok);
    FailingObject failing;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&failing, &event));
    application->setPrompts(nullptr);

    ASSERT_EQ(dialogs.seen().size(), 1U);
    EXPECT_EQ(dialogs.seen()[0].title, QStringLiteral("Zarvo"));
    EXPECT_EQ(dialogs.seen()[0].text, QStringLiteral("Floating point overflow"));
    EXPECT_EQ(dialogs.seen()[0].icon, QMessageBox::Critical);
}

} // namespace
} // namespace zarvo::ui::testing
