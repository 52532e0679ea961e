// The fixed texts of the calculation report's commands.
#pragma once

#include <string_view>

namespace zarvo::report_texts {

// Shown as "PDF (*.pdf)".
inline constexpr std::string_view kPdfFilter = "PDF|*.pdf";
inline constexpr std::string_view kPdfExtension = "pdf";

// The settings that keep the report's heading between runs.
inline constexpr std::string_view kObjectKey = "ReportObject";
inline constexpr std::string_view kAuthorKey = "ReportAuthor";
inline constexpr std::string_view kCheckerKey = "ReportChecker";

// A build without Qt's PDF writer cannot make the report.
inline constexpr std::string_view kNeedsQt =
    "The calculation report needs Qt's PDF writer, which this build does not have";

} // namespace zarvo::report_texts
