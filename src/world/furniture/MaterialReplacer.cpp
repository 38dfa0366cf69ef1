#include "world/furniture/MaterialReplacer.h"

namespace underbunk {

void MaterialReplacer::CollectRenderers() {
    for (const Ref<MeshRenderer>& renderer : GetNode().GetComponentsInChildren<MeshRenderer>()) {
        _renderersData.push_back({renderer, renderer->Materials()});
    }
}

void MaterialReplacer::ReplaceMaterials(const SharedMaterial& newMaterial) const {
    for (const auto& [renderer, materials] : _renderersData)
        renderer->SetMaterials(std::vector(materials.size(), newMaterial));
}

void MaterialReplacer::SetMaterialsColor(Color color) const {
    for (const RendererData& data : _renderersData) {
        for (int index = 0; index < data.Renderer->MaterialCount(); ++index)
            data.Renderer->OwnMaterial(index).SetColor(color);
    }
}

void MaterialReplacer::RestoreRenderersMaterials() const {
    for (const auto& [renderer, materials] : _renderersData) {
        if (renderer) renderer->SetMaterials(materials);
    }
}

} // namespace underbunk
