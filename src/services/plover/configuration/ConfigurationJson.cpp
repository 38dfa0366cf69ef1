/*
 * Converts between JSON and the configuration records with two recursive templates. They choose by
 * type: text, list or record, and a record's EachMember supplies the names, so one member list
 * serves both directions.
 */
#include "services/plover/configuration/ConfigurationJson.h"

#include "engine/io/Json.h"

#include <stdexcept>

namespace underbunk {
namespace {

// A record has no value_type, which makes this false and sends it to the object branch.
template <class T>
concept WireList = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
void FromWire(const Json& json, T& value) {
    if constexpr (std::same_as<T, std::string>) {
        // Numbers become text, so 12 and "12" both read as "12". Other kinds, such as true, make
        // get throw.
        value = json.is_number() ? json.dump() : json.get<std::string>();
    } else if constexpr (WireList<T>) {
        if (!json.is_array()) throw std::invalid_argument("The configuration holds something else in place of a list");
        for (const Json& item : json) FromWire(item, value.emplace_back());
    } else {
        if (!json.is_object())
            throw std::invalid_argument("The configuration holds something else in place of an object");
        T::EachMember(value, [&](const char* key, auto& member) {
            const auto found = json.find(key);
            // A missing or null member stays empty, and unknown keys are ignored.
            if (found != json.end() && !found->is_null()) FromWire(*found, member);
        });
    }
}

template <class T>
Json ToWire(const T& value) {
    Json json;
    if constexpr (std::same_as<T, std::string>) {
        json = value;
    } else if constexpr (WireList<T>) {
        json = Json::array();
        for (const auto& item : value) json.push_back(ToWire(item));
    } else {
        // Empty members are written too.
        T::EachMember(value, [&](const char* key, const auto& member) { json[key] = ToWire(member); });
    }
    return json;
}

} // namespace

ConfigurationJson ConfigurationJson::FromText(std::string_view text) {
    ConfigurationJson record;
    FromWire(ParseJson(text), record);
    return record;
}

std::string ConfigurationJson::ToIndentedText() const { return ToWire(*this).dump(4); }

} // namespace underbunk
