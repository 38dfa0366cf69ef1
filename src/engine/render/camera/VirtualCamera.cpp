/*
 * Places virtual cameras and lets one of them pose the main Camera. In each Cameras phase the
 * Director tracks all the live ones, keeps the winner by priority and has it drive the real
 * camera's node.
 */
#include "engine/render/camera/VirtualCamera.h"

#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/References.h"

namespace underbunk {

class VirtualCamera::Director final : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Cameras) return;
        const VirtualCamera* chosen = nullptr;
        for (const VirtualCamera* candidate : AllLive()) {
            candidate->Track();
            // With >= a later candidate wins a tie: of two at priority 10, the second.
            if (!chosen || candidate->_priority >= chosen->_priority) chosen = candidate;
        }
        const Ref<Camera> camera = Camera::Main();
        if (chosen && camera) chosen->Drive(camera->GetNode());
    }
};

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("follow", _follow);
    fields.Optional("lookAt", _lookAt);
    fields.Optional("followOffset", _followOffset);
    fields.Optional("priority", _priority);
}

void VirtualCamera::Awake() { Engine::State<Director>(); }

void VirtualCamera::Track() const {
    Node& node = GetNode();
    if (_follow) node.SetPosition(_follow->Position() + _follow->Rotation() * _followOffset);
    if (!_lookAt) return;
    // Measured after the move above, so the camera aims from its new place.
    const Vec3 toTarget = _lookAt->Position() - node.Position();
    node.SetRotation(_lookAt == _follow || IsZero(toTarget) ? _lookAt->Rotation() : LookRotation(toTarget));
}

void VirtualCamera::Drive(Node& camera) const {
    Pose pose = GetNode().GetPose();
    // Multiplying on the right turns the copied pose about the camera's own axes. Only the chosen
    // camera's noise advances.
    if (const Ref<CameraNoise> noise = Noise()) pose.rotation *= noise->Advance(Time::DeltaTime());
    camera.SetPose(pose);
}

} // namespace underbunk
