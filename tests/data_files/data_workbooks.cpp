#include "data_workbooks.h"

#include "files/xls_reader.h"
#include "tool/csv_reader.h"

#include <algorithm>
#include <cctype>

namespace zarvo::datatest {

std::vector<std::string> allWorkbookNames() {
    std::vector<std::string> names;
    for (const auto& book : kCoefficientBooks) {
        names.emplace_back(book.name);
    }
    names.emplace_back(kConversionBook);
    return names;
}

std::filesystem::path sourceFile(const std::string& name) {
    return std::filesystem::path(ZARVO_DATA_SOURCE_DIR) / (name + ".csv");
}

std::filesystem::path workbookFile(const std::string& name) {
    return std::filesystem::path(ZARVO_DATA_OUTPUT_DIR) / (name + ".xls");
}

TextGrid source(const std::string& name) {
    return datagen::readCsvFile(sourceFile(name));
}

TextGrid workbook(const std::string& name) {
    return files::readFirstSheet(workbookFile(name));
}

std::size_t dataRowCount(const TextGrid& table) {
    return table.rows() > kFirstDataRow ? table.rows() - kFirstDataRow - 1 : 0;
}

std::string testName(std::string name) {
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
    return name;
}

} // namespace zarvo::datatest
