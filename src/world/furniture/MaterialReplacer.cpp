#include "world/furniture/MaterialReplacer.h"

#include "engine/base/Names.h"

#include <algorithm>

namespace underbunk {
namespace {

/// A highlight that was on when the piece was lifted does not come back with its materials.
std::vector<SharedMaterial> WithoutOutlines(std::vector<SharedMaterial> materials) {
    std::erase_if(materials, [](const SharedMaterial& material) {
        return EnumName(material->GetSurface().shader).find("Outline") != std::string_view::npos;
    });
    return materials;
}

} // namespace

void MaterialReplacer::CollectRenderers() {
    // The node's own renderer comes first with all its materials, and again among the rest without its
    // highlights; being restored last, that second entry decides.
    if (const Ref<MeshRenderer> own = GetNode().GetComponent<MeshRenderer>()) {
        _renderersData.push_back({own, own->Materials()});
    }
    for (const Ref<MeshRenderer>& renderer : GetNode().GetComponentsInChildren<MeshRenderer>()) {
        _renderersData.push_back({renderer, WithoutOutlines(renderer->Materials())});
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
