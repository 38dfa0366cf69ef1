#pragma once

#include "engine/Scripting.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace underbunk {

/// Dresses everything on and under its node in another material, until it is removed.
class MaterialReplacer final : public Component {
public:
    void ReplaceMaterials(const SharedMaterial& newMaterial) const;
    void SetMaterialsColor(Color color) const;
    void RestoreRenderersMaterials() const;

private:
    struct RendererData {
        Ref<MeshRenderer> Renderer;
        std::vector<SharedMaterial> RendererBaseMaterials;
    };

    void Awake() override { CollectRenderers(); }
    void OnDestroy() override { RestoreRenderersMaterials(); }
    void CollectRenderers();

    std::vector<RendererData> _renderersData;
};

} // namespace underbunk
