/*
 * Keeps the preferences in memory as one JSON object, which is read at construction and written
 * out whole after each change. The typed getters check the kind of value and otherwise return the
 * fallback.
 */
#include "engine/io/Preferences.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <fmt/format.h>

namespace underbunk {
namespace {

class PreferenceFile {
public:
    PreferenceFile() {
        if (!Files::Disk().Exists(_path)) return;
        try {
            Json stored = ParseJson(Files::Disk().Read(_path));
            // Get and Set rely on an object, so well-formed JSON of another kind is passed over
            // and the empty object stays.
            if (stored.is_object()) _values = std::move(stored);
        } catch (const std::exception& failure) {
            Log::Warning(fmt::format("The preferences start afresh: {}", failure.what()));
        }
    }

    // Null stands for a missing key, so a stored null also counts as absent in Has.
    Json Get(const std::string& key) const { return _values.value(key, Json()); }

    void Set(const std::string& key, Json value) {
        _values[key] = std::move(value);
        // The text is made here, so a write under way is not touched by later changes.
        LogFailureOf([this] { Files::ReplaceSoon(_path, ToJsonText(_values)); });
    }

private:
    std::string _path = Files::DataFolder() + "/Preferences.json";
    Json _values = Json::object();
};

const EngineLocal<PreferenceFile> preferenceFile;

} // namespace

bool Preferences::Has(const std::string& key) { return !preferenceFile->Get(key).is_null(); }

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json value = preferenceFile->Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

std::string Preferences::GetText(const std::string& key, const std::string& fallback) {
    const Json value = preferenceFile->Get(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) { preferenceFile->Set(key, value); }

void Preferences::SetText(const std::string& key, const std::string& value) { preferenceFile->Set(key, value); }

} // namespace underbunk
