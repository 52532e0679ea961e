#include "core/prompts.h"

#include "core/errors.h"
#include "core/utf8_path.h"

#include <exception>
#include <filesystem>
#include <new>
#include <system_error>

namespace zarvo {

bool runHandler(Prompts& prompts, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const UserError& e) {
        prompts.error(e.what());
    } catch (const std::bad_alloc&) {
        prompts.error("Out of memory");
    } catch (const std::exception& e) {
        // Nothing else is expected; still the user hears of it, and no
        // state is lost beyond what the handler had not yet written.
        prompts.error(e.what());
    }
    return false;
}

std::optional<std::string> missingFolderRefusal(std::string_view path) {
    const std::filesystem::path folder = pathFromUtf8(path).parent_path();
    if (folder.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    const bool missing = error == std::errc::no_such_file_or_directory ||
                         error == std::errc::not_a_directory ||
                         (!error && status.type() != std::filesystem::file_type::directory);
    if (!missing) {
        return std::nullopt;
    }
    return "Folder " + folder.string() + " does not exist.\nChoose an existing folder.";
}

} // namespace zarvo
