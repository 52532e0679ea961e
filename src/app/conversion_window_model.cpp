#include "app/conversion_window_model.h"

#include "app/data_folder.h"
#include "calc/peak_pressure.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "files/xls_reader.h"
#include "sitewind/wind_conversion.h"

namespace zarvo {

void ConversionWindowModel::start() {
    dataFolder_.useSetting("ZarvoP");
    conversionTable.assign(dataFolder_.readSheet("qb0-vb.xls").texts);
}

void ConversionWindowModel::convertPressureToVelocity() {
    if (pressureToVelocity.checked()) {
        return;
    }
    directionLabel.setText("kN/m2 >>");
    const double qb0 = parseNumber(qb0Field.text());
    vb0Field.setText(numberText(calc::basicVelocity0(qb0)));
}

void ConversionWindowModel::convertVelocityToPressure() {
    if (!velocityToPressure.checked()) {
        return;
    }
    directionLabel.setText("<< kN/m2");
    const double vb0 = parseNumber(vb0Field.text());
    qb0Field.setText(numberText(sitewind::pressureFromVelocity(vb0)));
}

void ConversionWindowModel::exit() {
    close();
}

} // namespace zarvo
