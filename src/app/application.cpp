#include "app/application.h"

#include "app/ini_settings.h"

namespace zarvo {

namespace {

// Registers `handler` of `window` under its own name.
template <class Window>
void addHandler(HandlerTable& table, Window& window, std::string name, void (Window::*handler)()) {
    table.add(std::move(name), [&window, handler] { (window.*handler)(); });
}

} // namespace

Application::Application(Prompts& prompts, std::unique_ptr<SettingsStore> settings,
                         std::filesystem::path shippedDataFolder)
    : prompts_(prompts),
      settings_(settings ? std::move(settings) : std::make_unique<EmptySettings>()),
      dataFolder_(*settings_, std::move(shippedDataFolder)) {
    // Start-up order of the windows.
    mainForm_ = create<TForm1>(prompts_, dataFolder_);
    frameForm_ = create<TFrameForm>(prompts_);

    mainForm_->linkFrameForm(*frameForm_);
    frameForm_->linkMainForm(*mainForm_);
    registerHandlers();
}

void Application::start() {
    run([this] { mainForm_->FormCreate(); });
    run([this] { frameForm_->FormCreate(); });
    mainForm_->show(ShowMode::Modeless);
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

// Every handler a user's action can run, window by window. The creation
// handlers belong to start-up only.
void Application::registerHandlers() {
    {
        TForm1& f = *mainForm_;
        HandlerTable t;
        addHandler(t, f, "RadioGroup3Click", &TForm1::RadioGroup3Click);
        addHandler(t, f, "BitBtn2Click", &TForm1::BitBtn2Click);
        addHandler(t, f, "ComboBox1Change", &TForm1::ComboBox1Change);
        addHandler(t, f, "AdvToolBarButton1Click", &TForm1::AdvToolBarButton1Click);
        addHandler(t, f, "AdvToolBarButton2Click", &TForm1::AdvToolBarButton2Click);
        addHandler(t, f, "AdvToolBarButton3Click", &TForm1::AdvToolBarButton3Click);
        addHandler(t, f, "AdvToolBarButton4Click", &TForm1::AdvToolBarButton4Click);
        addHandler(t, f, "AdvToolBarButton5Click", &TForm1::AdvToolBarButton5Click);
        addHandler(t, f, "AdvToolBarButton6Click", &TForm1::AdvToolBarButton6Click);
        addHandler(t, f, "AdvToolBarButton7Click", &TForm1::AdvToolBarButton7Click);
        addHandler(t, f, "AdvToolBarButton8Click", &TForm1::AdvToolBarButton8Click);
        addHandler(t, f, "AdvToolBarButton9Click", &TForm1::AdvToolBarButton9Click);
        addHandler(t, f, "N2Click", &TForm1::N2Click);
        addHandler(t, f, "N1Click", &TForm1::N1Click);
        addHandler(t, f, "N4Click", &TForm1::N4Click);
        addHandler(t, f, "BitBtn3Click", &TForm1::BitBtn3Click);
        addHandler(t, f, "BitBtn9Click", &TForm1::BitBtn9Click);
        addHandler(t, f, "Button1Click", &TForm1::Button1Click);
        addHandler(t, f, "BitBtn4Click", &TForm1::BitBtn4Click);
        addHandler(t, f, "BitBtn5Click", &TForm1::BitBtn5Click);
        addHandler(t, f, "BitBtn8Click", &TForm1::BitBtn8Click);
        addHandler(t, f, "N6Click", &TForm1::N6Click);
        handlers_.emplace_back(f.name(), std::move(t));
    }
    {
        TFrameForm& f = *frameForm_;
        HandlerTable t;
        addHandler(t, f, "BitBtn7Click", &TFrameForm::BitBtn7Click);
        addHandler(t, f, "BitBtn5Click", &TFrameForm::BitBtn5Click);
        handlers_.emplace_back(f.name(), std::move(t));
    }
}

} // namespace zarvo
