// The calculation report "Записка (PDF)" and its "Печат": the window's
// calculation and frame commands run on copies of the window, one for each
// internal pressure case, and the report is made from the copies' texts.
// The window's own fields do not change.
#include "app/main_window_model.h"

#include "app/report_content.h"
#include "app/report_texts.h"
#include "app/report_writer.h"
#include "app/save_flow.h"
#include "app/settings_writer.h"
#include "cases/load_cases.h"
#include "core/component_visit.h"
#include "core/errors.h"
#include "core/numbers.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

namespace {

// The internal pressure cases every report shows; the window's own value is
// a third case when it is another number.
constexpr std::string_view kPositiveCpi = cases::kInternalPressures[0];
constexpr std::string_view kNegativeCpi = cases::kInternalPressures[1];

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
        // The copy is the same class: its component of this name is of
        // the same kind.
        Component& target = *to.find(source->name());
        visit(*source,
              Overloaded{
                  [&](const TextField& field) {
                      auto& copy = static_cast<TextField&>(target);
                      copy.setText(field.text());
                      copy.setVisible(field.visible());
                      copy.setEnabled(field.enabled());
                  },
                  [&](const Grid& grid) {
                      auto& copy = static_cast<Grid&>(target);
                      copy.assign(grid.texts(), grid.sizes());
                      copy.setRow(grid.row());
                  },
                  [&](const RadioGroup& radio) {
                      auto& copy = static_cast<RadioGroup&>(target);
                      copy.setIndex(radio.index());
                      copy.setEnabled(radio.enabled());
                  },
                  [&](const ComboBox& combo) {
                      auto& copy = static_cast<ComboBox&>(target);
                      copy.setText(combo.text());
                      copy.setEnabled(combo.enabled());
                  },
                  [&](const CheckBox& box) {
                      static_cast<CheckBox&>(target).setChecked(box.checked());
                  },
                  [&](const PageControl& pages) {
                      static_cast<PageControl&>(target).setActiveIndex(pages.activeIndex());
                  },
                  // A chart series is not copied.
                  [](const Series&) {},
              });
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
    if (saveThroughDialog(prompts_, options, Replacing::AskFirst, pdf)) {
        keepReportHeading();
    }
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

void MainWindowModel::setReportHeadingStore(SettingsWriter* store) {
    reportHeadingStore_ = store;
    if (store != nullptr) {
        reportObjectField.setText(store->value(report_texts::kObjectKey));
        reportAuthorField.setText(store->value(report_texts::kAuthorKey));
    }
}

void MainWindowModel::keepReportHeading() {
    if (reportHeadingStore_ == nullptr) {
        return;
    }
    // Written only when changed: a settings file nobody may write stays
    // untouched while its texts are the same.
    if (reportHeadingStore_->value(report_texts::kObjectKey) != reportObjectField.text() ||
        reportHeadingStore_->value(report_texts::kAuthorKey) != reportAuthorField.text()) {
        reportHeadingStore_->setValues(
            {{std::string(report_texts::kObjectKey), reportObjectField.text()},
             {std::string(report_texts::kAuthorKey), reportAuthorField.text()}});
    }
}

} // namespace zarvo
