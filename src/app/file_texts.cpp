#include "app/file_texts.h"

namespace zarvo::file_texts {

namespace {

// The scheme in words, by schemeIndex; both default names are built on it.
constexpr std::array<std::string_view, 9> kSchemeFileStems{"плосък покрив 0 градуса",
                                                           "плосък покрив 90 градуса",
                                                           "двускатен покрив 0 градуса",
                                                           "двускатен покрив 90 градуса",
                                                           "едноскатен покрив 0 градуса",
                                                           "едноскатен покрив 180 градуса",
                                                           "едноскатен покрив 90 градуса",
                                                           "едноскатен навес",
                                                           "двускатен навес"};

std::string schemeFileName(int schemeIndex, std::string_view extension) {
    if (schemeIndex < 0 || schemeIndex >= static_cast<int>(kSchemeFileStems.size())) {
        return {};
    }
    std::string name(kSchemeFileStems[static_cast<std::size_t>(schemeIndex)]);
    name += extension;
    return name;
}

} // namespace

std::string parameterFileName(int schemeIndex) {
    return schemeFileName(schemeIndex, ".xls");
}

std::string captureFileName(int schemeIndex) {
    return schemeFileName(schemeIndex, ".jpg");
}

std::string overwriteQuestion(std::string_view fileName) {
    std::string text = "File ";
    text += fileName;
    text += " already exists\nOk to overwrite ?";
    return text;
}

} // namespace zarvo::file_texts
