#include "app/terrain_window_model.h"

#include "app/main_window_model.h"
#include "sitewind/terrain_categories.h"

#include <string>

namespace zarvo {

void TerrainWindowModel::chooseCategory0() {
    chooseCategory(0);
}

void TerrainWindowModel::chooseCategoryI() {
    chooseCategory(1);
}

void TerrainWindowModel::chooseCategoryII() {
    chooseCategory(2);
}

void TerrainWindowModel::chooseCategoryIII() {
    chooseCategory(3);
}

void TerrainWindowModel::chooseCategoryIV() {
    chooseCategory(4);
}

void TerrainWindowModel::chooseCategory(int index) {
    const TerrainCategory& category = TerrainCategories.at(static_cast<std::size_t>(index));
    mainModel_.terrainCategoryChoice.setIndex(index);
    mainModel_.z0Field.setText(std::string(category.z0));
    mainModel_.krField.setText(std::string(category.kr));
    mainModel_.zminField.setText(std::string(category.zmin));
    close();
}

} // namespace zarvo
