#include "app/load_cases_names.h"

#include "app/load_cases_window_model.h"

namespace zarvo {

namespace {

constexpr HandlerName<LoadCasesWindowModel> kHandlers[] = {
    {"Save_Button", "SaveClick", &LoadCasesWindowModel::save},
};

} // namespace

std::span<const HandlerName<LoadCasesWindowModel>> handlerNames(const LoadCasesWindowModel*) {
    return kHandlers;
}

} // namespace zarvo
