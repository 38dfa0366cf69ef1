#pragma once

#include "core/startup/InitializableSingleton.h"

#include <cstdint>
#include <vector>

namespace underbunk {

class Camera;
class VirtualCamera;

enum class GameCameraType : std::uint8_t { PlayerCamera };

struct CameraData {
    void Describe(Fields& fields);

    GameCameraType CameraType = GameCameraType::PlayerCamera;
    Ref<VirtualCamera> CameraObject;
};

/// The registry of the game's cameras. An operation on a type without a camera does nothing.
class CameraManager final : public InitializableSingleton<CameraManager> {
public:
    static inline const StaticEvent<GameCameraType, bool> e_OnCameraStateChanged;

    void Describe(Fields& fields) override;

    Ref<VirtualCamera> GetCameraByType(GameCameraType type) const;
    Ref<Camera> GetUiCamera() const { return _uiCamera; }
    Ref<Camera> GetToolCamera() const { return _toolCamera; }

    void SetCameraFollowTarget(GameCameraType cameraType, Ref<Node> targetToFollow) const;
    void SetCameraLookAtTarget(GameCameraType cameraType, Ref<Node> targetToLookAt) const;
    void ChangeCameraState(GameCameraType cameraType, bool isCameraEnabled) const;
    void CloneCameraPos(GameCameraType targetCamera, GameCameraType cameraToClone) const;
    /// Shakes do not add up: a new one sets its own force, and the first to end stills the camera.
    Routine HandleCameraShake(GameCameraType cameraType, float shakeDuration, float shakeForce);

private:
    std::vector<CameraData> _cameraDatas;
    Ref<Camera> _uiCamera;
    Ref<Camera> _toolCamera;
};

} // namespace underbunk
