#include "app/about_window_model.h"

namespace zarvo {

void AboutWindowModel::exit() {
    close();
}

} // namespace zarvo
