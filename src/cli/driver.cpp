#include "cli/driver.h"

#include "app/application.h"
#include "app/ini_settings.h"
#include "app/scripted_prompts.h"
#include "app/shipped_data_folder.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "cli/state_json.h"
#include "cli/state_text.h"
#include "cli/steps.h"
#include "cli/version.h"

#include <memory>

namespace zarvo::cli {

int runDriver(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              ReportWriter* reportWriter) {
    Options options;
    try {
        options = parseOptions(args);
    } catch (const UsageError& e) {
        err << "zarvo-cli: " << e.what() << '\n';
        return 2;
    }
    if (options.help) {
        out << kHelpText;
        return 0;
    }
    if (options.version) {
        out << kVersionLine;
        return 0;
    }

    // --data wins over the settings: a scripted run does not depend on the
    // machine's configuration.
    std::unique_ptr<SettingsStore> settings;
    std::filesystem::path dataFolder;
    if (options.dataFolder) {
        settings = std::make_unique<EmptySettings>();
        dataFolder = *options.dataFolder;
    } else {
        settings = std::make_unique<IniFileSettings>(userSettingsFile());
        dataFolder = shippedDataFolder(executableFolder());
    }

    ScriptedPrompts prompts;
    Application app(prompts, std::move(settings), dataFolder);
    app.mainModel().setReportWriter(reportWriter);
    std::vector<Step> steps;
    try {
        steps = resolveSteps(app, options.steps);
    } catch (const UsageError& e) {
        err << "zarvo-cli: " << e.what() << '\n';
        return 2;
    }

    prompts.setStep(0);
    app.start();
    const RunOutcome outcome = runSteps(app, prompts, steps, err);
    if (outcome.closedAtStep != 0 && outcome.closedAtStep != steps.back().number) {
        err << "zarvo-cli: the main window was closed at step " << outcome.closedAtStep
            << "; the steps after it were not run\n";
    }

    if (options.json) {
        writeJson(out, app, prompts.records());
    } else {
        writeText(out, app, prompts.records());
    }
    out.flush();
    if (!out) {
        err << "zarvo-cli: the state could not be written to standard output\n";
        return 1;
    }
    return prompts.failureCount() > 0 || outcome.stepFailed ? 1 : 0;
}

} // namespace zarvo::cli
