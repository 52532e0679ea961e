#include "app/ini_settings.h"

#include "core/errors.h"
#include "files/atomic_file.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace zarvo {

std::filesystem::path userSettingsFile() {
    std::filesystem::path folder;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        folder = xdg;
    } else {
        const char* home = std::getenv("HOME");
        std::string homeFolder = home != nullptr ? home : "";
        if (homeFolder.empty()) {
            // No HOME in the environment: the account's home folder.
            std::vector<char> buffer(16384);
            passwd entry{};
            passwd* result = nullptr;
            if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 &&
                result != nullptr && result->pw_dir != nullptr) {
                homeFolder = result->pw_dir;
            }
        }
        if (homeFolder.empty()) {
            return {};
        }
        folder = std::filesystem::path(homeFolder) / ".config";
    }
    return folder / "Quillor" / "Zarvo.conf";
}

std::string IniFileSettings::value(std::string_view key) const {
    if (file_.empty()) {
        return {};
    }
    // A new QSettings each time: it reads the file again when it changed.
    const QSettings settings(QFile::decodeName(file_.c_str()), QSettings::IniFormat);
    const QVariant value =
        settings.value(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    // Texts are stored plainly or as "@ByteArray(...)"; other kinds of values
    // are no folder.
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray) {
        return {};
    }
    return value.toString().toStdString();
}

void IniFileSettings::setValues(const std::map<std::string, std::string>& values) {
    const auto refuse = [this](const std::string& reason) {
        throw FileError("Cannot write '" + file_.string() + "': " + reason);
    };
    if (file_.empty()) {
        throw FileError("Cannot write the settings: there is no home folder");
    }
    // QSettings edits a copy, so that the file itself is replaced all or
    // nothing, and refused when read-only, as every other write.
    const QTemporaryDir work;
    if (!work.isValid()) {
        refuse("no temporary folder");
    }
    const QString copy = work.filePath(QStringLiteral("settings.conf"));
    std::error_code error;
    if (std::filesystem::exists(file_, error)) {
        const std::filesystem::path copyPath = QFile::encodeName(copy).toStdString();
        std::filesystem::copy_file(file_, copyPath, error);
        if (error) {
            refuse(error.message());
        }
        // The copy takes the file's mode; whether the file itself may be
        // replaced is the atomic write's to say.
        std::filesystem::permissions(
            copyPath, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            error);
    }
    {
        QSettings settings(copy, QSettings::IniFormat);
        for (const auto& [key, text] : values) {
            settings.setValue(QString::fromStdString(key), QString::fromStdString(text));
        }
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            refuse("the settings cannot be written");
        }
    }
    std::ifstream in(QFile::encodeName(copy).toStdString(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    std::filesystem::create_directories(file_.parent_path(), error);
    files::writeFileAtomically(file_, bytes);
}

} // namespace zarvo
