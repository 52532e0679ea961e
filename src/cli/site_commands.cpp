#include "cli/site_commands.h"

#include "cases/case_result.h"
#include "cases/profile_texts.h"
#include "cli/case_command_line.h"
#include "cli/options.h"
#include "cli/table_output.h"
#include "cli/task_arguments.h"
#include "cli/task_help.h"
#include "core/number_text.h"
#include "sitewind/city_table.h"
#include "sitewind/terrain_categories.h"
#include "sitewind/wind_profile.h"

#include <string_view>

namespace zarvo::cli {

namespace {

// A built-in table: it takes --format only; its first column is a name.
int printBuiltInTable(const std::vector<std::string>& args, std::ostream& out,
                      std::string_view command, std::string_view help,
                      const std::vector<std::string>& header,
                      const std::vector<std::vector<std::string>>& rows) {
    const TaskArguments parsed = parseTaskArguments(args, {"format"});
    if (printHelpOrVersion(parsed, help, out)) {
        return 0;
    }
    refuseWords(parsed, command, "--format only");
    OutputFormat format = OutputFormat::Text;
    for (const auto& [name, value] : parsed.options) {
        format = outputFormat(value);
    }
    writeTable(out, format, header, rows, 1);
    return 0;
}

} // namespace

int runProfile(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CaseCommandLine line = parseCaseCommandLine(
        args, {"qb0", "town", "terrain", "cdir", "cseason", "params"}, false, "profile");
    if (printHelpOrVersion(line.arguments, kProfileHelp, out)) {
        return 0;
    }
    const CaseInputs& in = line.inputs;
    const OutputFormat format = line.format;
    const calc::Site site = caseSite(in);
    std::vector<calc::WholeInput> heights;
    for (std::size_t r = 0; r < sitewind::kProfileRows; ++r) {
        heights.emplace_back(sitewind::profileRowHeight(r));
    }
    const sitewind::Profile profile = sitewind::windProfile(site, heights);
    if (profile.failure) {
        err << "zarvo-cli profile: " << profile.failure->message << '\n';
        return 1;
    }
    // In exact every row carries the marker, as the first column; a profile
    // rounded by steps keeps the columns it always had.
    const bool exact = in.rounding == Rounding::Exact;
    std::vector<std::string> header{"z", "cr", "Iv", "qb", "ce", "qp"};
    if (exact) {
        header.insert(header.begin(), "rounding");
    }
    std::vector<std::vector<std::string>> rows;
    rows.reserve(profile.rows->size());
    for (std::size_t r = 0; r < profile.rows->size(); ++r) {
        std::vector<std::string> row;
        if (exact) {
            row.emplace_back(roundingName(in.rounding));
        }
        row.push_back(std::to_string(sitewind::profileRowHeight(r)));
        for (std::string& text : cases::profileRowTexts((*profile.rows)[r], in.rounding)) {
            row.push_back(std::move(text));
        }
        rows.push_back(std::move(row));
    }
    if (format == OutputFormat::Text) {
        const std::string kr =
            exact ? cases::shownText(*profile.kr, cases::Shown::TerrainFactor, in.rounding) : in.kr;
        out << "vb0 = " << cases::shownText(*profile.vb0, cases::Shown::Velocity, in.rounding)
            << " m/s, terrain " << in.terrain << " (z0 = " << in.z0 << ", kr = " << kr
            << ", zmin = " << in.zmin << "), cdir = " << in.cdir << ", cseason = " << in.cseason
            << "; qb and qp in kN/m2";
        out << (exact ? "; exact, no value rounded before it is used\n" : "\n");
    }
    writeTable(out, format, header, rows, exact ? 1 : 0);
    return 0;
}

int runTowns(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(CityTable.size());
    for (const City& city : CityTable) {
        rows.push_back({std::string(city.name), std::string(city.vb0), std::string(city.qb0)});
    }
    return printBuiltInTable(args, out, "towns", kTownsHelp, {"town", "vb0", "qb0"}, rows);
}

int runTerrains(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(TerrainCategories.size());
    for (const TerrainCategory& category : TerrainCategories) {
        rows.push_back({std::string(category.name), std::string(category.z0),
                        std::string(category.kr), std::string(category.zmin)});
    }
    return printBuiltInTable(args, out, "terrains", kTerrainsHelp, {"terrain", "z0", "kr", "zmin"},
                             rows);
}

} // namespace zarvo::cli
