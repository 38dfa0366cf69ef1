#pragma once

#include "core/saves/SavedValues.h"

#include <string>

namespace underbunk {

/// A saved game to start a test from: `Save().With("TUT_STATE", 17)`. It needs no Engine.
class Save {
public:
    /// What the game scrambles its saves with.
    static std::string ShippedKey();

    /// The tutorial is over, so nothing is locked.
    static Save AfterTutorial();
    /// What the next start would load from the data folder. Empty when there is no slot file.
    static Save NewestIn(const std::string& dataFolder);

    /// The value is anything that the game can save, or Json.
    template <class T>
    Save With(const std::string& key, const T& value) const {
        Save changed = *this;
        if constexpr (std::is_same_v<T, Json>) {
            changed._values[key] = value;
        } else {
            changed._values[key] = WriteSaved(value);
        }
        return changed;
    }

    /// Null for a missing key.
    Json operator[](const std::string& key) const { return _values.value(key, Json()); }

    void WriteTo(const std::string& dataFolder, int slot = 0) const;

private:
    Json _values = Json::object();
};

} // namespace underbunk
