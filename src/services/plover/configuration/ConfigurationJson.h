#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace underbunk {

/// The remote configuration as the server sends it: every value is text, and empty when left out.
/// Each record's EachMember hands its members to a visitor under their names on the wire.
struct ConfigurationJson {
    struct NetworkJson {
        std::string networkId;
        std::string typeId;
        std::string networkName;
        std::string typeName;
        std::string weight;

        static void EachMember(auto& self, auto visit) {
            visit("network_id", self.networkId);
            visit("type_id", self.typeId);
            visit("network_iid", self.networkName);
            visit("type_iid", self.typeName);
            visit("weight", self.weight);
        }
    };

    struct ContentJson {
        std::string name;
        std::string type;
        std::string file;
        std::string validTo;
        std::string limit;
        std::string url;
        std::string metaTimestamp;
        std::string fileTimestamp;

        static void EachMember(auto& self, auto visit) {
            visit("name", self.name);
            visit("type", self.type);
            visit("file", self.file);
            visit("validto", self.validTo);
            visit("limit", self.limit);
            visit("url", self.url);
            visit("metats", self.metaTimestamp);
            visit("filets", self.fileTimestamp);
        }
    };

    struct MetaJson {
        std::string key;
        std::string value;

        static void EachMember(auto& self, auto visit) {
            visit("key", self.key);
            visit("value", self.value);
        }
    };

    /// Throws a std::exception when the text is not JSON of this shape.
    static ConfigurationJson FromText(std::string_view text);
    std::string ToIndentedText() const;

    static void EachMember(auto& self, auto visit) {
        visit("app_id", self.appId);
        visit("config_ts", self.configTimestamp);
        visit("adn_ts", self.networksTimestamp);
        visit("cdn_ts", self.contentTimestamp);
        visit("meta_ts", self.metaTimestamp);
        visit("networks", self.networks);
        visit("content", self.content);
        visit("meta", self.meta);
    }

    std::string appId;
    std::string configTimestamp;
    std::string networksTimestamp;
    std::string contentTimestamp;
    std::string metaTimestamp;
    std::vector<NetworkJson> networks;
    std::vector<ContentJson> content;
    std::vector<MetaJson> meta;
};

} // namespace underbunk
