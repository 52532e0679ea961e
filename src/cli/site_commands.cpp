#include "cli/site_commands.h"

#include "cli/case_inputs.h"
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

// Only --format; the tables take no other option.
OutputFormat formatOnly(const TaskArguments& parsed, std::string_view command) {
    if (!parsed.words.empty()) {
        throw UsageError("'" + parsed.words.front() + "': " + std::string(command) +
                         " takes --format only (see --help)");
    }
    OutputFormat format = OutputFormat::Text;
    for (const auto& [name, value] : parsed.options) {
        format = outputFormat(value);
    }
    return format;
}

} // namespace

int runProfile(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const TaskArguments parsed =
        parseTaskArguments(args, {"qb0", "town", "terrain", "cdir", "cseason", "params", "format"});
    if (parsed.help) {
        out << kProfileHelp;
        return 0;
    }
    if (!parsed.words.empty()) {
        throw UsageError("'" + parsed.words.front() + "': profile takes options only (see --help)");
    }
    CaseInputs in = startupInputs();
    OutputFormat format = OutputFormat::Text;
    for (const auto& [name, value] : parsed.options) {
        if (name == "format") {
            format = outputFormat(value);
        } else {
            applyCaseOption(in, name, value);
        }
    }
    calc::Site site;
    site.qb0 = calc::readInput(in.qb0);
    site.kr = calc::readInput(in.kr);
    site.cdir = calc::readInput(in.cdir);
    site.cseason = calc::readInput(in.cseason);
    site.z0 = calc::readInput(in.z0);
    site.zmin = calc::readInput(in.zmin);
    std::vector<calc::WholeInput> heights;
    for (std::size_t r = 0; r < sitewind::kProfileRows; ++r) {
        heights.emplace_back(sitewind::profileRowHeight(r));
    }
    const sitewind::Profile profile = sitewind::windProfile(site, heights);
    if (profile.failure) {
        err << "zarvo-cli profile: " << profile.failure->message << '\n';
        return 1;
    }
    std::vector<std::vector<std::string>> rows;
    for (std::size_t r = 0; r < profile.rows->size(); ++r) {
        const sitewind::ProfileRow& row = (*profile.rows)[r];
        rows.push_back({std::to_string(sitewind::profileRowHeight(r)), numberText(row.cr),
                        numberText(row.Iv), numberText(row.qb), numberText(row.ce),
                        numberText(row.qp)});
    }
    if (format == OutputFormat::Text) {
        out << "vb0 = " << numberText(*profile.vb0) << " m/s, terrain " << in.terrain
            << " (z0 = " << in.z0 << ", kr = " << in.kr << ", zmin = " << in.zmin
            << "), cdir = " << in.cdir << ", cseason = " << in.cseason << "; qb and qp in kN/m2\n";
    }
    writeTable(out, format, {"z", "cr", "Iv", "qb", "ce", "qp"}, rows);
    return 0;
}

int runTowns(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    const TaskArguments parsed = parseTaskArguments(args, {"format"});
    if (parsed.help) {
        out << kTownsHelp;
        return 0;
    }
    const OutputFormat format = formatOnly(parsed, "towns");
    std::vector<std::vector<std::string>> rows;
    for (const City& city : CityTable) {
        rows.push_back({std::string(city.name), std::string(city.vb0), std::string(city.qb0)});
    }
    writeTable(out, format, {"town", "vb0", "qb0"}, rows, 1);
    return 0;
}

int runTerrains(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    const TaskArguments parsed = parseTaskArguments(args, {"format"});
    if (parsed.help) {
        out << kTerrainsHelp;
        return 0;
    }
    const OutputFormat format = formatOnly(parsed, "terrains");
    std::vector<std::vector<std::string>> rows;
    for (const TerrainCategory& category : TerrainCategories) {
        rows.push_back({std::string(category.name), std::string(category.z0),
                        std::string(category.kr), std::string(category.zmin)});
    }
    writeTable(out, format, {"terrain", "z0", "kr", "zmin"}, rows, 1);
    return 0;
}

} // namespace zarvo::cli
