// The pieces of zarvo-cli's JSON output that a run of today's windows does
// not reach: numbers of chart series and the prompts of file dialogs.
#include "app/application.h"
#include "app/ini_settings.h"
#include "app/scripted_prompts.h"
#include "cli/json_writer.h"
#include "cli/state_json.h"
#include "json_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using zarvo::cli::jsonNumber;
using zarvo::cli::jsonString;

TEST(JsonNumber, ShortestTextThatReadsBack) {
    EXPECT_EQ(jsonNumber(10), "10");
    EXPECT_EQ(jsonNumber(0.504), "0.504");
    EXPECT_EQ(jsonNumber(-0.035), "-0.035");
    EXPECT_EQ(jsonNumber(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(jsonNumber(1e300), "1e+300");
    EXPECT_EQ(jsonNumber(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(jsonNumber(std::nan("")), "null");
}

// The window's number texts go out as they stand; a text JSON would not
// read as a number goes out as a string, so the document stays valid.
TEST(JsonNumberText, WindowTextsStayNumbersAndOtherTextsBecomeStrings) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0.43", "0.43"}, {"-1.2", "-1.2"},     {"0", "0"},
        {"1E-5", "1E-5"}, {"1.5E15", "1.5E15"}, {"2e+3", "2e+3"},
        {".5", "\".5\""}, {"2.", "\"2.\""},     {"007", "\"007\""},
        {"-", "\"-\""},   {"1E", "\"1E\""},     {"", "\"\""},
        {" 6", "\" 6\""}, {"NAN", "\"NAN\""},   {"12abc", "\"12abc\""}};
    for (const auto& [text, written] : cases) {
        std::ostringstream out;
        zarvo::cli::JsonWriter json(out);
        json.numberText(text);
        EXPECT_EQ(out.str(), written) << text;
        EXPECT_NO_THROW(zarvo::test::parseJson(out.str())) << text;
    }
}

TEST(JsonString, EscapesWhatJsonRequiresAndRepairsBrokenUtf8) {
    EXPECT_EQ(jsonString("Зона"), "\"Зона\"");
    EXPECT_EQ(jsonString("a\"b\\c/"), "\"a\\\"b\\\\c/\"");
    EXPECT_EQ(jsonString(std::string("\b\f\n\r\t\x01\x1f", 7)),
              "\"\\b\\f\\n\\r\\t\\u0001\\u001f\"");
    EXPECT_EQ(jsonString(std::string("\0", 1)), "\"\\u0000\"");
    // A lone continuation byte, a cut sequence, an overlong form, a
    // surrogate: each bad byte becomes U+FFFD.
    EXPECT_EQ(jsonString("\x80"), "\"\xEF\xBF\xBD\"");
    EXPECT_EQ(jsonString("\xD0"), "\"\xEF\xBF\xBD\"");
    EXPECT_EQ(jsonString("\xC0\xAF"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(jsonString("\xED\xA0\x80"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(jsonString("\xF0\x9F\x99\x82"), "\"\xF0\x9F\x99\x82\"");
}

// A window with a chart, as the wind profile window has.
class ChartWindow : public zarvo::Form {
public:
    ChartWindow() : Form("TChartWindow") {
        Series1.add(0.504, 10);
        Series1.add(1.422, 150);
    }
    zarvo::Series Series1{*this, "Series1"};
};

TEST(StateJson, MessagesOfEveryKindInTheirShape) {
    zarvo::ScriptedPrompts prompts;
    zarvo::Application app(prompts, std::make_unique<zarvo::EmptySettings>(), "/nonexistent");
    prompts.setStep(4);
    prompts.message("Грешка !", "текст", zarvo::MessageIcon::Exclamation);
    prompts.error("'x' is not a valid floating point value");
    prompts.queueAnswer("yes");
    (void)prompts.confirm("", "Изход?", zarvo::MessageIcon::Question);
    prompts.queueAnswer("/tmp/out.xls");
    (void)prompts.saveFileName({"table results.xls", "xls|*.xls", "xls", true});
    (void)prompts.openFileName({});

    std::ostringstream out;
    zarvo::cli::writeJson(out, app, prompts.records());
    const zarvo::test::JsonValue doc = zarvo::test::parseJson(out.str());
    const auto& messages = doc["messages"];
    ASSERT_EQ(messages.array().size(), 5u);
    EXPECT_EQ(messages[0]["kind"].string(), "message");
    EXPECT_EQ(messages[0]["caption"].string(), "Грешка !");
    EXPECT_FALSE(messages[0].has("answer"));
    EXPECT_EQ(messages[1]["kind"].string(), "error");
    EXPECT_FALSE(messages[1].has("caption"));
    EXPECT_EQ(messages[2]["kind"].string(), "question");
    EXPECT_EQ(messages[2]["answer"].string(), "yes");
    EXPECT_EQ(messages[3]["kind"].string(), "save-dialog");
    EXPECT_EQ(messages[3]["text"].string(), "table results.xls");
    EXPECT_EQ(messages[3]["answer"].string(), "/tmp/out.xls");
    EXPECT_EQ(messages[4]["kind"].string(), "open-dialog");
    EXPECT_EQ(messages[4]["answer"].string(), "cancel");
    for (const auto& message : messages.array()) {
        EXPECT_EQ(message["step"].number(), 4);
    }
}

TEST(StateJson, SeriesAsPairsOfNumbersAndNoSchemeIndexOutsideTheMainWindow) {
    ChartWindow window;
    std::ostringstream out;
    zarvo::cli::writeJson(out, {&window}, nullptr, {});
    EXPECT_NE(out.str().find("\"series\":{\"Series1\":[[0.504,10],[1.422,150]]}"),
              std::string::npos)
        << out.str();
    const zarvo::test::JsonValue doc = zarvo::test::parseJson(out.str());
    EXPECT_FALSE(doc["windows"]["TChartWindow"].has("schemeIndex"));
    EXPECT_FALSE(doc["windows"]["TChartWindow"]["visible"].boolean());
}

} // namespace
