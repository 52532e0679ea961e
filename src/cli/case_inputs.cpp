#include "cli/case_inputs.h"

#include "app/data_folder.h"
#include "app/file_texts.h"
#include "app/ini_settings.h"
#include "app/main_window_model.h"
#include "app/parameter_texts.h"
#include "app/scripted_prompts.h"
#include "cases/case_service.h"
#include "cases/load_cases.h"
#include "cli/case_run.h"
#include "cli/options.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/quoted_input.h"
#include "files/xls_reader.h"
#include "sitewind/city_table.h"
#include "sitewind/terrain_categories.h"
#include "sitewind/town_names.h"

#include <algorithm>
#include <array>

namespace zarvo::cli {

namespace {

// "--cpi both" and the start-up: the two internal pressures of the load cases.
std::vector<std::string> bothInternalPressures() {
    return {cases::kInternalPressures.begin(), cases::kInternalPressures.end()};
}

using schemes::SchemeId;

// The flat roof's table rows from row 2, two a kind of eaves: zone I at
// +0.2, then at -0.2.
constexpr std::size_t kFirstFlatRow = 2;

std::string joined(const std::vector<std::string_view>& names, std::string_view separator) {
    std::string text;
    for (const std::string_view name : names) {
        if (!text.empty()) {
            text += separator;
        }
        text += name;
    }
    return text;
}

[[noreturn]] void refuse(std::string_view option, std::string_view accepts) {
    throw UsageError("--" + std::string(option) + ": " + std::string(accepts));
}

// A text the program reads as a number, kept as typed.
const std::string& number(std::string_view option, const std::string& value) {
    try {
        parseNumber(value);
    } catch (const ConversionError&) {
        refuse(option, "a number such as 6 or 0.43, not " + quotedInput(value));
    }
    return value;
}

int itemOf(std::string_view option, const std::string& value,
           const std::vector<std::string_view>& items) {
    const auto found = std::find(items.begin(), items.end(), value);
    if (found == items.end()) {
        refuse(option, joined(items, "|") + ", not " + quotedInput(value));
    }
    return static_cast<int>(found - items.begin());
}

void applyTerrain(CaseInputs& in, const std::string& value) {
    std::vector<std::string_view> names;
    names.reserve(TerrainCategories.size());
    for (const TerrainCategory& category : TerrainCategories) {
        names.push_back(category.name);
    }
    // As the window's choice of a category: the text and its z0, kr, zmin.
    const TerrainCategory& category =
        TerrainCategories[static_cast<std::size_t>(itemOf("terrain", value, names))];
    in.terrain = category.name;
    in.z0 = category.z0;
    in.kr = category.kr;
    in.zmin = category.zmin;
}

// The refusal of a town that is not in the table, with the names nearest
// to it.
std::string unknownTown(const std::string& value) {
    const std::vector<std::string_view> nearest = nearestTownNames(value);
    if (nearest.empty()) {
        return "a town of 'zarvo-cli towns' such as София, not " + quotedInput(value);
    }
    return "a town of 'zarvo-cli towns', not " + quotedInput(value) +
           "; the nearest: " + joined(nearest, ", ");
}

void applyTown(CaseInputs& in, const std::string& value) {
    const City* city = findTown(value);
    if (city == nullptr) {
        refuse("town", unknownTown(value));
    }
    // As taking a town in the towns window.
    in.vb0 = city->vb0;
    in.qb0 = city->qb0;
    in.town = city->name;
}

void applySpacing(CaseInputs& in, const std::string& value) {
    std::array<std::string, 3> parts;
    std::size_t part = 0;
    for (const char c : value) {
        if (c != ',') {
            parts[part] += c;
        } else if (++part == parts.size()) {
            break;
        }
    }
    if (part != 2) {
        refuse("spacing", "D,ABC,FJ: three numbers, the spacings of the columns of the walls "
                          "D and E, of A to C, and of the roof members, such as 6,4,2");
    }
    in.spacingDE = number("spacing", parts[0]);
    in.spacingABC = number("spacing", parts[1]);
    in.spacingFJ = number("spacing", parts[2]);
}

// An option that names an item of a window's choice or gives a number for
// the field beside it (the choice's last item): the item's index.
int itemOrNumber(std::string_view option, const std::string& value,
                 const std::vector<std::string_view>& items, std::string_view number,
                 std::string& field) {
    if (const auto item = std::find(items.begin(), items.end(), value); item != items.end()) {
        return static_cast<int>(item - items.begin());
    }
    try {
        parseNumber(value);
    } catch (const ConversionError&) {
        refuse(option,
               joined(items, "|") + " or " + std::string(number) + ", not " + quotedInput(value));
    }
    field = value;
    return static_cast<int>(items.size());
}

void applyCpi(CaseInputs& in, const std::string& value) {
    if (value == "both") {
        in.cpis = bothInternalPressures();
        return;
    }
    try {
        parseNumber(value);
    } catch (const ConversionError&) {
        refuse("cpi",
               "a number such as 0.2 or -0.3, or both (0.2 and -0.3), not " + quotedInput(value));
    }
    in.cpis = {value};
}

} // namespace

namespace {

// A main window that is never shown, for its start-up texts and items.
const MainWindowModel& startUpWindow() {
    static ScriptedPrompts prompts;
    static EmptySettings settings;
    static DataFolder folder(settings, {});
    static const MainWindowModel window(prompts, folder);
    return window;
}

const std::vector<std::string>& loadedAreaItems() {
    return startUpWindow().cpeChoice.items();
}

const std::vector<std::string>& blockageItems() {
    return startUpWindow().blockageChoice.items();
}

} // namespace

CaseInputs startupInputs() {
    // The window's own start-up texts.
    const MainWindowModel& window = startUpWindow();
    CaseInputs in;
    in.roof = "duopitch";
    in.wind = 0;
    in.qb0 = window.qb0Field.text();
    in.vb0 = window.vb0Field.text();
    in.town = window.townLabel.text();
    in.terrain = window.terrainCategoryChoice.text();
    in.z0 = window.z0Field.text();
    in.kr = window.krField.text();
    in.zmin = window.zminField.text();
    in.cdir = window.cdirField.text();
    in.cseason = window.cseasonField.text();
    in.h = window.hField.text();
    in.d = window.dField.text();
    in.b = window.bField.text();
    in.pitch = window.roofPitch.text();
    in.spacingDE = window.spacingDE.text();
    in.spacingABC = window.spacingABC.text();
    in.spacingFJ = window.spacingFJ.text();
    in.cpis = bothInternalPressures();
    in.variant = window.coefficientSetChoice.index();
    in.blockage = window.blockageChoice.index();
    in.blockagePhi = window.blockageField.text();
    in.areaItem = window.cpeChoice.index();
    in.loadedArea = window.loadedAreaField.text();
    return in;
}

calc::Site caseSite(const CaseInputs& in) {
    return cases::siteOf(caseInputOf(in, {}));
}

const std::vector<std::string_view>& caseOptionNames() {
    static const std::vector<std::string_view> names{
        "roof", "wind",    "pitch", "h",       "d",    "b",        "qb0",   "town",    "terrain",
        "cdir", "cseason", "cpi",   "variant", "area", "blockage", "eaves", "spacing", "params"};
    return names;
}

const std::vector<std::string_view>& roofFormNames() {
    static const std::vector<std::string_view> names = schemes::roofNames();
    return names;
}

const std::vector<std::string_view>& eavesRowNames() {
    static const std::vector<std::string_view> names{
        "sharp/+0.2",         "sharp/-0.2",         "parapets-0.025/+0.2", "parapets-0.025/-0.2",
        "parapets-0.05/+0.2", "parapets-0.05/-0.2", "parapets-0.10/+0.2",  "parapets-0.10/-0.2",
        "curved-0.05/+0.2",   "curved-0.05/-0.2",   "curved-0.10/+0.2",    "curved-0.10/-0.2",
        "curved-0.20/+0.2",   "curved-0.20/-0.2",   "mansard-30/+0.2",     "mansard-30/-0.2",
        "mansard-45/+0.2",    "mansard-45/-0.2",    "mansard-60/+0.2",     "mansard-60/-0.2"};
    return names;
}

schemes::SchemeId caseScheme(const CaseInputs& in) {
    std::string winds;
    for (const schemes::Scheme& scheme : schemes::SchemeCatalogue) {
        if (scheme.roofName != in.roof) {
            continue;
        }
        if (scheme.windAngle == in.wind) {
            if (in.eavesRow && scheme.id != SchemeId::FlatRoof0 &&
                scheme.id != SchemeId::FlatRoof90) {
                refuse("eaves", "only the flat roof has eaves rows");
            }
            return scheme.id;
        }
        if (!winds.empty()) {
            winds += '|';
        }
        winds += std::to_string(scheme.windAngle);
    }
    refuse("wind", winds + " for the roof " + in.roof + ", not " + std::to_string(in.wind));
}

void applyCaseOption(CaseInputs& in, std::string_view name, const std::string& value) {
    if (name == "roof") {
        in.roof = roofFormNames()[static_cast<std::size_t>(itemOf(name, value, roofFormNames()))];
    } else if (name == "wind") {
        in.wind = std::array{
            0, 90, 180}[static_cast<std::size_t>(itemOf(name, value, {"0", "90", "180"}))];
    } else if (name == "pitch") {
        in.pitch = number(name, value);
    } else if (name == "h") {
        in.h = number(name, value);
    } else if (name == "d") {
        in.d = number(name, value);
    } else if (name == "b") {
        in.b = number(name, value);
    } else if (name == "qb0") {
        in.qb0 = number(name, value);
    } else if (name == "town") {
        applyTown(in, value);
    } else if (name == "terrain") {
        applyTerrain(in, value);
    } else if (name == "cdir") {
        in.cdir = number(name, value);
    } else if (name == "cseason") {
        in.cseason = number(name, value);
    } else if (name == "cpi") {
        applyCpi(in, value);
    } else if (name == "variant") {
        in.variant = itemOf(name, value, {"min", "max"});
    } else if (name == "blockage") {
        in.blockage = itemOrNumber(name, value, {"max", "0", "1"}, "the blockage φ between 0 and 1",
                                   in.blockagePhi);
    } else if (name == "area") {
        in.areaItem = itemOrNumber(name, value, {"cpe10", "cpe1"},
                                   "the loaded area in m² such as 4.5", in.loadedArea);
    } else if (name == "eaves") {
        in.eavesRow =
            kFirstFlatRow + static_cast<std::size_t>(itemOf(name, value, eavesRowNames()));
    } else if (name == "spacing") {
        applySpacing(in, value);
    } else if (name == "params") {
        readParameterFile(in, value);
    } else {
        throw UsageError("unknown option '--" + std::string(name) + "' (see --help)");
    }
}

void readParameterFile(CaseInputs& in, const std::filesystem::path& file) {
    TextGrid sheet;
    try {
        sheet = files::readFirstSheet(file);
    } catch (const UserError& e) {
        refuse("params", "a parameter file saved by the program: " + std::string(e.what()));
    }
    // As the window reads it: column B by row position, the terrain category
    // its text only (so zmin keeps its value), the rows after the twelve by
    // their keys with the start-up texts where the file lacks them.
    const ParameterTexts texts = parameterTexts(sheet);
    std::array<std::string*, file_texts::kParameterKeys.size()> fields{
        &in.qb0,  &in.terrain, &in.vb0, &in.z0, &in.cseason, &in.kr,
        &in.cdir, &in.h,       &in.d,   &in.b,  &in.town,    &in.pitch};
    for (std::size_t r = 0; r < fields.size(); ++r) {
        *fields[r] = texts.rows[r];
    }
    const CaseInputs startUp = startupInputs();
    const auto& [area, areaText, blockage, blockageText, cf] = texts.coefficientRows;
    in.areaItem = area ? itemNamed(loadedAreaItems(), *area) : startUp.areaItem;
    in.loadedArea = areaText.value_or(startUp.loadedArea);
    in.blockage = blockage ? itemNamed(blockageItems(), *blockage) : startUp.blockage;
    in.blockagePhi = blockageText.value_or(startUp.blockagePhi);
    // cf is read as the window reads it, and replaced as the window's
    // automatic interpolation replaces it.
    static_cast<void>(cf);
}

} // namespace zarvo::cli
