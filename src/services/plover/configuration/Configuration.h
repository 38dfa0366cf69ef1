#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace underbunk {

/// One network's share of one type of advert.
struct AdsNetworkInfo {
    int Id = 0;
    int TypeId = 0;
    std::string NetworkName;
    std::string TypeName;
    double Weight = 0;
};

enum class ContentType : std::uint8_t { Unknown, Image, Gif, Video };

/// A file on the content server. A number that the configuration leaves out is 0.
struct ContentEntry {
    std::string Name;
    ContentType Type = ContentType::Unknown;
    std::string FilePath;
    std::int64_t ValidTo = 0; ///< Seconds since 1970.
    int Limit = 0;
    std::string Url;
    std::int64_t MetaTimestamp = 0;
    std::int64_t FileTimestamp = 0;
};

struct MetadataEntry {
    std::string Key;
    std::string Value;
};

/// The remote configuration, parsed.
struct Configuration {
    std::string ApplicationKey;
    std::int64_t ConfigurationTimestamp = 0;
    std::int64_t AdsNetworksTimestamp = 0;
    std::int64_t ContentTimestamp = 0;
    std::int64_t MetadataTimestamp = 0;
    std::vector<AdsNetworkInfo> AdsNetworks;
    std::vector<ContentEntry> Content;
    std::vector<MetadataEntry> Metadata;
};

} // namespace underbunk
