// The settings store of the Windows build (registry_settings_windows.cpp),
// run under wine: the user's settings in the registry key it is given,
// written and read back with Cyrillic texts, the other keys kept; a store
// given a file name is that INI file; the program's store is
// HKEY_CURRENT_USER\Software\Quillor\Zarvo.
#include "app/ini_settings.h"

#include "core/utf8_path.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>

#include <filesystem>
#include <random>
#include <string>

namespace zarvo {
namespace {

class RegistrySettings : public ::testing::Test {
protected:
    RegistrySettings()
        : key_("HKEY_CURRENT_USER\\Software\\Quillor\\ZarvoTest" +
               std::to_string(std::random_device()())) {}
    ~RegistrySettings() override {
        QSettings(QString::fromStdString(key_), QSettings::NativeFormat).remove(QString());
    }

    std::string key_;
};

TEST(RegistrySettingsStore, ProgramUsesTheUsersKey) {
    EXPECT_EQ(userSettingsFile().string(), "HKEY_CURRENT_USER\\Software\\Quillor\\Zarvo");
}

TEST_F(RegistrySettings, ValuesAreWrittenAndReadBack) {
    IniFileSettings store(pathFromUtf8(key_));
    EXPECT_EQ(store.value("ReportObject"), "");
    store.setValues({{"ReportObject", "Склад, Варна"}, {"ReportAuthor", "инж. Петров"}});
    store.setValues({{"ReportObject", "Хале"}});
    EXPECT_EQ(store.value("ReportObject"), "Хале");
    EXPECT_EQ(store.value("ReportAuthor"), "инж. Петров");
    // The value is a REG_SZ of the key, as other programs see it.
    const QSettings raw(QString::fromStdString(key_), QSettings::NativeFormat);
    EXPECT_EQ(raw.value(QStringLiteral("ReportObject")).toString(), QStringLiteral("Хале"));
}

TEST_F(RegistrySettings, DataFolderOfTheUserComesFirst) {
    IniFileSettings store(pathFromUtf8(key_));
    store.setValues({{"ZarvoPath", "C:\\Таблици"}});
    EXPECT_EQ(store.value("ZarvoPath"), "C:\\Таблици");
}

TEST(IniSettingsOnWindows, FileNameIsAnIniFile) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        pathFromUtf8("zarvo-настройки-" + std::to_string(std::random_device()()) + ".conf");
    {
        IniFileSettings store(file);
        store.setValues({{"ZarvoP", "D:\\данни"}});
        EXPECT_EQ(store.value("ZarvoP"), "D:\\данни");
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    std::filesystem::remove(file);
}

} // namespace
} // namespace zarvo
