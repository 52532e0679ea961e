// The pieces of the calculation run ("II.Изчисление") that the main window's
// handler dispatches to: which fields of the window show each scheme's
// results, the reading of the inputs, and the writing of what the
// calculation core returns. Internal to the main window's model.
#pragma once

#include "app/main_page_fields.h"
#include "app/main_window_model.h"
#include "calc/building_run.h"
#include "calc/canopy_run.h"
#include "calc/peak_pressure.h"
#include "cases/case_service.h"
#include "cases/page_values.h"
#include "core/number_text.h"
#include "schemes/scheme_catalogue.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace zarvo {

// --- Which fields show what

// A field that shows a dimension of a scheme's pictures.
struct SizeField {
    MainField field;
    drawings::Dimension size;
};

// The fields of one scheme's pages.
struct SchemePage {
    // Written right after vb,0: the monopitch pages' plan sides (the 90
    // degree page's first extents too), or a canopy's plan and strips.
    std::span<const SizeField> planSizes;
    // A building's roof extents, written after the wall zones. Several
    // schemes also fill fields of other schemes' pages; those texts show
    // when such a page is selected before its own run.
    std::span<const SizeField> roofSizes;
    // The pressure fields of the scheme's zones: F onwards for a building,
    // A onwards for a canopy; null beyond the scheme's roofZones.
    std::array<MainField, calc::kRoofCoefCount> zonePressures;
};

const SchemePage& schemePage(schemes::SchemeId id);

// The plan's sides on the flat-roof and wall pictures of every building
// scheme, whichever page is shown.
std::span<const SizeField> buildingDimensionFields();

// The wall fields of one facade page.
struct WallPage {
    MainField zoneA, zoneB, zoneC, zoneE;
    MainField extentA, extentB, extentC;
};
const WallPage& wallPage(schemes::WindDirection direction);

// The fields every run empties before the scheme's procedure, derived from
// the pages: every zone pressure field of every scheme and wall page, and
// the canopies' plan and strips. The duopitch canopy's ridge zone D and
// ridge strip are not among them: only its own run rewrites them.
std::vector<MainField> fieldsEmptiedByEveryRun();
// The fields a canopy run empties after its check.
std::vector<MainField> canopyFieldsEmptiedByItsRun(const schemes::Scheme& scheme);

// --- Reading and writing

// The case the window holds for the scheme: its fields' texts with the rows
// it shows (the roof coefficient row, the wall row, cf) as typed rows.
cases::CaseInput windowCase(const MainWindowModel& form, const schemes::Scheme& scheme);
// The window's building as its load cases take it: the coefficients from
// the tables at the pitch (a flat roof's picked row), the correlation as
// chosen.
cases::CaseInput loadCaseBuilding(const MainWindowModel& form, const schemes::Scheme& scheme);
// The window's case through the case service.
cases::CaseResult runWindowCase(const MainWindowModel& form, const schemes::Scheme& scheme);

// Writes a run's results in the order the run computes them, up to the
// first one missing: the step where the run stopped.
class ResultWriter {
public:
    explicit ResultWriter(MainWindowModel& form) : form_(form) {}

    // False, and nothing written, from the first missing value on.
    template <class T> bool has(const std::optional<T>& value) {
        stopped_ = stopped_ || !value;
        return !stopped_;
    }
    bool number(MainField field, const std::optional<double>& value) {
        if (has(value)) {
            (form_.*field).setText(numberText(*value));
        }
        return !stopped_;
    }
    bool cell(Grid& grid, std::size_t col, std::size_t row, const std::optional<double>& value) {
        if (has(value)) {
            grid.setCell(col, row, numberText(*value));
        }
        return !stopped_;
    }
    // A result as the window's rounding shows it (cases::shownText).
    bool shown(MainField field, const std::optional<double>& value,
               cases::Shown what = cases::Shown::Result) {
        if (has(value)) {
            (form_.*field).setText(cases::shownText(*value, what, form_.rounding()));
        }
        return !stopped_;
    }
    bool shownCell(Grid& grid, std::size_t col, std::size_t row,
                   const std::optional<double>& value) {
        if (has(value)) {
            grid.setCell(col, row,
                         cases::shownText(*value, cases::Shown::Result, form_.rounding()));
        }
        return !stopped_;
    }
    // vb,0, and in exact the terrain factor kr the run took from z0.
    void site(const std::optional<double>& vb0, const std::optional<double>& kr);
    // The text of the value `key` of a case's page values.
    bool value(MainField field, const drawings::PageValues& values, drawings::SpotKey key) {
        const auto found = values.find(key);
        stopped_ = stopped_ || found == values.end();
        if (!stopped_) {
            (form_.*field).setText(found->second.text);
        }
        return !stopped_;
    }
    // The dimensions of the fields from a case's page values.
    void sizes(std::span<const SizeField> fields, const drawings::PageValues& values) {
        for (const SizeField& f : fields) {
            value(f.field, values, drawings::SpotKey::distance(f.size));
        }
    }
    // cr, Iv, qb, ce and qp into the results table.
    void peakPressure(const calc::PeakPressure& peak);

    MainWindowModel& form() { return form_; }

private:
    MainWindowModel& form_;
    bool stopped_ = false;
};

// The results table resultsGrid: row 2 holds the run's values.
inline constexpr std::size_t kResultsRow = 2;
inline constexpr std::size_t kHeightColumn = 0;
inline constexpr std::size_t kExposureColumn = 1;
inline constexpr std::size_t kRoughnessColumn = 2;
inline constexpr std::size_t kBasicPressureColumn = 3;
inline constexpr std::size_t kTurbulenceColumn = 4;
inline constexpr std::size_t kPeakPressureColumn = 5;
inline constexpr std::size_t kZoneDColumn = 6;
// Column 1 of the frame table: zone pressures in kN/m2.
inline constexpr std::size_t kFramePressureColumn = 1;

void runBuildingScheme(MainWindowModel& form, Prompts& prompts, const schemes::Scheme& scheme);
void runCanopyScheme(MainWindowModel& form, Prompts& prompts, const schemes::Scheme& scheme);

} // namespace zarvo
