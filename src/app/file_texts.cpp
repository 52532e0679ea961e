#include "app/file_texts.h"

#include "schemes/scheme_catalogue.h"

namespace zarvo::file_texts {

namespace {

// The scheme in words; both default names are built on it.
std::string schemeFileName(int schemeIndex, std::string_view extension) {
    const schemes::Scheme* scheme = schemes::schemeWithIndex(schemeIndex);
    if (scheme == nullptr) {
        return {};
    }
    std::string name(scheme->fileStem);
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

std::string notRegularFile(std::string_view fileName) {
    return "„" + std::string(fileName) + "“ не е обикновен файл: записът е отказан";
}

} // namespace zarvo::file_texts
