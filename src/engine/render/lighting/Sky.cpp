/*
 * Holds the sky's material and loads the default whenever the slot is empty, so setting null
 * brings the default back.
 */
#include "engine/render/lighting/Sky.h"

#include "engine/base/Engine.h"

namespace underbunk {
namespace {

const EngineLocal<SharedMaterial> skyMaterial;

} // namespace

const SharedMaterial& Sky::GetMaterial() {
    if (!*skyMaterial) SetMaterial(Material::Load("materials/Sky.json"));
    return *skyMaterial;
}

void Sky::SetMaterial(SharedMaterial material) { *skyMaterial = std::move(material); }

} // namespace underbunk
