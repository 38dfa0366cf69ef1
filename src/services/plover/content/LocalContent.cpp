/*
 * Keeps the asset list in memory and mirrors it to one file through ContentStoreFormat. The
 * constructor loads the file, lookups go by id, and the changing methods alter the list before
 * they call Save, which rewrites the whole store.
 */
#include "services/plover/content/LocalContent.h"

#include "engine/base/Log.h"
#include "engine/base/Names.h"
#include "engine/io/Files.h"
#include "services/plover/Logger.h"
#include "services/plover/PloverSettings.h"
#include "services/plover/content/ContentStoreFormat.h"

#include <fmt/format.h>

#include <algorithm>

namespace underbunk {
namespace {

void LogAsset(const ContentAsset& asset) {
    Logger::Info("Asset id: " + asset.Id);
    Logger::Info(fmt::format("Asset type: {}", EnumName(asset.Type)));
    Logger::Info("Asset file path: " + asset.FilePath);
    Logger::Info(fmt::format("Asset bytes count: {}", asset.Bytes.size()));
    Logger::Info(fmt::format("Asset timestamp: {}", asset.FileTimestamp));
    Logger::Info("Asset target url: " + asset.TargetUrl);
    Logger::Info(fmt::format("Asset show limit: {}", asset.ShowLimit));
}

} // namespace

std::string LocalContent::FilePath() { return Files::DataFolder() + "/" + PloverSettings::LocalAssetsFileName; }

LocalContent::LocalContent() {
    try {
        // A file that does not exist yet is normal on a first run and is not logged as an error.
        if (Files::Disk().Exists(FilePath())) Load();
    } catch (const std::exception& failure) {
        Logger::Error(std::string("Couldn't deserialize local content: ") + failure.what());
    }
    std::ranges::for_each(_assets, LogAsset);
}

bool LocalContent::GetAsset(const std::string& id, ContentAsset& asset) const {
    const auto found = std::ranges::find(_assets, id, &ContentAsset::Id);
    if (found == _assets.end()) {
        Logger::Error("Couldn't find an asset: " + id);
        // Clearing the output keeps a caller who reuses the object from taking an earlier asset
        // for this one.
        asset = {};
        return false;
    }
    asset = *found;
    return true;
}

// Replacing by id means that a new version of a file does not add a second asset of the same id.
void LocalContent::SaveAsset(const ContentAsset& asset) {
    Logger::Info("Saving: " + asset.Id);
    const auto found = std::ranges::find(_assets, asset.Id, &ContentAsset::Id);
    if (found == _assets.end()) {
        _assets.push_back(asset);
    } else {
        *found = asset;
    }
    Save();
}

// The bytes are moved into a new asset, which is complete before it is assigned over the old one,
// so a large file is not copied. The file timestamp is taken from the entry too. An id that is not
// stored changes nothing.
void LocalContent::UpdateAssetMetadata(const ContentEntry& entry) {
    const auto found = std::ranges::find(_assets, entry.Name, &ContentAsset::Id);
    if (found == _assets.end()) return;
    *found = ContentAsset::From(entry, std::move(found->Bytes));
    Save();
}

// Works in one direction: listed entries that are not stored are not added here. The file is
// written even when nothing was dropped.
void LocalContent::UpdateAssetsExistance(const std::vector<ContentEntry>& content) {
    std::erase_if(_assets, [&](const ContentAsset& asset) {
        return std::ranges::count(content, asset.Id, &ContentEntry::Name) == 0;
    });
    Save();
}

void LocalContent::Save() const { Files::Replace(FilePath(), ContentStoreFormat::Encode(_assets)); }

// _assets is assigned after decoding has succeeded, so a foreign or damaged file leaves the list
// empty. The next Save then replaces that file.
void LocalContent::Load() {
    auto assets = ContentStoreFormat::Decode(Files::Disk().Read(FilePath()));
    if (!assets) {
        Logger::Error("Couldn't load assets from " + FilePath());
        return;
    }
    _assets = std::move(*assets);
    Logger::Info(fmt::format("Loaded {} assets from {}", _assets.size(), FilePath()));
}

} // namespace underbunk
