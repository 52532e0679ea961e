#include "app/scripted_prompts.h"

#include <algorithm>

namespace zarvo {

int ScriptedPrompts::failureCount() const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [](const auto& r) {
        return r.kind == PromptRecord::Kind::Message || r.kind == PromptRecord::Kind::Error;
    }));
}

std::string ScriptedPrompts::nextAnswer(std::string_view fallback) {
    if (answers_.empty()) {
        return std::string(fallback);
    }
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

void ScriptedPrompts::message(std::string_view caption, std::string_view text, MessageIcon) {
    // A message box is acknowledged; a queued "ok" is taken if present.
    if (!answers_.empty() && answers_.front() == "ok") {
        answers_.pop_front();
    }
    records_.push_back(
        {PromptRecord::Kind::Message, std::string(caption), std::string(text), "ok", step_});
}

void ScriptedPrompts::error(std::string_view text) {
    if (!answers_.empty() && answers_.front() == "ok") {
        answers_.pop_front();
    }
    records_.push_back({PromptRecord::Kind::Error, {}, std::string(text), "ok", step_});
}

bool ScriptedPrompts::confirm(std::string_view caption, std::string_view text, MessageIcon) {
    const std::string answer = nextAnswer("no");
    const bool yes = answer == "yes";
    records_.push_back({PromptRecord::Kind::Question, std::string(caption), std::string(text),
                        yes ? "yes" : "no", step_});
    return yes;
}

std::optional<std::string> ScriptedPrompts::fileDialog(PromptRecord::Kind kind,
                                                       const FileDialogOptions& options) {
    std::string answer = nextAnswer("cancel");
    bool cancelled = answer == "cancel" || answer == "no" || answer.empty();
    if (!cancelled && kind == PromptRecord::Kind::SaveDialog) {
        // The dialog refuses a name in a missing folder with a box of its
        // own; the script has no second try, so the dialog ends cancelled.
        if (const auto refusal = missingFolderRefusal(answer)) {
            message({}, *refusal, MessageIcon::Exclamation);
            cancelled = true;
        }
    }
    records_.push_back({kind, {}, options.fileName, cancelled ? "cancel" : answer, step_});
    if (cancelled) {
        return std::nullopt;
    }
    return answer;
}

std::optional<std::string> ScriptedPrompts::saveFileName(const FileDialogOptions& options) {
    return fileDialog(PromptRecord::Kind::SaveDialog, options);
}

std::optional<std::string> ScriptedPrompts::openFileName(const FileDialogOptions& options) {
    return fileDialog(PromptRecord::Kind::OpenDialog, options);
}

} // namespace zarvo
