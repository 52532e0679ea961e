#include "app/help_form.h"

namespace zarvo {

void THelp_Form::BitBtn2Click() {
    close();
}

} // namespace zarvo
