#include "cli/case_output.h"

#include "cli/json_writer.h"
#include "cli/table_output.h"

#include <unordered_map>

namespace zarvo::cli {

namespace {

constexpr std::string_view kZones = "ABCDEFGHIJ";

const std::string& textOf(const NamedTexts& texts, std::string_view name) {
    static const std::string none;
    for (const NamedText& t : texts) {
        if (t.name == name) {
            return t.text;
        }
    }
    return none;
}

// name = text pairs on one line.
void writePairs(std::ostream& out, const NamedTexts& texts, std::string_view unit = {}) {
    bool first = true;
    for (const NamedText& t : texts) {
        out << (first ? "" : ", ") << t.name << " = " << t.text;
        first = false;
    }
    if (!unit.empty()) {
        out << ' ' << unit;
    }
    out << '\n';
}

std::string rowText(const std::vector<std::string>& row) {
    std::string text = row.empty() ? "" : row[0] + "°:";
    for (std::size_t k = 1; k < row.size(); ++k) {
        text += ' ' + (row[k].empty() ? std::string("-") : row[k]);
    }
    return text;
}

void writeObject(JsonWriter& json, std::string_view key, const NamedTexts& texts) {
    json.key(key);
    json.beginObject();
    for (const NamedText& t : texts) {
        json.key(t.name);
        if (t.name == "terrain" || t.name == "town") {
            json.string(t.text);
        } else {
            json.numberText(t.text);
        }
    }
    json.endObject();
}

void writeRowArray(JsonWriter& json, std::string_view key, const std::vector<std::string>& row) {
    json.key(key);
    json.beginArray();
    for (const std::string& cell : row) {
        json.numberText(cell);
    }
    json.endArray();
}

// The cpe texts past alpha and h/d: the zones.
NamedTexts zoneCoefficients(const NamedTexts& cpe) {
    NamedTexts zones;
    for (const NamedText& t : cpe) {
        if (t.name.size() == 1) {
            zones.push_back(t);
        }
    }
    return zones;
}

} // namespace

void writeCaseText(std::ostream& out, const CaseResult& r) {
    out << r.scheme->caption << " (--roof " << r.roof << " --wind " << r.wind << ")\n";
    if (!r.table.empty()) {
        out << "Coefficient table: " << r.table;
        if (!r.eavesRow.empty()) {
            out << ", row \"" << r.eavesRow << '"';
        }
        out << '\n';
    }
    out << "Site: ";
    writePairs(out, r.site);
    if (r.rounding == Rounding::Exact) {
        out << "Rounding: exact, no value rounded before it is used\n";
    }
    if (!r.peak.empty()) {
        out << "Peak velocity pressure: ";
        writePairs(out, r.peak, "(z m, qb and qp kN/m2)");
    }
    if (!r.extents.empty()) {
        out << "Extents [m]: ";
        writePairs(out, r.extents);
    }
    if (const std::string& alpha = textOf(r.cpe, "alpha"); !alpha.empty()) {
        out << "Roof pitch alpha = " << alpha << "°";
        if (!r.lower.empty()) {
            out << ", interpolated between the rows " << rowText(r.lower) << " and "
                << rowText(r.upper);
        }
        out << '\n';
    }
    if (const std::string& hd = textOf(r.cpe, "h/d"); !hd.empty()) {
        out << "h/d = " << hd << '\n';
    }
    if (const std::string& area = textOf(r.cpe, "area"); !area.empty()) {
        out << "Loaded area A = " << area << " m2\n";
    }
    if (const std::string& phi = textOf(r.cpe, "blockage"); !phi.empty()) {
        out << "Blockage phi = " << phi << '\n';
    }
    if (!r.force.empty()) {
        out << "Overall force: ";
        writePairs(out, r.force, "(cf*qp kN/m2)");
    }
    const NamedTexts zones = zoneCoefficients(r.cpe);
    if (!zones.empty()) {
        std::vector<std::string> header{"zone", "cpe"};
        for (const CpiResult& c : r.cpis) {
            const std::string suffix = c.cpi.empty() ? "" : " cpi=" + c.cpi;
            header.push_back("w" + suffix);
            header.push_back("load" + suffix);
        }
        std::vector<std::vector<std::string>> rows;
        for (const NamedText& zone : zones) {
            std::vector<std::string> row{std::string(zone.name), zone.text};
            for (const CpiResult& c : r.cpis) {
                row.push_back(textOf(c.w, zone.name));
                row.push_back(textOf(c.loads, zone.name));
            }
            rows.push_back(std::move(row));
        }
        out << "Net pressure w [kN/m2] and line load on one frame [kN/m]:\n";
        writeTable(out, OutputFormat::Text, header, rows);
    }
    if (r.failure) {
        out << "Stopped: " << *r.failure << '\n';
    }
}

void writeCaseJson(std::ostream& out, const CaseResult& r) {
    JsonWriter json(out);
    json.beginObject();
    json.key("rounding");
    json.string(roundingName(r.rounding));
    json.key("scheme");
    json.beginObject();
    json.key("caption");
    json.string(r.scheme->caption);
    json.key("roof");
    json.string(r.roof);
    json.key("wind");
    json.integer(r.wind);
    json.key("table");
    json.string(r.table);
    if (!r.eavesRow.empty()) {
        json.key("eaves");
        json.string(r.eavesRow);
    }
    json.endObject();
    writeObject(json, "site", r.site);
    writeObject(json, "peak", r.peak);
    writeObject(json, "extents", r.extents);
    json.key("cpe");
    json.beginObject();
    for (const std::string_view name : {"alpha", "h/d", "area", "blockage"}) {
        if (const std::string& text = textOf(r.cpe, name); !text.empty()) {
            json.key(name);
            json.numberText(text);
        }
    }
    if (!r.lower.empty()) {
        writeRowArray(json, "lower", r.lower);
        writeRowArray(json, "upper", r.upper);
    }
    writeObject(json, "zones", zoneCoefficients(r.cpe));
    json.endObject();
    if (!r.force.empty()) {
        writeObject(json, "force", r.force);
    }
    json.key("cpis");
    json.beginArray();
    for (const CpiResult& c : r.cpis) {
        json.beginObject();
        json.key("cpi");
        if (c.cpi.empty()) {
            json.null();
        } else {
            json.numberText(c.cpi);
        }
        writeObject(json, "w", c.w);
        writeObject(json, "lineLoads", c.loads);
        json.endObject();
    }
    json.endArray();
    json.key("error");
    if (r.failure) {
        json.string(*r.failure);
    } else {
        json.null();
    }
    json.endObject();
    out << '\n';
}

const std::vector<std::string>& resultColumns() {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> c{"scheme.caption", "scheme.roof", "scheme.wind", "scheme.table",
                                   "scheme.eaves"};
        for (const char* name :
             {"qb0", "vb0", "terrain", "z0", "kr", "zmin", "cdir", "cseason", "town"}) {
            c.push_back(std::string("site.") + name);
        }
        for (const char* name : {"z", "cr", "Iv", "qb", "ce", "qp"}) {
            c.push_back(std::string("peak.") + name);
        }
        for (const char* name :
             {"b", "d", "e", "e/2", "e/4", "e/10", "b-e/2", "A", "B", "C", "b/10", "d/10", "d/5"}) {
            c.push_back(std::string("extents.") + name);
        }
        for (const char* name : {"alpha", "h/d", "area", "blockage", "lower", "upper"}) {
            c.push_back(std::string("cpe.") + name);
        }
        for (const std::string prefix : {"cpe.", "", "w.", "load."}) {
            if (prefix.empty()) {
                // Not "cpi": a batch's own column of that name comes first.
                c.push_back("w.cpi");
                continue;
            }
            for (const char zone : kZones) {
                c.push_back(prefix + zone);
            }
        }
        c.insert(c.end(), {"force.cf", "force.cf*qp", "rounding", "error"});
        return c;
    }();
    return columns;
}

std::vector<std::vector<std::string>> resultRows(const CaseResult& r) {
    static const std::unordered_map<std::string, std::size_t> columnIndex = [] {
        std::unordered_map<std::string, std::size_t> index;
        for (std::size_t i = 0; i < resultColumns().size(); ++i) {
            index.emplace(resultColumns()[i], i);
        }
        return index;
    }();
    std::vector<std::string> common(resultColumns().size());
    const auto put = [&](std::vector<std::string>& row, std::string_view prefix,
                         const NamedTexts& texts) {
        std::string column(prefix);
        for (const NamedText& t : texts) {
            column.resize(prefix.size());
            column += t.name;
            row[columnIndex.at(column)] = t.text;
        }
    };
    common[0] = r.scheme->caption;
    common[1] = r.roof;
    common[2] = std::to_string(r.wind);
    common[3] = r.table;
    common[4] = r.eavesRow;
    common[columnIndex.at("rounding")] = roundingName(r.rounding);
    put(common, "site.", r.site);
    put(common, "peak.", r.peak);
    put(common, "extents.", r.extents);
    put(common, "cpe.", r.cpe);
    put(common, "force.", r.force);
    if (!r.lower.empty()) {
        common[columnIndex.at("cpe.lower")] = r.lower[0];
        common[columnIndex.at("cpe.upper")] = r.upper[0];
    }
    std::vector<std::vector<std::string>> rows;
    for (const CpiResult& c : r.cpis) {
        std::vector<std::string> row = common;
        row[columnIndex.at("w.cpi")] = c.cpi;
        put(row, "w.", c.w);
        put(row, "load.", c.loads);
        rows.push_back(std::move(row));
    }
    if (r.failure) {
        // The cpi that stopped gets the row with the message.
        rows.push_back(std::move(common));
        rows.back().back() = *r.failure;
    }
    return rows;
}

std::vector<std::string> errorRow(const std::string& message) {
    std::vector<std::string> row(resultColumns().size());
    row.back() = message;
    return row;
}

} // namespace zarvo::cli
