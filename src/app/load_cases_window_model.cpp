#include "app/load_cases_window_model.h"

#include "app/file_texts.h"
#include "app/save_flow.h"
#include "core/number_text.h"
#include "files/xls_writer.h"

#include <array>
#include <optional>

namespace zarvo {

namespace {

std::string text(const std::optional<double>& value) {
    return value ? numberText(*value) : std::string();
}

// One table: a row a case, a column a zone, and (for a canopy's cases)
// cf and cf · qp after the zones.
template <class Value>
TextGrid zoneTable(const cases::LoadCaseSet& set, std::string_view corner, bool withForce,
                   Value value) {
    const std::size_t zones = set.envelope.size();
    TextGrid table(1 + zones + (withForce ? 2 : 0), 1 + set.cases.size());
    table.setCell(0, 0, std::string(corner));
    for (std::size_t z = 0; z < zones; ++z) {
        table.setCell(1 + z, 0, std::string(1, set.envelope[z].zone));
    }
    if (withForce) {
        table.setCell(1 + zones, 0, "cf");
        table.setCell(2 + zones, 0, "cf·qp");
    }
    for (std::size_t r = 0; r < set.cases.size(); ++r) {
        const cases::LoadCase& c = set.cases[r];
        table.setCell(0, r + 1, c.name);
        for (const cases::ZoneValue& v : c.zones) {
            for (std::size_t z = 0; z < zones; ++z) {
                if (set.envelope[z].zone == v.zone) {
                    table.setCell(1 + z, r + 1, value(v));
                }
            }
        }
        if (withForce) {
            table.setCell(1 + zones, r + 1, text(c.cf));
            table.setCell(2 + zones, r + 1, text(c.cfqp));
        }
    }
    return table;
}

TextGrid envelopeTable(const cases::LoadCaseSet& set) {
    TextGrid table(5, 1 + set.envelope.size());
    const std::array<const char*, 5> heads{"Зона", "max w, kN/m²", "случай", "min w, kN/m²",
                                           "случай"};
    for (std::size_t c = 0; c < heads.size(); ++c) {
        table.setCell(c, 0, heads[c]);
    }
    for (std::size_t r = 0; r < set.envelope.size(); ++r) {
        const cases::EnvelopeRow& row = set.envelope[r];
        table.setCell(0, r + 1, std::string(1, row.zone));
        table.setCell(1, r + 1, numberText(row.max));
        table.setCell(2, r + 1, row.maxCase);
        table.setCell(3, r + 1, numberText(row.min));
        table.setCell(4, r + 1, row.minCase);
    }
    return table;
}

} // namespace

LoadCasesWindowModel::LoadCasesWindowModel(Prompts& prompts)
    : Form(load_cases_names::window), prompts_(prompts) {}

void LoadCasesWindowModel::showSet(const cases::LoadCaseSet& set, std::string fileName) {
    const bool canopy = !set.cases.empty() && set.cases.front().cf.has_value();
    casesGrid.assign(zoneTable(set, "w, kN/m²", canopy,
                               [](const cases::ZoneValue& v) { return numberText(v.w); }));
    loadsGrid.assign(zoneTable(set, "товар, kN/m", false,
                               [](const cases::ZoneValue& v) { return text(v.load); }));
    envelopeGrid.assign(envelopeTable(set));
    fileName_ = std::move(fileName);
    show(ShowMode::Modeless);
}

void LoadCasesWindowModel::clear() {
    casesGrid.assign(TextGrid(1, 1));
    loadsGrid.assign(TextGrid(1, 1));
    envelopeGrid.assign(TextGrid(5, 1));
}

void LoadCasesWindowModel::save() {
    FileDialogOptions options;
    options.fileName = fileName_;
    options.filter = file_texts::kXlsFilter;
    options.defaultExt = file_texts::kXlsExtension;
    options.overwritePrompt = true;
    saveThroughDialog(
        prompts_, options, Replacing::AskFirst, [this](const std::filesystem::path& file) {
            const TextGrid cases = casesGrid.texts();
            const TextGrid loads = loadsGrid.texts();
            const TextGrid envelope = envelopeGrid.texts();
            const std::array<files::NamedSheet, 3> sheets{
                {{{cases}, "Случаи"}, {{loads}, "Товари на рамка"}, {{envelope}, "Обвивна"}}};
            files::writeWorkbook(file, sheets);
        });
}

} // namespace zarvo
