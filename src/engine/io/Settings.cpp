/*
 * Answers lookups by name from the JSON of settings.json, with whatever Overlay has merged over
 * it. A missing name fails with the file's path.
 */
#include "engine/io/Settings.h"

#include "engine/io/Content.h"

namespace underbunk {
namespace {

constexpr const char* SettingsPath = "settings.json";

struct LoadedSettings {
    Json values = Content::ReadJson(SettingsPath);
};

const EngineLocal<LoadedSettings> loadedSettings;

} // namespace

// As in any JSON merge patch, a null removes its member, after which Value fails for it.
void Settings::Overlay(const Json& values) { loadedSettings->values.merge_patch(values); }

ContentValue Settings::Value(std::string_view name) {
    const ContentValue all(loadedSettings->values, SettingsPath);
    const auto value = all.Member(name);
    if (!value) all.Fail("\"" + std::string(name) + "\" is missing");
    return *value;
}

} // namespace underbunk
