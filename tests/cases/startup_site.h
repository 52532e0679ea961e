// The window's start-up site on a case: terrain IV (z0 1, kr 0.2343,
// zmin 10), qb,0 0.43, cdir and cseason 1.
#pragma once

#include "cases/case_input.h"

namespace zarvo::cases::test {

inline void setStartupSite(CaseInput& in) {
    in.qb0 = "0.43";
    in.kr = "0.2343";
    in.z0 = "1";
    in.zmin = "10";
    in.cdir = "1";
    in.cseason = "1";
}

} // namespace zarvo::cases::test
