#include "app/ini_settings.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdlib>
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

} // namespace zarvo
