#include "app/data_folder.h"

#include <system_error>

namespace zarvo {

namespace {

std::filesystem::path utf8Path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

} // namespace

void DataFolder::useSetting(std::string_view key) {
    const std::string folder = settings_.value(key);
    if (folder.empty()) {
        return;
    }
    const std::filesystem::path path = utf8Path(folder);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        current_ = path;
    }
}

std::filesystem::path DataFolder::file(std::string_view name) const {
    return current_ / utf8Path(name);
}

files::LoadedSheet DataFolder::readSheet(std::string_view name) {
    const std::filesystem::path path = file(name);
    if (kept_ == nullptr) {
        return files::readFirstWorksheet(path);
    }
    auto kept = kept_->find(path);
    if (kept == kept_->end()) {
        kept = kept_->emplace(path, files::readFirstWorksheet(path)).first;
    }
    return kept->second;
}

} // namespace zarvo
