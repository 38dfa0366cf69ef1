#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "player/interaction/BaseInteractableObject.h"
#include "world/floor/ChairObject.h"

#include <vector>

namespace underbunk {

/// One of the floor tiles over the hole. Three blows with the stool shatter it.
class CellTile final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    bool CanBeInteracted() const override { return _wholeTileRenderer->GetNode().IsActiveSelf(); }
    void Interact(InteractionActionType action) override;

    bool IsDestroyed() const { return _isDestroyed; }
    int GetCellTimePunchesCount() const { return _cellTilePunchesCount; }
    /// With `instantDestroy`, as for a saved count, there is no sound, no flying fragment and no find.
    void SetCellTilePunchesCount(int punchesCount, bool instantDestroy);
    /// Makes the tile whole again.
    void RefreshTile();

private:
    void Awake() override;

    void HandleTileDestroy(bool instantDestroy);
    void ShowWhole(bool isWhole);

    Ref<ChairObject> _chairObject;
    std::vector<Ref<Node>> _tileParts; ///< Each has a Rigidbody.
    Ref<Node> _tilePartsParent;
    Ref<Collider> _tileCollider;
    Ref<MeshRenderer> _wholeTileRenderer;

    std::vector<Vec3> _tilePartsBasePositions;
    int _cellTilePunchesCount = 0;
    bool _isDestroyed = false;
};

} // namespace underbunk
