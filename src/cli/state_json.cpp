#include "cli/state_json.h"

#include "cli/json_writer.h"
#include "core/component_visit.h"

namespace zarvo::cli {

namespace {

template <class T> std::vector<const T*> componentsOf(const Form& form) {
    std::vector<const T*> result;
    for (const Component* component : form.components()) {
        if (const T* typed = componentAs<T>(component)) {
            result.push_back(typed);
        }
    }
    return result;
}

void writeFields(JsonWriter& json, const Form& form) {
    json.key("fields");
    json.beginObject();
    for (const TextField* field : componentsOf<TextField>(form)) {
        json.key(field->name());
        json.beginObject();
        json.key("text");
        json.string(field->text());
        json.key("visible");
        json.boolean(field->visible());
        json.key("enabled");
        json.boolean(field->enabled());
        json.endObject();
    }
    json.endObject();
}

void writeChoices(JsonWriter& json, const Form& form) {
    json.key("choices");
    json.beginObject();
    for (const Component* component : form.components()) {
        visit(*component, Overloaded{
                              [&](const RadioGroup& radio) {
                                  json.key(radio.name());
                                  json.beginObject();
                                  json.key("index");
                                  json.integer(radio.index());
                                  json.key("enabled");
                                  json.boolean(radio.enabled());
                                  json.endObject();
                              },
                              [&](const ComboBox& combo) {
                                  json.key(combo.name());
                                  json.beginObject();
                                  json.key("index");
                                  json.integer(combo.index());
                                  json.key("text");
                                  json.string(combo.text());
                                  json.endObject();
                              },
                              [&](const CheckBox& box) {
                                  json.key(box.name());
                                  json.beginObject();
                                  json.key("checked");
                                  json.boolean(box.checked());
                                  json.endObject();
                              },
                              // Fields, grids, series and pages have their own sections.
                              [](const auto&) {},
                          });
    }
    json.endObject();
}

void writeGrids(JsonWriter& json, const Form& form) {
    json.key("grids");
    json.beginObject();
    for (const Grid* grid : componentsOf<Grid>(form)) {
        json.key(grid->name());
        json.beginObject();
        json.key("cols");
        json.integer(static_cast<long long>(grid->cols()));
        json.key("rows");
        json.integer(static_cast<long long>(grid->rows()));
        json.key("row");
        json.integer(static_cast<long long>(grid->row()));
        json.key("cells");
        json.beginArray();
        for (std::size_t r = 0; r < grid->rows(); ++r) {
            json.beginArray();
            for (std::size_t c = 0; c < grid->cols(); ++c) {
                json.string(grid->cell(c, r));
            }
            json.endArray();
        }
        json.endArray();
        json.endObject();
    }
    json.endObject();
}

void writeSeries(JsonWriter& json, const Form& form) {
    json.key("series");
    json.beginObject();
    for (const Series* series : componentsOf<Series>(form)) {
        json.key(series->name());
        json.beginArray();
        for (const auto& [x, y] : series->points()) {
            json.beginArray();
            json.number(x);
            json.number(y);
            json.endArray();
        }
        json.endArray();
    }
    json.endObject();
}

void writePages(JsonWriter& json, const Form& form) {
    json.key("pages");
    json.beginObject();
    for (const PageControl* notebook : componentsOf<PageControl>(form)) {
        json.key(notebook->name());
        json.string(notebook->activePage());
    }
    json.endObject();
}

void writeMessage(JsonWriter& json, const PromptRecord& record) {
    using Kind = PromptRecord::Kind;
    json.beginObject();
    json.key("step");
    json.integer(record.step);
    json.key("kind");
    json.string(promptKindName(record.kind));
    if (record.kind == Kind::Message || record.kind == Kind::Question) {
        json.key("caption");
        json.string(record.caption);
    }
    json.key("text");
    json.string(record.text);
    if (record.kind != Kind::Message && record.kind != Kind::Error) {
        json.key("answer");
        json.string(record.answer);
    }
    json.endObject();
}

} // namespace

std::string_view promptKindName(PromptRecord::Kind kind) {
    switch (kind) {
    case PromptRecord::Kind::Message:
        return "message";
    case PromptRecord::Kind::Error:
        return "error";
    case PromptRecord::Kind::Question:
        return "question";
    case PromptRecord::Kind::SaveDialog:
        return "save-dialog";
    case PromptRecord::Kind::OpenDialog:
        return "open-dialog";
    }
    return "message";
}

void writeJson(std::ostream& out, Application& app, const std::vector<PromptRecord>& prompts) {
    writeJson(out, app.forms(), &app.mainModel(), prompts);
}

void writeJson(std::ostream& out, const std::vector<Form*>& windows,
               const MainWindowModel* mainModel, const std::vector<PromptRecord>& prompts) {
    JsonWriter json(out);
    json.beginObject();
    json.key("version");
    json.string(ZARVO_VERSION);
    json.key("windows");
    json.beginObject();
    for (const Form* form : windows) {
        json.key(form->name());
        json.beginObject();
        if (form == mainModel) {
            json.key("schemeIndex");
            json.integer(mainModel->schemeIndex);
        }
        writeFields(json, *form);
        writeChoices(json, *form);
        writeGrids(json, *form);
        writeSeries(json, *form);
        writePages(json, *form);
        json.key("visible");
        json.boolean(form->visible());
        json.endObject();
    }
    json.endObject();
    json.key("messages");
    json.beginArray();
    for (const PromptRecord& record : prompts) {
        writeMessage(json, record);
    }
    json.endArray();
    json.endObject();
    out << '\n';
}

} // namespace zarvo::cli
