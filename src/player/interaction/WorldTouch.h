#pragma once

#include "engine/scene/Node.h"

namespace underbunk {

/// The node of the collider that the finger points at, whatever of the interface lies over it.
Ref<Node> NodeUnderFinger();
/// Whether the world may answer the finger now: the game has started and no interface covers it.
bool CanFingerReachWorld();

/// The component of that kind on the thing that the finger touches in the world.
template <class Touchable>
Ref<Touchable> Touched() {
    const Ref<Node> node = NodeUnderFinger();
    return node && CanFingerReachWorld() ? node->GetComponent<Touchable>() : nullptr;
}

} // namespace underbunk
