#include "app/help_window_model.h"

namespace zarvo {

void HelpWindowModel::exit() {
    close();
}

} // namespace zarvo
