#include "app/frame_names.h"

#include "app/frame_window_model.h"

namespace zarvo {

namespace {

// Every handler a user's action can run, in the driver's listing order.
constexpr HandlerName<FrameWindowModel> kHandlers[] = {
    {"BitBtn7", "BitBtn7Click", &FrameWindowModel::clearTable},
    {"BitBtn5", "BitBtn5Click", &FrameWindowModel::exit},
    {"Save_BitBtn", "Save_BitBtnClick", &FrameWindowModel::save},
};

} // namespace

std::span<const HandlerName<FrameWindowModel>> handlerNames(const FrameWindowModel*) {
    return kHandlers;
}

} // namespace zarvo
