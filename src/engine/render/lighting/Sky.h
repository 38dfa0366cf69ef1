#pragma once

#include "engine/render/Material.h"

/// What is seen where nothing is drawn.
namespace underbunk::Sky {

/// content/materials/Sky.json until it is replaced. To change it, set a Copy and keep that.
const SharedMaterial& GetMaterial();
void SetMaterial(SharedMaterial material);

} // namespace underbunk::Sky
