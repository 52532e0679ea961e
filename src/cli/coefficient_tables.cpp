#include "cli/coefficient_tables.h"

namespace zarvo::cli {

CoefficientTables::CoefficientTables(std::unique_ptr<SettingsStore> settings,
                                     std::filesystem::path shipped)
    : settings_(std::move(settings)), folder_(*settings_, std::move(shipped)) {
    folder_.useSetting("ZarvoPath");
}

} // namespace zarvo::cli
