#pragma once

#include "services/plover/content/ContentAsset.h"

namespace underbunk {

/// The downloaded content on this device. Every change is written at once; a write that fails is
/// logged, and the change still holds for this run.
class LocalContent {
public:
    static std::string FilePath();

    /// Reads the store's file. One that cannot be read counts as empty.
    LocalContent();

    const std::vector<ContentAsset>& Assets() const { return _assets; }
    std::vector<ContentAsset> GetAllAssets() const { return _assets; }
    /// A missing asset is logged as an error.
    bool GetAsset(const std::string& id, ContentAsset& asset) const;

    /// Adds the asset, or replaces the one of its id.
    void SaveAsset(const ContentAsset& asset);
    /// Takes over all but the bytes.
    void UpdateAssetMetadata(const ContentEntry& entry);
    /// Drops the assets that the list does not name.
    void UpdateAssetsExistance(const std::vector<ContentEntry>& content);
    /// Throws when the file cannot be written; the list keeps the change.
    void Save() const;

private:
    void Load();

    std::vector<ContentAsset> _assets;
};

} // namespace underbunk
