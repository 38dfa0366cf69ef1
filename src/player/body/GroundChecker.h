#pragma once

#include "engine/Scripting.h"

#include <cstdint>

namespace underbunk {

enum class GroundType : std::uint8_t { None, Pavement, Dirt };

/// A probe under the player's feet.
class GroundChecker final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Casts the probe.
    bool IsGrounded();
    /// What the last probe met.
    underbunk::GroundType GroundType() const { return _groundType; }

private:
    Ref<Node> _groundCheckPos;
    float _groundCheckLength = 0;
    underbunk::GroundType _groundType = underbunk::GroundType::None;
};

} // namespace underbunk
