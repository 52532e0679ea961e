#include "app/windheight_form.h"

#include "app/main_form.h"
#include "app/site_inputs.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "sitewind/terrain_categories.h"
#include "sitewind/wind_profile.h"

#include <string>
#include <vector>

namespace zarvo {

TWindHeightForm::TWindHeightForm(Prompts& prompts, const TForm1& mainForm)
    : Form("TWindHeightForm"), prompts_(prompts), mainForm_(mainForm) {}

void TWindHeightForm::FormCreate() {
    for (std::size_t r = 0; r < StringGrid.rows(); ++r) {
        StringGrid.setCell(0, r, std::to_string(sitewind::profileRowHeight(r)));
    }
    copySiteInputs(mainForm_);
}

void TWindHeightForm::copySiteInputs(const TForm1& mainForm) {
    qb0_Edit.setText(mainForm.qb0_Edit.text());
    cseason_Edit.setText(mainForm.cseason_Edit.text());
    z0_Edit.setText(mainForm.z0_Edit.text());
    vb0_Edit.setText(mainForm.vb0_Edit.text());
    kr_Edit.setText(mainForm.kr_Edit.text());
    cdir_Edit.setText(mainForm.cdir_Edit.text());
    zmin_Edit.setText(mainForm.zmin_Edit.text());
    const int index = mainForm.ComboBox1.index();
    ComboBox1.setIndex(index);
    if (index < 0) {
        // A combo box set to no item shows no text.
        ComboBox1.showTextWithoutItem("");
    }
}

void TWindHeightForm::ComboBox1Change() {
    if (const auto category = terrainCategory(ComboBox1.index())) {
        z0_Edit.setText(std::string(category->z0));
        kr_Edit.setText(std::string(category->kr));
        zmin_Edit.setText(std::string(category->zmin));
    }
}

void TWindHeightForm::BitBtn4Click() {
    // A checked box draws the comparison line over the profile drawn before.
    Series& line = CheckBox1.checked() ? Series3 : Series1;
    line.clear();
    Series2.clear();

    const calc::Site site = readSite(*this);
    std::vector<calc::WholeInput> heights;
    heights.reserve(StringGrid.rows());
    for (std::size_t r = 0; r < StringGrid.rows(); ++r) {
        heights.push_back(calc::readWholeInput(StringGrid.cell(0, r)));
    }

    // A height where the profile is undefined stops the calculation with the
    // grid as it was, never half old and half new.
    const sitewind::Profile profile = sitewind::windProfile(site, heights);
    if (profile.vb0) {
        vb0_Edit.setText(numberText(*profile.vb0));
    }
    if (profile.rows) {
        for (std::size_t r = 0; r < profile.rows->size(); ++r) {
            const sitewind::ProfileRow& row = (*profile.rows)[r];
            StringGrid.setCell(1, r, numberText(row.cr));
            StringGrid.setCell(2, r, numberText(row.Iv));
            StringGrid.setCell(3, r, numberText(row.qb));
            StringGrid.setCell(4, r, numberText(row.ce));
            StringGrid.setCell(5, r, numberText(row.qp));
            line.add(row.qp, row.z);
        }
    }
    if (profile.failure) {
        profile.failure->raise();
    }
}

void TWindHeightForm::StringGridClick() {
    const std::size_t r = StringGrid.row();
    const int height = parseInteger(StringGrid.cell(0, r));
    const double qp = parseNumber(StringGrid.cell(5, r));
    Series2.add(qp, height);
}

void TWindHeightForm::BitBtn7Click() {
    Series1.clear();
    Series2.clear();
    Series3.clear();
}

void TWindHeightForm::BitBtn5Click() {
    if (prompts_.confirm("", "Exit?", MessageIcon::Question)) {
        close();
    }
}

} // namespace zarvo
