#include "app/terrain_form.h"

#include "app/main_form.h"
#include "sitewind/terrain_categories.h"

#include <string>

namespace zarvo {

void TTerrain_Form::Image2Click() {
    chooseCategory(0);
}

void TTerrain_Form::Image4Click() {
    chooseCategory(1);
}

void TTerrain_Form::Image6Click() {
    chooseCategory(2);
}

void TTerrain_Form::Image9Click() {
    chooseCategory(3);
}

void TTerrain_Form::Image10Click() {
    chooseCategory(4);
}

void TTerrain_Form::chooseCategory(int index) {
    const TerrainCategory& category = TerrainCategories.at(static_cast<std::size_t>(index));
    mainForm_.ComboBox1.setIndex(index);
    mainForm_.z0_Edit.setText(std::string(category.z0));
    mainForm_.kr_Edit.setText(std::string(category.kr));
    mainForm_.zmin_Edit.setText(std::string(category.zmin));
    close();
}

} // namespace zarvo
