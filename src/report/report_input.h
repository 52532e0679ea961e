// What the calculation report is made from: the heading, the building as
// the load cases take it, the set of load cases the case service gave for
// it, and the few words about the site that are not numbers.
#pragma once

#include "cases/case_input.h"
#include "cases/load_cases.h"

#include <string>

namespace zarvo::report {

struct ReportInput {
    std::string object;  // "Обект"
    std::string author;  // "Изготвил"
    std::string checker; // "Проверил"
    std::string date;    // the day it was made
    std::string program; // program name and version

    cases::CaseInput building;
    cases::LoadCaseSet set;

    // The town whose row of the national annex's table gave qb,0; empty
    // when the user typed qb,0.
    std::string town;
    std::string terrainCategory; // as the terrain choice shows it
    // A flat roof's eaves: the label of the picked table row.
    std::string eavesRow;
    bool windProfile = false;
};

} // namespace zarvo::report
