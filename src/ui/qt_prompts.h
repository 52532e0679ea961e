// The boxes and dialogs the window models ask for, shown with Qt: message
// boxes, the application's standard error box, Yes/No questions and the file
// dialogs.
#pragma once

#include "core/prompts.h"

#include <QString>

namespace zarvo::ui {

class QtPrompts : public Prompts {
public:
    void message(std::string_view caption, std::string_view text, MessageIcon icon) override;
    void error(std::string_view text) override;
    bool confirm(std::string_view caption, std::string_view text, MessageIcon icon) override;
    std::optional<std::string> saveFileName(const FileDialogOptions& options) override;
    std::optional<std::string> openFileName(const FileDialogOptions& options) override;
};

// "xls|*.xls" (pairs of a description and a pattern, separated by "|") as
// a Qt name filter list: "xls (*.xls)". Several patterns of one pair stay
// together ("Books|*.xls;*.xlsx" gives "Books (*.xls *.xlsx)").
QString qtNameFilters(std::string_view filter);

} // namespace zarvo::ui
