// The two-point interpolation calculator: y4 + (y2 - y1)(y5 - y4)/(y3 - y1)
// in extended precision, written with up to 15 significant digits.
#include "side_windows_fixture.h"

namespace side_windows_test {
namespace {

// Fields are filled and the computation is run through the window's click handler, the way a user
// would.
class Calculator : public SideWindowTest {
protected:
    void enter(const Texts& inputs) {
        // The field order matches Case::inputs, and only as many fields as there are inputs are
        // written, so a shorter list leaves the rest unchanged.
        zarvo::TextField* fields[] = {&calc.x1Field, &calc.xField, &calc.x2Field,
                                      &calc.valueAtX1Field, &calc.valueAtX2Field};
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            fields[i]->setText(inputs[i]);
        }
    }
    bool run() { return click("TInterpol_Form", "Run1_BitBtnClick"); }

    // A reference to the model owned by the application, bound when the fixture is built.
    zarvo::InterpolationWindowModel& calc = app->interpolationModel();
};

struct Case {
    const char* name;
    Texts inputs; // x1, x, x2, value at x1, value at x2
    const char* result;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Interpolation : public Calculator, public testing::WithParamInterface<Case> {};

// Each case is run twice, and the second run must give the same text as the first.
TEST_P(Interpolation, WritesTheUnroundedValue) {
    enter(GetParam().inputs);
    ASSERT_TRUE(run()) << lastError();
    EXPECT_EQ(calc.valueAtXField.text(), GetParam().result);
    // A second click gives the same text: nothing accumulates.
    ASSERT_TRUE(run());
    EXPECT_EQ(calc.valueAtXField.text(), GetParam().result);
}

// With x1, x, x2, y at x1 and y at x2: 5 + (20 - 10)(15 - 5)/(30 - 10) = 10. The descending case
// gives 15 + (-10)(-10)/(-20) = 10, and 0 + 1 x 1/3 is written as 0.333333333333333. An x outside
// x1..x2 extrapolates along the same line.
INSTANTIATE_TEST_SUITE_P(
    Calculator, Interpolation,
    testing::Values(Case{"InitialValues", {"10", "20", "30", "5", "15"}, "10"},
                    Case{"FifteenDigits", {"0", "1", "3", "0", "1"}, "0.333333333333333"},
                    Case{"ExtrapolatedBeyondX2", {"10", "40", "30", "5", "15"}, "20"},
                    Case{"ExtrapolatedBelowX1", {"10", "0", "30", "5", "15"}, "0"},
                    Case{"Decreasing", {"15", "17.5", "30", "-0.9", "-0.5"}, "-0.833333333333333"},
                    Case{"DescendingAbscissae", {"30", "20", "10", "15", "5"}, "10"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The result field starts empty. Unlike the help and about windows, the toolbar opens this window
// modeless.
TEST_F(Calculator, StartsWithItsInitialTextsAndOpensWithoutBlocking) {
    EXPECT_EQ(
        (Texts{calc.x1Field.text(), calc.xField.text(), calc.x2Field.text(),
               calc.valueAtX1Field.text(), calc.valueAtXField.text(), calc.valueAtX2Field.text()}),
        (Texts{"10", "20", "30", "5", "", "15"}));
    ASSERT_TRUE(click("TForm1", "AdvToolBarButton16Click"));
    EXPECT_EQ(shown.back(), (std::pair<std::string, zarvo::ShowMode>{"TInterpol_Form",
                                                                     zarvo::ShowMode::Modeless}));
    EXPECT_TRUE(calc.visible());
}

struct FailureCase {
    const char* name;
    Texts inputs;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class Failure : public Calculator, public testing::WithParamInterface<FailureCase> {};

TEST_P(Failure, IsReportedAndTheResultKeepsItsText) {
    // A known text in the result field shows that a failed run leaves it unchanged.
    calc.valueAtXField.setText("7");
    enter(GetParam().inputs);
    EXPECT_FALSE(run());
    EXPECT_EQ(lastError(), GetParam().message);
    EXPECT_EQ(calc.valueAtXField.text(), "7");
}

// Fields are parsed in order, so "x" is reported before the empty y at x1. Equal x1 and x2 with a
// nonzero numerator gives division by zero, and a zero numerator makes 0/0, an invalid operation.
// The last case computes 1e300 x 1e300 / 1e-300, which is reported as overflow.
INSTANTIATE_TEST_SUITE_P(
    Calculator, Failure,
    testing::Values(
        // The first field that is not a number, in the order y1 to y5.
        FailureCase{"FirstNonNumber",
                    {"10", "x", "30", "", "15"},
                    "'x' is not a valid floating point value"},
        FailureCase{
            "LastField", {"10", "20", "30", "5", "1e"}, "'1e' is not a valid floating point value"},
        FailureCase{
            "EqualAbscissae", {"10", "20", "10", "5", "15"}, "Floating point division by zero"},
        FailureCase{"EqualAbscissaeAndValues",
                    {"10", "20", "10", "5", "5"},
                    "Invalid floating point operation"},
        FailureCase{"Overflow", {"0", "1e300", "1e-300", "0", "1e300"}, "Floating point overflow"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
} // namespace side_windows_test
