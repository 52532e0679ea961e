#include "cli/cases_output.h"

#include "cases/case_service.h"
#include "cli/json_writer.h"
#include "cli/table_output.h"

#include <algorithm>
#include <iomanip>

namespace zarvo::cli {

namespace {

// A value of the set as its rounding shows it.
std::string shown(const cases::LoadCaseSet& set, double value) {
    return cases::shownText(value, cases::Shown::Result, set.rounding);
}

std::string optionalText(const cases::LoadCaseSet& set, const std::optional<double>& value) {
    return value ? shown(set, *value) : std::string();
}

std::optional<double> correlationOf(const cases::LoadCaseSet& set, int wind) {
    for (const cases::CorrelationNote& note : set.correlation) {
        if (note.wind == wind) {
            return note.f;
        }
    }
    return std::nullopt;
}

constexpr int kColumn = 8;

// Characters as a terminal shows them: UTF-8 lead bytes only.
std::size_t displayWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string zoneName(char zone) {
    return std::string(1, zone);
}

} // namespace

// One row per case: its name, then a value per zone.
template <class Value>
void writeZoneTable(std::ostream& out, const cases::LoadCaseSet& set, Value value) {
    std::size_t nameWidth = 0;
    for (const cases::LoadCase& c : set.cases) {
        nameWidth = std::max(nameWidth, displayWidth(c.name));
    }
    out << std::string(nameWidth, ' ');
    for (const cases::EnvelopeRow& row : set.envelope) {
        out << std::setw(kColumn) << row.zone;
    }
    out << '\n';
    for (const cases::LoadCase& c : set.cases) {
        out << c.name << std::string(nameWidth - displayWidth(c.name), ' ');
        for (const cases::EnvelopeRow& row : set.envelope) {
            const auto z =
                std::find_if(c.zones.begin(), c.zones.end(),
                             [&](const cases::ZoneValue& v) { return v.zone == row.zone; });
            out << std::setw(kColumn) << (z == c.zones.end() ? std::string("-") : value(*z));
        }
        out << '\n';
    }
}

void writeCasesText(std::ostream& out, const cases::LoadCaseSet& set) {
    if (set.rounding == Rounding::Exact) {
        out << "Rounding: exact, no value rounded before it is used\n\n";
    }
    out << "Net pressure w [kN/m2]\n";
    writeZoneTable(out, set, [&](const cases::ZoneValue& z) { return shown(set, z.w); });
    out << "\nLine load on one frame [kN/m]\n";
    writeZoneTable(out, set, [&](const cases::ZoneValue& z) { return optionalText(set, z.load); });
    for (const cases::LoadCase& c : set.cases) {
        if (c.cf) {
            out << c.name << ": cf " << shown(set, *c.cf) << ", cf*qp " << optionalText(set, c.cfqp)
                << " kN/m2\n";
        }
    }
    for (const cases::CorrelationNote& note : set.correlation) {
        out << "Lack of correlation, wind " << note.wind << ": h/d "
            << shown(set, note.heightDepthRatio) << ", f = " << shown(set, note.f) << '\n';
    }
    out << "\nEnvelope [kN/m2]\n";
    for (const cases::EnvelopeRow& row : set.envelope) {
        out << row.zone << "  max " << std::setw(7) << shown(set, row.max) << "  " << row.maxCase
            << "\n   min " << std::setw(7) << shown(set, row.min) << "  " << row.minCase << '\n';
    }
}

void writeCasesJson(std::ostream& out, const cases::LoadCaseSet& set) {
    JsonWriter json(out);
    json.beginObject();
    json.key("rounding");
    json.string(roundingName(set.rounding));
    json.key("cases");
    json.beginArray();
    for (const cases::LoadCase& c : set.cases) {
        json.beginObject();
        json.key("name");
        json.string(c.name);
        json.key("wind");
        json.integer(c.wind);
        json.key("variant");
        json.string(c.variant);
        json.key("cpi");
        json.numberText(c.cpi);
        json.key("zones");
        json.beginObject();
        for (const cases::ZoneValue& z : c.zones) {
            json.key(zoneName(z.zone));
            json.beginObject();
            json.key("cpe");
            json.numberText(shown(set, z.cpe));
            json.key("w");
            json.numberText(shown(set, z.w));
            json.key("load");
            if (z.load) {
                json.numberText(shown(set, *z.load));
            } else {
                json.null();
            }
            json.endObject();
        }
        json.endObject();
        if (c.cf) {
            json.key("cf");
            json.numberText(shown(set, *c.cf));
            json.key("cf*qp");
            json.numberText(optionalText(set, c.cfqp));
        }
        json.endObject();
    }
    json.endArray();
    json.key("envelope");
    json.beginObject();
    for (const cases::EnvelopeRow& row : set.envelope) {
        json.key(zoneName(row.zone));
        json.beginObject();
        json.key("max");
        json.numberText(shown(set, row.max));
        json.key("maxCase");
        json.string(row.maxCase);
        json.key("min");
        json.numberText(shown(set, row.min));
        json.key("minCase");
        json.string(row.minCase);
        json.endObject();
    }
    json.endObject();
    json.key("correlation");
    if (set.correlation.empty()) {
        json.null();
    } else {
        json.beginObject();
        for (const cases::CorrelationNote& note : set.correlation) {
            json.key(std::to_string(note.wind));
            json.beginObject();
            json.key("f");
            json.numberText(shown(set, note.f));
            json.key("h/d");
            json.numberText(shown(set, note.heightDepthRatio));
            json.endObject();
        }
        json.endObject();
    }
    json.endObject();
    out << '\n';
}

void writeCasesCsv(std::ostream& out, const cases::LoadCaseSet& set) {
    const bool correlation = !set.correlation.empty();
    std::vector<std::string> header{"case", "wind", "variant", "cpi", "zone", "cpe", "w", "load"};
    if (correlation) {
        header.emplace_back("f");
    }
    // The marker of exact, as the column f of the lack of correlation: a
    // set rounded by steps keeps the columns it always had.
    const bool exact = set.rounding == Rounding::Exact;
    if (exact) {
        header.emplace_back("rounding");
    }
    writeCsvRecord(out, header);
    for (const cases::LoadCase& c : set.cases) {
        const std::string f = optionalText(set, correlationOf(set, c.wind));
        const auto row = [&](std::string zone, std::string cpe, std::string w, std::string load) {
            std::vector<std::string> fields{c.name,       std::to_string(c.wind), c.variant,
                                            c.cpi,        std::move(zone),        std::move(cpe),
                                            std::move(w), std::move(load)};
            if (correlation) {
                fields.push_back(f);
            }
            if (exact) {
                fields.emplace_back(roundingName(set.rounding));
            }
            writeCsvRecord(out, fields);
        };
        for (const cases::ZoneValue& z : c.zones) {
            row(zoneName(z.zone), shown(set, z.cpe), shown(set, z.w), optionalText(set, z.load));
        }
        if (c.cf) {
            row("cf", shown(set, *c.cf), optionalText(set, c.cfqp), "");
        }
    }
}

} // namespace zarvo::cli
