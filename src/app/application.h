// The program as a whole, without a display: the settings, the data folder
// and every window model, created once in start-up order and linked; the
// creation handlers; and each window's event handlers by name.
#pragma once

#include "app/about_names.h"
#include "app/about_window_model.h"
#include "app/conversion_names.h"
#include "app/conversion_window_model.h"
#include "app/data_folder.h"
#include "app/frame_names.h"
#include "app/frame_window_model.h"
#include "app/handler_table.h"
#include "app/help_names.h"
#include "app/help_window_model.h"
#include "app/interpolation_names.h"
#include "app/interpolation_window_model.h"
#include "app/load_cases_names.h"
#include "app/load_cases_window_model.h"
#include "app/main_names.h"
#include "app/main_window_model.h"
#include "app/terrain_names.h"
#include "app/terrain_window_model.h"
#include "app/towns_names.h"
#include "app/towns_window_model.h"
#include "app/wind_profile_names.h"
#include "app/wind_profile_window_model.h"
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

    MainWindowModel& mainModel() { return *mainModel_; }
    FrameWindowModel& frameModel() { return *frameModel_; }
    LoadCasesWindowModel& loadCasesModel() { return *loadCasesModel_; }
    AboutWindowModel& aboutModel() { return *aboutModel_; }
    TerrainWindowModel& terrainModel() { return *terrainModel_; }
    TownsWindowModel& townsModel() { return *townsModel_; }
    HelpWindowModel& helpModel() { return *helpModel_; }
    InterpolationWindowModel& interpolationModel() { return *interpolationModel_; }
    ConversionWindowModel& conversionModel() { return *conversionModel_; }
    WindProfileWindowModel& windProfileModel() { return *windProfileModel_; }
    DataFolder& dataFolder() { return dataFolder_; }
    Prompts& prompts() { return prompts_; }

    // The handlers of a window under the names its name table gives them
    // (the driver's names); null for a window that is not there.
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
    std::unique_ptr<MainWindowModel> mainModel_;
    std::unique_ptr<AboutWindowModel> aboutModel_;
    std::unique_ptr<TerrainWindowModel> terrainModel_;
    std::unique_ptr<TownsWindowModel> townsModel_;
    std::unique_ptr<HelpWindowModel> helpModel_;
    std::unique_ptr<InterpolationWindowModel> interpolationModel_;
    std::unique_ptr<ConversionWindowModel> conversionModel_;
    std::unique_ptr<WindProfileWindowModel> windProfileModel_;
    std::unique_ptr<FrameWindowModel> frameModel_;
    std::unique_ptr<LoadCasesWindowModel> loadCasesModel_;
};

} // namespace zarvo
