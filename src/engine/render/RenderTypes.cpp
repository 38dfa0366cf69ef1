/*
 * Registers the renderer's components with the TypeTable and the model importer for ".glb" with
 * Blueprint. It has to run before content that uses them is read, and a new component needs a
 * place in one of these lists before content can name it.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/lighting/DirectionalLight.h"
#include "engine/render/lighting/PointLight.h"
#include "engine/render/model/Model.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/visibility/EyeClearance.h"
#include "engine/render/visibility/FloorPlan.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/TypeTable.h"

namespace underbunk {

void AddRenderTypes() {
    TypeTable::Add<MeshRenderer, Animator, Outline, ParticleEmitter, FloorPlan, EyeClearance>();
    TypeTable::Add<Camera, VirtualCamera, CameraNoise, DirectionalLight, PointLight>();
    Blueprint::AddImporter(".glb", Model::Import);
}

} // namespace underbunk
