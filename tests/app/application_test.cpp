// Start-up of the program without a display: the windows in their order,
// the creation handlers, the data folder, the handlers by name.
#include "app/application.h"
#include "app/data_folder.h"
#include "app/handler_table.h"
#include "app/scripted_prompts.h"
#include "app/shipped_data_folder.h"
#include "core/errors.h"
#include "core/text_grid.h"
#include "files/xls_writer.h"

#include "../files/writer_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using zarvo::Application;
using zarvo::PromptRecord;

const fs::path kDataDir = ZARVO_DATA_DIR;

class MapSettings : public zarvo::SettingsStore {
public:
    explicit MapSettings(std::map<std::string, std::string, std::less<>> values)
        : values_(std::move(values)) {}
    std::string value(std::string_view key) const override {
        const auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

using Scratch = zarvo::files::test::TempFolder;

std::unique_ptr<Application>
makeApp(zarvo::ScriptedPrompts& prompts, const fs::path& shipped,
        std::map<std::string, std::string, std::less<>> settings = {}) {
    return std::make_unique<Application>(
        prompts, std::make_unique<MapSettings>(std::move(settings)), shipped);
}

std::vector<std::string> windowNames(const Application& app) {
    std::vector<std::string> names;
    for (const zarvo::Form* form : app.forms()) {
        names.push_back(form->name());
    }
    return names;
}

TEST(ApplicationStartUp, CreatesTheWindowsInOrderHiddenAndUntouchedUntilStart) {
    zarvo::ScriptedPrompts prompts;
    const auto app = makeApp(prompts, kDataDir);
    EXPECT_EQ(windowNames(*app),
              (std::vector<std::string>{"TForm1", "TAboutForm", "TTerrain_Form", "TForm2",
                                        "THelp_Form", "TInterpol_Form", "TForm3", "TWindHeightForm",
                                        "TFrameForm", "TLoadCasesForm"}));
    for (const zarvo::Form* form : app->forms()) {
        EXPECT_FALSE(form->visible()) << form->name();
        EXPECT_EQ(app->form(form->name()), form);
    }
    EXPECT_EQ(app->form("TForm9"), nullptr);
    // No creation handler has run: nothing read, nothing asked.
    EXPECT_EQ(app->mainModel().schemeCaption.text(), "");
    EXPECT_EQ(app->frameModel().comparisonTable.cell(0, 0), "");
    EXPECT_EQ(app->townsModel().townsGrid.cell(1, 3), "");
    EXPECT_EQ(app->conversionModel().conversionTable.cell(0, 0), "");
    EXPECT_EQ(app->windProfileModel().profileTable.cell(0, 0), "");
    EXPECT_TRUE(prompts.records().empty());
}

TEST(ApplicationStartUp, RunsTheCreationHandlersThenShowsOnlyTheMainWindow) {
    zarvo::ScriptedPrompts prompts;
    const auto app = makeApp(prompts, kDataDir);
    std::vector<std::pair<std::string, zarvo::ShowMode>> shown;
    for (zarvo::Form* form : app->forms()) {
        form->setShowListener(
            [&shown](zarvo::Form& f, zarvo::ShowMode mode) { shown.emplace_back(f.name(), mode); });
    }
    app->start();

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "TForm1");
    EXPECT_EQ(shown[0].second, zarvo::ShowMode::Modeless);
    EXPECT_FALSE(app->frameModel().visible());
    EXPECT_TRUE(prompts.records().empty());
    EXPECT_EQ(app->mainModel().schemeIndex, 2);
    EXPECT_EQ(app->mainModel().schemeCaption.text(), "Избрана схема - Двускатен покрив 0 градуса");
    EXPECT_EQ(app->frameModel().comparisonTable.cell(1, 1), "Max");
}

TEST(ApplicationStartUp, AnErrorAtStartUpIsShownAndStartUpGoesOn) {
    Scratch empty;
    zarvo::ScriptedPrompts prompts;
    const auto app = makeApp(prompts, empty.path());
    app->start();

    // The main window's table, then the conversion window's.
    ASSERT_EQ(prompts.records().size(), 2u);
    for (const PromptRecord& error : prompts.records()) {
        EXPECT_EQ(error.kind, PromptRecord::Kind::Error);
    }
    EXPECT_NE(prompts.records()[0].text.find("roof angle 0 cpe10.xls"), std::string::npos)
        << prompts.records()[0].text;
    EXPECT_NE(prompts.records()[1].text.find("qb0-vb.xls"), std::string::npos)
        << prompts.records()[1].text;
    EXPECT_EQ(app->mainModel().schemeIndex, 0);
    EXPECT_TRUE(app->mainModel().visible());
    // The windows after them are still created.
    EXPECT_EQ(app->conversionModel().conversionTable.cell(0, 0), "");
    EXPECT_EQ(app->windProfileModel().profileTable.cell(0, 75), "0");
    EXPECT_EQ(app->frameModel().comparisonTable.cell(4, 1), "Min");
}

class DataFolderAtStartUp : public testing::Test {
protected:
    void SetUp() override { workingFolder_ = fs::current_path(); }
    void TearDown() override { EXPECT_EQ(fs::current_path(), workingFolder_); }

    fs::path workingFolder_;
};

TEST_F(DataFolderAtStartUp, NoSettingKeepsTheShippedFolder) {
    zarvo::ScriptedPrompts prompts;
    const auto app = makeApp(prompts, kDataDir);
    app->start();
    EXPECT_EQ(app->dataFolder().current(), kDataDir);
    EXPECT_TRUE(prompts.records().empty());
}

TEST_F(DataFolderAtStartUp, ASettingNamingAMissingFolderKeepsTheCurrentOne) {
    zarvo::ScriptedPrompts prompts;
    const auto app = makeApp(prompts, kDataDir, {{"ZarvoP", "/nonexistent/zarvo/data"}});
    app->start();
    EXPECT_EQ(app->dataFolder().current(), kDataDir);
    EXPECT_TRUE(prompts.records().empty());
    EXPECT_EQ(app->mainModel().schemeIndex, 2);
}

TEST_F(DataFolderAtStartUp, ZarvoPNamesTheFolderStartUpReadsFrom) {
    Scratch other;
    zarvo::ScriptedPrompts prompts;
    const auto app = makeApp(prompts, kDataDir, {{"ZarvoP", other.path().string()}});
    app->start();
    EXPECT_EQ(app->dataFolder().current(), other.path());
    // The tables are looked for there, by path, not in the working folder.
    ASSERT_EQ(prompts.records().size(), 2u);
    EXPECT_NE(prompts.records()[0].text.find(other.path().string()), std::string::npos);
    EXPECT_NE(prompts.records()[1].text.find((other.path() / "qb0-vb.xls").string()),
              std::string::npos);
}

TEST_F(DataFolderAtStartUp, ZarvoPathIsNotReadAtStartUp) {
    Scratch other;
    zarvo::ScriptedPrompts prompts;
    const auto app = makeApp(prompts, kDataDir, {{"ZarvoPath", other.path().string()}});
    app->start();
    EXPECT_EQ(app->dataFolder().current(), kDataDir);
    EXPECT_TRUE(prompts.records().empty());
}

// A data table is read from its file every time, so that an edited table
// is seen at once; a folder given a store reads it once into the store,
// and a new folder with the same store reads nothing again.
TEST(DataFolderSheets, ReadEveryTimeUnlessKeptInAStore) {
    Scratch folder;
    const fs::path table = folder.path() / "table.xls";
    const auto writeTable = [&](const std::string& value) {
        zarvo::TextGrid grid(1, 1);
        grid.setCell(0, 0, value);
        zarvo::files::writeWorkbook(table, {grid});
    };
    const MapSettings settings({});
    writeTable("1");
    zarvo::DataFolder plain(settings, folder.path());
    EXPECT_EQ(plain.readSheet("table.xls").texts.cell(0, 0), "1");
    writeTable("2");
    EXPECT_EQ(plain.readSheet("table.xls").texts.cell(0, 0), "2");

    zarvo::DataFolder::KeptSheets store;
    zarvo::DataFolder keeping(settings, folder.path());
    keeping.keepReadSheetsIn(store);
    EXPECT_EQ(keeping.readSheet("table.xls").texts.cell(0, 0), "2");
    writeTable("3");
    EXPECT_EQ(keeping.readSheet("table.xls").texts.cell(0, 0), "2");
    zarvo::DataFolder next(settings, folder.path());
    next.keepReadSheetsIn(store);
    fs::remove(table);
    EXPECT_EQ(next.readSheet("table.xls").texts.cell(0, 0), "2");
    EXPECT_THROW(plain.readSheet("table.xls"), zarvo::FileError);
}

TEST(ShippedDataFolder, BesideTheExecutableFirstThenTheInstalledOne) {
    Scratch root;
    const fs::path bin = root.path() / "bin";
    const fs::path installed = root.path() / "share" / "zarvo" / "data";
    fs::create_directories(bin);
    // Neither: the one beside, whose files are then reported missing.
    EXPECT_EQ(zarvo::shippedDataFolder(bin), bin / "data");
    fs::create_directories(installed);
    EXPECT_EQ(zarvo::shippedDataFolder(bin), installed);
    fs::create_directories(bin / "data");
    EXPECT_EQ(zarvo::shippedDataFolder(bin), bin / "data");
}

TEST(ShippedDataFolder, ExecutableFolderIsThatOfTheRunningProgram) {
    const fs::path folder = zarvo::executableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::exists(folder / fs::read_symlink("/proc/self/exe").filename()));
}

TEST(ApplicationHandlers, EveryHandlerOfTheWindowsByName) {
    zarvo::ScriptedPrompts prompts;
    const auto app = makeApp(prompts, kDataDir);
    const zarvo::HandlerTable* main = app->handlers("TForm1");
    ASSERT_NE(main, nullptr);
    const std::vector<std::string> expected{"RadioGroup3Click",
                                            "BitBtn2Click",
                                            "ComboBox1Change",
                                            "AdvToolBarButton10Click",
                                            "AdvToolBarButton11Click",
                                            "AdvToolBarButton19Click",
                                            "AdvToolBarButton13Click",
                                            "AdvToolBarButton14Click",
                                            "AdvToolBarButton15Click",
                                            "AdvToolBarButton16Click",
                                            "AdvToolBarButton1Click",
                                            "AdvToolBarButton2Click",
                                            "AdvToolBarButton3Click",
                                            "AdvToolBarButton4Click",
                                            "AdvToolBarButton5Click",
                                            "AdvToolBarButton6Click",
                                            "AdvToolBarButton7Click",
                                            "AdvToolBarButton8Click",
                                            "AdvToolBarButton9Click",
                                            "N2Click",
                                            "N1Click",
                                            "N4Click",
                                            "BitBtn3Click",
                                            "BitBtn9Click",
                                            "Button1Click",
                                            "BitBtn4Click",
                                            "BitBtn5Click",
                                            "BitBtn8Click",
                                            "N6Click",
                                            "AdvToolBarButton12Click",
                                            "AdvToolBarButton17Click",
                                            "AdvToolBarButton18Click",
                                            "MenuItem1Click",
                                            "RadioGroup2Click",
                                            "PdfReportClick",
                                            "PrintReportClick",
                                            "LoadCasesClick",
                                            "ExactRounding_CheckBoxClick"};
    EXPECT_EQ(main->names(), expected);
    const zarvo::HandlerTable* frame = app->handlers("TFrameForm");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->names(),
              (std::vector<std::string>{"BitBtn7Click", "BitBtn5Click", "Save_BitBtnClick"}));
    const std::vector<std::pair<std::string, std::vector<std::string>>> sideWindows{
        {"TAboutForm", {"BitBtn2Click"}},
        {"TTerrain_Form",
         {"Image2Click", "Image4Click", "Image6Click", "Image9Click", "Image10Click"}},
        {"TForm2", {"StringGrid1DblClick"}},
        {"THelp_Form", {"BitBtn2Click"}},
        {"TInterpol_Form", {"Run1_BitBtnClick"}},
        {"TForm3", {"CheckBox1Click", "CheckBox2Click", "BitBtn2Click"}},
        {"TWindHeightForm",
         {"ComboBox1Change", "BitBtn4Click", "StringGridClick", "BitBtn7Click", "BitBtn5Click",
          "Save_BitBtnClick"}},
        {"TLoadCasesForm", {"SaveClick"}}};
    for (const auto& [window, names] : sideWindows) {
        const zarvo::HandlerTable* table = app->handlers(window);
        ASSERT_NE(table, nullptr) << window;
        EXPECT_EQ(table->names(), names) << window;
    }
    EXPECT_EQ(app->handlers("TForm9"), nullptr);
    EXPECT_EQ(main->find("FormCreate"), nullptr);
}

TEST(ApplicationHandlers, RunOnTheirOwnWindow) {
    zarvo::ScriptedPrompts prompts;
    const auto app = makeApp(prompts, kDataDir);
    app->start();
    app->mainModel().internalPressureChoice.setIndex(1);
    EXPECT_TRUE(app->run(*app->handlers("TForm1")->find("RadioGroup3Click")));
    EXPECT_EQ(app->mainModel().cpiField.text(), "0.2");

    app->frameModel().show(zarvo::ShowMode::Modeless);
    EXPECT_TRUE(app->run(*app->handlers("TFrameForm")->find("BitBtn5Click")));
    EXPECT_FALSE(app->frameModel().visible());
    EXPECT_TRUE(app->mainModel().visible());
}

TEST(ApplicationHandlers, AFailingHandlerGoesToTheErrorBox) {
    zarvo::ScriptedPrompts prompts;
    const auto app = makeApp(prompts, kDataDir);
    EXPECT_FALSE(
        app->run([] { throw zarvo::UserError("'x' is not a valid floating point value"); }));
    ASSERT_EQ(prompts.records().size(), 1u);
    EXPECT_EQ(prompts.records()[0].kind, PromptRecord::Kind::Error);
    EXPECT_EQ(prompts.records()[0].text, "'x' is not a valid floating point value");
}

// A window with a check box, as the conversion table window has.
class CheckBoxWindow : public zarvo::Form {
public:
    CheckBoxWindow() : Form("TCheckWindow") {}
    void convertVelocityToPressure() { seen.push_back(velocityToPressure.checked()); }

    zarvo::CheckBox velocityToPressure{*this, "CheckBox2", "Стойности", false};
    std::vector<bool> seen;
};

TEST(HandlerTable, ACheckBoxClickTogglesTheBoxBeforeItsHandler) {
    CheckBoxWindow window;
    zarvo::HandlerTable table;
    table.addCheckBoxClick("CheckBox2Click", window.velocityToPressure,
                           [&window] { window.convertVelocityToPressure(); });
    const auto* click = table.find("CheckBox2Click");
    ASSERT_NE(click, nullptr);
    (*click)();
    (*click)();
    EXPECT_EQ(window.seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(window.velocityToPressure.checked());
}

} // namespace
