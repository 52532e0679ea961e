// The sections of the calculation report's content, each appended to the
// blocks in the order the report gives them. Internal to the content.
#pragma once

#include "cases/load_cases.h"
#include "cases/table_source.h"
#include "report/document.h"
#include "report/report_input.h"
#include "schemes/scheme_catalogue.h"

#include <span>
#include <string>
#include <vector>

namespace zarvo::report {

// Numbers as the report writes them: the program's one number text, a sign
// before every positive coefficient. By steps every number is as the
// calculation rounded it; in the exact mode the note shows 4 decimals, so
// that a hand check agrees to the last digit shown.
std::string num(double value);
std::string signedNum(double value);

// The rounding the numbers of one document are written for, while it is
// made (reportDocument sets it).
class NumberMode {
public:
    explicit NumberMode(Rounding rounding);
    ~NumberMode();
    NumberMode(const NumberMode&) = delete;
    NumberMode& operator=(const NumberMode&) = delete;

private:
    Rounding previous_;
};

// The cases of the set, in its order, that belong to one detailed section:
// a building's wind direction, or one row of a canopy.
struct CaseGroup {
    std::string title;
    std::vector<const cases::LoadCase*> cases;
};
std::vector<CaseGroup> caseGroups(const cases::LoadCaseSet& set);

// The scheme of the set's first case.
const schemes::Scheme& firstScheme(const cases::LoadCaseSet& set);

void addInputData(const ReportInput& in, std::vector<Block>& blocks);
void addAssumptions(const ReportInput& in, std::vector<Block>& blocks);
void addPeakPressure(const ReportInput& in, std::vector<Block>& blocks);
// One detailed section: sides, zones, coefficients and their
// interpolations, the drawings.
void addCaseGroup(const ReportInput& in, const CaseGroup& group, const std::string& number,
                  cases::TableSource& tables, std::vector<Block>& blocks);
void addLoadCases(const ReportInput& in, const std::string& number, std::vector<Block>& blocks);
void addLineLoads(const ReportInput& in, const std::string& number, std::vector<Block>& blocks);
void addEnvelope(const ReportInput& in, const std::string& number, std::vector<Block>& blocks);
void addWindProfile(const ReportInput& in, const std::string& number, std::vector<Block>& blocks);

} // namespace zarvo::report
