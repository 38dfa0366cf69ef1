#pragma once

#include "engine/io/Json.h"

#include <string>

namespace underbunk {

/// A configuration as a server would send it, which parses as it starts out.
struct RemoteConfig {
    static constexpr auto ServiceName = "vantor_ads";
    static constexpr auto MediationName = "applovin_maxsdk";

    RemoteConfig& Network(const std::string& name, const std::string& type, const std::string& weight = "1") {
        json["networks"].push_back({{"network_id", name == ServiceName ? "1" : "2"},
                                    {"type_id", type == "interstitial" ? "1" : "2"},
                                    {"network_iid", name},
                                    {"type_iid", type},
                                    {"weight", weight}});
        return *this;
    }

    RemoteConfig& Meta(const std::string& key, const std::string& value) {
        json["meta"].push_back({{"key", key}, {"value", value}});
        return *this;
    }

    /// Its file is named like it, and both timestamps are 1, unless the details say otherwise.
    RemoteConfig& Asset(const std::string& name, const std::string& type, const Json& details = Json::object()) {
        json["content"].push_back({{"name", name}, {"type", type}, {"file", name}, {"metats", "1"}, {"filets", "1"}});
        json["content"].back().update(details);
        return *this;
    }

    RemoteConfig& With(const std::string& key, const Json& value) {
        json[key] = value;
        return *this;
    }

    std::string Text() const { return ToJsonText(json); }

    Json json{{"app_id", "game"}, {"config_ts", "5000000000"}, {"adn_ts", "1"}, {"cdn_ts", "1"}, {"meta_ts", "1"}};
};

} // namespace underbunk
