/*
 * Builds addresses from the settings, asking for them on each call and keeping no copy here; the
 * templates leave "{0}" for the caller to fill in.
 */
#include "services/plover/PloverSettings.h"

#include "engine/io/Settings.h"

namespace underbunk::PloverSettings {

std::string ConfigUrlTemplate() { return Settings::Get<std::string>("config_server") + "/{0}/config.json"; }

std::string ProductionServerPathTemplate() { return Settings::Get<std::string>("content_server") + "/{0}"; }

std::string TestServerPathTemplate() { return Settings::Get<std::string>("test_content_server") + "/{0}"; }

std::string PrivacyPolicyURL() { return Settings::Get<std::string>("privacy_policy_page"); }

} // namespace underbunk::PloverSettings
