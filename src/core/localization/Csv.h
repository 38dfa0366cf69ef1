#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace underbunk {

using CsvRow = std::vector<std::string>;

/// The lines of a table of texts that are not blank, split into trimmed fields. A field in double
/// quotes may hold commas; quotes inside it stay as they are. An empty last field is dropped, so a
/// row may be shorter than the first. One that is longer throws std::invalid_argument.
std::vector<CsvRow> SplitCsv(std::string_view text);

} // namespace underbunk
