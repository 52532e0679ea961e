// The grid exports: the frame table's "Запис в excel" (MainWindowModel::
// exportFrameTable), the frame comparison window's "Запис на     резултати"
// (FrameWindowModel::save), which adds a sheet to an existing
// workbook, and the wind-profile window's "Запис" (WindProfileWindowModel::
// save).
#include "save_read_fixture.h"

#include "app/wind_profile_window_model.h"
#include "core/text_grid.h"
#include "files/xls_reader.h"
#include "files/xls_writer.h"

#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace save_read_test {
namespace {

using zarvo::MainWindowModel;
using zarvo::TextGrid;
using zarvo::files::readFirstSheet;
using zarvo::files::test::crosscheck;
using zarvo::files::test::expectSheet;
using zarvo::files::test::fileBytes;
using zarvo::files::test::giveToChildUser;
using zarvo::files::test::gridOf;
using zarvo::files::test::haveCrosscheck;
using zarvo::files::test::runAsUnprivilegedUser;
using zarvo::files::test::usedRegion;
using zarvo::files::test::writeBytes;
using Texts = std::vector<std::string>;

const fs::path kTestData = ZARVO_TEST_DATA_DIR;

// Zone pressures A to J of a "Max" and a "Min" calculation.
const Texts kMaxPressures{"-0.65", "-0.43", "-0.28", "0.57", "-0.33",
                          "-1.2",  "-0.8",  "-0.47", "0",    "-0.5"};
const Texts kMinPressures{"-0.45", "-0.23", "-0.08", "0.77", "-0.13",
                          "-1",    "-0.6",  "-0.27", "0.2",  "-0.3"};

// The first sheet of tests/data/writer-libreoffice.xls, made by LibreOffice,
// as xlrd shows it (a formula cell by its cached value).
const TextGrid kLibreOfficeSheet0 =
    gridOf({{"Височина", "12.5", "0.4321"}, {"Сума", "25.4321", "qp"}});

class Exports : public SaveReadTest {
protected:
    Exports() { profile.start(); }

    // The frame command on the given pressures with cpi "Max" (0) or "Min"
    // (1): fills the frame table and the frame window's columns.
    void frameRun(const Texts& pressures, int cpiItem) {
        form.internalPressureChoice.setIndex(cpiItem);
        ASSERT_TRUE(click(&MainWindowModel::chooseInternalPressure));
        for (std::size_t r = 0; r < pressures.size(); ++r) {
            form.frameTable.setCell(1, r + 1, pressures[r]);
        }
        ASSERT_TRUE(click(&MainWindowModel::calculateFrame)) << lastError();
    }
    bool exportFrameTable(const std::vector<std::string>& answers) {
        return click(&MainWindowModel::exportFrameTable, answers);
    }
    bool saveComparison(const std::vector<std::string>& answers) {
        return answered(answers, [this] { frame.save(); });
    }
    bool saveProfile(const std::vector<std::string>& answers) {
        return answered(answers, [this] { profile.save(); });
    }
    // The part of the comparison table that goes into a sheet: from grid
    // cell (1, 1) on.
    TextGrid comparisonSheet() const { return usedRegion(frame.comparisonTable.texts(), 1, 1); }

    zarvo::WindProfileWindowModel profile{prompts, form};
};

// --- The frame table

TEST_F(Exports, FrameTableGoesOutWholeWithItsHeaders) {
    frameRun(kMaxPressures, 0);
    const fs::path file = folder / "рамка.xls";
    ASSERT_TRUE(exportFrameTable({file.string()})) << lastError();

    ASSERT_EQ(prompts.dialogs.size(), 1U);
    const zarvo::FileDialogOptions& dialog = prompts.dialogs[0];
    EXPECT_EQ(dialog.fileName, "table results.xls");
    EXPECT_EQ(dialog.filter, "xls|*.xls");
    EXPECT_EQ(dialog.defaultExt, "xls");
    EXPECT_TRUE(dialog.overwritePrompt);

    const TextGrid& table = form.frameTable.texts();
    ASSERT_EQ(table.cell(0, 0), "Зона");
    ASSERT_EQ(table.cell(3, 4), "3.42");
    EXPECT_EQ(readFirstSheet(file), table);
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    std::vector<std::string> args = expectSheet(file, 0, table);
    args.insert(args.end(), {"--sheet-names", "Sheet1"});
    EXPECT_EQ(crosscheck(file, args), 0);
}

TEST_F(Exports, FrameTableOverAnExistingWorkbookAsksAndReplacesItWhole) {
    frameRun(kMaxPressures, 0);
    const fs::path file = folder / "book.xls";
    fs::copy_file(kTestData / "writer-libreoffice.xls", file);
    const std::string oldBytes = fileBytes(file);

    ASSERT_TRUE(exportFrameTable({file.string(), "no"})) << lastError();
    EXPECT_EQ(fileBytes(file), oldBytes);

    ASSERT_TRUE(exportFrameTable({file.string(), "yes"})) << lastError();
    EXPECT_EQ(promptKinds(), (std::vector<Kind>{Kind::SaveDialog, Kind::Question, Kind::SaveDialog,
                                                Kind::Question}));
    EXPECT_EQ(prompts.records()[1].text,
              "File " + file.string() + " already exists\nOk to overwrite ?");
    EXPECT_EQ(readFirstSheet(file), form.frameTable.texts());
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    // A new workbook: the old sheets are gone.
    EXPECT_EQ(crosscheck(file, {"--sheet-names", "Sheet1"}), 0);
}

// --- The frame comparison window

TEST_F(Exports, ComparisonIntoANewFileStartsWithMaxAndLeavesOutHeadersAndZones) {
    frameRun(kMaxPressures, 0);
    frameRun(kMinPressures, 1);
    const TextGrid before = frame.comparisonTable.texts();
    const fs::path file = folder / "comparison.xls";
    ASSERT_TRUE(saveComparison({file.string()})) << lastError();

    ASSERT_EQ(prompts.dialogs.size(), 1U);
    const zarvo::FileDialogOptions& dialog = prompts.dialogs[0];
    EXPECT_EQ(dialog.fileName, "Избрана схема - Двускатен покрив 0 градуса");
    EXPECT_EQ(dialog.fileName, form.schemeCaption.text());
    EXPECT_EQ(dialog.filter, "xls|*.xls");
    EXPECT_EQ(dialog.defaultExt, "xls");
    EXPECT_TRUE(dialog.overwritePrompt);

    const TextGrid sheet = readFirstSheet(file);
    ASSERT_EQ(sheet.rows(), 11U);
    ASSERT_EQ(sheet.cols(), 5U);
    EXPECT_EQ(sheet, comparisonSheet());
    EXPECT_EQ(sheet.cell(0, 0), "Max");
    // Zone A: pressure and line load of "Max", spacing, "Min" likewise.
    EXPECT_EQ(sheet.cell(0, 1), "-0.65");
    EXPECT_EQ(sheet.cell(1, 1), "-2.6");
    EXPECT_EQ(sheet.cell(2, 1), "4");
    EXPECT_EQ(sheet.cell(3, 1), "-0.45");
    EXPECT_EQ(sheet.cell(4, 1), "-1.8");
    // Saving never changes the table.
    EXPECT_EQ(frame.comparisonTable.texts(), before);
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    std::vector<std::string> args = expectSheet(file, 0, comparisonSheet());
    args.insert(args.end(), {"--sheet-names", "Max"});
    EXPECT_EQ(crosscheck(file, args), 0);
}

TEST_F(Exports, ComparisonIntoAnExistingWorkbookAddsASheetWithoutAsking) {
    frameRun(kMaxPressures, 0);
    const fs::path file = folder / "report.xls";
    fs::copy_file(kTestData / "writer-libreoffice.xls", file);
    const TextGrid oldFirstSheet = readFirstSheet(file);

    ASSERT_TRUE(saveComparison({file.string()})) << lastError();
    EXPECT_EQ(promptKinds(), std::vector<Kind>{Kind::SaveDialog});
    // The old first sheet is still first and as it was.
    EXPECT_EQ(readFirstSheet(file), oldFirstSheet);
    EXPECT_EQ(folder.entries(), Texts{"report.xls"});
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    std::vector<std::string> args = expectSheet(file, 2, comparisonSheet());
    args.insert(args.end(), {"--sheet-names", "Данни", "Sheet2", "Max"});
    EXPECT_EQ(crosscheck(file, args), 0);
    EXPECT_EQ(crosscheck(file, expectSheet(file, 0, kLibreOfficeSheet0)), 0);
}

TEST_F(Exports, ComparisonSavedTwiceIntoTheSameFileGivesTwoSheets) {
    frameRun(kMaxPressures, 0);
    const fs::path file = folder / "twice.xls";
    ASSERT_TRUE(saveComparison({file.string()})) << lastError();
    const TextGrid first = comparisonSheet();
    frameRun(kMinPressures, 1);
    ASSERT_TRUE(saveComparison({file.string()})) << lastError();

    EXPECT_EQ(promptKinds(), (std::vector<Kind>{Kind::SaveDialog, Kind::SaveDialog}));
    EXPECT_EQ(readFirstSheet(file), first);
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    std::vector<std::string> args = expectSheet(file, 1, comparisonSheet());
    args.insert(args.end(), {"--sheet-names", "Max", "Max (2)"});
    EXPECT_EQ(crosscheck(file, args), 0);
}

struct NotAWorkbook {
    const char* name;
    std::string bytes;
};

void PrintTo(const NotAWorkbook& c, std::ostream* os) {
    *os << c.name;
}

class ComparisonOntoAFileThatIsNoWorkbook : public Exports,
                                            public testing::WithParamInterface<NotAWorkbook> {};

TEST_P(ComparisonOntoAFileThatIsNoWorkbook, LeavesItUntouchedAndSaysWhy) {
    frameRun(kMaxPressures, 0);
    const fs::path file = folder / "notes.xls";
    writeBytes(file, GetParam().bytes);

    EXPECT_FALSE(saveComparison({file.string()}));
    EXPECT_EQ(lastError().rfind("Cannot add a sheet to '" + file.string() + "': ", 0), 0U)
        << lastError();
    EXPECT_EQ(fileBytes(file), GetParam().bytes);
    EXPECT_EQ(folder.entries(), Texts{"notes.xls"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, ComparisonOntoAFileThatIsNoWorkbook,
    testing::Values(NotAWorkbook{"Text", "Зона;kN/m2\nA;-0.65\n"}, NotAWorkbook{"Empty", ""},
                    NotAWorkbook{"Excel95", fileBytes(kTestData / "writer-biff5.xls")}),
    [](const testing::TestParamInfo<NotAWorkbook>& info) { return std::string(info.param.name); });

// --- The wind profile

TEST_F(Exports, ProfileGoesOutAs76RowsOfSixColumnsWithoutHeaders) {
    // Start-up inputs: qb,0 0.43 and category IV, the worked example.
    profile.calculate();
    ASSERT_EQ(profile.profileTable.cell(5, 0), "1.422");
    const fs::path file = folder / "профил.xls";
    ASSERT_TRUE(saveProfile({file.string()})) << lastError();

    EXPECT_EQ(promptKinds(), std::vector<Kind>{Kind::SaveDialog});
    const zarvo::FileDialogOptions& dialog = prompts.dialogs.at(0);
    EXPECT_EQ(dialog.fileName, "");
    EXPECT_EQ(dialog.filter, "xls|*.xls");
    EXPECT_EQ(dialog.defaultExt, "xls");
    // The export asks, not the dialog.
    EXPECT_FALSE(dialog.overwritePrompt);

    const TextGrid sheet = readFirstSheet(file);
    ASSERT_EQ(sheet.rows(), 76U);
    ASSERT_EQ(sheet.cols(), 6U);
    EXPECT_EQ(sheet, profile.profileTable.texts());
    EXPECT_EQ(sheet.cell(0, 0), "150");
    EXPECT_EQ(sheet.cell(0, 75), "0");
    EXPECT_EQ(sheet.cell(5, 75), "0.504");
    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    EXPECT_EQ(crosscheck(file, expectSheet(file, 0, profile.profileTable.texts())), 0);
}

TEST_F(Exports, ProfileOverAnExistingFileAsksFirst) {
    profile.calculate();
    const fs::path file = folder / "profile.xls";
    writeBytes(file, "an older profile");

    ASSERT_TRUE(saveProfile({file.string(), "no"})) << lastError();
    EXPECT_EQ(fileBytes(file), "an older profile");
    ASSERT_TRUE(saveProfile({file.string(), "yes"})) << lastError();
    EXPECT_EQ(readFirstSheet(file), profile.profileTable.texts());

    EXPECT_EQ(promptKinds(), (std::vector<Kind>{Kind::SaveDialog, Kind::Question, Kind::SaveDialog,
                                                Kind::Question}));
    EXPECT_EQ(prompts.records()[3].text,
              "File " + file.string() + " already exists\nOk to overwrite ?");
}

// --- Cancelling and failing writes of the three exports

TEST_F(Exports, CancellingTheDialogWritesNothing) {
    frameRun(kMaxPressures, 0);
    profile.calculate();
    ASSERT_TRUE(exportFrameTable({"cancel"}));
    ASSERT_TRUE(saveComparison({"cancel"}));
    ASSERT_TRUE(saveProfile({"cancel"}));
    EXPECT_TRUE(folder.entries().empty());
    EXPECT_EQ(prompts.failureCount(), 0);
}

class UnwritableExport : public Exports, public testing::WithParamInterface<UnwritablePlace> {};

TEST_P(UnwritableExport, TheErrorNamesTheFileAndNothingIsWritten) {
    frameRun(kMaxPressures, 0);
    const fs::path file = GetParam().file(folder);
    const auto entriesBefore = folder.entries();
    giveToChildUser(folder.path());

    // Each export's error on a line of its own, then the number of errors.
    const std::string errors = runAsUnprivilegedUser([&] {
        std::string lines;
        const auto failed = [&](bool written) {
            lines += (written ? "written" : lastError()) + "\n";
        };
        failed(exportFrameTable({file.string()}));
        failed(saveComparison({file.string()}));
        failed(saveProfile({file.string()}));
        return lines + std::to_string(prompts.failureCount());
    });
    std::istringstream lines(errors);
    std::string error;
    for (int i = 0; i < 3 && std::getline(lines, error); ++i) {
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
    std::getline(lines, error);
    EXPECT_EQ(error, "3") << errors;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(folder.entries(), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritableExport, testing::ValuesIn(kUnwritablePlaces),
                         [](const testing::TestParamInfo<UnwritablePlace>& info) {
                             return std::string(info.param.name);
                         });

// A pipe where a file should be is refused by every export: neither waited
// on nor replaced by a regular file.
TEST_F(Exports, APipeInThePlaceOfTheFileIsRefusedAndKept) {
    frameRun(kMaxPressures, 0);
    profile.calculate();
    const fs::path pipe = folder.path() / "out.xls";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // The same refusal from each, the frame window's added sheet included.
    const auto refused = [&](bool done) {
        EXPECT_FALSE(done);
        EXPECT_NE(lastError().find(pipe.string()), std::string::npos) << lastError();
        EXPECT_EQ(lastError(), "„" + pipe.string() + "“ не е обикновен файл: записът е отказан");
    };
    refused(exportFrameTable({pipe.string()}));
    refused(saveComparison({pipe.string()}));
    refused(saveProfile({pipe.string()}));
    EXPECT_EQ(lastError(), "„" + pipe.string() + "“ не е обикновен файл: записът е отказан");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.xls"});
}

class ExportInAMissingFolder : public Exports,
                               public testing::WithParamInterface<UnwritablePlace> {};

TEST_P(ExportInAMissingFolder, EveryDialogRefusesItAndNothingIsWritten) {
    frameRun(kMaxPressures, 0);
    profile.calculate();
    const fs::path file = GetParam().file(folder);
    const auto entriesBefore = folder.entries();
    EXPECT_TRUE(exportFrameTable({file.string()}));
    EXPECT_TRUE(saveComparison({file.string()}));
    EXPECT_TRUE(saveProfile({file.string()}));
    expectRefusedByTheDialog(file, 3, entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(Places, ExportInAMissingFolder, testing::ValuesIn(kMissingFolders),
                         placeName);

} // namespace
} // namespace save_read_test
