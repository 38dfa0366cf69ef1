#pragma once

#include "engine/io/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace underbunk {

/// Hides the meshes of its node and of those below it while the main camera's eye is inside their box, or
/// within "margin" of it, or while they reach into the column that runs "below" down from the eye, where the
/// body is. Something that the body may walk through would otherwise fill the whole view.
class EyeClearance final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("margin", _margin);
        fields.Optional("below", _below);
    }

private:
    void Start() override;
    void Update() override;

    float _margin = 0.15f;
    float _below = 0;
    std::vector<Ref<MeshRenderer>> _meshes; ///< Taken once: a find keeps its model.
};

} // namespace underbunk
