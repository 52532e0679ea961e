#include "app/application.h"

#include "app/ini_settings.h"

namespace zarvo {

namespace {

// Registers `handler` of `window` under its own name.
template <class Window>
void addHandler(HandlerTable& table, Window& window, const std::string& name,
                void (Window::*handler)()) {
    table.add(name, [&window, handler] { (window.*handler)(); });
}

} // namespace

Application::Application(Prompts& prompts, std::unique_ptr<SettingsStore> settings,
                         std::filesystem::path shippedDataFolder)
    : prompts_(prompts),
      settings_(settings ? std::move(settings) : std::make_unique<EmptySettings>()),
      dataFolder_(*settings_, std::move(shippedDataFolder)) {
    // Start-up order of the windows.
    mainForm_ = create<TForm1>(prompts_, dataFolder_);
    aboutForm_ = create<TAboutForm>();
    terrainForm_ = create<TTerrain_Form>(*mainForm_);
    citiesForm_ = create<TForm2>(*mainForm_);
    helpForm_ = create<THelp_Form>();
    interpolForm_ = create<TInterpol_Form>();
    conversionForm_ = create<TForm3>(dataFolder_);
    windHeightForm_ = create<TWindHeightForm>(prompts_, *mainForm_);
    frameForm_ = create<TFrameForm>(prompts_);

    mainForm_->linkSideWindows({aboutForm_.get(), terrainForm_.get(), citiesForm_.get(),
                                helpForm_.get(), interpolForm_.get(), conversionForm_.get(),
                                windHeightForm_.get()});
    mainForm_->linkFrameForm(*frameForm_);
    frameForm_->linkMainForm(*mainForm_);
    registerHandlers();
}

void Application::start() {
    run([this] { mainForm_->FormCreate(); });
    run([this] { citiesForm_->FormCreate(); });
    // A missing "qb0-vb.xls" is reported; start-up goes on with its grid empty.
    run([this] { conversionForm_->FormCreate(); });
    run([this] { windHeightForm_->FormCreate(); });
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
        addHandler(t, f, "AdvToolBarButton10Click", &TForm1::AdvToolBarButton10Click);
        addHandler(t, f, "AdvToolBarButton11Click", &TForm1::AdvToolBarButton11Click);
        addHandler(t, f, "AdvToolBarButton19Click", &TForm1::AdvToolBarButton19Click);
        addHandler(t, f, "AdvToolBarButton13Click", &TForm1::AdvToolBarButton13Click);
        addHandler(t, f, "AdvToolBarButton14Click", &TForm1::AdvToolBarButton14Click);
        addHandler(t, f, "AdvToolBarButton15Click", &TForm1::AdvToolBarButton15Click);
        addHandler(t, f, "AdvToolBarButton16Click", &TForm1::AdvToolBarButton16Click);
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
        addHandler(t, f, "AdvToolBarButton12Click", &TForm1::AdvToolBarButton12Click);
        addHandler(t, f, "AdvToolBarButton17Click", &TForm1::AdvToolBarButton17Click);
        addHandler(t, f, "AdvToolBarButton18Click", &TForm1::AdvToolBarButton18Click);
        addHandler(t, f, "MenuItem1Click", &TForm1::MenuItem1Click);
        handlers_.emplace_back(f.name(), std::move(t));
    }
    {
        TAboutForm& f = *aboutForm_;
        HandlerTable t;
        addHandler(t, f, "BitBtn2Click", &TAboutForm::BitBtn2Click);
        handlers_.emplace_back(f.name(), std::move(t));
    }
    {
        TTerrain_Form& f = *terrainForm_;
        HandlerTable t;
        addHandler(t, f, "Image2Click", &TTerrain_Form::Image2Click);
        addHandler(t, f, "Image4Click", &TTerrain_Form::Image4Click);
        addHandler(t, f, "Image6Click", &TTerrain_Form::Image6Click);
        addHandler(t, f, "Image9Click", &TTerrain_Form::Image9Click);
        addHandler(t, f, "Image10Click", &TTerrain_Form::Image10Click);
        handlers_.emplace_back(f.name(), std::move(t));
    }
    {
        TForm2& f = *citiesForm_;
        HandlerTable t;
        addHandler(t, f, "StringGrid1DblClick", &TForm2::StringGrid1DblClick);
        handlers_.emplace_back(f.name(), std::move(t));
    }
    {
        THelp_Form& f = *helpForm_;
        HandlerTable t;
        addHandler(t, f, "BitBtn2Click", &THelp_Form::BitBtn2Click);
        handlers_.emplace_back(f.name(), std::move(t));
    }
    {
        TInterpol_Form& f = *interpolForm_;
        HandlerTable t;
        addHandler(t, f, "Run1_BitBtnClick", &TInterpol_Form::Run1_BitBtnClick);
        handlers_.emplace_back(f.name(), std::move(t));
    }
    {
        TForm3& f = *conversionForm_;
        HandlerTable t;
        t.addCheckBoxClick("CheckBox1Click", f.CheckBox1, [&f] { f.CheckBox1Click(); });
        t.addCheckBoxClick("CheckBox2Click", f.CheckBox2, [&f] { f.CheckBox2Click(); });
        addHandler(t, f, "BitBtn2Click", &TForm3::BitBtn2Click);
        handlers_.emplace_back(f.name(), std::move(t));
    }
    {
        TWindHeightForm& f = *windHeightForm_;
        HandlerTable t;
        addHandler(t, f, "ComboBox1Change", &TWindHeightForm::ComboBox1Change);
        addHandler(t, f, "BitBtn4Click", &TWindHeightForm::BitBtn4Click);
        addHandler(t, f, "StringGridClick", &TWindHeightForm::StringGridClick);
        addHandler(t, f, "BitBtn7Click", &TWindHeightForm::BitBtn7Click);
        addHandler(t, f, "BitBtn5Click", &TWindHeightForm::BitBtn5Click);
        addHandler(t, f, "Save_BitBtnClick", &TWindHeightForm::Save_BitBtnClick);
        handlers_.emplace_back(f.name(), std::move(t));
    }
    {
        TFrameForm& f = *frameForm_;
        HandlerTable t;
        addHandler(t, f, "BitBtn7Click", &TFrameForm::BitBtn7Click);
        addHandler(t, f, "BitBtn5Click", &TFrameForm::BitBtn5Click);
        addHandler(t, f, "Save_BitBtnClick", &TFrameForm::Save_BitBtnClick);
        handlers_.emplace_back(f.name(), std::move(t));
    }
}

} // namespace zarvo
