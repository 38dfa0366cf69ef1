#pragma once

#include "engine/scene/Node.h"

namespace underbunk {

/// The node of the collider that the finger points at, whatever of the interface lies over it.
Ref<Node> NodeUnderFinger();
bool IsFingerOnInterface();

/// The component of that kind on the thing that the finger touches in the world.
template <class Touchable>
Ref<Touchable> Touched() {
    const Ref<Node> node = NodeUnderFinger();
    const Ref<Touchable> touched = node ? node->GetComponent<Touchable>() : nullptr;
    return touched && !IsFingerOnInterface() ? touched : nullptr;
}

} // namespace underbunk
