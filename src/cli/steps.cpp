#include "cli/steps.h"

#include "core/component_visit.h"

#include <charconv>
#include <string_view>

namespace zarvo::cli {

namespace {

[[noreturn]] void fail(const StepArgument& step, const std::string& reason) {
    throw UsageError("step " + std::to_string(step.number) + " (" + describe(step) +
                     "): " + reason);
}

std::string windowList(const Application& app) {
    std::string list;
    for (const Form* form : app.forms()) {
        list += list.empty() ? "" : ", ";
        list += form->name();
    }
    return list;
}

Form& findForm(const Application& app, std::string_view name, const StepArgument& step) {
    Form* form = app.form(name);
    if (form == nullptr) {
        fail(step, "no window '" + std::string(name) + "' (windows: " + windowList(app) + ")");
    }
    return *form;
}

Component& findComponent(const Form& form, std::string_view name, const StepArgument& step) {
    Component* component = form.find(name);
    if (component == nullptr) {
        fail(step, form.name() + " has no component '" + std::string(name) + "'");
    }
    return *component;
}

// What a component is, and the --set forms that apply to it.
std::string kindAndForms(const Component& c, const std::string& target) {
    return visit(
        c, Overloaded{
               [&](const TextField&) -> std::string {
                   return "a text field; set it with " + target + "=TEXT";
               },
               [&](const ComboBox&) -> std::string {
                   return "a combo box; set it with " + target + "=TEXT or " + target + ".index=N";
               },
               [&](const Grid&) -> std::string {
                   return "a grid; set it with " + target + "[C,R]=TEXT or " + target + ".row=N";
               },
               [&](const RadioGroup&) -> std::string {
                   return "a radio group; set it with " + target + ".index=N";
               },
               [&](const CheckBox&) -> std::string {
                   return "a check box; set it with " + target + ".checked=0|1";
               },
               [](const PageControl&) -> std::string {
                   return "a notebook, whose page only the handlers change";
               },
               [](const Series&) -> std::string {
                   return "a chart series, which only the handlers fill";
               },
           });
}

// A whole decimal number, nothing before or after it.
bool parseWhole(std::string_view text, long long& value) {
    if (text.empty()) {
        return false;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

[[noreturn]] void misfit(const StepArgument& step, const Component& component,
                         const std::string& target) {
    fail(step, target + " is " + kindAndForms(component, target));
}

Step makeStep(const StepArgument& arg, std::function<std::string(ScriptedPrompts&)> fn) {
    return Step{arg.number, describe(arg), arg.kind == StepArgument::Kind::Do, std::move(fn)};
}

Step resolveCell(const StepArgument& arg, Form& form, std::string_view selector,
                 std::string value) {
    const std::string target = form.name() + "." + std::string(selector);
    const std::size_t open = selector.find('[');
    const std::size_t comma = selector.find(',', open);
    if (selector.back() != ']' || comma == std::string_view::npos) {
        fail(arg, "expected WINDOW.GRID[C,R]=TEXT");
    }
    long long col = 0;
    long long row = 0;
    if (!parseWhole(selector.substr(open + 1, comma - open - 1), col) ||
        !parseWhole(selector.substr(comma + 1, selector.size() - comma - 2), row) || col < 0 ||
        row < 0) {
        fail(arg, "expected WINDOW.GRID[C,R]=TEXT with C and R whole numbers from 0");
    }
    Component& component = findComponent(form, selector.substr(0, open), arg);
    auto* grid = componentAs<Grid>(&component);
    if (grid == nullptr) {
        misfit(arg, component, form.name() + "." + component.name());
    }
    const auto c = static_cast<std::size_t>(col);
    const auto r = static_cast<std::size_t>(row);
    if (c >= grid->cols() || r >= grid->rows()) {
        fail(arg, target + " is outside the grid (" + std::to_string(grid->cols()) + " columns, " +
                      std::to_string(grid->rows()) + " rows)");
    }
    return makeStep(arg, [grid, c, r, target, value = std::move(value)](ScriptedPrompts&) {
        // A grid loaded from a workbook may have become smaller since.
        if (c >= grid->cols() || r >= grid->rows()) {
            return target + " is outside the grid now (" + std::to_string(grid->cols()) +
                   " columns, " + std::to_string(grid->rows()) + " rows); nothing written";
        }
        grid->setCell(c, r, value);
        return std::string();
    });
}

Step resolveSet(const StepArgument& arg, Application& app) {
    const std::string_view text = arg.text;
    const std::size_t equals = text.find('=');
    const std::size_t dot = text.find('.');
    if (equals == std::string_view::npos || dot == std::string_view::npos || dot == 0 ||
        dot > equals) {
        fail(arg, "expected WINDOW.NAME=TEXT");
    }
    Form& form = findForm(app, text.substr(0, dot), arg);
    const std::string_view selector = text.substr(dot + 1, equals - dot - 1);
    std::string value(text.substr(equals + 1));
    if (selector.empty()) {
        fail(arg, "expected WINDOW.NAME=TEXT");
    }
    if (selector.find('[') != std::string_view::npos) {
        return resolveCell(arg, form, selector, std::move(value));
    }

    const std::size_t propertyDot = selector.find('.');
    const std::string_view name = selector.substr(0, propertyDot);
    const std::string_view property = propertyDot == std::string_view::npos
                                          ? std::string_view()
                                          : selector.substr(propertyDot + 1);
    Component& component = findComponent(form, name, arg);
    const std::string target = form.name() + "." + component.name();

    if (propertyDot == std::string_view::npos) {
        if (auto* field = componentAs<TextField>(&component)) {
            return makeStep(arg, [field, value](ScriptedPrompts&) {
                field->setText(value);
                return std::string();
            });
        }
        if (auto* combo = componentAs<ComboBox>(&component)) {
            return makeStep(arg, [combo, value](ScriptedPrompts&) {
                combo->setText(value);
                return std::string();
            });
        }
        misfit(arg, component, target);
    }

    long long number = 0;
    if (property == "row") {
        auto* grid = componentAs<Grid>(&component);
        if (grid == nullptr) {
            misfit(arg, component, target);
        }
        if (!parseWhole(value, number) || number < 0 ||
            static_cast<std::size_t>(number) >= grid->rows()) {
            fail(arg, target + ".row must be a row of the grid, 0 to " +
                          std::to_string(static_cast<long long>(grid->rows()) - 1));
        }
        const auto row = static_cast<std::size_t>(number);
        return makeStep(arg, [grid, row, target](ScriptedPrompts&) {
            if (row >= grid->rows()) {
                return target + " has no row " + std::to_string(row) + " now (" +
                       std::to_string(grid->rows()) + " rows); the current row stays";
            }
            grid->setRow(row);
            return std::string();
        });
    }
    if (property == "index") {
        auto* radio = componentAs<RadioGroup>(&component);
        auto* combo = componentAs<ComboBox>(&component);
        if (radio == nullptr && combo == nullptr) {
            misfit(arg, component, target);
        }
        const std::size_t count = radio != nullptr ? radio->items().size() : combo->items().size();
        if (!parseWhole(value, number) || number < -1 || number >= static_cast<long long>(count)) {
            fail(arg, target + ".index must be -1 (no item) to " +
                          std::to_string(static_cast<long long>(count) - 1));
        }
        const int index = static_cast<int>(number);
        return makeStep(arg, [radio, combo, index](ScriptedPrompts&) {
            if (radio != nullptr) {
                radio->setIndex(index);
            } else {
                combo->setIndex(index);
            }
            return std::string();
        });
    }
    if (property == "checked") {
        auto* box = componentAs<CheckBox>(&component);
        if (box == nullptr) {
            misfit(arg, component, target);
        }
        if (value != "0" && value != "1") {
            fail(arg, target + ".checked must be 0 or 1");
        }
        const bool checked = value == "1";
        return makeStep(arg, [box, checked](ScriptedPrompts&) {
            box->setChecked(checked);
            return std::string();
        });
    }
    fail(arg, "unknown property '" + std::string(property) +
                  "' (row, index or checked; or WINDOW.NAME=TEXT)");
}

Step resolveDo(const StepArgument& arg, Application& app) {
    const std::string_view text = arg.text;
    const std::size_t colons = text.find("::");
    if (colons == std::string_view::npos || colons == 0 || colons + 2 >= text.size()) {
        fail(arg, "expected WINDOW::HANDLER");
    }
    const Form& form = findForm(app, text.substr(0, colons), arg);
    const std::string_view name = text.substr(colons + 2);
    const HandlerTable* table = app.handlers(form.name());
    const HandlerTable::Handler* handler = table != nullptr ? table->find(name) : nullptr;
    if (handler == nullptr) {
        fail(arg, form.name() + " has no handler '" + std::string(name) + "'");
    }
    return makeStep(arg, [&app, handler](ScriptedPrompts&) {
        app.run(*handler);
        return std::string();
    });
}

Step resolveAnswer(const StepArgument& arg) {
    if (arg.text.empty()) {
        fail(arg, "expected yes, no, ok, cancel or a file path");
    }
    return makeStep(arg, [answer = arg.text](ScriptedPrompts& prompts) {
        prompts.queueAnswer(answer);
        return std::string();
    });
}

} // namespace

std::vector<Step> resolveSteps(Application& app, const std::vector<StepArgument>& steps) {
    std::vector<Step> resolved;
    resolved.reserve(steps.size());
    for (const StepArgument& step : steps) {
        switch (step.kind) {
        case StepArgument::Kind::Set:
            resolved.push_back(resolveSet(step, app));
            break;
        case StepArgument::Kind::Answer:
            resolved.push_back(resolveAnswer(step));
            break;
        case StepArgument::Kind::Do:
            resolved.push_back(resolveDo(step, app));
            break;
        }
    }
    return resolved;
}

RunOutcome runSteps(Application& app, ScriptedPrompts& prompts, const std::vector<Step>& steps,
                    std::ostream& err) {
    RunOutcome outcome;
    for (const Step& step : steps) {
        prompts.setStep(step.number);
        const std::string failure = step.action(prompts);
        if (!failure.empty()) {
            err << "zarvo-cli: step " << step.number << " (" << step.description << "): " << failure
                << '\n';
            outcome.stepFailed = true;
        }
        if (step.runsHandler && !app.mainModel().visible()) {
            outcome.closedAtStep = step.number;
            break;
        }
    }
    return outcome;
}

} // namespace zarvo::cli
