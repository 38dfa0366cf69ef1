/*
 * Registers the engine's components: drawing and interface types through AddRenderTypes and
 * AddGuiTypes, and sound, physics, terrain and navigation types by naming them to TypeTable
 * directly.
 */
#include "app/types/Types.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/GuiTypes.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/TypeTable.h"
#include "engine/terrain/Terrain.h"

namespace underbunk {

void AddEngineTypes() {
    // One line for each feature.
    AddRenderTypes();
    AddGuiTypes();
    TypeTable::Add<AudioListener, AudioSource>();
    // The three collider shapes come in without an include of their own name.
    TypeTable::Add<BoxCollider, SphereCollider, CapsuleCollider, Rigidbody>();
    TypeTable::Add<Terrain, TerrainChunk>();
    TypeTable::Add<NavMesh, NavMeshAgent>();
}

} // namespace underbunk
