// Prompts answered from a script: the headless driver and the tests queue
// answers in advance and read back every box that was shown.
#pragma once

#include "core/prompts.h"

#include <deque>
#include <string>
#include <vector>

namespace zarvo {

struct PromptRecord {
    enum class Kind { Message, Error, Question, SaveDialog, OpenDialog };
    Kind kind;
    std::string caption;
    std::string text;   // the message, or the dialog's preset file name
    std::string answer; // "yes"/"no" for questions, the path or "cancel" for dialogs
    int step = 0;       // set by the driver: which step showed it
};

class ScriptedPrompts : public Prompts {
public:
    // "yes", "no", "ok", "cancel" or a file path for a file dialog. A save
    // dialog refuses a file in a folder that is not there as the window's
    // does, with a message box; having no other name to try, it then ends
    // cancelled.
    void queueAnswer(std::string answer) { answers_.push_back(std::move(answer)); }
    void setStep(int step) { step_ = step; }

    const std::vector<PromptRecord>& records() const { return records_; }
    // Message boxes and error boxes shown so far (questions and dialogs not
    // counted).
    int failureCount() const;
    void clearRecords() { records_.clear(); }

    void message(std::string_view caption, std::string_view text, MessageIcon icon) override;
    void error(std::string_view text) override;
    bool confirm(std::string_view caption, std::string_view text, MessageIcon icon) override;
    std::optional<std::string> saveFileName(const FileDialogOptions& options) override;
    std::optional<std::string> openFileName(const FileDialogOptions& options) override;

private:
    // The next queued answer, or `fallback` when none is queued.
    std::string nextAnswer(std::string_view fallback);
    std::optional<std::string> fileDialog(PromptRecord::Kind kind,
                                          const FileDialogOptions& options);

    std::deque<std::string> answers_;
    std::vector<PromptRecord> records_;
    int step_ = 0;
};

} // namespace zarvo
