// The calculation report "Записка (PDF)" and its "Печат": the window's
// calculation and frame commands run on copies of the window, one for each
// internal pressure case, and the report is made from the copies' texts.
// The window's own fields do not change.
#include "app/main_window_model.h"

#include "app/grid_export.h"
#include "app/report_content.h"
#include "app/report_texts.h"
#include "app/report_writer.h"
#include "app/settings_writer.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/utf8_path.h"
#include "files/atomic_file.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo {

namespace {

// The internal pressure cases every report shows; the window's own value is
// a third case when it is another number.
constexpr std::string_view kPositiveCpi = "0.2";
constexpr std::string_view kNegativeCpi = "-0.3";

std::vector<std::string> internalPressureCases(const std::string& windowCpi) {
    std::vector<std::string> cases{std::string(kPositiveCpi), std::string(kNegativeCpi)};
    // A text that is no number stops the report as it stops the run.
    const double own = parseNumber(windowCpi);
    if (own != parseNumber(kPositiveCpi) && own != parseNumber(kNegativeCpi)) {
        cases.push_back(windowCpi);
    }
    return cases;
}

// What the copies' handlers tell the user reaches the user; any message or
// error box means the step stopped there.
class CopyPrompts : public Prompts {
public:
    explicit CopyPrompts(Prompts& user) : user_(user) {}

    void message(std::string_view caption, std::string_view text, MessageIcon icon) override {
        stopped = true;
        user_.message(caption, text, icon);
    }
    void error(std::string_view text) override {
        stopped = true;
        user_.error(text);
    }
    bool confirm(std::string_view, std::string_view, MessageIcon) override { return false; }
    std::optional<std::string> saveFileName(const FileDialogOptions&) override { return {}; }
    std::optional<std::string> openFileName(const FileDialogOptions&) override { return {}; }

    bool stopped = false;

private:
    Prompts& user_;
};

// Every component's state, by name, from the window into its copy.
void copyWindowState(const MainWindowModel& from, MainWindowModel& to) {
    to.schemeIndex = from.schemeIndex;
    for (const Component* source : from.components()) {
        Component* target = to.find(source->name());
        if (const auto* field = dynamic_cast<const TextField*>(source)) {
            auto& copy = dynamic_cast<TextField&>(*target);
            copy.setText(field->text());
            copy.setVisible(field->visible());
            copy.setEnabled(field->enabled());
        } else if (const auto* grid = dynamic_cast<const Grid*>(source)) {
            auto& copy = dynamic_cast<Grid&>(*target);
            copy.assign(grid->texts(), grid->sizes());
            copy.setRow(grid->row());
        } else if (const auto* radio = dynamic_cast<const RadioGroup*>(source)) {
            auto& copy = dynamic_cast<RadioGroup&>(*target);
            copy.setIndex(radio->index());
            copy.setEnabled(radio->enabled());
        } else if (const auto* combo = dynamic_cast<const ComboBox*>(source)) {
            auto& copy = dynamic_cast<ComboBox&>(*target);
            copy.setText(combo->text());
            copy.setEnabled(combo->enabled());
        } else if (const auto* box = dynamic_cast<const CheckBox*>(source)) {
            dynamic_cast<CheckBox&>(*target).setChecked(box->checked());
        } else if (const auto* pages = dynamic_cast<const PageControl*>(source)) {
            dynamic_cast<PageControl&>(*target).setActiveIndex(pages->activeIndex());
        }
    }
}

} // namespace

std::optional<report::Document> MainWindowModel::makeReport() {
    CopyPrompts copyPrompts(prompts_);
    std::vector<std::unique_ptr<MainWindowModel>> runs;
    for (const std::string& cpi : internalPressureCases(cpiField.text())) {
        auto copy = std::make_unique<MainWindowModel>(copyPrompts, dataFolder_);
        copyWindowState(*this, *copy);
        copy->areaWrites_ = areaWrites_;
        copy->cpiField.setText(cpi);
        copy->calculate();
        if (copyPrompts.stopped) {
            return std::nullopt;
        }
        copy->calculateFrame();
        runs.push_back(std::move(copy));
    }
    std::vector<const MainWindowModel*> cases;
    cases.reserve(runs.size());
    for (const auto& run : runs) {
        cases.push_back(run.get());
    }
    return report::reportDocument(*this, cases);
}

void MainWindowModel::writePdfReport() {
    if (reportWriter_ == nullptr) {
        throw UserError(std::string(report_texts::kNeedsQt));
    }
    const std::optional<report::Document> document = makeReport();
    if (!document) {
        return;
    }
    const std::vector<unsigned char> pdf = reportWriter_->pdf(*document);

    FileDialogOptions options;
    options.fileName = schemeCaption.text() + ".pdf";
    options.filter = report_texts::kPdfFilter;
    options.defaultExt = report_texts::kPdfExtension;
    options.overwritePrompt = true;
    const std::optional<std::string> file = prompts_.saveFileName(options);
    if (!file) {
        return;
    }
    const std::filesystem::path path = pathFromUtf8(*file);
    if (!mayReplace(prompts_, path)) {
        return;
    }
    files::writeFileAtomically(path, pdf);
    keepReportHeading();
}

void MainWindowModel::printReport() {
    if (reportWriter_ == nullptr) {
        throw UserError(std::string(report_texts::kNeedsQt));
    }
    const std::optional<report::Document> document = makeReport();
    if (document && reportWriter_->print(*document)) {
        keepReportHeading();
    }
}

// The heading's fields and the settings that keep them.
std::vector<std::pair<std::string_view, TextField*>> MainWindowModel::reportHeadingFields() {
    return {{report_texts::kObjectKey, &reportObjectField},
            {report_texts::kAuthorKey, &reportAuthorField},
            {report_texts::kCheckerKey, &reportCheckerField}};
}

void MainWindowModel::setReportHeadingStore(SettingsWriter* store) {
    reportHeadingStore_ = store;
    if (store != nullptr) {
        for (const auto& [key, field] : reportHeadingFields()) {
            field->setText(store->value(key));
        }
    }
}

void MainWindowModel::keepReportHeading() {
    if (reportHeadingStore_ == nullptr) {
        return;
    }
    // Written only when changed: a settings file nobody may write stays
    // untouched while its texts are the same.
    std::map<std::string, std::string> values;
    bool changed = false;
    for (const auto& [key, field] : reportHeadingFields()) {
        changed = changed || reportHeadingStore_->value(key) != field->text();
        values.emplace(key, field->text());
    }
    if (changed) {
        reportHeadingStore_->setValues(values);
    }
}

} // namespace zarvo
