// Any file the user opens with "Четене на параметри": the program reads it
// or says why not and changes no field; what it read is saved and read back
// unchanged; the calculation and the wind profile run on what it read.
#include "app/application.h"
#include "app/data_folder.h"
#include "app/ini_settings.h"
#include "app/scripted_prompts.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace zarvo;

std::vector<std::string> fieldTexts(const MainWindowModel& form) {
    std::vector<std::string> texts;
    for (const Component* component : form.components()) {
        if (const auto* field = dynamic_cast<const TextField*>(component)) {
            texts.push_back(field->text());
        } else if (const auto* combo = dynamic_cast<const ComboBox*>(component)) {
            texts.push_back(combo->text());
        }
    }
    return texts;
}

void expectSame(const char* what, const std::vector<std::string>& before,
                const std::vector<std::string>& after) {
    if (before != after) {
        std::fprintf(stderr, "%s: the fields changed\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path opened = fuzz::writeInput("opened.xls", data, size);
    const std::filesystem::path saved = fuzz::workFolder() / "saved.xls";
    std::filesystem::remove(saved);

    ScriptedPrompts prompts;
    Application app(prompts, std::make_unique<EmptySettings>(), ZARVO_DATA_DIR);
    // The shipped tables are read once for the whole run.
    static DataFolder::KeptSheets shippedTables;
    app.dataFolder().keepReadSheetsIn(shippedTables);
    app.start();
    MainWindowModel& main = app.mainModel();

    const std::vector<std::string> before = fieldTexts(main);
    prompts.queueAnswer(opened.string());
    bool read = true;
    fuzz::runExpectingUserErrorsOnly("read", [&] {
        try {
            main.readParameters();
        } catch (...) {
            read = false;
            throw;
        }
    });
    if (!read) {
        expectSame("a file that was not read", before, fieldTexts(main));
        return 0;
    }

    // What was read goes out and comes back the same.
    const std::vector<std::string> afterRead = fieldTexts(main);
    prompts.queueAnswer(saved.string());
    fuzz::runExpectingUserErrorsOnly("save", [&] { main.saveParameters(); });
    prompts.queueAnswer(saved.string());
    fuzz::runExpectingUserErrorsOnly("read back", [&] { main.readParameters(); });
    expectSame("saved and read back", afterRead, fieldTexts(main));

    fuzz::runExpectingUserErrorsOnly("calculation", [&] { main.calculate(); });
    fuzz::runExpectingUserErrorsOnly("frame", [&] { main.calculateFrame(); });
    fuzz::runExpectingUserErrorsOnly("wind profile", [&] {
        main.openWindProfileWindow();
        app.windProfileModel().calculate();
    });
    return 0;
}
