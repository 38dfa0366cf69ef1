/*
 * Finds virtual cameras by type in a list filled from content, and aims, switches, places or
 * shakes them. The operations all start at GetCameraByType and give up when it returns null. The
 * interface and tool cameras are held apart from that list and are only handed out.
 */
#include "core/cameras/CameraManager.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"

#include <algorithm>

namespace underbunk {
namespace {

void SetGains(CameraNoise& noise, float gain) {
    noise.SetAmplitudeGain(gain);
    noise.SetFrequencyGain(gain);
}

} // namespace

void CameraData::Describe(Fields& fields) {
    fields.Required("cameraType", CameraType);
    fields.Required("cameraObject", CameraObject);
}

void CameraManager::Describe(Fields& fields) {
    fields.Required("cameraDatas", _cameraDatas);
    fields.Required("uiCamera", _uiCamera);
    fields.Required("toolCamera", _toolCamera);
}

// If a type is listed twice, the first entry wins.
Ref<VirtualCamera> CameraManager::GetCameraByType(GameCameraType type) const {
    const auto found = std::ranges::find(_cameraDatas, type, &CameraData::CameraType);
    return found == _cameraDatas.end() ? nullptr : found->CameraObject;
}

void CameraManager::SetCameraFollowTarget(GameCameraType cameraType, Ref<Node> targetToFollow) const {
    if (const Ref<VirtualCamera> camera = GetCameraByType(cameraType)) camera->SetFollow(targetToFollow);
}

void CameraManager::SetCameraLookAtTarget(GameCameraType cameraType, Ref<Node> targetToLookAt) const {
    if (const Ref<VirtualCamera> camera = GetCameraByType(cameraType)) camera->SetLookAt(targetToLookAt);
}

void CameraManager::ChangeCameraState(GameCameraType cameraType, bool isCameraEnabled) const {
    const Ref<VirtualCamera> camera = GetCameraByType(cameraType);
    if (!camera) return;
    camera->GetNode().SetActive(isCameraEnabled);
    // Raised after the switch, so listeners find the camera in its new state. Asking for the state
    // it already has raises the event again.
    e_OnCameraStateChanged.Raise(cameraType, isCameraEnabled);
}

// Copies the pose once; the target does not follow the source afterwards.
void CameraManager::CloneCameraPos(GameCameraType targetCamera, GameCameraType cameraToClone) const {
    const Ref<VirtualCamera> target = GetCameraByType(targetCamera);
    const Ref<VirtualCamera> source = GetCameraByType(cameraToClone);
    if (target && source) target->GetNode().SetPose(source->GetNode().GetPose());
}

Routine CameraManager::HandleCameraShake(GameCameraType cameraType, float shakeDuration, float shakeForce) {
    const Ref<VirtualCamera> camera = GetCameraByType(cameraType);
    const Ref<CameraNoise> noise = camera ? camera->Noise() : nullptr;
    if (!noise) co_return;
    SetGains(*noise, shakeForce);
    co_await Seconds{shakeDuration};
    // The camera may have gone during the wait. The gains drop to 0, not to an earlier value: a
    // 3-second shake begun at second 1, over a 2-second one begun at 0, is stilled at second 2.
    if (noise) SetGains(*noise, 0);
}

} // namespace underbunk
