// The fixed texts of saving and reading files: dialog filters, the default
// file names, the keys of the parameter file and the messages of the savers.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zarvo::file_texts {

// --- Save and open dialogs
inline constexpr std::string_view kXlsFilter = "xls|*.xls";
inline constexpr std::string_view kXlsExtension = "xls";
inline constexpr std::string_view kJpegFilter = "JPEG files|*.jpg";
// Preset name of the frame table's "Запис в excel".
inline constexpr std::string_view kFrameTableFileName = "table results.xls";

// The toolbar page a screen capture shows: the nine scheme buttons.
inline constexpr std::string_view kSchemeToolbarPage = "Вид на покрива и посока на вятъра";

// The parameter file's keys, one a row from the first: column A of the sheet.
inline constexpr std::array<std::string_view, 12> kParameterKeys{
    "qbo", "категория", "vbo", "z0", "cseason", "kr", "cdir", "h", "d", "b", "City", "Angle"};

// The keys of the rows after the twelve: the loaded-area choice and A, the
// canopy's blockage choice and φ, and cf. Files written before these rows
// existed lack them; reading such a file gives the start-up texts.
inline constexpr std::array<std::string_view, 5> kCoefficientParameterKeys{"Cpe", "A", "Блокаж",
                                                                           "φ", "cf"};

// Default names of the parameter file (".xls") and of the screen capture
// (".jpg") for a schemeIndex; the empty text for an index outside 0 to 8.
std::string parameterFileName(int schemeIndex);
std::string captureFileName(int schemeIndex);

// The spreadsheet writer's question before it replaces `fileName`, with its
// caption. The line break is a "\n", which every message box shows as a new
// line.
inline constexpr std::string_view kOverwriteCaption = "Confirm";
std::string overwriteQuestion(std::string_view fileName);

// The refusal of a save dialog's path that names a pipe, a device or a
// folder instead of a file.
std::string notRegularFile(std::string_view fileName);

// The capture reads the window from the screen; zarvo-cli has none.
inline constexpr std::string_view kCaptureNeedsDisplay =
    "The screen capture needs a display: no window is shown here";

} // namespace zarvo::file_texts
