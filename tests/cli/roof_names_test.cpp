// The command line's roof forms are the scheme catalogue's: every scheme is
// reached by its roof form and wind angle, and the help names every form.
#include "cli/case_inputs.h"
#include "cli/task_help.h"
#include "schemes/scheme_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvo::cli {
namespace {

TEST(RoofNames, AreTheCataloguesRoofForms) {
    EXPECT_EQ(roofFormNames(), schemes::roofNames());
    std::string listed;
    for (const std::string_view roof : schemes::roofNames()) {
        listed.append(listed.empty() ? "" : "|").append(roof);
    }
    EXPECT_NE(kCalcHelp.find(listed), std::string_view::npos) << listed;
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
