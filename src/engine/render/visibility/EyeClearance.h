#pragma once

#include "engine/io/Fields.h"
#include "engine/scene/Component.h"

namespace underbunk {

/// Hides the meshes of its node and of those below it while the main camera's eye is inside their box, or
/// within "margin" of it. Something that the body may walk through would otherwise fill the whole view.
class EyeClearance final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("margin", _margin); }

private:
    void Update() override;

    float _margin = 0.15f;
};

} // namespace underbunk
