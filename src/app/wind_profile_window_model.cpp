#include "app/wind_profile_window_model.h"

#include "app/main_window_model.h"
#include "app/site_inputs.h"
#include "cases/case_result.h"
#include "cases/profile_texts.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "sitewind/terrain_categories.h"
#include "sitewind/wind_profile.h"

#include <string>
#include <vector>

namespace zarvo {

WindProfileWindowModel::WindProfileWindowModel(Prompts& prompts, const MainWindowModel& mainModel)
    : Form(wind_profile_names::window), prompts_(prompts), mainModel_(mainModel) {}

void WindProfileWindowModel::start() {
    for (std::size_t r = 0; r < profileTable.rows(); ++r) {
        profileTable.setCell(0, r, std::to_string(sitewind::profileRowHeight(r)));
    }
    copySiteInputs(mainModel_);
}

void WindProfileWindowModel::copySiteInputs(const MainWindowModel& mainModel) {
    qb0Field.setText(mainModel.qb0Field.text());
    cseasonField.setText(mainModel.cseasonField.text());
    z0Field.setText(mainModel.z0Field.text());
    vb0Field.setText(mainModel.vb0Field.text());
    krField.setText(mainModel.krField.text());
    cdirField.setText(mainModel.cdirField.text());
    zminField.setText(mainModel.zminField.text());
    const int index = mainModel.terrainCategoryChoice.index();
    terrainCategoryChoice.setIndex(index);
    if (index < 0) {
        // A combo box set to no item shows no text.
        terrainCategoryChoice.showTextWithoutItem("");
    }
}

void WindProfileWindowModel::chooseTerrainCategory() {
    if (const auto category = terrainCategory(terrainCategoryChoice.index())) {
        z0Field.setText(std::string(category->z0));
        krField.setText(std::string(category->kr));
        zminField.setText(std::string(category->zmin));
    }
}

void WindProfileWindowModel::calculate() {
    // A checked box draws the comparison line over the profile drawn before.
    Series& line = comparisonChoice.checked() ? comparisonSeries : profileSeries;
    line.clear();
    pickedHeightsSeries.clear();

    // The profile rounds as the main window's choice says.
    calc::Site site = readSite(*this);
    site.rounding = mainModel_.rounding();
    std::vector<calc::WholeInput> heights;
    heights.reserve(profileTable.rows());
    for (std::size_t r = 0; r < profileTable.rows(); ++r) {
        heights.push_back(calc::readWholeInput(profileTable.cell(0, r)));
    }

    // A height where the profile is undefined stops the calculation with the
    // grid as it was, never half old and half new.
    const sitewind::Profile profile = sitewind::windProfile(site, heights);
    if (profile.vb0) {
        vb0Field.setText(cases::shownText(*profile.vb0, cases::Shown::Velocity, site.rounding));
    }
    if (profile.kr && site.rounding == Rounding::Exact) {
        krField.setText(cases::shownText(*profile.kr, cases::Shown::TerrainFactor, site.rounding));
    }
    if (profile.rows) {
        for (std::size_t r = 0; r < profile.rows->size(); ++r) {
            const sitewind::ProfileRow& row = (*profile.rows)[r];
            const std::array<std::string, 5> texts = cases::profileRowTexts(row, site.rounding);
            for (std::size_t c = 0; c < texts.size(); ++c) {
                profileTable.setCell(c + 1, r, texts[c]);
            }
            line.add(row.qp, row.z);
        }
    }
    if (profile.failure) {
        profile.failure->raise();
    }
}

void WindProfileWindowModel::markHeight() {
    const std::size_t r = profileTable.row();
    const int height = parseInteger(profileTable.cell(0, r));
    const double qp = parseNumber(profileTable.cell(5, r));
    pickedHeightsSeries.add(qp, height);
}

void WindProfileWindowModel::clearChart() {
    profileSeries.clear();
    pickedHeightsSeries.clear();
    comparisonSeries.clear();
}

void WindProfileWindowModel::exit() {
    if (prompts_.confirm("", "Exit?", MessageIcon::Question)) {
        close();
    }
}

} // namespace zarvo
