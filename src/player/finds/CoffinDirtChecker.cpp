/*
 * Looks for ground colliders in a box as large as the renderer's bounds but shifted vertically by
 * the offset; a single one keeps the coffin shut.
 */
#include "player/finds/CoffinDirtChecker.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "player/digging/GroundObject.h"

#include <algorithm>

namespace underbunk {

void CoffinDirtChecker::Describe(Fields& fields) {
    fields.Required("renderer", _renderer);
    fields.Required("yOffset", _yOffset);
}

bool CoffinDirtChecker::CanOpenCoffin() const {
    Bounds aboveLid = _renderer->WorldBounds();
    // Only the centre of this copy moves, so the box keeps its size.
    aboveLid.center.y += _yOffset;
    return std::ranges::none_of(Physics::OverlapBox(aboveLid), [](const Ref<Collider>& collider) {
        return static_cast<bool>(collider->GetNode().GetComponent<GroundObject>());
    });
}

} // namespace underbunk
