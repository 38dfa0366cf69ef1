/*
 * Turns the text fields of a ConfigurationJson into a typed Configuration. Parse takes the
 * timestamps and networks first, and goes on to content and metadata when neither was refused. Bad
 * numbers surface as std::invalid_argument, which the nearest step turns into a Refusal or, for a
 * content entry, into a log line. Accepts runs the same essential steps on a scratch object and
 * drops the reason.
 */
#include "services/plover/configuration/ConfigurationParser.h"

#include "services/plover/Logger.h"
#include "services/plover/NumberText.h"

namespace underbunk::ConfigurationParser {
namespace {

/// The reason for a refusal, if there is one.
using Refusal = std::optional<std::string>;

// The fields are filled in order, so a bad contentTimestamp leaves the first two set and
// MetadataTimestamp untouched.
Refusal ParseTimestamps(const ConfigurationJson& json, Configuration& configuration) {
    try {
        configuration.ConfigurationTimestamp = RequireNumber<std::int64_t>(json.configTimestamp);
        configuration.AdsNetworksTimestamp = RequireNumber<std::int64_t>(json.networksTimestamp);
        configuration.ContentTimestamp = RequireNumber<std::int64_t>(json.contentTimestamp);
        configuration.MetadataTimestamp = RequireNumber<std::int64_t>(json.metaTimestamp);
        return std::nullopt;
    } catch (const std::invalid_argument& failure) {
        return std::string("timestamps parser error: ") + failure.what();
    }
}

// A network is appended after its three numbers have been read, so none is half filled. With a bad
// weight in the second of three networks, the first stays in AdsNetworks and the third is not
// read.
Refusal ParseNetworks(const ConfigurationJson& json, Configuration& configuration) {
    try {
        for (const ConfigurationJson::NetworkJson& network : json.networks) {
            configuration.AdsNetworks.push_back({
                .Id = RequireNumber<int>(network.networkId),
                .TypeId = RequireNumber<int>(network.typeId),
                .NetworkName = network.networkName,
                .TypeName = network.typeName,
                .Weight = RequireNumber<double>(network.weight),
            });
        }
        return std::nullopt;
    } catch (const std::invalid_argument& failure) {
        return std::string("ads network parser error: ") + failure.what();
    }
}

Refusal ParseEssentials(const ConfigurationJson& json, Configuration& configuration) {
    const Refusal refusal = ParseTimestamps(json, configuration);
    return refusal ? refusal : ParseNetworks(json, configuration);
}

// Empty text keeps the value already there; other text has to pass RequireNumber, whose exception
// goes on to the caller.
template <class Number>
void ParseIfPresent(const std::string& text, Number& value) {
    if (!text.empty()) value = RequireNumber<Number>(text);
}

ContentEntry ParseContentEntry(const ConfigurationJson::ContentJson& json) {
    ContentEntry entry{.Name = json.name, .Type = ParseContentType(json.type), .FilePath = json.file, .Url = json.url};
    try {
        // The order decides what a bad number costs: with a bad limit, ValidTo is kept, while
        // Limit and both timestamps stay at their initial values.
        ParseIfPresent(json.validTo, entry.ValidTo);
        ParseIfPresent(json.limit, entry.Limit);
        ParseIfPresent(json.metaTimestamp, entry.MetaTimestamp);
        ParseIfPresent(json.fileTimestamp, entry.FileTimestamp);
    } catch (const std::invalid_argument& failure) {
        Logger::Error(std::string("content parse error: ") + failure.what());
    }
    return entry;
}

} // namespace

bool Parse(const ConfigurationJson& json, Configuration& configuration) {
    // The lists are only appended to, so a reused object would otherwise keep the networks and
    // content of an earlier call.
    configuration = {};
    configuration.ApplicationKey = json.appId;
    if (const Refusal refusal = ParseEssentials(json, configuration)) {
        Logger::Error(*refusal);
        return false;
    }
    for (const auto& entry : json.content) configuration.Content.push_back(ParseContentEntry(entry));
    for (const auto& [key, value] : json.meta) configuration.Metadata.push_back({key, value});
    return true;
}

bool Accepts(const ConfigurationJson& json) {
    Configuration scratch;
    // Content can be left out, because no content entry makes Parse return false.
    return !ParseEssentials(json, scratch);
}

// The match is exact, case included: "GIF" gives Unknown.
ContentType ParseContentType(std::string_view typeString) {
    if (typeString == "image") return ContentType::Image;
    if (typeString == "gif") return ContentType::Gif;
    if (typeString == "video") return ContentType::Video;
    return ContentType::Unknown;
}

} // namespace underbunk::ConfigurationParser
