/*
 * Converts JSON into typed values and reports a mismatch together with its place. Member and Items
 * extend that place step by step, as in "file > nodes[2] > size", and hand the scope down. The
 * values only point at the JSON, which must therefore outlive them.
 */
#include "engine/io/ContentValue.h"

#include "engine/io/Content.h"

#include <fmt/format.h>

namespace underbunk {
namespace {

template <glm::length_t Size>
void ReadVector(const ContentValue& source, glm::vec<Size, float>& value) {
    const Json& json = source.Raw();
    // A single number passes and is used for every axis: 2 gives (2, 2, 2). A list must have
    // exactly one number per axis.
    if (!json.is_number() && (!json.is_array() || json.size() != Size)) {
        source.Fail(fmt::format("expected {} numbers", Size));
    }
    for (glm::length_t axis = 0; axis < Size; ++axis) {
        const Json& number = json.is_number() ? json : json[static_cast<std::size_t>(axis)];
        if (!number.is_number()) source.Fail("expected only numbers");
        value[axis] = number.get<float>();
    }
}

} // namespace

std::vector<std::string> ContentValue::Names() const {
    if (!_json->is_object()) Fail("expected an object");
    std::vector<std::string> names;
    for (const auto& member : _json->items()) names.push_back(member.key());
    return names;
}

std::optional<ContentValue> ContentValue::Member(std::string_view name) const {
    // On anything but an object, find yields the end, so the member counts as absent instead of
    // failing.
    const auto found = _json->find(std::string(name));
    if (found == _json->end()) return std::nullopt;
    return ContentValue(*found, fmt::format("{} > {}", _place, name), _scope);
}

std::vector<ContentValue> ContentValue::Items() const {
    if (!_json->is_array()) Fail("expected a list");
    std::vector<ContentValue> items;
    // The number of items gathered so far is the index of the one being added.
    for (const Json& item : *_json) items.emplace_back(item, fmt::format("{}[{}]", _place, items.size()), _scope);
    return items;
}

void ContentValue::Fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", _place, problem)); }

void Read(const ContentValue& source, bool& value) {
    if (!source.Raw().is_boolean()) source.Fail("expected true or false");
    value = source.Raw().get<bool>();
}

void Read(const ContentValue& source, int& value) {
    // A number written with a fraction is refused, even 2.0.
    if (!source.Raw().is_number_integer()) source.Fail("expected a whole number");
    value = source.Raw().get<int>();
}

void Read(const ContentValue& source, float& value) {
    if (!source.Raw().is_number()) source.Fail("expected a number");
    value = source.Raw().get<float>();
}

void Read(const ContentValue& source, std::string& value) {
    if (!source.Raw().is_string()) source.Fail("expected a text");
    value = source.Raw().get<std::string>();
}

void Read(const ContentValue& source, Vec2& value) { ReadVector(source, value); }

void Read(const ContentValue& source, Vec3& value) { ReadVector(source, value); }

void Read(const ContentValue& source, Vec4& value) { ReadVector(source, value); }

void Read(const ContentValue& source, Quat& value) {
    // Four entries are taken as a quaternion, anything else as Euler angles. The content puts w
    // last but the constructor takes it first. Normalizing keeps rounded numbers a pure rotation:
    // [0, 0, 0, 2] becomes w = 1.
    if (source.Raw().size() == 4) {
        const auto numbers = source.As<Vec4>();
        value = glm::normalize(Quat(numbers.w, numbers.x, numbers.y, numbers.z));
    } else {
        value = FromEuler(source.As<Vec3>());
    }
}

void Read(const ContentValue& source, Color& value) {
    const auto color = Color::Parse(source.As<std::string>());
    if (!color) source.Fail("expected a colour such as \"#FBB03B\"");
    value = *color;
}

} // namespace underbunk
