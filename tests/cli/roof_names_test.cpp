// The command line's roof forms are the scheme catalogue's: every scheme is
// reached by its roof form and wind angle, and the help, the manual page and
// the bash completion name every form.
#include "cli/case_inputs.h"
#include "cli/task_help.h"
#include "schemes/scheme_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace zarvo::cli {
namespace {

std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The catalogue's roof forms joined by `separator`, each '-' written as
// `dash` (the manual page escapes it).
std::string listed(std::string_view separator, std::string_view dash = "-") {
    std::string text;
    for (const std::string_view roof : schemes::roofNames()) {
        if (!text.empty()) {
            text.append(separator);
        }
        for (const char c : roof) {
            if (c == '-') {
                text.append(dash);
            } else {
                text.push_back(c);
            }
        }
    }
    return text;
}

TEST(RoofNames, AreTheCataloguesRoofForms) {
    EXPECT_EQ(roofFormNames(), schemes::roofNames());
    EXPECT_NE(kCalcHelp.find(listed("|")), std::string_view::npos) << listed("|");
    const std::string manual = fileText(ZARVO_MANUAL_PAGE);
    ASSERT_FALSE(manual.empty());
    EXPECT_NE(manual.find("\\fB\\-\\-roof\\fR " + listed("|", "\\-") + "\n"), std::string::npos);
    const std::string completion = fileText(ZARVO_COMPLETION);
    ASSERT_FALSE(completion.empty());
    EXPECT_NE(completion.find("--roof) COMPREPLY=($(compgen -W \"" + listed(" ") + "\""),
              std::string::npos);
}

TEST(RoofNames, EverySchemeByItsRoofFormAndWind) {
    for (const schemes::Scheme& scheme : schemes::SchemeCatalogue) {
        CaseInputs in;
        in.roof = std::string(scheme.roofName);
        in.wind = scheme.windAngle;
        EXPECT_EQ(caseScheme(in), scheme.id) << scheme.caption;
    }
}

} // namespace
} // namespace zarvo::cli
