/*
 * Lets the player break a floor tile by repeated blows and makes it whole again on request. Each
 * accepted blow raises a count, which drives the crack shader and, past a limit, swaps the whole
 * tile for loose fragments and may leave a find below. Saved counts take the same path without the
 * show. Awake must have noted where the fragments rest before a refresh can put them back.
 */
#include "world/floor/CellTile.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IToast.h"
#include "core/ports/Port.h"
#include "core/utils/Utils.h"
#include "player/PlayerManager.h"
#include "player/digging/Impacts.h"
#include "player/ores/OreHandler.h"
#include "player/ports/IEntities.h"

namespace underbunk {
namespace {

constexpr int PunchesWithstood = 2;
constexpr float FragmentsLinger = 1.5f;
constexpr Vec3 FindBelowTile{0, -0.15f, 0};

} // namespace

void CellTile::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("chairObject", _chairObject);
    fields.Required("tileParts", _tileParts);
    fields.Required("tilePartsParent", _tilePartsParent);
    fields.Required("tileCollider", _tileCollider);
    fields.Required("wholeTileRenderer", _wholeTileRenderer);
}

void CellTile::Awake() {
    for (const Ref<Node>& part : _tileParts) _tilePartsBasePositions.push_back(part->LocalPosition());
}

void CellTile::Interact(InteractionActionType action) {
    // The swing started below keeps the stool busy, so a second blow in that time is dropped here
    // and not queued.
    if (action != InteractionActionType::Destroy || _isDestroyed || !_chairObject->CanUseChair()) return;
    if (!Player().IsStoolModeActive()) {
        ShowToast("ui_you_need_stool_to_break_tile");
        return;
    }
    _chairObject->PlayChairAnim();
    ThrowUpDebris(VfxEffectType::ConcreteImpact, GetNode().Position());
    JoltView(HardJolt);
    SetCellTilePunchesCount(_cellTilePunchesCount + 1, false);
}

void CellTile::SetCellTilePunchesCount(int punchesCount, bool instantDestroy) {
    _cellTilePunchesCount = punchesCount;
    const float cracking = Utils::NormalizeValue(static_cast<float>(punchesCount), PunchesWithstood, 0);
    _wholeTileRenderer->OwnMaterial().SetFloat(Material::CrackingProgress, cracking);
    // A count of 0 is a refresh, not a blow, and stays silent.
    if (punchesCount != 0 && !instantDestroy) PlaySound(SoundType::TileImpact, true, false);
    // The limit itself is still withstood: counts 1 and 2 only crack the tile, 3 shatters it.
    if (punchesCount > PunchesWithstood) HandleTileDestroy(instantDestroy);
}

void CellTile::HandleTileDestroy(bool instantDestroy) {
    ShowWhole(false);
    EndInteraction(false);
    if (instantDestroy) {
        GetNode().SetActive(false);
        return;
    }

    const Vec3 center = _wholeTileRenderer->WorldBounds().center;
    for (const Ref<Node>& part : _tileParts) {
        PlaySound(SoundType::TileDestroy, true, false);
        BlowAway(*part, center);
        // The first fragment to finish switches off the whole tile, and the others then repeat
        // that without effect. The node has to stay active until then, or the fragments would
        // vanish at once.
        ShrinkAway(*part, FragmentsLinger).OnComplete(this, [this] { GetNode().SetActive(false); });
    }
    Port<IEntities>()->GetOreHandler()->TrySpawnOre(&Player().GetNode(), center + FindBelowTile, false);
}

void CellTile::RefreshTile() {
    for (std::size_t index = 0; index < _tilePartsBasePositions.size(); ++index) {
        Node& part = *_tileParts[index];
        KillTweens(part); // A fragment that is still to shrink would take the whole tile with it.
        part.SetLocalScale(1);
        part.SetLocalRotation({});
        part.SetLocalPosition(_tilePartsBasePositions[index]);
    }
    // Clears the cracks. Zero can't pass the limit, so this never shatters the tile again.
    SetCellTilePunchesCount(0, false);
    ShowWhole(true);
    GetNode().SetActive(true);
}

// The one place that changes the collider, both looks and the flag, so that they can't disagree.
// CanBeInteracted reads the renderer's node, Interact reads the flag.
void CellTile::ShowWhole(bool isWhole) {
    _tileCollider->SetEnabled(isWhole);
    _wholeTileRenderer->GetNode().SetActive(isWhole);
    _tilePartsParent->SetActive(!isWhole);
    _isDestroyed = !isWhole;
}

} // namespace underbunk
