// The program as a whole, without a display: the settings, the data folder
// and every window model, created once in start-up order and linked; the
// creation handlers; and each window's event handlers by name.
#pragma once

#include "app/about_form.h"
#include "app/cities_form.h"
#include "app/conversion_form.h"
#include "app/data_folder.h"
#include "app/frame_form.h"
#include "app/handler_table.h"
#include "app/help_form.h"
#include "app/interpol_form.h"
#include "app/main_form.h"
#include "app/terrain_form.h"
#include "app/windheight_form.h"
#include "core/form.h"
#include "core/prompts.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo {

class Application {
public:
    // Creates every window model, hidden, in start-up order and links them.
    // Nothing is read or shown yet: the windows hold their designed texts.
    Application(Prompts& prompts, std::unique_ptr<SettingsStore> settings,
                std::filesystem::path shippedDataFolder);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the creation handlers in start-up order (an error goes to the
    // standard error box and start-up goes on), then shows the main window.
    void start();

    // Every window, in start-up order.
    const std::vector<Form*>& forms() const { return forms_; }
    // Null for an unknown name.
    Form* form(std::string_view name) const;

    TForm1& mainForm() { return *mainForm_; }
    TFrameForm& frameForm() { return *frameForm_; }
    TAboutForm& aboutForm() { return *aboutForm_; }
    TTerrain_Form& terrainForm() { return *terrainForm_; }
    TForm2& citiesForm() { return *citiesForm_; }
    THelp_Form& helpForm() { return *helpForm_; }
    TInterpol_Form& interpolForm() { return *interpolForm_; }
    TForm3& conversionForm() { return *conversionForm_; }
    TWindHeightForm& windHeightForm() { return *windHeightForm_; }
    DataFolder& dataFolder() { return dataFolder_; }
    Prompts& prompts() { return prompts_; }

    // The handlers of a window by name ("BitBtn4Click"); null for a window
    // that is not there.
    const HandlerTable* handlers(std::string_view window) const;

    // Runs a handler as the event loop would: a failure goes to the standard
    // error box, what the handler wrote before it stays. False when it failed.
    bool run(const HandlerTable::Handler& handler) { return runHandler(prompts_, handler); }

private:
    template <class Window, class... Args> std::unique_ptr<Window> create(Args&&... args) {
        auto window = std::make_unique<Window>(std::forward<Args>(args)...);
        forms_.push_back(window.get());
        return window;
    }
    void registerHandlers();

    Prompts& prompts_;
    std::unique_ptr<SettingsStore> settings_;
    DataFolder dataFolder_;
    std::vector<Form*> forms_;
    std::vector<std::pair<std::string, HandlerTable>> handlers_;

    // One line per window here and one in the constructor.
    std::unique_ptr<TForm1> mainForm_;
    std::unique_ptr<TAboutForm> aboutForm_;
    std::unique_ptr<TTerrain_Form> terrainForm_;
    std::unique_ptr<TForm2> citiesForm_;
    std::unique_ptr<THelp_Form> helpForm_;
    std::unique_ptr<TInterpol_Form> interpolForm_;
    std::unique_ptr<TForm3> conversionForm_;
    std::unique_ptr<TWindHeightForm> windHeightForm_;
    std::unique_ptr<TFrameForm> frameForm_;
};

} // namespace zarvo
