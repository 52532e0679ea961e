// The calculation report "Записка (PDF)" and its "Печат": the load cases of
// the window's building through the case service, made into the report's
// document. The window's own fields do not change.
#include "app/main_window_model.h"

#include "app/about_window_model.h"
#include "app/folder_tables.h"
#include "app/main_calculation.h"
#include "app/report_texts.h"
#include "app/report_writer.h"
#include "app/save_flow.h"
#include "app/settings_writer.h"
#include "cases/load_cases.h"
#include "core/errors.h"
#include "core/utf8_path.h"
#include "files/atomic_file.h"
#include "report/report_content.h"
#include "schemes/roof_interpolation.h"

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo {

namespace {

// What the window shows before any town is picked.
constexpr std::string_view kNoTown = ".......";

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

} // namespace

std::optional<report::Document> MainWindowModel::makeReport() {
    const schemes::Scheme* scheme = schemes::schemeWithIndex(schemeIndex);
    if (scheme == nullptr) {
        return std::nullopt;
    }
    report::ReportInput input;
    input.object = reportObjectField.text();
    input.author = reportAuthorField.text();
    input.checker = reportCheckerField.text();
    input.date = today();
    input.program = "Zarvo " + std::string(AboutWindowModel::kVersion);
    input.building = loadCaseBuilding(*this, *scheme);
    if (const auto* picked = std::get_if<cases::FlatRoofRow>(&input.building.coefficients)) {
        input.eavesRow = roofCoefficientTable.cell(0, picked->row);
    }
    const std::string& town = townLabel.text();
    input.town = town == kNoTown ? std::string() : town;
    input.terrainCategory = terrainCategoryChoice.text();
    input.windProfile = reportProfileChoice.checked();
    FolderTables tables(dataFolder_);
    input.set = cases::loadCases(input.building, tables);
    if (input.set.failure) {
        input.set.failure->raise();
    }
    return report::reportDocument(input, tables);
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
