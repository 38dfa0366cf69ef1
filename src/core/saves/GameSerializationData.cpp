/*
 * Turns the save document into JSON text and back, and keeps its entries by key. Reading is strict
 * about the list of entries but lenient about the date and slot number, which fall back to their
 * defaults. New values pass through AddJson, which also stamps the date of change.
 */
#include "core/saves/GameSerializationData.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace underbunk {
namespace {

// These names are part of the saved format. With a different list or key name, FromText would
// throw on existing saves; with a different date or slot name it would fall back to the default.
constexpr const char* EntriesName = "_gameDataList";
constexpr const char* EntryKeyName = "DataKey";
constexpr const char* EntryValueName = "Value";
constexpr const char* DateName = "LastChangeDate";
constexpr const char* SaveNumberName = "SaveNumber";

} // namespace

GameSerializationData GameSerializationData::FromText(std::string_view text) {
    const Json json = ParseJson(text);
    const Json& entries = json.at(EntriesName);
    if (!entries.is_array()) throw std::runtime_error("The save holds no list of entries");

    GameSerializationData document;
    for (const Json& entry : entries) {
        // An entry must have a key, but a missing value is read as JSON null.
        document._gameDataList.push_back(
            {entry.at(EntryKeyName).get<std::string>(), entry.value(EntryValueName, Json())});
    }
    SerializableDateTime date;
    // An unreadable or invalid date leaves DateTime::Min in place, which keeps LastChangeDate
    // valid.
    if (ReadSaved(json.value(DateName, Json()), date) && date.IsValid()) document._lastChangeDate = date;
    int slot = 0;
    // Slots 0 to 3 are accepted; a stored 4 or -1 leaves the number at 0.
    if (ReadSaved(json.value(SaveNumberName, Json()), slot) && slot >= 0 && slot < SAVE_FILES_MAX_COUNT)
        document._saveNumber = slot;
    return document;
}

std::string GameSerializationData::ToText() const {
    Json entries = Json::array();
    for (const Data& entry : _gameDataList)
        entries.push_back({{EntryKeyName, entry.DataKey}, {EntryValueName, entry.Value}});
    return ToJsonText(
        {{EntriesName, std::move(entries)}, {DateName, WriteSaved(_lastChangeDate)}, {SaveNumberName, _saveNumber}});
}

void GameSerializationData::RemoveData(std::string_view key) {
    if (const auto entry = Find(key); entry != _gameDataList.end()) _gameDataList.erase(entry);
}

void GameSerializationData::AddJson(std::string_view key, Json value) {
    // Removing first means that the write replaces the old entry instead of adding a second one,
    // and moves the key to the end.
    RemoveData(key);
    _gameDataList.push_back({std::string(key), std::move(value)});
    _lastChangeDate = SerializableDateTime(DateTime::Now());
}

std::vector<GameSerializationData::Data>::const_iterator GameSerializationData::Find(std::string_view key) const {
    return std::ranges::find(_gameDataList, key, &Data::DataKey);
}

// A missing key stays silent, being normal for a value never saved. If text is stored where an int
// was asked for, the warning names the stored kind, "string".
void GameSerializationData::WarnIfPresent(std::string_view key) const {
    const auto entry = Find(key);
    if (entry == _gameDataList.end()) return;
    Log::Warning(fmt::format("KEY {} DATA GET ERROR the stored {} is of another kind or out of range", key,
                             entry->Value.type_name()));
}

} // namespace underbunk
