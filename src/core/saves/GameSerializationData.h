#pragma once

#include "core/saves/SavedValues.h"
#include "core/saves/SerializableDateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace underbunk {

/// The save document: values under keys, in the order in which they were last written.
class GameSerializationData {
public:
    static constexpr int SAVE_FILES_MAX_COUNT = 4;

    struct Data {
        std::string DataKey;
        Json Value;
    };

    /// Throws a std::exception unless the text is a whole document.
    static GameSerializationData FromText(std::string_view text);
    std::string ToText() const;

    /// Replaces the key's entry by a new one at the end.
    template <class T>
    void AddData(std::string_view key, const T& value) {
        AddJson(key, WriteSaved(value));
    }

    bool HasData(std::string_view key) const { return Find(key) != _gameDataList.end(); }
    void RemoveData(std::string_view key);

    /// Absent when the key is missing or its value is no T: `_count = data.GetData<int>(Key).value_or(_count);`
    template <class T>
    std::optional<T> GetData(std::string_view key) const {
        const auto entry = Find(key);
        std::optional<T> value(std::in_place);
        if (entry == _gameDataList.end() || !ReadSaved(entry->Value, *value)) value.reset();
        return value;
    }

    /// Like GetData, but a value that is no T is worth a warning.
    template <class T>
    std::optional<T> TryGetData(std::string_view key) const {
        std::optional<T> value = GetData<T>(key);
        if (!value) WarnIfPresent(key);
        return value;
    }

    /// Always valid.
    SerializableDateTime LastChangeDate() const { return _lastChangeDate; }
    /// The slot of the last write.
    int SaveNumber() const { return _saveNumber; }
    void SetSaveNumber(int saveNumberToSet) { _saveNumber = saveNumberToSet; }

private:
    void AddJson(std::string_view key, Json value);
    std::vector<Data>::const_iterator Find(std::string_view key) const;
    void WarnIfPresent(std::string_view key) const;

    std::vector<Data> _gameDataList;
    SerializableDateTime _lastChangeDate{DateTime::Min()};
    int _saveNumber = 0;
};

} // namespace underbunk
