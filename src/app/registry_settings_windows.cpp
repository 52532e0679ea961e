// The settings store on Windows (the declarations are ini_settings.h's):
// the user's settings under HKEY_CURRENT_USER\Software\Quillor\Zarvo, and
// the data folder the installer records under
// HKEY_LOCAL_MACHINE\Software\Quillor ("ZarvoPath"), read through QtCore's
// QSettings. A store given the name of a file, not of a registry key, is
// that INI file, as on Linux.
#include "app/ini_settings.h"

#include "core/errors.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <array>

namespace zarvo {

namespace {

const QString kUserKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Quillor\\Zarvo");
const QString kMachineKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Quillor");

// The data folder settings, which the installer writes for every user.
constexpr std::array<std::string_view, 2> kMachineKeys{"ZarvoPath", "ZarvoP"};

QString nameOf(const std::filesystem::path& file) {
    return QString::fromStdWString(file.native());
}

bool isRegistryKey(const QString& name) {
    return name.startsWith(QStringLiteral("HKEY_"));
}

QSettings::Format formatOf(const QString& name) {
    return isRegistryKey(name) ? QSettings::NativeFormat : QSettings::IniFormat;
}

std::string textValue(const QSettings& settings, std::string_view key) {
    const QVariant value =
        settings.value(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    // A text (REG_SZ, or a plain INI value); other kinds are no setting.
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray) {
        return {};
    }
    return value.toString().toStdString();
}

} // namespace

std::filesystem::path userSettingsFile() {
    return std::filesystem::path(kUserKey.toStdWString());
}

std::string IniFileSettings::value(std::string_view key) const {
    if (file_.empty()) {
        return {};
    }
    const QString name = nameOf(file_);
    // A new QSettings each time, so that a value changed while the program
    // runs is seen.
    std::string text = textValue(QSettings(name, formatOf(name)), key);
    if (text.empty() && isRegistryKey(name) &&
        std::find(kMachineKeys.begin(), kMachineKeys.end(), key) != kMachineKeys.end()) {
        text = textValue(QSettings(kMachineKey, QSettings::NativeFormat), key);
    }
    return text;
}

void IniFileSettings::setValues(const std::map<std::string, std::string>& values) {
    const QString name = nameOf(file_);
    QSettings settings(name, formatOf(name));
    for (const auto& [key, text] : values) {
        settings.setValue(QString::fromStdString(key), QString::fromStdString(text));
    }
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        throw FileError("Cannot write '" + name.toStdString() +
                        "': the settings cannot be written");
    }
}

} // namespace zarvo
