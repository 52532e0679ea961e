#include "app/folder_tables.h"

#include "core/errors.h"

namespace zarvo {

const files::LoadedSheet& FolderTables::sheet(std::string_view name) {
    auto found = read_.find(name);
    if (found == read_.end()) {
        std::variant<files::LoadedSheet, std::string> entry;
        try {
            entry = folder_.readSheet(name);
        } catch (const UserError& e) {
            entry = std::string(e.what());
        }
        found = read_.emplace(std::string(name), std::move(entry)).first;
    }
    if (const auto* message = std::get_if<std::string>(&found->second)) {
        throw UserError(*message);
    }
    return std::get<files::LoadedSheet>(found->second);
}

} // namespace zarvo
