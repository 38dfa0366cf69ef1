#pragma once

#include "engine/physics/Collider.h"
#include "player/finds/CoffinDirtChecker.h"
#include "player/interaction/BaseInteractableObject.h"

#include <vector>

namespace underbunk {

/// The buried coffin: once its lid is dug free it can be broken open, and gives up a key.
class CoffinObject final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    InteractionActions GetInteractionActions() const override;
    float GetInteractionActionTime(InteractionActionType action) const override;
    void Interact(InteractionActionType action) override;

    /// Not saved: after a restart it is whole again.
    bool IsDestroyed() const { return _isDestroyed; }

private:
    void BreakOpen();
    void ThrowOut(Node& piece);

    std::vector<Ref<Node>> _objectsAfterDestroy; ///< Each has a Rigidbody and a renderer.
    Ref<Node> _objectsAfterDestroyParent;
    Ref<Node> _coffinObject;
    Ref<CoffinDirtChecker> _dirtChecker;
    Ref<Collider> _collider;

    bool _isDestroyed = false;
};

} // namespace underbunk
