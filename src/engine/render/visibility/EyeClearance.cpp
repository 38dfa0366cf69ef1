#include "engine/render/visibility/EyeClearance.h"

#include "engine/render/camera/Camera.h"

namespace underbunk {

void EyeClearance::Start() { _meshes = GetNode().GetComponentsInChildren<MeshRenderer>(); }

void EyeClearance::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;

    const Vec3 eye = camera->GetNode().Position();
    for (const Ref<MeshRenderer>& mesh : _meshes) {
        if (!mesh) continue;
        const Bounds& box = mesh->WorldBounds();
        const bool isAroundTheEye = Bounds{box.center, box.extents + Vec3(_margin)}.Contains(eye);
        if (mesh->IsEnabled() == isAroundTheEye) mesh->SetEnabled(!isAroundTheEye);
    }
}

} // namespace underbunk
