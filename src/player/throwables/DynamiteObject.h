#pragma once

#include "engine/Scripting.h"
#include "engine/physics/ContactListeners.h"

namespace underbunk {

/// A thrown stick of dynamite: it blasts a hole where it first touches something.
class DynamiteObject final : public Component, public ICollisionListener {
public:
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool _hasExploded = false; ///< It may land on two things at once.
};

} // namespace underbunk
