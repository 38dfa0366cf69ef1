/*
 * Turns the pointer position into a node by a ray from the main camera that skips the
 * ignore-raycast layer. Whether the world may answer is a separate question, which Touched asks
 * only once a node was found.
 */
#include "player/interaction/WorldTouch.h"

#include "core/ports/IScreens.h"
#include "core/startup/GameManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/camera/Camera.h"

namespace underbunk {

Ref<Node> NodeUnderFinger() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const std::optional<RaycastHit> hit =
        Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), Physics::UnlimitedDistance,
                         LayerMask::AllBut(IgnoreRaycastLayer));
    return hit ? &hit->collider->GetNode() : nullptr;
}

bool CanFingerReachWorld() {
    const Ref<IScreens> screens = Port<IScreens>();
    // Without a screens port nothing counts as covering the world.
    return IsGameInitialized() && !(screens && screens->IsPointBlocked(Input::PointerPosition()));
}

} // namespace underbunk
