// Everything that asks or tells the user goes through Prompts: the Qt layer
// shows real boxes and dialogs, the driver and the tests answer from a script.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

enum class MessageIcon { None, Information, Exclamation, Question, Error };

struct FileDialogOptions {
    std::string fileName;   // preset name, may be empty
    std::string filter;     // "xls|*.xls", empty for none
    std::string defaultExt; // "xls", empty for none
    bool overwritePrompt = false;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box with an OK button.
    virtual void message(std::string_view caption, std::string_view text, MessageIcon icon) = 0;
    // The application's standard error box.
    virtual void error(std::string_view text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool confirm(std::string_view caption, std::string_view text, MessageIcon icon) = 0;
    // File dialogs: the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> saveFileName(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> openFileName(const FileDialogOptions& options) = 0;
};

// Runs one event handler as the window's event loop would: a UserError (a
// conversion, floating-point or file error) goes to the standard error box,
// and what the handler wrote before it stays written. Returns false when the
// handler failed.
bool runHandler(Prompts& prompts, const std::function<void()>& handler);

// A save dialog takes a file name only in a folder that exists, and stays
// open saying so otherwise: the message that refuses `path`, or nothing when
// its folder is there (a bare name is in the current folder). A folder that
// cannot be looked at is not refused: the writer then says why it fails.
std::optional<std::string> missingFolderRefusal(std::string_view path);

} // namespace zarvo
