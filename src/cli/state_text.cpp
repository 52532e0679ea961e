#include "cli/state_text.h"

#include "cli/json_writer.h"
#include "cli/state_json.h"

#include <algorithm>
#include <string>

namespace zarvo::cli {

namespace {

// Characters, not bytes: the Cyrillic headers take two bytes each.
std::size_t displayWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Line breaks and tabs would break the layout: they are shown escaped.
std::string oneLine(std::string_view text) {
    if (text.find_first_of("\n\r\t") == std::string_view::npos) {
        return std::string(text);
    }
    const std::string quoted = jsonString(text);
    return quoted.substr(1, quoted.size() - 2);
}

std::string flags(bool visible, bool enabled) {
    std::string result;
    if (!visible) {
        result += " (hidden)";
    }
    if (!enabled) {
        result += " (disabled)";
    }
    return result;
}

std::string itemText(const std::vector<std::string>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) {
        return "no item";
    }
    return items[static_cast<std::size_t>(index)] + " (item " + std::to_string(index) + ")";
}

void writeGrid(std::ostream& out, const Grid& grid) {
    out << "  " << grid.name() << " (" << grid.cols() << " x " << grid.rows() << ", row "
        << grid.row() << ")";
    // Trailing empty rows are left out.
    std::size_t usedRows = 0;
    for (std::size_t r = 0; r < grid.rows(); ++r) {
        for (std::size_t c = 0; c < grid.cols(); ++c) {
            if (!grid.cell(c, r).empty()) {
                usedRows = r + 1;
            }
        }
    }
    if (usedRows == 0) {
        out << ": empty\n";
        return;
    }
    out << ":\n";
    // Trailing empty cells of a row are left out.
    const auto usedColsOf = [&grid](std::size_t r) {
        std::size_t used = 0;
        for (std::size_t c = 0; c < grid.cols(); ++c) {
            if (!grid.cell(c, r).empty()) {
                used = c + 1;
            }
        }
        return used;
    };
    // A row of one cell (a table's title) does not widen the first column.
    std::vector<std::size_t> widths(grid.cols(), 0);
    for (std::size_t r = 0; r < usedRows; ++r) {
        if (usedColsOf(r) < 2) {
            continue;
        }
        for (std::size_t c = 0; c < grid.cols(); ++c) {
            widths[c] = std::max(widths[c], displayWidth(oneLine(grid.cell(c, r))));
        }
    }
    for (std::size_t r = 0; r < usedRows; ++r) {
        const std::size_t usedCols = usedColsOf(r);
        std::string line = "    ";
        for (std::size_t c = 0; c < usedCols; ++c) {
            const std::string text = oneLine(grid.cell(c, r));
            line += text;
            if (c + 1 < usedCols) {
                line.append(widths[c] - displayWidth(text), ' ');
                line += " | ";
            }
        }
        out << line << '\n';
    }
}

void writeComponent(std::ostream& out, const Component& component) {
    visit(component,
          Overloaded{
              [&](const TextField& field) {
                  if (!field.text().empty()) {
                      out << "  " << field.name() << " = " << oneLine(field.text())
                          << flags(field.visible(), field.enabled()) << '\n';
                  }
              },
              [&](const ComboBox& combo) {
                  out << "  " << combo.name() << " = " << oneLine(combo.text()) << " ["
                      << itemText(combo.items(), combo.index()) << "]"
                      << flags(true, combo.enabled()) << '\n';
              },
              [&](const RadioGroup& radio) {
                  out << "  " << radio.name() << ": " << itemText(radio.items(), radio.index())
                      << flags(true, radio.enabled()) << '\n';
              },
              [&](const CheckBox& box) {
                  out << "  " << box.name() << ": " << (box.checked() ? "checked" : "not checked")
                      << '\n';
              },
              [&](const PageControl& notebook) {
                  out << "  " << notebook.name() << ": page " << notebook.activePage() << '\n';
              },
              [&](const Grid& grid) { writeGrid(out, grid); },
              [&](const Series& series) {
                  out << "  " << series.name() << ": " << series.points().size() << " points";
                  for (const auto& [x, y] : series.points()) {
                      out << " (" << jsonNumber(x) << ", " << jsonNumber(y) << ")";
                  }
                  out << '\n';
              },
          });
}

} // namespace

void writeText(std::ostream& out, Application& app, const std::vector<PromptRecord>& prompts) {
    for (const Form* form : app.forms()) {
        out << form->name() << (form->visible() ? " (shown)" : " (hidden)") << '\n';
        if (form == &app.mainModel()) {
            out << "  schemeIndex: " << app.mainModel().schemeIndex << '\n';
        }
        for (const Component* component : form->components()) {
            writeComponent(out, *component);
        }
        out << '\n';
    }
    out << "Messages:";
    if (prompts.empty()) {
        out << " none\n";
        return;
    }
    out << '\n';
    for (const PromptRecord& record : prompts) {
        out << "  step " << record.step << ", " << promptKindName(record.kind);
        if (!record.caption.empty()) {
            out << " \"" << oneLine(record.caption) << "\"";
        }
        out << ": " << oneLine(record.text);
        if (record.kind != PromptRecord::Kind::Message &&
            record.kind != PromptRecord::Kind::Error) {
            out << " -> " << record.answer;
        }
        out << '\n';
    }
}

} // namespace zarvo::cli
