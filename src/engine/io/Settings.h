#pragma once

#include "engine/io/Fields.h"

/// Hosts, keys and identifiers: content/settings.json.
namespace underbunk::Settings {

/// Lays values over those of the file, member by member.
void Overlay(const Json& values);

/// Throws ContentError when there is no such setting.
ContentValue Value(std::string_view name);

template <class T>
T Get(std::string_view name) {
    return Value(name).As<T>();
}

} // namespace underbunk::Settings
