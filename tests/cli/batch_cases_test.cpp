// zarvo-cli batch --cases: every load case of the building each row
// describes, the same cases with the same numbers as 'zarvo-cli cases'
// gives for that building; a header that names what the set decides is
// refused, and a row whose building is refused is that row's error.
#include "batch_records.h"
#include "run_process.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zarvo::test::BatchOutput;
using zarvo::test::csvRecords;
using zarvo::test::ProcessResult;
using zarvo::test::runProcess;

// One case as 'zarvo-cli cases --format csv' gives it: a row per zone, and
// a canopy's row "cf" with cf and cf*qp.
struct LoadCase {
    std::string name, wind, variant, cpi;
    struct Zone {
        std::string cpe, w, load;
    };
    std::map<std::string, Zone> zones;
};

std::vector<LoadCase> loadCases(const std::string& csv) {
    std::vector<LoadCase> cases;
    const std::vector<std::vector<std::string>> records = csvRecords(csv);
    for (std::size_t r = 1; r < records.size(); ++r) {
        const std::vector<std::string>& f = records[r];
        if (f.size() < 8) {
            ADD_FAILURE() << "a short row of cases: " << csv;
            continue;
        }
        if (cases.empty() || cases.back().name != f[0]) {
            cases.push_back({f[0], f[1], f[2], f[3], {}});
        }
        cases.back().zones[f[4]] = {f[5], f[6], f[7]};
    }
    return cases;
}

class BatchCases : public testing::Test {
protected:
    ProcessResult run(std::vector<std::string> args, const std::string& input = {}) const {
        args.insert(args.begin() + 1, {"--data", ZARVO_DATA_DIR});
        return runProcess(ZARVO_CLI, args, {{"XDG_CONFIG_HOME", folder_.path().string()}}, input);
    }
    ProcessResult batch(const std::string& text, bool loadCases = true) const {
        const fs::path file = folder_.path() / "halls.csv";
        std::ofstream(file, std::ios::binary) << text;
        std::vector<std::string> args{"batch", file.string()};
        if (loadCases) {
            args.emplace_back("--cases");
        }
        return run(args);
    }
    std::string fileName() const { return (folder_.path() / "halls.csv").string(); }

    zarvo::test::ScratchFolder folder_;
};

// Every roof form, in one file: the batch's rows of each building are the
// cases of 'zarvo-cli cases' for it, in its order, with its numbers.
TEST_F(BatchCases, RowsAreTheCasesOfEachBuilding) {
    const std::array<std::string, 10> columns{"roof",  "pitch",    "h",    "d",       "b",
                                              "eaves", "blockage", "area", "terrain", "town"};
    using Cells = std::array<std::string, columns.size()>;
    struct Building {
        const char* what;
        Cells cells;
    };
    const std::vector<Building> buildings{
        {"flat, an eaves type alone", {"flat", "", "7", "15", "40", "sharp", "", "", "", ""}},
        {"flat, the second row of a pair",
         {"flat", "", "", "", "", "parapets-0.05/-0.2", "", "", "II", ""}},
        {"duopitch", {"duopitch", "15", "8", "20", "48", "", "", "", "", ""}},
        {"duopitch, steep, a loaded area",
         {"duopitch", "45", "", "", "", "", "", "4", "", "Варна"}},
        {"monopitch", {"monopitch", "10", "9", "", "", "", "", "cpe1", "III", ""}},
        {"monopitch canopy, fi max", {"monopitch-canopy", "10", "", "", "", "", "", "", "", ""}},
        {"duopitch canopy, phi", {"duopitch-canopy", "20", "", "", "", "", "0.4", "", "", ""}},
    };
    std::string text;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        text += (c == 0 ? "" : ",") + columns[c];
    }
    text += "\n";
    for (const Building& b : buildings) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            text += (c == 0 ? "" : ",") + b.cells[c];
        }
        text += "\n";
    }
    const ProcessResult result = batch(text);
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const BatchOutput out(result.out);

    std::size_t row = 0;
    for (const Building& b : buildings) {
        std::vector<std::string> args{"cases", "--format", "csv"};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (!b.cells[c].empty()) {
                args.insert(args.end(), {"--" + columns[c], b.cells[c]});
            }
        }
        const ProcessResult expected = run(args);
        ASSERT_EQ(expected.exitStatus, 0) << b.what << ": " << expected.err;
        const std::vector<LoadCase> cases = loadCases(expected.out);
        ASSERT_FALSE(cases.empty()) << b.what;
        for (const LoadCase& c : cases) {
            ASSERT_LT(row, out.rows()) << b.what << ": no row for " << c.name;
            const std::string where = std::string(b.what) + ", " + c.name;
            EXPECT_EQ(out.cell(row, "roof"), b.cells[0]) << where;
            EXPECT_EQ(out.cell(row, "case"), c.name) << where;
            EXPECT_EQ(out.cell(row, "wind"), c.wind) << where;
            EXPECT_EQ(out.cell(row, "scheme.wind"), c.wind) << where;
            EXPECT_EQ(out.cell(row, "variant"), c.variant) << where;
            EXPECT_EQ(out.cell(row, "cpi"), c.cpi) << where;
            EXPECT_EQ(out.cell(row, "w.cpi"), c.cpi) << where;
            EXPECT_EQ(out.cell(row, "error"), "") << where;
            for (const char zone : std::string("ABCDEFGHIJ")) {
                const std::string z(1, zone);
                const auto found = c.zones.find(z);
                if (found == c.zones.end()) {
                    // A zone the roof does not have (calc's frame table
                    // still has its row).
                    EXPECT_EQ(out.cell(row, "cpe." + z), "") << where << ", zone " << z;
                    EXPECT_EQ(out.cell(row, "w." + z), "") << where << ", zone " << z;
                    continue;
                }
                EXPECT_EQ(out.cell(row, "cpe." + z), found->second.cpe) << where << ", zone " << z;
                EXPECT_EQ(out.cell(row, "w." + z), found->second.w) << where << ", zone " << z;
                EXPECT_EQ(out.cell(row, "load." + z), found->second.load)
                    << where << ", zone " << z;
            }
            const auto cf = c.zones.find("cf");
            EXPECT_EQ(out.cell(row, "force.cf"), cf == c.zones.end() ? "" : cf->second.cpe)
                << where;
            EXPECT_EQ(out.cell(row, "force.cf*qp"), cf == c.zones.end() ? "" : cf->second.w)
                << where;
            ++row;
        }
    }
    EXPECT_EQ(row, out.rows());

    // The duopitch hall's cases 1 and 3: F, G, H from "Min", I, J from
    // "Min" or from "Max".
    const std::size_t duopitch = 16; // after the two flat roofs' eight cases each
    EXPECT_EQ(out.cell(duopitch, "variant"), "min/min");
    EXPECT_EQ(out.cell(duopitch, "scheme.table"), "roof angle 0 cpe10-min.xls");
    EXPECT_EQ(out.cell(duopitch + 2, "variant"), "min/max");
    EXPECT_EQ(out.cell(duopitch + 2, "scheme.table"),
              "roof angle 0 cpe10-min.xls + roof angle 0 cpe10-max.xls");
    // A canopy case names the blockage of its row.
    std::vector<std::string> blockages;
    for (std::size_t r = 0; r < out.rows(); ++r) {
        if (out.cell(r, "roof") == "monopitch-canopy") {
            blockages.push_back(out.cell(r, "cpe.blockage"));
        }
    }
    EXPECT_EQ(blockages, (std::vector<std::string>{"max", "0", "1"}));
}

TEST_F(BatchCases, AHeaderNamingWhatTheSetDecidesIsRefused) {
    for (const std::string column : {"wind", "variant", "cpi"}) {
        const std::string text = "roof,pitch," + column + "\nduopitch,15,\n";
        const ProcessResult refused = batch(text);
        EXPECT_EQ(refused.exitStatus, 2) << column;
        EXPECT_EQ(refused.out, "") << column;
        EXPECT_EQ(refused.err, "zarvo-cli batch: " + fileName() + ": column 3 '" + column +
                                   "': with --cases each building's load cases decide wind, "
                                   "variant and cpi; leave the column out\n");
        // Without --cases it is a column of calculations.
        EXPECT_EQ(batch(text, false).exitStatus, 0) << column;
    }
    // A name that is no option: the message lists what --cases takes.
    const ProcessResult unknown = batch("roof,height\nflat,6\n");
    EXPECT_EQ(unknown.exitStatus, 2);
    EXPECT_NE(unknown.err.find("column 2 'height': the header names the options of 'cases' "
                               "without \"--\": roof, pitch,"),
              std::string::npos)
        << unknown.err;
    EXPECT_EQ(unknown.err.find("wind"), std::string::npos) << unknown.err;
}

// A building that is refused, by its options or by its first case, is one
// row with its message and no case; the next row runs.
TEST_F(BatchCases, ARefusedBuildingIsOneRowWithItsError) {
    const ProcessResult result = batch("roof,pitch,h,eaves\r\n"
                                       "duopitch,3,,\r\n"
                                       "duopitch,15,abc,\r\n"
                                       "duopitch,15\r\n"
                                       "duopitch,15,7,sharp\r\n"
                                       "monopitch,10,7,\r\n");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "zarvo-cli batch: 4 rows stopped; see the error column\n");
    const BatchOutput out(result.out);
    const std::vector<std::string> errors{
        "При |α| < 5° покривът се изчислява като плосък: изберете „Плосък покрив 0“",
        "--h: a number such as 6 or 0.43, not 'abc'",
        "2 cells where the header has 4",
        "--eaves: only the flat roof has eaves rows",
    };
    ASSERT_EQ(out.rows(), errors.size() + 8) << result.out;
    for (std::size_t r = 0; r < errors.size(); ++r) {
        EXPECT_EQ(out.cell(r, "error"), errors[r]) << "row " << r;
        for (const char* column : {"case", "wind", "variant", "cpi", "scheme.caption", "w.A"}) {
            EXPECT_EQ(out.cell(r, column), "") << "row " << r << ", " << column;
        }
    }
    EXPECT_EQ(out.cell(0, "pitch"), "3");
    EXPECT_EQ(out.cell(3, "eaves"), "sharp");
    EXPECT_EQ(out.cell(4, "case"), "θ = 0°, мин, cpi = +0.2");
    EXPECT_EQ(out.cell(4, "variant"), "min");
    EXPECT_EQ(out.cell(11, "case"), "θ = 90°, cpi = -0.3");
    EXPECT_EQ(out.cell(11, "error"), "");
}

} // namespace
