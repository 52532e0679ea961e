#include "app/conversion_names.h"

#include "app/conversion_window_model.h"

namespace zarvo {

namespace {

// Every handler a user's action can run, in the driver's listing order.
constexpr HandlerName<ConversionWindowModel> kHandlers[] = {
    {"CheckBox1", "CheckBox1Click", &ConversionWindowModel::convertPressureToVelocity,
     &ConversionWindowModel::pressureToVelocity},
    {"CheckBox2", "CheckBox2Click", &ConversionWindowModel::convertVelocityToPressure,
     &ConversionWindowModel::velocityToPressure},
    {"BitBtn2", "BitBtn2Click", &ConversionWindowModel::exit},
};

} // namespace

std::span<const HandlerName<ConversionWindowModel>> handlerNames(const ConversionWindowModel*) {
    return kHandlers;
}

} // namespace zarvo
