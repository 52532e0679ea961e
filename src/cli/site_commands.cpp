#include "cli/site_commands.h"

#include "cli/case_inputs.h"
#include "cli/case_output.h"
#include "cli/json_writer.h"
#include "cli/options.h"
#include "cli/task_arguments.h"
#include "cli/task_help.h"
#include "core/number_text.h"
#include "sitewind/city_table.h"
#include "sitewind/terrain_categories.h"
#include "sitewind/wind_profile.h"

#include <string_view>

namespace zarvo::cli {

namespace {

// A table of texts in one of the three forms: aligned columns, an array of
// objects by column name (the first `names` columns as strings, the others
// as numbers), or CSV.
void writeTable(std::ostream& out, OutputFormat format, const std::vector<std::string>& header,
                const std::vector<std::vector<std::string>>& rows, std::size_t names = 0) {
    if (format == OutputFormat::Csv) {
        writeCsvRecord(out, header);
        for (const auto& row : rows) {
            writeCsvRecord(out, row);
        }
        return;
    }
    if (format == OutputFormat::Json) {
        JsonWriter json(out);
        json.beginArray();
        for (const auto& row : rows) {
            json.beginObject();
            for (std::size_t c = 0; c < header.size(); ++c) {
                json.key(header[c]);
                if (c < names) {
                    json.string(row[c]);
                } else {
                    json.numberText(row[c]);
                }
            }
            json.endObject();
        }
        json.endArray();
        out << '\n';
        return;
    }
    // Widths in characters, not bytes: the towns are in Cyrillic.
    const auto width = [](const std::string& text) {
        std::size_t n = 0;
        for (const char c : text) {
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return n;
    };
    std::vector<std::size_t> widths(header.size());
    for (std::size_t c = 0; c < header.size(); ++c) {
        widths[c] = width(header[c]);
        for (const auto& row : rows) {
            widths[c] = std::max(widths[c], width(row[c]));
        }
    }
    const auto line = [&](const std::vector<std::string>& row) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            out << row[c];
            if (c + 1 < row.size()) {
                out << std::string(widths[c] - width(row[c]) + 2, ' ');
            }
        }
        out << '\n';
    };
    line(header);
    for (const auto& row : rows) {
        line(row);
    }
}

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
