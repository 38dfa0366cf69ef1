/*
 * Splits CSV text into rows of trimmed fields, one line at a time, so a quoted field cannot span
 * lines.
 */
#include "core/localization/Csv.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <stdexcept>

namespace underbunk {
namespace {

// Drops the opening quote and the last character, taken to be the closing one.
std::string CorrectField(std::string_view field) {
    if (field.starts_with('"')) {
        field.remove_prefix(1);
        if (!field.empty()) field.remove_suffix(1);
    }
    return std::string(Trim(field));
}

CsvRow SplitLine(std::string_view line) {
    CsvRow fields;
    std::size_t start = 0;
    bool isInQuotes = false;
    for (std::size_t index = 0; index < line.size(); ++index) {
        // Commas between quotes do not split: a,"b,c",d gives a, then b,c, then d.
        if (line[index] == '"') isInQuotes = !isInQuotes;
        if (line[index] != ',' || isInQuotes) continue;
        fields.push_back(CorrectField(line.substr(start, index - start)));
        start = index + 1;
    }
    // After a trailing comma nothing is left, so "a,b," gives two fields.
    if (start < line.size()) fields.push_back(CorrectField(line.substr(start)));
    return fields;
}

} // namespace

std::vector<CsvRow> SplitCsv(std::string_view text) {
    std::vector<CsvRow> rows;
    for (const std::string_view line : Split(text, '\n')) {
        if (Trim(line).empty()) continue;
        rows.push_back(SplitLine(Trim(line)));
        // Rows may be shorter than the first, so readers must check a row's size before indexing.
        if (rows.back().size() > rows.front().size()) {
            throw std::invalid_argument(
                fmt::format("the row \"{}\" has more fields than the first", rows.back().front()));
        }
    }
    return rows;
}

} // namespace underbunk
