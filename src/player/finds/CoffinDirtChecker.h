#pragma once

#include "engine/Scripting.h"

namespace underbunk {

class MeshRenderer;

/// Tells whether dirt still lies on the coffin's lid.
class CoffinDirtChecker final : public Component {
public:
    void Describe(Fields& fields) override;

    /// True when no dirt reaches into the renderer's bounds, raised by the offset.
    bool CanOpenCoffin() const;

private:
    Ref<MeshRenderer> _renderer;
    float _yOffset = 0;
};

} // namespace underbunk
