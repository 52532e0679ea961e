// The model of the conversion table window "Таблици": the velocity-pressure
// table read from "qb0-vb.xls" for the user's eyes, and the conversion of
// one value either way between qb0Field and vb0Field. Nothing it computes
// leaves the window.
#pragma once

#include "app/conversion_names.h"
#include "core/components.h"
#include "core/form.h"

namespace zarvo {

class DataFolder;

class ConversionWindowModel : public Form {
public:
    explicit ConversionWindowModel(DataFolder& dataFolder)
        : Form(conversion_names::window), dataFolder_(dataFolder) {}

    // Takes the data folder from the setting "ZarvoP", then loads
    // "qb0-vb.xls" from it into conversionTable; a file that cannot be read
    // raises FileError and the grid stays empty.
    void start();
    void convertPressureToVelocity(); // qb,0 -> vb,0, when the click leaves the box unchecked
    void convertVelocityToPressure(); // vb,0 -> qb,0, when the click leaves the box checked
    void exit();                      // "Затвори"

    TextField qb0Field{*this, conversion_names::qb0Field, "0.43"};
    // The direction of the last conversion.
    TextField directionLabel{*this, conversion_names::directionLabel, "kN/m2 >>"};
    TextField vb0Field{*this, conversion_names::vb0Field, "26.1"};
    CheckBox pressureToVelocity{*this, conversion_names::pressureToVelocity, "kN/m2 >>m/s"};
    CheckBox velocityToPressure{*this, conversion_names::velocityToPressure, "m/s>>kN/m2"};
    // Two header rows; takes the size of the sheet it is loaded from.
    Grid conversionTable{*this, conversion_names::conversionTable, 3, 70, 0, 2};

private:
    DataFolder& dataFolder_;
};

} // namespace zarvo
