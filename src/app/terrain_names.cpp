#include "app/terrain_names.h"

#include "app/terrain_window_model.h"

namespace zarvo {

namespace {

// Every handler a user's action can run, in the driver's listing order.
constexpr HandlerName<TerrainWindowModel> kHandlers[] = {
    {"Image2", "Image2Click", &TerrainWindowModel::chooseCategory0},
    {"Image4", "Image4Click", &TerrainWindowModel::chooseCategoryI},
    {"Image6", "Image6Click", &TerrainWindowModel::chooseCategoryII},
    {"Image9", "Image9Click", &TerrainWindowModel::chooseCategoryIII},
    {"Image10", "Image10Click", &TerrainWindowModel::chooseCategoryIV},
};

} // namespace

std::span<const HandlerName<TerrainWindowModel>> handlerNames(const TerrainWindowModel*) {
    return kHandlers;
}

} // namespace zarvo
