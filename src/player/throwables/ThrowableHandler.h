#pragma once

#include "core/ports/IAchievements.h"
#include "player/body/CarriedItemHandler.h"

namespace underbunk {

/// One kind of thing that the player carries to throw it in the tunnel.
class ThrowableHandler : public CarriedItemHandler {
public:
    void Describe(Fields& fields) final;

protected:
    using CarriedItemHandler::CarriedItemHandler;

    void Add(int count, AchievementType achievement);
    /// Refused, with a toast, near the surface and while the guard is about.
    void Throw();

private:
    Template _template; ///< A node with a Rigidbody.
    Ref<Node> _throwPos;
    float _throwForceMultiplier = 0;
    float _minDepthToUse = 0; ///< The body's height, at or below which he may throw.
};

} // namespace underbunk
