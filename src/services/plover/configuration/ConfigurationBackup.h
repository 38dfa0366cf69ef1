#pragma once

#include "engine/io/Preferences.h"
#include "services/plover/PloverSettings.h"

/// The last good configuration, for starts without a network.
namespace underbunk::ConfigurationBackup {

inline void SubmitConfig(const std::string& json) { Preferences::SetText(PloverSettings::ConfigPrefsKey, json); }

/// Empty when there is none.
inline std::string GetLastSavedConfig() { return Preferences::GetText(PloverSettings::ConfigPrefsKey); }

} // namespace underbunk::ConfigurationBackup
