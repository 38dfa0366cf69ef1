#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Names.h"
#include "engine/io/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace underbunk {

class Node;

/// A value in a content file, which knows where it stands and so can say what is wrong with it.
/// A type can be read from content once there is a `void Read(const ContentValue&, T&)` for it.
class ContentValue {
public:
    /// The scope is the node from which references to other nodes are looked up.
    ContentValue(const Json& json, std::string place, Node* scope = nullptr)
        : _json(&json), _place(std::move(place)), _scope(scope) {}

    const Json& Raw() const { return *_json; }
    Node* Scope() const { return _scope; }

    /// Fails unless this is an object.
    std::vector<std::string> Names() const;
    std::optional<ContentValue> Member(std::string_view name) const;
    /// Fails unless this is a list.
    std::vector<ContentValue> Items() const;

    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }

    /// Throws a ContentError that names this place.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const Json* _json;
    std::string _place;
    Node* _scope;
};

void Read(const ContentValue& source, bool& value);
void Read(const ContentValue& source, int& value);
void Read(const ContentValue& source, float& value);
void Read(const ContentValue& source, std::string& value);
/// A list of numbers, or one number for all axes.
void Read(const ContentValue& source, Vec2& value);
void Read(const ContentValue& source, Vec3& value);
void Read(const ContentValue& source, Vec4& value);
/// Three Euler angles in degrees, or the four numbers x, y, z, w.
void Read(const ContentValue& source, Quat& value);
/// "#RRGGBB", "#RRGGBBAA" or a name.
void Read(const ContentValue& source, Color& value);

template <class Enum>
    requires std::is_enum_v<Enum>
void Read(const ContentValue& source, Enum& value) {
    const auto name = source.As<std::string>();
    const std::optional<Enum> found = EnumFromName<Enum>(name);
    if (!found) source.Fail("\"" + name + "\" is no " + std::string(TypeName<Enum>()));
    value = *found;
}

template <class T>
void Read(const ContentValue& source, std::vector<T>& values) {
    values.clear();
    for (const ContentValue& item : source.Items()) values.push_back(item.As<T>());
}

template <class T>
void Read(const ContentValue& source, std::optional<T>& value) {
    value = source.As<T>();
}

} // namespace underbunk
