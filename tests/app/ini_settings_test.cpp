// The settings file as QSettings writes and reads it: each INI text with the
// value the settings store gives for the key, and where the file is.
#include "app/ini_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class TestFolder : public testing::Test {
protected:
    // The folder name joins the process id and the test name, so parallel test processes and
    // different tests never share a file.
    void SetUp() override {
        // A parameterised test's name holds a '/'.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // A '/' would turn the folder name into a nested path.
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ =
            fs::temp_directory_path() / ("zarvo-ini-" + std::to_string(::getpid()) + "-" + name);
        fs::create_directories(folder_);
    }
    // remove_all deletes the folder together with any file a test wrote there.
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

// name becomes the test's name, text is the whole file content and key is the key looked up. value
// is the expected text, which is empty both for an absent key and for a value that is not plain
// text.
struct IniCase {
    const char* name;
    std::string text;
    std::string key;
    std::string value;
};

class IniText : public TestFolder, public testing::WithParamInterface<IniCase> {};

TEST_P(IniText, GivesTheValueQSettingsGives) {
    const fs::path file = folder_ / "Zarvo.conf";
    // The file is written in binary so "\r\n" and the byte order mark reach the reader unchanged.
    // The temporary stream is closed at the end of this statement, before the read.
    std::ofstream(file, std::ios::binary) << GetParam().text;
    EXPECT_EQ(zarvo::IniFileSettings(file).value(GetParam().key), GetParam().value);
}

// Besides plain values, the cases show these rules: "General" matches in any case, but
// "[%General]" does not. Keys are case-sensitive, but the percent-escaped key reads as ZarvoP. An
// unquoted comma makes a list, which gives empty. A later key or section repeat overrides an
// earlier one. "@@" stands for one "@", and other "@" types give empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniText,
    testing::Values(
        IniCase{"General", "[General]\nZarvoPath=/data/zarvo\n", "ZarvoPath", "/data/zarvo"},
        IniCase{"BeforeAnySection", "ZarvoP=/before/sections\n[Other]\nX=1\n", "ZarvoP",
                "/before/sections"},
        IniCase{"OtherSection", "[Other]\nZarvoP=/other\n", "ZarvoP", ""},
        IniCase{"SectionNameAnyCase", "[general]\nZarvoP=/lower\n", "ZarvoP", "/lower"},
        IniCase{"GroupNamedGeneral", "[%General]\nZarvoP=/group\n", "ZarvoP", ""},
        IniCase{"QuotedKeepsBlanks", "[General]\nZarvoP=\"  /a b  \"\n", "ZarvoP", "  /a b  "},
        IniCase{"UnquotedBlanksTrimmed", "[General]\nZarvoP =   /a b   \n", "ZarvoP", "/a b"},
        IniCase{"TabsTrimmed", "[General]\n  ZarvoP\t=\t/tabs\t\n", "ZarvoP", "/tabs"},
        IniCase{"EscapedBackslashes", "[General]\nZarvoP=C:\\\\Zarvo\\\\data\n", "ZarvoP",
                "C:\\Zarvo\\data"},
        IniCase{"EscapedQuote", "[General]\nZarvoP=a\\\"b\n", "ZarvoP", "a\"b"},
        IniCase{"Utf8", "[General]\nZarvoP=/home/иван/данни\n", "ZarvoP", "/home/иван/данни"},
        IniCase{"ControlAndHexEscapes", "[General]\nZarvoP=tab\\there\\x3b1\n", "ZarvoP",
                "tab\thereα"},
        IniCase{"OctalEscapes", "[General]\nZarvoP=\\101\\0102\n", "ZarvoP", "AB"},
        IniCase{"WrittenByQSettings",
                "[General]\nZarvoP=\"C:\\\\Zarvo\\\\\\\"data\\\" ;x, y @ \\t/иван\"\n", "ZarvoP",
                "C:\\Zarvo\\\"data\" ;x, y @ \t/иван"},
        IniCase{"ListIsNoText", "[General]\nZarvoP=/a,/b\n", "ZarvoP", ""},
        IniCase{"QuotedComma", "[General]\nZarvoP=\"/a,b\"\n", "ZarvoP", "/a,b"},
        IniCase{"Comments", "; comment\n[General]\nZarvoP=/a ; trailing comment\n", "ZarvoP", "/a"},
        IniCase{"QuotedSemicolon", "[General]\nZarvoP=\"/a;b\"\n", "ZarvoP", "/a;b"},
        IniCase{"LastOneWins", "[General]\nZarvoP=/first\nZarvoP=/second\n", "ZarvoP", "/second"},
        IniCase{"SectionTwice", "[General]\nZarvoP=/a\n[Other]\nZarvoP=/b\n[General]\nZarvoP=/c\n",
                "ZarvoP", "/c"},
        IniCase{"KeysAreCaseSensitive", "[General]\nzarvop=/lower-key\n", "ZarvoP", ""},
        IniCase{"EscapedKey", "[General]\nZarvo%50=/escaped-key\n", "ZarvoP", "/escaped-key"},
        IniCase{"CrLf", "[General]\r\nZarvoP=/crlf\r\n", "ZarvoP", "/crlf"},
        IniCase{"ByteOrderMark", "\xEF\xBB\xBF[General]\nZarvoP=/bom\n", "ZarvoP", "/bom"},
        IniCase{"DoubledAt", "[General]\nZarvoP=@@/at\n", "ZarvoP", "@/at"},
        IniCase{"ByteArray", "[General]\nZarvoP=@ByteArray(/bytes)\n", "ZarvoP", "/bytes"},
        IniCase{"OtherTypeIsNoText", "[General]\nZarvoP=@Rect(1 2 3 4)\n", "ZarvoP", ""},
        IniCase{"EmptyValue", "[General]\nZarvoP=\n", "ZarvoP", ""},
        IniCase{"OnlyTheOtherKey", "[General]\nZarvoPath=/path-only\n", "ZarvoP", ""},
        IniCase{"LineContinuation", "[General]\nZarvoP=/a\\\n/b\n", "ZarvoP", "/a/b"},
        IniCase{"EqualsInValue", "[General]\nZarvoP=/a=b\n", "ZarvoP", "/a=b"},
        IniCase{"QuotedLineBreak", "[General]\nZarvoP=\"/multi\nline\"\n", "ZarvoP",
                "/multi\nline"},
        IniCase{"KeyWithoutValue", "[General]\nZarvoP\n", "ZarvoP", ""},
        IniCase{"EmptyFile", "", "ZarvoP", ""}),
    [](const testing::TestParamInfo<IniCase>& info) { return std::string(info.param.name); });

// An environment variable set for one test and restored afterwards.
class ScopedEnv {
public:
    // The old value is saved before the variable is changed, and a null value unsets the variable
    // instead of setting it.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // The pointer from getenv is copied into a string because a later setenv may change or
            // release the storage it points to.
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Restores the saved value, or removes the variable if it was unset when the object was made.
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // Copying is deleted so the restore in the destructor happens only once.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name passed in must outlive the object; the tests pass
    // string literals.
    const char* name_;
    std::optional<std::string> old_;
};

// HOME is fixed for the whole test, and each inner block restores XDG_CONFIG_HOME before the next
// one starts. An absolute XDG_CONFIG_HOME is used as the config folder, and otherwise the path
// falls back to HOME/.config.
TEST(UserSettingsFile, FollowsXdgConfigHome) {
    const ScopedEnv home("HOME", "/home/someone");
    {
        const ScopedEnv xdg("XDG_CONFIG_HOME", "/srv/config");
        EXPECT_EQ(zarvo::userSettingsFile(), fs::path("/srv/config/Quillor/Zarvo.conf"));
    }
    {
        // A relative XDG_CONFIG_HOME is not to be used.
        const ScopedEnv xdg("XDG_CONFIG_HOME", "config");
        EXPECT_EQ(zarvo::userSettingsFile(), fs::path("/home/someone/.config/Quillor/Zarvo.conf"));
    }
    {
        const ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ(zarvo::userSettingsFile(), fs::path("/home/someone/.config/Quillor/Zarvo.conf"));
    }
}

using IniFile = TestFolder;

// One settings object is kept across file rewrites, and each value() call reads the file again.
// The first call, made before the file exists, gives "".
TEST_F(IniFile, IsReadAgainForEveryValue) {
    const fs::path file = folder_ / "Zarvo.conf";
    const zarvo::IniFileSettings settings(file);
    EXPECT_EQ(settings.value("ZarvoPath"), "");
    // An ofstream opened without append truncates, so each write replaces the whole file.
    std::ofstream(file) << "[General]\nZarvoPath=/first\n";
    EXPECT_EQ(settings.value("ZarvoPath"), "/first");
    std::ofstream(file) << "[General]\nZarvoPath=/second\n";
    EXPECT_EQ(settings.value("ZarvoPath"), "/second");
}

TEST_F(IniFile, UnreadableGivesEmptyValues) {
    // A folder where the file should be, and no file name at all.
    EXPECT_EQ(zarvo::IniFileSettings(folder_).value("ZarvoP"), "");
    EXPECT_EQ(zarvo::IniFileSettings(fs::path()).value("ZarvoP"), "");
}

} // namespace
