#include "app/application.h"

#include "app/ini_settings.h"

namespace zarvo {

namespace {

// A window's handler table from its name table: each handler under its
// external name, a check box's click toggling the box first.
template <class Window> HandlerTable handlersOf(Window& window) {
    HandlerTable table;
    for (const HandlerName<Window>& entry : handlerNames(static_cast<const Window*>(nullptr))) {
        const auto handler = entry.handler;
        HandlerTable::Handler run = [&window, handler] { (window.*handler)(); };
        if (handler == nullptr) {
            run = [&window, shared = entry.shared, item = entry.item] { shared(window, item); };
        }
        if (entry.toggles != nullptr) {
            table.addCheckBoxClick(std::string(entry.name), window.*entry.toggles, std::move(run));
        } else {
            table.add(std::string(entry.name), std::move(run));
        }
    }
    return table;
}

} // namespace

Application::Application(Prompts& prompts, std::unique_ptr<SettingsStore> settings,
                         std::filesystem::path shippedDataFolder)
    : prompts_(prompts),
      settings_(settings ? std::move(settings) : std::make_unique<EmptySettings>()),
      dataFolder_(*settings_, std::move(shippedDataFolder)) {
    // Start-up order of the windows.
    mainModel_ = create<MainWindowModel>(prompts_, dataFolder_);
    aboutModel_ = create<AboutWindowModel>();
    terrainModel_ = create<TerrainWindowModel>(*mainModel_);
    townsModel_ = create<TownsWindowModel>(*mainModel_);
    helpModel_ = create<HelpWindowModel>();
    interpolationModel_ = create<InterpolationWindowModel>();
    conversionModel_ = create<ConversionWindowModel>(dataFolder_);
    windProfileModel_ = create<WindProfileWindowModel>(prompts_, *mainModel_);
    frameModel_ = create<FrameWindowModel>(prompts_);
    loadCasesModel_ = create<LoadCasesWindowModel>(prompts_);

    mainModel_->linkSideWindows({aboutModel_.get(), terrainModel_.get(), townsModel_.get(),
                                 helpModel_.get(), interpolationModel_.get(),
                                 conversionModel_.get(), windProfileModel_.get()});
    mainModel_->linkFrameWindow(*frameModel_);
    mainModel_->linkLoadCasesWindow(*loadCasesModel_);
    frameModel_->linkMainWindow(*mainModel_);
    registerHandlers();
}

void Application::start() {
    run([this] { mainModel_->start(); });
    run([this] { townsModel_->start(); });
    // A missing "qb0-vb.xls" is reported; start-up goes on with its grid empty.
    run([this] { conversionModel_->start(); });
    run([this] { windProfileModel_->start(); });
    run([this] { frameModel_->start(); });
    mainModel_->show(ShowMode::Modeless);
}

Form* Application::form(std::string_view name) const {
    for (Form* window : forms_) {
        if (window->name() == name) {
            return window;
        }
    }
    return nullptr;
}

const HandlerTable* Application::handlers(std::string_view window) const {
    for (const auto& [name, table] : handlers_) {
        if (name == window) {
            return &table;
        }
    }
    return nullptr;
}

// Every handler a user's action can run, window by window, as the windows'
// name tables list them. The creation handlers belong to start-up only.
void Application::registerHandlers() {
    const auto add = [this](auto& window) {
        handlers_.emplace_back(window.name(), handlersOf(window));
    };
    add(*mainModel_);
    add(*aboutModel_);
    add(*terrainModel_);
    add(*townsModel_);
    add(*helpModel_);
    add(*interpolationModel_);
    add(*conversionModel_);
    add(*windProfileModel_);
    add(*frameModel_);
    add(*loadCasesModel_);
}

} // namespace zarvo
