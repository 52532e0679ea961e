// A table of texts printed in one of the task commands' three forms.
#pragma once

#include "cli/task_arguments.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace zarvo::cli {

// Aligned columns under the header; an array of objects by column name (the
// first `names` columns as strings, the others as numbers); or CSV.
void writeTable(std::ostream& out, OutputFormat format, const std::vector<std::string>& header,
                const std::vector<std::vector<std::string>>& rows, std::size_t names = 0);

// A CSV record: fields joined by commas, each quoted when it holds a comma,
// a quote or a line break (RFC 4180), the line ended by CRLF.
void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields);

} // namespace zarvo::cli
