// Qt's own texts in Bulgarian: the buttons of the message boxes ("Да",
// "Не", "Отказ"), the file and print dialogs. The program's own texts are
// written in the windows as they are and need no translation.
#pragma once

class QCoreApplication;

namespace zarvo::ui {

// Loads Qt's Bulgarian translation (qtbase_bg.qm from Qt's translations
// folder) into `application`; false, and Qt's English texts, when the file
// is missing or unreadable.
bool loadQtTranslation(QCoreApplication& application);

} // namespace zarvo::ui
