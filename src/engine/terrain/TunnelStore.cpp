/*
 * Keeps the tunnel as a journal that is replayed into the field at the start. Note packs each
 * carve into _unsaved, and Save appends those bytes to the file, or rewrites it as compressed
 * layers once _carveCount reaches the limit. The count takes in carves loaded, saved and still
 * unsaved, so the limit holds across restarts. Sync is a separate step after Save.
 */
#include "engine/terrain/TunnelStore.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/terrain/Journal.h"

#include <zstd.h>

#include <array>
#include <bit>
#include <cstring>

namespace underbunk {
namespace {

// These kinds stand in files on disk, so a changed number would make existing entries unreadable.
constexpr std::uint8_t CarveEntry = 1;
constexpr std::uint8_t LayerEntry = 2; ///< One byte of height, then the compressed samples.

static_assert(std::endian::native == std::endian::little);
// Copied to disk as raw memory: the order and types of the members are the file format, and
// RestoreCarve skips a payload of any other size.
struct StoredCarve {
    std::array<float, 3> position;
    float size;
    float opacity;
    TerrainBrush brush;
    TerrainAction action;
    std::int16_t textureIndex;
};

std::string TunnelFolder() { return Files::DataFolder() + "/Terrain"; }

void RestoreCarve(std::string_view payload, DirtField& field) {
    StoredCarve stored{};
    if (payload.size() != sizeof stored) return;
    // The payload may start at any address, so it is copied rather than read in place.
    std::memcpy(&stored, payload.data(), sizeof stored);
    field.Apply({.position = {stored.position[0], stored.position[1], stored.position[2]},
                 .brush = stored.brush,
                 .action = stored.action,
                 .textureIndex = stored.textureIndex,
                 .opacity = stored.opacity,
                 .size = stored.size});
}

void RestoreLayer(std::string_view payload, DirtField& field) {
    if (payload.empty()) return;
    // Through an unsigned byte, since a negative height would pass the test below.
    const int y = static_cast<std::uint8_t>(payload.front());
    payload.remove_prefix(1);
    std::array<std::int8_t, DirtField::LayerLength> samples{};
    const std::size_t length = ZSTD_decompress(samples.data(), samples.size(), payload.data(), payload.size());
    // On failure zstd returns an error code in place of a length, far above any real one, so this
    // comparison rejects it as well as a layer that is too short.
    if (y < DirtField::Size.y && length == samples.size()) field.SetLayer(y, samples);
}

std::string ChangedLayers(const DirtField& field) {
    constexpr int FastestLevel = 1;
    std::string bytes;
    // Room for the height and for the worst case of compression, when samples do not shrink at
    // all.
    std::array<char, 1 + ZSTD_COMPRESSBOUND(DirtField::LayerLength)> payload{};
    for (int y = 0; y < DirtField::Size.y; ++y) {
        if (field.IsLayerUntouched(y)) continue;
        const DirtField::Layer layer = field.GetLayer(y);
        payload[0] = static_cast<char>(y);
        const std::size_t length =
            ZSTD_compress(&payload[1], payload.size() - 1, layer.data(), layer.size(), FastestLevel);
        // Leaves Save before Replace is called, so the old journal and the unsaved carves stay as
        // they are.
        if (ZSTD_isError(length) != 0) throw FileError(ZSTD_getErrorName(length));
        Journal::Append(bytes, {LayerEntry, {payload.data(), 1 + length}});
    }
    return bytes;
}

} // namespace

std::string TunnelStore::Path() { return TunnelFolder() + "/tunnel.journal"; }

void TunnelStore::Delete() {
    LogFailureOf([] {
        if (!Files::Disk().Exists(TunnelFolder())) return;
        Files::Disk().Remove(TunnelFolder());
        // The removal is an entry in the parent folder, which has to be synced for it to last.
        Files::Disk().Sync(Files::DataFolder());
    });
}

void TunnelStore::Load(DirtField& field) {
    LogFailureOf([&] {
        if (!Files::Disk().Exists(Path())) return;
        const std::string bytes = Files::Disk().Read(Path());
        const Journal::Contents contents = Journal::Read(bytes);
        if (contents.isDamaged) Log::Warning("Part of the stored tunnel is damaged and was left out");
        // Order matters, as a layer replaces samples while a carve builds on them. The payloads
        // point into the bytes read above, which must outlive this loop.
        for (const Journal::Entry& entry : contents.entries) {
            if (entry.kind == LayerEntry) RestoreLayer(entry.payload, field);
            if (entry.kind != CarveEntry) continue;
            RestoreCarve(entry.payload, field);
            ++_carveCount;
        }
    });
}

void TunnelStore::Note(const Carve& carve) {
    const StoredCarve stored{
        {carve.position.x, carve.position.y, carve.position.z}, carve.size, carve.opacity, carve.brush, carve.action,
        static_cast<std::int16_t>(carve.textureIndex)};
    const auto payload = std::bit_cast<std::array<char, sizeof stored>>(stored);
    Journal::Append(_unsaved, {CarveEntry, {payload.data(), payload.size()}});
    ++_carveCount;
}

void TunnelStore::Save(const DirtField& field) {
    // Even a journal loaded with 4,096 carves is rewritten only after another one has been noted.
    if (_unsaved.empty()) return;
    LogFailureOf([&] {
        if (_carveCount >= CarveLimit) {
            // The field must already hold the unsaved carves, since they are dropped below:
            // Terrain applies each carve before it notes it.
            Files::Replace(Path(), ChangedLayers(field));
            _carveCount = 0;
        } else {
            Files::Disk().CreateFolders(TunnelFolder());
            Files::Disk().Append(Path(), _unsaved);
            _isSynced = false;
        }
        _unsaved.clear();
    });
}

void TunnelStore::Sync() {
    if (_isSynced) return;
    LogFailureOf([this] {
        // The file first, then the folders that hold its name and that of its folder: without them
        // a new file could be lost with its contents synced.
        for (const std::string& path : {Path(), TunnelFolder(), Files::DataFolder()}) Files::Disk().Sync(path);
        _isSynced = true;
    });
}

} // namespace underbunk
