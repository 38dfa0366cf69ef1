#include "engine/render/visibility/EyeClearance.h"

#include "engine/render/camera/Camera.h"

#include <algorithm>

namespace underbunk {

void EyeClearance::Start() { _meshes = GetNode().GetComponentsInChildren<MeshRenderer>(); }

void EyeClearance::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;

    const Vec3 eye = camera->GetNode().Position();
    for (const Ref<MeshRenderer>& mesh : _meshes) {
        if (!mesh) continue;
        const Bounds& box = mesh->WorldBounds();
        // The nearest point of the column to the box's middle: the box holds some point of it if it holds that one.
        const Vec3 nearest{eye.x, std::clamp(box.center.y, eye.y - _below, eye.y), eye.z};
        const bool isAroundTheEye = Bounds{box.center, box.extents + Vec3(_margin)}.Contains(nearest);
        if (mesh->IsEnabled() == isAroundTheEye) mesh->SetEnabled(!isAroundTheEye);
    }
}

} // namespace underbunk
