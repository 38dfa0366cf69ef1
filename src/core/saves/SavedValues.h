#pragma once

#include "engine/base/Names.h"
#include "engine/io/Json.h"

#include <concepts>
#include <cstdint>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

// How values go into a save and come back. ReadSaved returns false, and leaves the value as it is,
// for what is of another kind, out of the type's range, or a number beyond a thousand million.

namespace underbunk {

class SavedMembers;

/// A record names its members once, in the order of the file, for writing and for reading:
///
///     void ListSavedMembers(SavedMembers& members) { members.Add("OreId", OreId); }
template <class T>
concept SavedRecord = requires(T record, SavedMembers& members) { record.ListSavedMembers(members); };

Json WriteSaved(bool value);
Json WriteSaved(int value);
Json WriteSaved(std::uint32_t value);
/// With a fraction part and the fewest digits that give the float back; 0.0 for one that is not finite.
Json WriteSaved(float value);
Json WriteSaved(const std::string& value);
Json WriteSaved(const char* value);

bool ReadSaved(const Json& json, bool& value);
bool ReadSaved(const Json& json, int& value);
bool ReadSaved(const Json& json, std::uint32_t& value);
bool ReadSaved(const Json& json, float& value);
bool ReadSaved(const Json& json, std::string& value);

template <SavedRecord T>
Json WriteSaved(const T& record);
/// Members that are missing or unreadable keep their values, and unknown ones are ignored.
template <SavedRecord T>
bool ReadSaved(const Json& json, T& record);

template <class Enum>
    requires std::is_enum_v<Enum>
Json WriteSaved(Enum value) {
    return static_cast<int>(value);
}

template <class Enum>
    requires std::is_enum_v<Enum>
bool ReadSaved(const Json& json, Enum& value) {
    int number = 0;
    const std::optional<Enum> known = ReadSaved(json, number) ? EnumFromNumber<Enum>(number) : std::nullopt;
    value = known.value_or(value);
    return known.has_value();
}

template <class List>
concept SavedList = std::same_as<List, std::vector<typename List::value_type>> ||
                    std::same_as<List, std::deque<typename List::value_type>>;

template <SavedList List>
Json WriteSaved(const List& values) {
    Json list = Json::array();
    for (const auto& value : values) list.push_back(WriteSaved(value));
    return list;
}

/// Unreadable items are left out, so that one of them does not cost the player all the others.
template <SavedList List>
bool ReadSaved(const Json& json, List& values) {
    if (!json.is_array()) return false;
    values.clear();
    for (const Json& item : json) {
        typename List::value_type value{};
        if (ReadSaved(item, value)) values.push_back(std::move(value));
    }
    return true;
}

/// Writes or reads the members that a record lists.
class SavedMembers {
public:
    template <class T>
    void Add(const char* name, T& member) {
        if (!_source) {
            _written[name] = WriteSaved(member);
        } else if (const auto stored = _source->find(name); stored != _source->end()) {
            // A record of an unknown kind must not pass for one of the default kind.
            if (!ReadSaved(*stored, member) && std::is_enum_v<T>) _isUsable = false;
        }
    }

    /// For a member that the format has and the game does not use.
    void AddNull(const char* name) { _written[name] = nullptr; }

    template <SavedRecord T>
    static Json Write(const T& record) {
        SavedMembers members;
        // One list serves both directions, so it cannot be const; writing changes nothing.
        const_cast<T&>(record).ListSavedMembers(members);
        return std::move(members._written);
    }

    template <SavedRecord T>
    static bool Read(const Json& json, T& record) {
        if (!json.is_object()) return false;
        SavedMembers members;
        members._source = &json;
        record.ListSavedMembers(members);
        return members._isUsable;
    }

private:
    const Json* _source = nullptr;
    Json _written = Json::object();
    bool _isUsable = true;
};

template <SavedRecord T>
Json WriteSaved(const T& record) {
    return SavedMembers::Write(record);
}

template <SavedRecord T>
bool ReadSaved(const Json& json, T& record) {
    return SavedMembers::Read(json, record);
}

} // namespace underbunk
