#include "app/conversion_form.h"

#include "app/data_folder.h"
#include "calc/peak_pressure.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "files/xls_reader.h"
#include "sitewind/wind_conversion.h"

namespace zarvo {

void TForm3::FormCreate() {
    dataFolder_.useSetting("ZarvoP");
    VB0StringGrid.assign(dataFolder_.readSheet("qb0-vb.xls").texts);
}

void TForm3::CheckBox1Click() {
    if (CheckBox1.checked()) {
        return;
    }
    Label28.setText("kN/m2 >>");
    const double qb0 = parseNumber(qb0_Edit.text());
    vb0_Edit.setText(numberText(calc::basicVelocity0(qb0)));
}

void TForm3::CheckBox2Click() {
    if (!CheckBox2.checked()) {
        return;
    }
    Label28.setText("<< kN/m2");
    const double vb0 = parseNumber(vb0_Edit.text());
    qb0_Edit.setText(numberText(sitewind::pressureFromVelocity(vb0)));
}

void TForm3::BitBtn2Click() {
    close();
}

} // namespace zarvo
