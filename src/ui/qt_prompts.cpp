#include "ui/qt_prompts.h"

#include "ui/field_binding.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace zarvo::ui {

namespace {

// The window a box or a dialog belongs to: the active one, unless that
// window deletes itself when closed (the splash, whose time may run out
// while a box of start-up is open over it, and which would take the box
// with it): then the box stands on its own.
QWidget* dialogParent() {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr && active->testAttribute(Qt::WA_DeleteOnClose) ? nullptr : active;
}

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A box without a caption of its own carries the program's name, as the
// standard boxes do.
QString captionOrName(std::string_view caption) {
    return caption.empty() ? QApplication::applicationName() : qtText(caption);
}

// The file dialog, which as a save dialog takes a name only in a folder
// that exists: it stays open and says why. That check needs Qt's own dialog:
// a platform's dialog has closed by the time the name reaches the program.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* parent, AcceptMode mode) : QFileDialog(parent) {
        setAcceptMode(mode);
        setOption(DontUseNativeDialog, mode == AcceptSave);
    }

    void accept() override {
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptSave && !files.isEmpty()) {
            if (const auto refusal = missingFolderRefusal(files.constFirst().toStdString())) {
                QMessageBox::warning(this, windowTitle(), qtText(*refusal));
                return;
            }
        }
        QFileDialog::accept();
    }
};

std::optional<std::string> runFileDialog(const FileDialogOptions& options,
                                         QFileDialog::AcceptMode mode) {
    FileDialog dialog(dialogParent(), mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.overwritePrompt);
    if (!options.filter.empty()) {
        dialog.setNameFilters(qtNameFilters(options.filter).split(QStringLiteral(";;")));
    }
    if (!options.defaultExt.empty()) {
        dialog.setDefaultSuffix(qtText(options.defaultExt));
    }
    if (!options.fileName.empty()) {
        dialog.selectFile(qtText(options.fileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

} // namespace

QString qtNameFilters(std::string_view filter) {
    const QStringList parts = qtText(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(QLatin1Char(';')).join(QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

void QtPrompts::message(std::string_view caption, std::string_view text, MessageIcon icon) {
    QMessageBox box(qtIcon(icon), captionOrName(caption), qtText(text), QMessageBox::Ok,
                    dialogParent());
    box.exec();
}

void QtPrompts::error(std::string_view text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), qtText(text),
                    QMessageBox::Ok, dialogParent());
    box.exec();
}

bool QtPrompts::confirm(std::string_view caption, std::string_view text, MessageIcon icon) {
    QMessageBox box(qtIcon(icon), captionOrName(caption), qtText(text),
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtPrompts::saveFileName(const FileDialogOptions& options) {
    return runFileDialog(options, QFileDialog::AcceptSave);
}

std::optional<std::string> QtPrompts::openFileName(const FileDialogOptions& options) {
    return runFileDialog(options, QFileDialog::AcceptOpen);
}

} // namespace zarvo::ui
