/*
 * Ties the field of dirt to its chunks, its store and its callers. The static calls reach the
 * instance through LoadedTerrain and fall back to a plain answer without one. A requested carve
 * waits in the queue until Update applies it to the field, notes it for the store and refreshes
 * the chunks. Describe has to run before Awake, since it creates the field that the store, chunks
 * and occluder then share.
 */
#include "engine/terrain/Terrain.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/Fields.h"
#include "engine/terrain/DirtOccluder.h"

#include <utility>

namespace underbunk {
namespace {

/// Smaller chunks are hidden by the dirt more often and meshed sooner, but each is a draw and a collider.
constexpr Voxel ChunkSize{13, 15, 13};

const EngineLocal<Ref<Terrain>> LoadedTerrain;

} // namespace

void Terrain::Describe(Fields& fields) {
    Vec3 lowestCorner;
    float crustThickness = 0;
    Strata strata;
    fields.Required("lowestCorner", lowestCorner);
    fields.Required("crustThickness", crustThickness);
    fields.Optional("strata", strata.layers);
    fields.Required("chunk", _chunk);
    fields.Required("material", _material);
    _field = std::make_shared<DirtField>(lowestCorner, crustThickness, std::move(strata));
}

bool Terrain::RequestCarve(const Carve& carve, std::function<void()> completion) {
    Terrain* terrain = LoadedTerrain->Get();
    if (!terrain || terrain->_requests.size() >= QueueLimit) return false;
    terrain->_requests.push_back({carve, std::move(completion)});
    return true;
}

void Terrain::Persist() {
    Terrain* terrain = LoadedTerrain->Get();
    if (terrain && terrain->_store) terrain->_store->Save(*terrain->_field);
}

void Terrain::DeletePersistedData() {
    // The store goes first, so that a later loss of focus or OnDestroy cannot write the tunnel
    // back.
    if (Terrain* terrain = LoadedTerrain->Get()) terrain->_store.reset();
    TunnelStore::Delete();
}

float Terrain::SignedDistance(Vec3 point) {
    const Terrain* terrain = LoadedTerrain->Get();
    return terrain ? terrain->_field->SignedDistance(point) : DirtField::Reach * DirtField::VoxelSize;
}

std::optional<float> Terrain::HardGroundFor(float brushSize) {
    const Terrain* terrain = LoadedTerrain->Get();
    return terrain ? terrain->_field->GetStrata().HardGroundFor(brushSize) : std::nullopt;
}

void Terrain::Awake() {
    *LoadedTerrain = this;
    // Loading comes before the chunks, because each builds its mesh from the field as it is then,
    // and restored carves refresh nothing.
    _store.emplace().Load(*_field);
    CreateChunks();
    GetNode().AddComponent<DirtOccluder>(_field);
}

void Terrain::Update() {
    // The queue is emptied before the loop, so a completion may request another carve: that one
    // lands in the new queue and waits for the next update.
    for (const Request& request : std::exchange(_requests, {})) {
        Apply(request.carve);
        if (request.completion) LogFailureOf(request.completion);
    }
}

void Terrain::OnApplicationFocus(bool hasFocus) {
    if (hasFocus || !_store) return;
    _store->Save(*_field);
    _store->Sync();
}

void Terrain::OnDestroy() {
    if (_store) _store->Save(*_field);
}

void Terrain::CreateChunks() {
    for (int y = 0; y < DirtField::Size.y; y += ChunkSize.y) {
        for (int z = 0; z < DirtField::Size.z; z += ChunkSize.z) {
            for (int x = 0; x < DirtField::Size.x; x += ChunkSize.x) {
                const Voxel first(x, y, z);
                // The meshes are in world space.
                _chunks.push_back(_chunk.Instantiate(&GetNode(), Pose()).GetComponent<TerrainChunk>());
                // The end of a box is exclusive: the first chunk holds the samples 0 to 12 along
                // X. At the far sides the chunks are cut to the field.
                _chunks.back()->Cover(_field, {first, glm::min(first + ChunkSize, DirtField::Size)}, _material);
            }
        }
    }
}

void Terrain::Apply(const Carve& carve) {
    const std::optional<VoxelBox> changed = _field->Apply(carve);
    // A carve that changed nothing is neither stored nor meshed, yet Update still runs its
    // completion.
    if (!changed) return;
    if (_store) _store->Note(carve);
    for (const Ref<TerrainChunk>& chunk : _chunks) chunk->Refresh(*changed);
}

} // namespace underbunk
