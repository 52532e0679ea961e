// The task commands run as a script runs them: exit status, the one line of
// a refused option, the program's message of a stopped calculation, and
// what calc, batch, profile, towns and terrains print.
#include "json_value.h"
#include "run_process.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zarvo::test::JsonValue;
using zarvo::test::parseJson;
using zarvo::test::ProcessResult;
using zarvo::test::runProcess;

class TaskCommands : public testing::Test {
protected:
    // No settings of the machine's; the built data folder where the
    // command takes one.
    ProcessResult run(std::vector<std::string> args, bool withData = true) const {
        if (withData) {
            args.insert(args.begin() + 1, {"--data", ZARVO_DATA_DIR});
        }
        return runProcess(ZARVO_CLI, args, {{"XDG_CONFIG_HOME", folder_.path().string()}});
    }
    fs::path write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_.path() / name, std::ios::binary) << text;
        return folder_.path() / name;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> result;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            result.push_back(line);
        }
        return result;
    }
    // The fields of one CSV line, quotes removed.
    static std::vector<std::string> fields(const std::string& line) {
        std::vector<std::string> result(1);
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') {
                if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    result.back() += '"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
            } else if (line[i] == ',' && !quoted) {
                result.emplace_back();
            } else {
                result.back() += line[i];
            }
        }
        return result;
    }
    static JsonValue parsed(const ProcessResult& result) {
        try {
            return parseJson(result.out);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << "\n" << result.out << result.err;
            throw;
        }
    }

    zarvo::test::ScratchFolder folder_;
};

TEST_F(TaskCommands, EveryCommandHasItsHelp) {
    for (const char* command : {"calc", "batch", "profile", "towns", "terrains"}) {
        const ProcessResult result = run({command, "--help"}, false);
        EXPECT_EQ(result.exitStatus, 0) << command;
        EXPECT_EQ(result.out.rfind(std::string("Usage: zarvo-cli ") + command, 0), 0u) << command;
        EXPECT_EQ(result.err, "") << command;
    }
}

TEST_F(TaskCommands, ARefusedOptionExitsWithOneLineNamingItAndWhatItTakes) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases{
        {{"calc", "--roof", "gable"}, "--roof: flat|duopitch|monopitch|monopitch-canopy|"},
        {{"calc", "--wind", "180"}, "--wind: 0|90 for the roof duopitch, not 180"},
        {{"calc", "--roof", "monopitch-canopy", "--wind", "90"}, "--wind: 0 for the roof"},
        {{"calc", "--wind", "45"}, "--wind: 0|90|180, not '45'"},
        {{"calc", "--h", "12abc"}, "--h: a number such as 6 or 0.43, not '12abc'"},
        {{"calc", "--pitch", "1,5"}, "--pitch: a number"},
        {{"calc", "--cpi", "some"}, "--cpi: a number such as 0.2 or -0.3, or both"},
        {{"calc", "--spacing", "6,4"}, "--spacing: D,ABC,FJ"},
        {{"calc", "--spacing", "6,x,2"}, "--spacing: a number"},
        {{"calc", "--town", "Атлантида"}, "--town: a town of 'zarvo-cli towns'"},
        {{"calc", "--terrain", "V"}, "--terrain: 0|I|II|III|IV, not 'V'"},
        {{"calc", "--variant", "mean"}, "--variant: min|max"},
        {{"calc", "--blockage", "lots"}, "--blockage: max|0|1 or the blockage φ"},
        {{"calc", "--area", "big"}, "--area: cpe10|cpe1 or the loaded area in m²"},
        {{"calc", "--eaves", "sharp"}, "--eaves: sharp/+0.2|sharp/-0.2|"},
        {{"calc", "--eaves", "sharp/+0.2"}, "--eaves: only the flat roof has eaves rows"},
        {{"calc", "--format", "xml"}, "--format: text|json|csv, not 'xml'"},
        {{"calc", "--params", "/nonexistent/p.xls"}, "--params: a parameter file"},
        {{"calc", "--h"}, "--h needs a value"},
        {{"calc", "--height", "6"}, "unknown option '--height'"},
        {{"calc", "6"}, "'6': calc takes options only"},
        {{"profile", "--h", "6"}, "unknown option '--h'"},
        {{"towns", "--format", "pdf"}, "--format: text|json|csv"},
        {{"batch"}, "FILE.csv: one file of cases"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = run(c.args, false);
        std::string described;
        for (const std::string& arg : c.args) {
            described += ' ' + arg;
        }
        EXPECT_EQ(result.exitStatus, 2) << described;
        EXPECT_EQ(result.out, "") << described;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << described << ": " << result.err;
        EXPECT_EQ(lines(result.err).size(), 1u) << described << ": " << result.err;
    }
}

TEST_F(TaskCommands, DataFolderThatIsNotThereIsRefused) {
    const ProcessResult result = runProcess(ZARVO_CLI, {"calc", "--data", "/nonexistent/data"},
                                            {{"XDG_CONFIG_HOME", folder_.path().string()}});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find("--data: a folder of coefficient workbooks"), std::string::npos);
}

TEST_F(TaskCommands, StoppedCalculationExitsWithTheProgramsMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases{
        // Inputs EN has no answer for are refused, naming the field.
        {{"calc", "--d", "0"}, "Къса страна d = 0: допустимо е d > 0 m"},
        {{"calc", "--h", "-5"}, "Височина h = -5: допустимо е 0 < h ≤ 200 m"},
        {{"calc", "--cdir", "-1"}, "Коефициент на посоката cdir = -1: допустимо е 0 < cdir ≤ 1"},
        {{"calc", "--cpi", "5"}, "Вътрешно налягане cpi = 5: допустимо е -2.5 ≤ cpi ≤ 1"},
        {{"calc", "--spacing", "6,-4,2"}, "Р-е м/у колони [A,B,C] a = -4: допустимо е a > 0 m"},
        // The flat roof with no row picked, as the window's check says.
        {{"calc", "--roof", "flat"}, "Избери коефициенти cpe10 за покрив зони F,G,H,I"},
        // No coefficient outside the tables, none for an almost flat roof.
        {{"calc", "--pitch", "-80"}, "Таблицата е за α от -45° до 75°"},
        {{"calc", "--pitch", "100"}, "Таблицата е за α от -45° до 75°"},
        {{"calc", "--roof", "monopitch-canopy", "--pitch", "1000"},
         "Таблицата е за α от 0° до 30°"},
        {{"calc", "--pitch", "0"},
         "При |α| < 5° покривът се изчислява като плосък: изберете „Плосък покрив 0“"},
        {{"calc", "--roof", "monopitch", "--wind", "90", "--pitch", "3"},
         "При |α| < 5° покривът се изчислява като плосък: изберете „Плосък покрив +90“"},
        // The window's refusals of a loaded area and a blockage out of range.
        {{"calc", "--area", "0"}, "Натоварената площ A трябва да е по-голяма от 0 m²"},
        {{"calc", "--roof", "monopitch-canopy", "--blockage", "1.5"},
         "Запълването φ под навеса трябва да е между 0 и 1"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = run(c.args);
        EXPECT_EQ(result.exitStatus, 1) << c.args.back();
        EXPECT_EQ(result.err.rfind("zarvo-cli calc: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

TEST_F(TaskCommands, CalcJsonHoldsTheStartUpCaseAsTheWindowShowsIt) {
    const ProcessResult result = run({"calc", "--format", "json"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue json = parsed(result);
    EXPECT_EQ(json["scheme"]["caption"].string(), "Двускатен покрив 0");
    EXPECT_EQ(json["scheme"]["table"].string(), "roof angle 0 cpe10-min.xls");
    EXPECT_EQ(json["site"]["terrain"].string(), "IV");
    EXPECT_EQ(json["site"]["qb0"].number(), 0.43);
    // The start-up pitch 18 between the rows 15 and 30 of the "Min" table.
    EXPECT_EQ(json["cpe"]["alpha"].number(), 18);
    EXPECT_EQ(json["cpe"]["lower"][0].number(), 15);
    EXPECT_EQ(json["cpe"]["upper"][0].number(), 30);
    EXPECT_EQ(json["cpe"]["zones"]["F"].number(), -0.82);
    EXPECT_EQ(json["cpe"]["zones"]["J"].number(), -0.9);
    EXPECT_EQ(json["extents"]["e"].number(), 12);
    ASSERT_EQ(json["cpis"].array().size(), 2u);
    EXPECT_EQ(json["cpis"][0]["cpi"].number(), 0.2);
    EXPECT_EQ(json["cpis"][1]["cpi"].number(), -0.3);
    // w = qp (cpe - cpi) and the load on one frame = w times the spacing.
    const double qp = json["peak"]["qp"].number();
    for (std::size_t i = 0; i < 2; ++i) {
        const JsonValue& c = json["cpis"][i];
        const double cpi = c["cpi"].number();
        EXPECT_NEAR(c["w"]["F"].number(), qp * (-0.82 - cpi), 0.006);
        EXPECT_NEAR(c["lineLoads"]["F"].number(), c["w"]["F"].number() * 2, 1e-12);
        EXPECT_NEAR(c["lineLoads"]["D"].number(), c["w"]["D"].number() * 6, 1e-12);
    }
    EXPECT_TRUE(json["error"].isNull());
}

TEST_F(TaskCommands, CanopyHasOneRunWithoutCpi) {
    const ProcessResult result =
        run({"calc", "--roof", "duopitch-canopy", "--blockage", "1", "--format", "json"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue json = parsed(result);
    EXPECT_EQ(json["scheme"]["table"].string(), "canopy double fi1.xls");
    ASSERT_EQ(json["cpis"].array().size(), 1u);
    EXPECT_TRUE(json["cpis"][0]["cpi"].isNull());
    EXPECT_TRUE(json["cpis"][0]["w"].has("D"));
    EXPECT_FALSE(json["cpis"][0]["w"].has("E"));
    EXPECT_TRUE(json["extents"].has("d/5"));
    EXPECT_EQ(json["cpe"]["blockage"].number(), 1);
    // The overall force: cf at the pitch and its pressure cf * qp.
    const double cf = json["force"]["cf"].number();
    EXPECT_NEAR(json["force"]["cf*qp"].number(), cf * json["peak"]["qp"].number(), 0.006);
}

TEST_F(TaskCommands, LoadedAreaPicksTheTablesAndTheSideWalls) {
    const JsonValue cpe1 = parsed(run({"calc", "--area", "cpe1", "--format", "json"}));
    EXPECT_EQ(cpe1["scheme"]["table"].string(), "roof angle 0 cpe1-min.xls");
    EXPECT_EQ(cpe1["cpe"]["area"].number(), 1);
    // cpe,1 of the side walls A and B, and +1.0 on the windward wall.
    EXPECT_EQ(cpe1["cpe"]["zones"]["A"].number(), -1.4);
    EXPECT_EQ(cpe1["cpe"]["zones"]["B"].number(), -1.1);
    EXPECT_EQ(cpe1["cpe"]["zones"]["D"].number(), 1);
    const JsonValue between = parsed(run({"calc", "--area", "4", "--format", "json"}));
    EXPECT_EQ(between["cpe"]["area"].number(), 4);
    EXPECT_LT(between["cpe"]["zones"]["A"].number(), -1.2);
    EXPECT_GT(between["cpe"]["zones"]["A"].number(), -1.4);
}

TEST_F(TaskCommands, OptionsAfterTheParameterFileOverrideIt) {
    // A parameter file as the window saves it, through the driver.
    const fs::path file = folder_.path() / "params.xls";
    const ProcessResult saved = runProcess(ZARVO_CLI,
                                           {"--data", ZARVO_DATA_DIR, "--set", "TForm1.h_Edit=9",
                                            "--set", "TForm1.Edit4=25", "--answer", file.string(),
                                            "--do", "TForm1::AdvToolBarButton17Click"},
                                           {{"XDG_CONFIG_HOME", folder_.path().string()}});
    ASSERT_TRUE(fs::exists(file)) << saved.err;
    const JsonValue fromFile = parsed(run({"calc", "--params", file.string(), "--format", "json"}));
    EXPECT_EQ(fromFile["cpe"]["alpha"].number(), 25);
    const JsonValue overridden =
        parsed(run({"calc", "--params", file.string(), "--pitch", "10", "--format", "json"}));
    EXPECT_EQ(overridden["cpe"]["alpha"].number(), 10);
    const JsonValue before =
        parsed(run({"calc", "--pitch", "10", "--params", file.string(), "--format", "json"}));
    EXPECT_EQ(before["cpe"]["alpha"].number(), 25);
}

TEST_F(TaskCommands, CalcCsvHasOneRowForEachCpi) {
    const ProcessResult result = run({"calc", "--cpi", "-0.3", "--format", "csv"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<std::string> rows = lines(result.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rfind("scheme.caption,scheme.roof,scheme.wind,scheme.table,scheme.eaves,"
                            "site.qb0,",
                            0),
              0u);
    const std::vector<std::string> header = fields(rows[0]);
    const std::vector<std::string> cells = fields(rows[1]);
    ASSERT_EQ(cells.size(), header.size());
    EXPECT_EQ(cells[static_cast<std::size_t>(std::find(header.begin(), header.end(), "w.cpi") -
                                             header.begin())],
              "-0.3");
}

TEST_F(TaskCommands, BatchGoesOnPastCasesThatFail) {
    const fs::path cases = write("cases.csv", "roof,wind,d,pitch,spacing,cpi\r\n"
                                              "duopitch,0,20,12,\"6,4,2\",both\r\n"
                                              "duopitch,45,20,12,,\r\n"
                                              "\r\n"
                                              "monopitch,180,0,10,,\r\n"
                                              "duopitch-canopy,,,,,\r\n");
    const fs::path out = folder_.path() / "out.csv";
    const ProcessResult result = run({"batch", cases.string(), "-o", out.string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "zarvo-cli batch: 2 cases stopped; see the error column\n");
    const std::vector<std::string> rows = lines(read(out));
    // The header, two cpi of the first case, the refused one, the stopped
    // one, one row of the canopy; the blank line is no case.
    ASSERT_EQ(rows.size(), 6u) << read(out);
    EXPECT_EQ(rows[0].rfind("roof,wind,d,pitch,spacing,cpi,scheme.caption,", 0), 0u);
    EXPECT_EQ(rows[0].substr(rows[0].size() - 6), ",error");
    EXPECT_EQ(rows[1].rfind("duopitch,0,20,12,\"6,4,2\",both,Двускатен покрив 0,", 0), 0u);
    const std::vector<std::string> header = fields(rows[0]);
    // The case's columns and the results' never share a name.
    EXPECT_EQ(std::set<std::string>(header.begin(), header.end()).size(), header.size());
    const auto column = [&](std::size_t row, const std::string& name) {
        const std::size_t index = static_cast<std::size_t>(
            std::find(header.begin(), header.end(), name) - header.begin());
        const std::vector<std::string> cells = fields(rows[row]);
        EXPECT_EQ(cells.size(), header.size()) << rows[row];
        return index < cells.size() ? cells[index] : "(no column " + name + ")";
    };
    EXPECT_EQ(column(1, "spacing"), "6,4,2");
    EXPECT_EQ(column(1, "w.cpi"), "0.2");
    EXPECT_EQ(column(2, "w.cpi"), "-0.3");
    EXPECT_EQ(column(1, "error"), "");
    // The frame's line load with the spacing the case gives.
    EXPECT_DOUBLE_EQ(std::stod(column(1, "load.D")), std::stod(column(1, "w.D")) * 6);
    EXPECT_EQ(column(3, "error"), "--wind: 0|90|180, not '45'");
    EXPECT_EQ(column(3, "peak.qp"), "");
    EXPECT_EQ(column(4, "error"), "Къса страна d = 0: допустимо е d > 0 m");
    EXPECT_EQ(column(5, "w.cpi"), "");
    EXPECT_EQ(column(5, "error"), "");
    EXPECT_EQ(rows[5].rfind("duopitch-canopy,,,,,,Двускатен навес,", 0), 0u);
}

TEST_F(TaskCommands, BatchRefusesAHeaderThatNamesNoOption) {
    const fs::path cases = write("cases.csv", "roof,height\nflat,6\n");
    const ProcessResult result = run({"batch", cases.string()});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find("column 2 'height'"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
}

TEST_F(TaskCommands, CasesGivesEveryLoadCaseAndTheEnvelope) {
    // A flat roof by its eaves type alone: both signs of zone I.
    const ProcessResult csv =
        run({"cases", "--roof", "flat", "--eaves", "sharp", "--format", "csv"});
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    const std::vector<std::string> rows = lines(csv.out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], "case,wind,variant,cpi,zone,cpe,w,load");
    // Eight cases of the zones A to I.
    EXPECT_EQ(rows.size(), 1u + 8 * 9);
    EXPECT_EQ(fields(rows[1]), (std::vector<std::string>{"θ = 0°, I = +0.2, cpi = +0.2", "0", "I+",
                                                         "0.2", "A", "-1.2", "-0.7", "-2.8"}));

    const JsonValue json = parsed(
        run({"cases", "--h", "7", "--d", "6", "--b", "12", "--correlation", "--format", "json"}));
    ASSERT_EQ(json["cases"].array().size(), 10u);
    EXPECT_EQ(json["cases"][2]["variant"].string(), "min/max");
    EXPECT_EQ(json["correlation"]["0"]["f"].number(), 0.856);
    EXPECT_EQ(json["envelope"]["D"]["maxCase"].string(), "θ = 0°, F/G/H мин, I/J мин, cpi = -0.3");

    const ProcessResult canopy =
        run({"cases", "--roof", "duopitch-canopy", "--pitch", "10", "--format", "csv"});
    ASSERT_EQ(canopy.exitStatus, 0) << canopy.err;
    EXPECT_NE(canopy.out.find("\"cp,net мин, φ = 1\",0,min,,cf,"), std::string::npos) << canopy.out;

    const ProcessResult refused = run({"cases", "--pitch", "3"});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.err, "zarvo-cli cases: При |α| < 5° покривът се изчислява като плосък: "
                           "изберете „Плосък покрив 0“\n");
    EXPECT_EQ(run({"cases", "--wind", "90"}).exitStatus, 2);
}

// --exact: nothing rounded before it is used, every value shown rounded
// once, and the output says which rounding gave it. EN's chain at terrain
// II, 15.9 m, qb,0 = 0.62 gives qp = 1.6459; by steps 1.61.
TEST_F(TaskCommands, ExactRoundsOnceAndSaysSo) {
    const std::vector<std::string> site{"--terrain", "II", "--qb0", "0.62", "--h", "15.9"};
    std::vector<std::string> args{"calc"};
    args.insert(args.end(), site.begin(), site.end());
    args.insert(args.end(), {"--format", "json"});
    const JsonValue steps = parsed(run(args));
    EXPECT_EQ(steps["rounding"].string(), "steps");
    EXPECT_EQ(steps["peak"]["qp"].number(), 1.61);
    args.push_back("--exact");
    const JsonValue exact = parsed(run(args));
    EXPECT_EQ(exact["rounding"].string(), "exact");
    EXPECT_EQ(exact["peak"]["qp"].number(), 1.646);
    EXPECT_EQ(exact["peak"]["cr"].number(), 1.095);
    EXPECT_EQ(exact["site"]["vb0"].number(), 31.5);
    EXPECT_EQ(exact["site"]["kr"].number(), 0.19);

    // CSV: the column "rounding", for calc and batch alike.
    const auto column = [&](const std::string& text, const std::string& name) {
        const std::vector<std::string> rows = lines(text);
        const std::vector<std::string> header = fields(rows.at(0));
        const auto at = std::find(header.begin(), header.end(), name);
        EXPECT_NE(at, header.end()) << rows.at(0);
        return at == header.end() ? std::string() : fields(rows.at(1)).at(at - header.begin());
    };
    EXPECT_EQ(column(run({"calc", "--format", "csv"}).out, "rounding"), "steps");
    const ProcessResult calcCsv = run({"calc", "--exact", "--format", "csv"});
    EXPECT_EQ(column(calcCsv.out, "rounding"), "exact");
    EXPECT_EQ(column(calcCsv.out, "peak.qp"), "0.506");
    const fs::path cases = write("cases.csv", "terrain,qb0,h\nII,0.62,15.9\n");
    const ProcessResult batch = run({"batch", cases.string(), "--exact"});
    ASSERT_EQ(batch.exitStatus, 0) << batch.err;
    EXPECT_EQ(column(batch.out, "rounding"), "exact");
    EXPECT_EQ(column(batch.out, "peak.qp"), "1.646");
    EXPECT_EQ(column(run({"batch", cases.string()}).out, "peak.qp"), "1.61");

    // The load cases: a key in JSON; in CSV a last column, with --exact only.
    const JsonValue set = parsed(run({"cases", "--exact", "--format", "json"}));
    EXPECT_EQ(set["rounding"].string(), "exact");
    EXPECT_EQ(parsed(run({"cases", "--format", "json"}))["rounding"].string(), "steps");
    const std::vector<std::string> setCsv = lines(run({"cases", "--exact", "--format", "csv"}).out);
    ASSERT_GT(setCsv.size(), 1u);
    EXPECT_EQ(setCsv[0], "case,wind,variant,cpi,zone,cpe,w,load,rounding");
    EXPECT_EQ(fields(setCsv[1]).back(), "exact");

    // The profile: the marker first in each row, with --exact only.
    const std::vector<std::string> profile =
        lines(run({"profile", "--terrain", "II", "--exact", "--format", "csv"}, false).out);
    ASSERT_EQ(profile.size(), 77u);
    EXPECT_EQ(profile[0], "rounding,z,cr,Iv,qb,ce,qp");
    EXPECT_EQ(profile[1].rfind("exact,150,", 0), 0u);
    const JsonValue profileJson =
        parsed(run({"profile", "--terrain", "II", "--exact", "--format", "json"}, false));
    EXPECT_EQ(profileJson[0]["rounding"].string(), "exact");

    const ProcessResult refused = run({"calc", "--exact=1"});
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_EQ(refused.err, "zarvo-cli calc: --exact takes no value (see --help)\n");
}

TEST_F(TaskCommands, ProfileHasTheWindowsSeventySixRows) {
    const ProcessResult csv = run({"profile", "--terrain", "II", "--format", "csv"}, false);
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    const std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 77u);
    EXPECT_EQ(rows[0], "z,cr,Iv,qb,ce,qp");
    EXPECT_EQ(rows[1].rfind("150,", 0), 0u);
    EXPECT_EQ(rows[76].rfind("0,", 0), 0u);
    const JsonValue json = parsed(run({"profile", "--format", "json"}, false));
    ASSERT_EQ(json.array().size(), 76u);
    // Below zmin (10 m in terrain IV) every row has the values at zmin.
    EXPECT_EQ(json[75]["qp"].number(), json[70]["qp"].number());
    EXPECT_LT(json[70]["qp"].number(), json[0]["qp"].number());

    const ProcessResult undefined = run({"profile", "--qb0", "-1"}, false);
    EXPECT_EQ(undefined.exitStatus, 1);
    EXPECT_EQ(undefined.err, "zarvo-cli profile: Базово налягане на вятъра qb,0 = -1: допустимо е "
                             "qb,0 > 0 kN/m²\n");
}

TEST_F(TaskCommands, TownsAndTerrainsAreTheBuiltInTables) {
    const ProcessResult towns = run({"towns", "--format", "csv"}, false);
    ASSERT_EQ(towns.exitStatus, 0);
    const std::vector<std::string> townRows = lines(towns.out);
    EXPECT_EQ(townRows.size(), 32u);
    EXPECT_EQ(townRows[0], "town,vb0,qb0");
    const JsonValue terrains = parsed(run({"terrains", "--format", "json"}, false));
    ASSERT_EQ(terrains.array().size(), 5u);
    EXPECT_EQ(terrains[4]["terrain"].string(), "IV");
    EXPECT_EQ(terrains[4]["kr"].number(), 0.2343);
    EXPECT_EQ(terrains[0]["terrain"].string(), "0");
    const ProcessResult text = run({"terrains"}, false);
    EXPECT_NE(text.out.find("IV       1      0.2343  10"), std::string::npos) << text.out;
}

} // namespace
