#include "app/about_form.h"

namespace zarvo {

void TAboutForm::BitBtn2Click() {
    close();
}

} // namespace zarvo
