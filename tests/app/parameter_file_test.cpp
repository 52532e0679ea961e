// The parameter file: "Запис на параметри" (AdvToolBarButton17) and
// "Четене на параметри" (AdvToolBarButton18) through the staging grid
// parameterStagingGrid.
#include "save_read_fixture.h"

#include "core/text_grid.h"
#include "files/xls_reader.h"
#include "files/xls_writer.h"

#include <string>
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
using zarvo::files::test::writeBytes;
using Texts = std::vector<std::string>;

const Texts kKeys{"qbo",  "категория", "vbo", "z0", "cseason", "kr",
                  "cdir", "h",         "d",   "b",  "City",    "Angle"};

// Texts a user could have typed, one per parameter row: numbers in
// several forms ("0.1900" keeps its zeros), a category that is not the
// one z0 and kr came from, a town in Cyrillic.
const Texts kTyped{"0.39", "II",  "24.98", "0.3", "0.95",           "0.1900",
                   "1",    "7.5", "12.25", "36",  "Велико Търново", "22.5"};

class ParameterFile : public SaveReadTest {
protected:
    // The twelve texts in the order of the file's rows.
    Texts parameterTexts() const {
        return {form.qb0Field.text(),     form.terrainCategoryChoice.text(),
                form.vb0Field.text(),     form.z0Field.text(),
                form.cseasonField.text(), form.krField.text(),
                form.cdirField.text(),    form.hField.text(),
                form.dField.text(),       form.bField.text(),
                form.townLabel.text(),    form.roofPitch.text()};
    }
    void type(const Texts& texts) {
        form.qb0Field.setText(texts[0]);
        form.terrainCategoryChoice.setText(texts[1]);
        form.vb0Field.setText(texts[2]);
        form.z0Field.setText(texts[3]);
        form.cseasonField.setText(texts[4]);
        form.krField.setText(texts[5]);
        form.cdirField.setText(texts[6]);
        form.hField.setText(texts[7]);
        form.dField.setText(texts[8]);
        form.bField.setText(texts[9]);
        form.townLabel.setText(texts[10]);
        form.roofPitch.setText(texts[11]);
    }
    bool save(const fs::path& file, const std::vector<std::string>& more = {}) {
        std::vector<std::string> answers{file.string()};
        answers.insert(answers.end(), more.begin(), more.end());
        return click(&MainWindowModel::saveParameters, answers);
    }
    bool read(const fs::path& file) {
        return click(&MainWindowModel::readParameters, {file.string()});
    }
    // Everything a read may change.
    struct Snapshot {
        Texts texts;
        int category;
        std::string zmin;
        TextGrid staging;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const {
        return {parameterTexts(), form.terrainCategoryChoice.index(), form.zminField.text(),
                form.parameterStagingGrid.texts()};
    }
};

TextGrid keysAndValues(const Texts& values) {
    TextGrid grid;
    for (std::size_t r = 0; r < kKeys.size(); ++r) {
        grid.setCell(0, r, kKeys[r]);
        grid.setCell(1, r, values[r]);
    }
    return grid;
}

TEST_F(ParameterFile, SaveThenReadUnderAnotherSchemeRestoresTheTwelveTexts) {
    type(kTyped);
    const fs::path file = folder / "параметри.xls";
    ASSERT_TRUE(save(file)) << lastError();
    EXPECT_EQ(promptKinds(), std::vector<Kind>{Kind::SaveDialog});
    EXPECT_EQ(readFirstSheet(file), keysAndValues(kTyped));

    // Everything changes, the duopitch canopy is selected, zmin holds a
    // value of no category.
    type(Texts(12, "1"));
    ASSERT_TRUE(selectScheme(9)) << lastError();
    ASSERT_EQ(form.schemeIndex, 8);
    form.zminField.setText("17");

    ASSERT_TRUE(read(file)) << lastError();
    EXPECT_EQ(parameterTexts(), kTyped);
    // The category text selects its item, but its z0, kr and zmin are not
    // written: the file's z0 and kr stand, zmin keeps its value.
    EXPECT_EQ(form.terrainCategoryChoice.index(), 2);
    EXPECT_EQ(form.zminField.text(), "17");
    EXPECT_EQ(form.schemeIndex, 8);
    EXPECT_EQ(prompts.failureCount(), 0);

    if (!haveCrosscheck()) {
        GTEST_SKIP() << "no python3 with xlrd for the second reader";
    }
    EXPECT_EQ(crosscheck(file, expectSheet(file, 0, keysAndValues(kTyped))), 0);
}

TEST_F(ParameterFile, DialogsAsTheWindowAsksForThem) {
    ASSERT_TRUE(click(&MainWindowModel::saveParameters, {"cancel"}));
    ASSERT_TRUE(click(&MainWindowModel::readParameters, {"cancel"}));
    ASSERT_EQ(prompts.dialogs.size(), 2U);
    const zarvo::FileDialogOptions& saving = prompts.dialogs[0];
    EXPECT_EQ(saving.filter, "xls|*.xls");
    EXPECT_EQ(saving.defaultExt, "xls");
    EXPECT_TRUE(saving.overwritePrompt);
    const zarvo::FileDialogOptions& reading = prompts.dialogs[1];
    EXPECT_EQ(reading.fileName, "");
    EXPECT_EQ(reading.filter, "");
    EXPECT_EQ(reading.defaultExt, "");
}

class ParameterFileName : public ParameterFile, public testing::WithParamInterface<DefaultName> {};

TEST_P(ParameterFileName, TheSelectedSchemeNamesTheFile) {
    ASSERT_TRUE(selectScheme(GetParam().button)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::saveParameters));
    ASSERT_EQ(prompts.dialogs.size(), 1U);
    EXPECT_EQ(prompts.dialogs[0].fileName, GetParam().fileName);
}

// Buttons 6 and 7 are the +90 and +180 monopitch roofs (schemes 6 and 5).
INSTANTIATE_TEST_SUITE_P(SchemeButtons, ParameterFileName,
                         testing::Values(DefaultName{1, "плосък покрив 0 градуса.xls"},
                                         DefaultName{2, "плосък покрив 90 градуса.xls"},
                                         DefaultName{3, "двускатен покрив 0 градуса.xls"},
                                         DefaultName{4, "двускатен покрив 90 градуса.xls"},
                                         DefaultName{5, "едноскатен покрив 0 градуса.xls"},
                                         DefaultName{6, "едноскатен покрив 90 градуса.xls"},
                                         DefaultName{7, "едноскатен покрив 180 градуса.xls"},
                                         DefaultName{8, "едноскатен навес.xls"},
                                         DefaultName{9, "двускатен навес.xls"}),
                         defaultNameCase);

TEST_F(ParameterFile, CancellingEitherDialogWritesAndChangesNothing) {
    type(kTyped);
    ASSERT_TRUE(click(&MainWindowModel::saveParameters, {"cancel"}));
    EXPECT_TRUE(folder.entries().empty());
    // The staging grid, which nobody sees, holds the pairs already.
    EXPECT_EQ(form.parameterStagingGrid.cell(1, 10), "Велико Търново");

    const Snapshot before = snapshot();
    ASSERT_TRUE(click(&MainWindowModel::readParameters, {"cancel"}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(prompts.failureCount(), 0);
}

struct ReplaceCase {
    const char* name;
    const char* answer;
    bool replaced;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplacingAFile : public ParameterFile, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplacingAFile, TheWritersQuestionDecides) {
    const fs::path file = folder / "old.xls";
    zarvo::files::writeWorkbook(file, {gridOf({{"старо", "1"}})});
    const std::string oldBytes = fileBytes(file);

    type(kTyped);
    ASSERT_TRUE(save(file, {GetParam().answer})) << lastError();
    // The save dialog asked its own question already (overwritePrompt);
    // then the writer asks.
    ASSERT_EQ(promptKinds(), (std::vector<Kind>{Kind::SaveDialog, Kind::Question}));
    const zarvo::PromptRecord& question = prompts.records()[1];
    EXPECT_EQ(question.caption, "Confirm");
    EXPECT_EQ(question.text, "File " + file.string() + " already exists\nOk to overwrite ?");
    if (GetParam().replaced) {
        EXPECT_EQ(readFirstSheet(file), keysAndValues(kTyped));
    } else {
        EXPECT_EQ(fileBytes(file), oldBytes);
    }
    EXPECT_EQ(folder.entries(), Texts{"old.xls"});
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplacingAFile,
                         testing::Values(ReplaceCase{"No", "no", false},
                                         ReplaceCase{"Yes", "yes", true}),
                         [](const testing::TestParamInfo<ReplaceCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ParameterFile, ExtraCellsAreReadAndWrittenOutAgain) {
    TextGrid sheet = keysAndValues(kTyped);
    sheet.setCell(2, 2, "бележка");
    sheet.setCell(3, 19, "7.5");
    sheet.setCell(0, 14, "x");
    const fs::path in = folder / "in.xls";
    zarvo::files::writeWorkbook(in, {sheet});

    ASSERT_TRUE(read(in)) << lastError();
    EXPECT_EQ(parameterTexts(), kTyped);
    EXPECT_EQ(form.parameterStagingGrid.texts(), sheet);

    form.hField.setText("9");
    const fs::path out = folder / "out.xls";
    ASSERT_TRUE(save(out)) << lastError();
    TextGrid expected = sheet;
    expected.setCell(1, 7, "9");
    EXPECT_EQ(readFirstSheet(out), expected);
}

TEST_F(ParameterFile, AShortSheetEmptiesTheMissingFieldsAndTheNextSaveWritesAllTwelve) {
    const fs::path in = folder / "short.xls";
    zarvo::files::writeWorkbook(in, {gridOf({{"qbo", "0.5"}, {"категория", "IV"}, {"vbo"}})});
    ASSERT_TRUE(read(in)) << lastError();
    Texts expected(12);
    expected[0] = "0.5";
    expected[1] = "IV";
    EXPECT_EQ(parameterTexts(), expected);
    EXPECT_EQ(prompts.failureCount(), 0);

    // The staging grid took the sheet's three rows; the save still writes
    // every pair.
    type(kTyped);
    const fs::path out = folder / "out.xls";
    ASSERT_TRUE(save(out)) << lastError();
    EXPECT_EQ(readFirstSheet(out), keysAndValues(kTyped));
}

// The loaded area, the blockage and cf: rows after the twelve, written once
// one of them leaves its start-up text.
struct CoefficientTexts {
    std::string cpe, area, blockage, phi, cf;
    bool operator==(const CoefficientTexts&) const = default;
};

class CoefficientParameters : public ParameterFile {
protected:
    CoefficientTexts coefficientTexts() const {
        const auto item = [](const zarvo::RadioGroup& g) {
            return g.index() < 0 ? std::string() : g.items()[std::size_t(g.index())];
        };
        return {item(form.cpeChoice), form.loadedAreaField.text(), item(form.blockageChoice),
                form.blockageField.text(), form.forceCoefficientField.text()};
    }
    void choose(int cpe, const std::string& area, int blockage, const std::string& phi,
                const std::string& cf) {
        form.cpeChoice.setIndex(cpe);
        form.loadedAreaField.setText(area);
        form.blockageChoice.setIndex(blockage);
        form.blockageField.setText(phi);
        form.forceCoefficientField.setText(cf);
    }
    static TextGrid withCoefficientRows(TextGrid grid, const Texts& values) {
        const Texts keys{"Cpe", "A", "Блокаж", "φ", "cf"};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            grid.setCell(0, 12 + i, keys[i]);
            grid.setCell(1, 12 + i, values[i]);
        }
        return grid;
    }
    const CoefficientTexts startUp{"Cpe10", "10", "fi max", "0.5", ""};
};

TEST_F(CoefficientParameters, SavedAfterTheTwelveAndReadBackWithTheTableForTheArea) {
    type(kTyped);
    choose(2, "4", 3, "0.3", "0.76");
    const fs::path file = folder / "площ.xls";
    ASSERT_TRUE(save(file)) << lastError();
    EXPECT_EQ(readFirstSheet(file),
              withCoefficientRows(keysAndValues(kTyped), {"A =", "4", "fi =", "0.3", "0.76"}));

    choose(1, "7", 0, "1", "");
    ASSERT_TRUE(read(file)) << lastError();
    EXPECT_EQ(coefficientTexts(), (CoefficientTexts{"A =", "4", "fi =", "0.3", "0.76"}));
    // The loaded area read reloads the table, as choosing it does.
    EXPECT_EQ(form.roofCoefficientTable.cell(0, 0),
              "Двускатен покрив θ=0°, cpe, A = 4 m² - мин. и макс. стойности");
    EXPECT_EQ(form.wallCoefficients.cell(0, 0), "-1.28");
}

TEST_F(CoefficientParameters, AFileWithoutTheRowsGivesTheStartUpTexts) {
    const fs::path file = folder / "старо.xls";
    zarvo::files::writeWorkbook(file, {keysAndValues(kTyped)});
    choose(1, "7", 2, "1", "0.5");
    ASSERT_TRUE(read(file)) << lastError();
    EXPECT_EQ(parameterTexts(), kTyped);
    EXPECT_EQ(coefficientTexts(), startUp);
    EXPECT_EQ(form.roofCoefficientTable.cell(0, 0),
              "Двускатен покрив θ=0°, cpe,10 - мин. и макс. стойности");

    // At their start-up texts the rows stay out of the file, which is then
    // the file of before.
    const fs::path again = folder / "отново.xls";
    ASSERT_TRUE(save(again)) << lastError();
    EXPECT_EQ(readFirstSheet(again), keysAndValues(kTyped));
}

TEST_F(CoefficientParameters, RowsReadEarlierAreKeptUpToDateWhenBackAtStartUp) {
    const fs::path file = folder / "cpe1.xls";
    zarvo::files::writeWorkbook(
        file, {withCoefficientRows(keysAndValues(kTyped), {"Cpe1", "10", "fi 1", "0.5", "1.2"})});
    ASSERT_TRUE(read(file)) << lastError();
    EXPECT_EQ(coefficientTexts(), (CoefficientTexts{"Cpe1", "10", "fi 1", "0.5", "1.2"}));
    EXPECT_EQ(form.wallCoefficients.cell(0, 0), "-1.4");

    choose(0, "10", 0, "0.5", "");
    ASSERT_TRUE(save(file, {"yes"})) << lastError();
    EXPECT_EQ(readFirstSheet(file),
              withCoefficientRows(keysAndValues(kTyped), {"Cpe10", "10", "fi max", "0.5", ""}));
}

// The load cases' lack of correlation: a row "Корелация" "1" only while the
// box is checked, read by its key wherever it stands after the twelve.
TEST_F(CoefficientParameters, TheCorrelationRowIsWrittenOnlyWhileCheckedAndReadByItsKey) {
    type(kTyped);
    form.correlationChoice.setChecked(true);
    const fs::path file = folder / "корелация.xls";
    ASSERT_TRUE(save(file)) << lastError();
    TextGrid expected = keysAndValues(kTyped);
    expected.setCell(0, 12, "Корелация");
    expected.setCell(1, 12, "1");
    EXPECT_EQ(readFirstSheet(file), expected);

    // With the coefficient rows it comes after them.
    choose(2, "4", 0, "0.5", "");
    ASSERT_TRUE(save(file, {"yes"})) << lastError();
    const TextGrid both = readFirstSheet(file);
    EXPECT_EQ(both.cell(0, 17), "Корелация");

    form.correlationChoice.setChecked(false);
    ASSERT_TRUE(read(file)) << lastError();
    EXPECT_TRUE(form.correlationChoice.checked());

    // Unchecked, the next save leaves the row out.
    form.correlationChoice.setChecked(false);
    ASSERT_TRUE(save(file, {"yes"})) << lastError();
    EXPECT_EQ(readFirstSheet(file).rows(), 17u);
    form.correlationChoice.setChecked(true);
    ASSERT_TRUE(read(file)) << lastError();
    EXPECT_FALSE(form.correlationChoice.checked());
}

TEST_F(CoefficientParameters, AChoiceTextThatNamesNoItemGivesTheStartUpItem) {
    const fs::path file = folder / "непознато.xls";
    zarvo::files::writeWorkbook(
        file, {withCoefficientRows(keysAndValues(kTyped), {"cpe1", "3", "fi 2", "0.2", "x"})});
    ASSERT_TRUE(read(file)) << lastError();
    EXPECT_EQ(coefficientTexts(), (CoefficientTexts{"Cpe10", "3", "fi max", "0.2", "x"}));
}

// A parameter file edited in a spreadsheet: h is the formula =B12/2+2.5
// (the roof angle 15 halved, plus 2.5), saved by gnumeric and again by
// LibreOffice (tests/data/reader-make-cells-fixtures.sh). The field takes
// the formula's last result and the calculation runs on it.
class FormulaParameterFile : public ParameterFile,
                             public testing::WithParamInterface<std::string> {};

TEST_P(FormulaParameterFile, GivesTheFieldTheFormulasResultAndTheCalculationRuns) {
    ASSERT_TRUE(read(fs::path(ZARVO_TEST_DATA_DIR) / GetParam())) << lastError();
    EXPECT_EQ(parameterTexts(), (Texts{"0.39", "II", "24.98", "0.3", "0.95", "0.19", "1", "10",
                                       "12.25", "36", "Велико Търново", "15"}));
    ASSERT_TRUE(click(&MainWindowModel::interpolateAutomatically)) << lastError();
    ASSERT_TRUE(click(&MainWindowModel::calculate)) << lastError();
    // e = min(2h, b) with h = 10 and b = 36.
    EXPECT_EQ(form.eField.text(), "20");
}

INSTANTIATE_TEST_SUITE_P(MadeBySpreadsheets, FormulaParameterFile,
                         testing::Values("parameter-formula-gnumeric.xls",
                                         "parameter-formula-libreoffice.xls"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(18, info.param.find('.') - 18);
                         });

struct UnreadableCase {
    const char* name;
    void (*make)(const fs::path& file);
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableParameterFile : public ParameterFile,
                                public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableParameterFile, ShowsTheReadersErrorAndChangesNoField) {
    // A read first, so that the staging grid holds a sheet of its own.
    const fs::path good = folder / "good.xls";
    TextGrid sheet = keysAndValues(kTyped);
    sheet.setCell(4, 30, "extra");
    zarvo::files::writeWorkbook(good, {sheet});
    ASSERT_TRUE(read(good)) << lastError();
    form.hField.setText("8");
    form.zminField.setText("17");
    const Snapshot before = snapshot();

    const fs::path bad = folder / "bad.xls";
    GetParam().make(bad);
    EXPECT_FALSE(read(bad));
    EXPECT_NE(lastError().find(bad.string()), std::string::npos) << lastError();
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableParameterFile,
    testing::Values(
        UnreadableCase{"Text", [](const fs::path& f) { writeBytes(f, "qbo;0.43\nvbo;26.23\n"); }},
        UnreadableCase{"Empty", [](const fs::path& f) { writeBytes(f, ""); }},
        UnreadableCase{"CutWorkbook",
                       [](const fs::path& f) {
                           zarvo::files::writeWorkbook(f, {gridOf({{"qbo", "0.43"}})});
                           const std::string bytes = fileBytes(f);
                           writeBytes(f, bytes.substr(0, bytes.size() / 2));
                       }},
        UnreadableCase{"Missing", [](const fs::path&) {}},
        UnreadableCase{"Folder", [](const fs::path& f) { fs::create_directory(f); }}),
    [](const testing::TestParamInfo<UnreadableCase>& info) {
        return std::string(info.param.name);
    });

class UnwritableParameterFile : public ParameterFile,
                                public testing::WithParamInterface<UnwritablePlace> {};

TEST_P(UnwritableParameterFile, TheErrorNamesTheFileAndNothingIsWritten) {
    const fs::path file = GetParam().file(folder);
    const auto entriesBefore = folder.entries();
    giveToChildUser(folder.path());
    const std::string error = runAsUnprivilegedUser([&] {
        if (save(file)) {
            return std::string("written");
        }
        return promptKinds() == std::vector<Kind>{Kind::SaveDialog, Kind::Error}
                   ? lastError()
                   : std::string("not a dialog then an error");
    });
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(folder.entries(), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritableParameterFile, testing::ValuesIn(kUnwritablePlaces),
                         [](const testing::TestParamInfo<UnwritablePlace>& info) {
                             return std::string(info.param.name);
                         });

class ParameterFileInAMissingFolder : public ParameterFile,
                                      public testing::WithParamInterface<UnwritablePlace> {};

TEST_P(ParameterFileInAMissingFolder, TheDialogRefusesItAndNothingIsWritten) {
    const fs::path file = GetParam().file(folder);
    const auto entriesBefore = folder.entries();
    EXPECT_TRUE(save(file));
    expectRefusedByTheDialog(file, 1, entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(Places, ParameterFileInAMissingFolder, testing::ValuesIn(kMissingFolders),
                         placeName);

} // namespace
} // namespace save_read_test
