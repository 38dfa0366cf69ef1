/*
 * Finds designer data by name or by folder. Both ways load a file as a RecordFile, whose
 * constructor makes and fills all its records at once. The pointers handed out lead into that
 * loaded file, which keeps ownership.
 */
#include "engine/scene/Record.h"

#include "engine/io/Content.h"
#include "engine/scene/TypeTable.h"

#include <fmt/format.h>

namespace underbunk {
namespace {

constexpr std::string_view RecordsRoot = "Data Assets";

struct RecordFile {
    explicit RecordFile(const std::string& path) {
        const Json json = Content::ReadJson(path);
        const ContentValue source(json, path);
        // Without "records" the whole file is one record, kept under the empty name that FindAny
        // looks for when there is no '#'.
        if (!json.contains("records")) {
            Add("", source, "");
            return;
        }
        Fields fields(source);
        std::string type;
        fields.Required("type", type);
        const ContentValue several = fields.Claim("records").value();
        // Beside "type" and "records" nothing else may stand at the top of such a file.
        fields.RefuseUnclaimed();
        for (const std::string& name : several.Names()) Add(name, several.Member(name).value(), type);
    }

    // The type comes in as the file's default, which an entry's own "type" replaces. It has to be
    // settled before Describe, since the record's class decides which fields are claimed.
    void Add(const std::string& name, const ContentValue& source, std::string type) {
        Fields fields(source);
        fields.Optional("type", type);
        auto record = TypeTable::Make<Record>(type, source);
        record->Describe(fields);
        fields.RefuseUnclaimed();
        records.emplace_back(name, std::move(record));
    }

    // Held by pointer, so a record keeps its address while the vector grows.
    std::vector<std::pair<std::string, std::unique_ptr<Record>>> records;
};

} // namespace

const Record* Records::FindAny(const std::string& name) {
    // "Actions#Take" opens "Data Assets/Actions.json" and wants the entry "Take"; "GameData" opens
    // "Data Assets/GameData.json" and wants the unnamed one.
    const std::size_t mark = name.find('#');
    const std::string path = fmt::format("{}/{}.json", RecordsRoot, name.substr(0, mark));
    if (!Content::Exists(path)) return nullptr;
    const std::string wanted = mark == std::string::npos ? "" : name.substr(mark + 1);
    for (const auto& [entry, record] : Content::Load<RecordFile>(path).records) {
        if (entry == wanted) return record.get();
    }
    return nullptr;
}

std::vector<const Record*> Records::AllIn(const std::string& folder) {
    const std::string path = fmt::format("{}/{}", RecordsRoot, folder);
    std::vector<const Record*> all;
    for (const std::string& file : Content::List(path)) {
        if (!file.ends_with(".json")) continue;
        for (const auto& entry : Content::Load<RecordFile>(fmt::format("{}/{}", path, file)).records) {
            all.push_back(entry.second.get());
        }
    }
    return all;
}

} // namespace underbunk
