// Random input through every window: on a fixed seed, random texts go into
// every field, cell and selector the user can change, and random handlers
// of every window run, thousands of steps. Nothing may crash, and every
// failure must reach the user as one of the program's messages.
#include "app/application.h"
#include "app/ini_settings.h"
#include "app/scripted_prompts.h"
#include "core/errors.h"
#include "program_messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace zarvo {
namespace {

class RandomInput {
public:
    explicit RandomInput(std::uint32_t seed) : engine_(seed) {}

    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }

    // What a user, a pasted cell or a slip of the hand can put into a field.
    std::string text() {
        static const std::vector<std::string> samples{"",
                                                      " ",
                                                      "0",
                                                      "-0",
                                                      "1",
                                                      "-1",
                                                      "0.5",
                                                      "26.23",
                                                      "150",
                                                      "1e308",
                                                      "-1e308",
                                                      "1e-308",
                                                      "4.9e-324",
                                                      "1e309",
                                                      "NaN",
                                                      "nan",
                                                      "inf",
                                                      "-inf",
                                                      "1,5",
                                                      "0,43",
                                                      "  12  ",
                                                      "12abc",
                                                      "abc",
                                                      "София",
                                                      "III",
                                                      "IV",
                                                      "0x10",
                                                      "1e",
                                                      ".",
                                                      "-",
                                                      "+5",
                                                      "1.7976931348623157e308",
                                                      "2147483648",
                                                      "-2147483649",
                                                      "9999999999999999999999",
                                                      "\t3",
                                                      "1 000",
                                                      "∞",
                                                      "½"};
        switch (below(6)) {
        case 0:
            return samples[below(samples.size())];
        case 1: // a plain number, sometimes huge or tiny
            return std::to_string(std::uniform_real_distribution<double>(-1000, 1000)(engine_));
        case 2:
            return std::to_string(below(200));
        case 3: { // garbage bytes that are still UTF-8 text
            std::string garbage;
            const std::size_t length = below(20);
            for (std::size_t i = 0; i < length; ++i) {
                garbage += static_cast<char>(32 + below(95));
            }
            return garbage;
        }
        case 4:
            return std::string(10000, "9a.-"[below(4)]);
        default:
            return samples[below(samples.size())] + samples[below(samples.size())];
        }
    }

private:
    std::mt19937 engine_;
};

using test_support::isProgramMessage;

class RandomInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("zarvo-random-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
        // A question's answer given to a file dialog ("yes") is a file name
        // relative to the working folder: it lands here, not where the test ran.
        startFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        app_ = std::make_unique<Application>(prompts_, std::make_unique<EmptySettings>(),
                                             ZARVO_DATA_DIR);
        app_->start();
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::current_path(startFolder_);
        std::filesystem::remove_all(folder_);
    }

    // One random thing a user does: change an input, or run a handler.
    void step(RandomInput& random) {
        // The main window has most of the inputs and handlers.
        const std::vector<Form*>& forms = app_->forms();
        Form& form = random.chance(0.5) ? app_->mainModel() : *forms[random.below(forms.size())];
        if (random.chance(0.5)) {
            changeSomething(random, form);
            return;
        }
        const HandlerTable* table = app_->handlers(form.name());
        ASSERT_NE(table, nullptr) << form.name();
        const std::vector<std::string> names = table->names();
        if (names.empty()) {
            return;
        }
        const std::string& name = names[random.below(names.size())];
        queueAnswers(random);
        try {
            (*table->find(name))();
            ++handlerSuccesses_;
        } catch (const UserError& error) {
            ++handlerFailures_;
            EXPECT_TRUE(isProgramMessage(error.what()))
                << form.name() << "::" << name << ": " << error.what();
        } catch (const std::exception& error) {
            ADD_FAILURE() << form.name() << "::" << name
                          << " failed with no message of the program: " << error.what();
        }
    }

    void changeSomething(RandomInput& random, Form& form) {
        const std::vector<Component*>& components = form.components();
        if (components.empty()) {
            return;
        }
        Component* component = components[random.below(components.size())];
        if (auto* field = dynamic_cast<TextField*>(component)) {
            if (field->enabled()) {
                field->setText(random.text());
            }
        } else if (auto* grid = dynamic_cast<Grid*>(component)) {
            if (grid->rows() > 0 && grid->cols() > 0) {
                grid->setCell(random.below(grid->cols()), random.below(grid->rows()),
                              random.text());
                grid->setRow(random.below(grid->rows() + 2));
            }
        } else if (auto* combo = dynamic_cast<ComboBox*>(component)) {
            if (random.chance(0.5)) {
                combo->setIndex(static_cast<int>(random.below(combo->items().size() + 2)) - 1);
            } else {
                combo->setText(random.text());
            }
        } else if (auto* radio = dynamic_cast<RadioGroup*>(component)) {
            radio->setIndex(static_cast<int>(random.below(radio->items().size() + 1)) - 1);
        } else if (auto* box = dynamic_cast<CheckBox*>(component)) {
            box->setChecked(random.chance(0.5));
        } else if (auto* pages = dynamic_cast<PageControl*>(component)) {
            pages->setActiveIndex(random.below(pages->pages().size()));
        }
    }

    // Answers for whatever the handler asks: questions either way, file
    // dialogs cancelled or answered with a few files that come and go.
    void queueAnswers(RandomInput& random) {
        for (int i = 0; i < 3; ++i) {
            switch (random.below(5)) {
            case 0:
                prompts_.queueAnswer("yes");
                break;
            case 1:
                prompts_.queueAnswer("no");
                break;
            case 2:
                prompts_.queueAnswer("cancel");
                break;
            default:
                prompts_.queueAnswer(
                    (folder_ / ("file" + std::to_string(random.below(3)) + ".xls")).string());
                break;
            }
        }
    }

    ScriptedPrompts prompts_;
    std::unique_ptr<Application> app_;
    int handlerSuccesses_ = 0;
    int handlerFailures_ = 0;
    std::filesystem::path folder_;
    std::filesystem::path startFolder_;
};

TEST_F(RandomInputTest, ThousandsOfRandomStepsEndInResultsOrTheProgramsMessages) {
    RandomInput random(20261213);
    for (int i = 0; i < 20000 && !HasFatalFailure(); ++i) {
        step(random);
    }
    // The run reached the handlers' results and their failures alike.
    std::map<PromptRecord::Kind, int> kinds;
    for (const PromptRecord& record : prompts_.records()) {
        ++kinds[record.kind];
    }
    EXPECT_GT(kinds[PromptRecord::Kind::Message], 10);
    EXPECT_GT(kinds[PromptRecord::Kind::Question], 10);
    EXPECT_GT(kinds[PromptRecord::Kind::SaveDialog], 10);
    EXPECT_GT(kinds[PromptRecord::Kind::OpenDialog], 10);
    EXPECT_GT(handlerFailures_, 100);
    EXPECT_GT(handlerSuccesses_, 100);
    // Every box that came up says something.
    for (const PromptRecord& record : prompts_.records()) {
        if (record.kind == PromptRecord::Kind::Error) {
            EXPECT_TRUE(isProgramMessage(record.text)) << record.text;
        }
    }
}

TEST(ProgramMessages, KnownAndUnknownTexts) {
    EXPECT_TRUE(isProgramMessage("'1,5' is not a valid floating point value"));
    EXPECT_TRUE(isProgramMessage("Cannot read '/tmp/a.xls': the file is not an .xls workbook"));
    EXPECT_TRUE(isProgramMessage("Floating point division by zero"));
    EXPECT_FALSE(isProgramMessage("vector::_M_range_check: __n >= this->size()"));
    EXPECT_FALSE(isProgramMessage("std::bad_alloc"));
}

} // namespace
} // namespace zarvo
