#include "app/wind_profile_names.h"

#include "app/wind_profile_window_model.h"

namespace zarvo {

namespace {

// Every handler a user's action can run, in the driver's listing order.
constexpr HandlerName<WindProfileWindowModel> kHandlers[] = {
    {"ComboBox1", "ComboBox1Change", &WindProfileWindowModel::chooseTerrainCategory},
    {"BitBtn4", "BitBtn4Click", &WindProfileWindowModel::calculate},
    {"StringGrid", "StringGridClick", &WindProfileWindowModel::markHeight},
    {"BitBtn7", "BitBtn7Click", &WindProfileWindowModel::clearChart},
    {"BitBtn5", "BitBtn5Click", &WindProfileWindowModel::exit},
    {"Save_BitBtn", "Save_BitBtnClick", &WindProfileWindowModel::save},
};

} // namespace

std::span<const HandlerName<WindProfileWindowModel>> handlerNames(const WindProfileWindowModel*) {
    return kHandlers;
}

} // namespace zarvo
