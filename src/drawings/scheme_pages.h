// The builders of the scheme pages, one family per file, and the page sizes
// of the two notebooks.
#pragma once

#include "drawings/sketch_page.h"

#include <QSizeF>

#include <memory>

namespace zarvo::drawings::sketch {

// The scheme notebook `roofPages` (roof pages) and the facade notebook
// `facadePages` (wall pages) of the main window.
inline constexpr QSizeF kRoofPageSize(308, 534);
inline constexpr QSizeF kWallPageSize(377, 576);
// The lowest line a sketch on a roof page may reach.
inline constexpr double kPageBottom = 530;

std::unique_ptr<SketchPage> makeFlatRoof0Page();        // "1-W0"
std::unique_ptr<SketchPage> makeFlatRoof90Page();       // "2-W90"
std::unique_ptr<SketchPage> makeDuopitchRoof0Page();    // "3-W0"
std::unique_ptr<SketchPage> makeDuopitchRoof90Page();   // "4-W90"
std::unique_ptr<SketchPage> makeMonopitchRoof0Page();   // "5-W0"
std::unique_ptr<SketchPage> makeMonopitchRoof180Page(); // "6-W180"
std::unique_ptr<SketchPage> makeMonopitchRoof90Page();  // "7-W90"
std::unique_ptr<SketchPage> makeMonopitchCanopyPage();  // "8-NAVES"
std::unique_ptr<SketchPage> makeDuopitchCanopyPage();   // "9-NavesD"
std::unique_ptr<SketchPage> makeFacade0Page();          // "Fasade0"
std::unique_ptr<SketchPage> makeFacade90Page();         // "Fasade90"
std::unique_ptr<SketchPage> makeCanopyFacadePage();     // "NAVES"

} // namespace zarvo::drawings::sketch
