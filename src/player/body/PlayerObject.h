#pragma once

#include "core/saves/ISerializable.h"
#include "engine/Scripting.h"

namespace underbunk {

class DigHandler;
class DynamiteHandler;
class EnergyDrinkHandler;
class EnergyHandler;
class GlowstickHandler;
class GrabHandler;
class GroundChecker;
class InteractionHandler;
class PaperObject;
class PathfindingArrowHandler;
class PlayerHands;
class Rigidbody;

/// The first-person body: it looks, walks, climbs, takes the guard's punch, and hands out the
/// components that do the rest.
class PlayerObject final : public Component, public ISerializable {
public:
    /// How far the body's origin lies above its feet.
    static constexpr float OriginHeight = 1;

    void Describe(Fields& fields) override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    Ref<InteractionHandler> GetInteractionHandler() const { return _playerInteractionHandler; }
    Ref<GrabHandler> GetGrabHandler() const { return _grabHandler; }
    Ref<EnergyHandler> GetEnergyHandler() const { return _energyHandler; }
    Ref<DigHandler> GetDigHandler() const { return _digHandler; }
    Ref<PathfindingArrowHandler> GetPathfindingArrowHandler() const { return _pathfindingArrowHandler; }
    Ref<DynamiteHandler> GetDynamiteHandler() const { return _dynamiteHandler; }
    Ref<GlowstickHandler> GetGlowstickHandler() const { return _glowstickHandler; }
    Ref<EnergyDrinkHandler> GetEnergyDrinkHandler() const { return _energyDrinkHandler; }
    Ref<PlayerHands> GetPlayerHands() const { return _playerHands; }
    Ref<PaperObject> GetPaperObject() const { return _paperObject; }
    Ref<Rigidbody> GetRigidbody() const { return _rigidbody; }
    /// The eyes. They pitch, while the whole body turns.
    Node& GetCameraTransform() const { return *_cameraTransform; }
    Node& GetFurniturePlacementTransform() const { return *_furniturePlacementTransform; }
    Vec3 Position() const { return GetNode().Position(); }

    bool IsStoolModeActive() const { return _isStoolModeActive; }
    void HandlePlayerStoolMode(bool isStoolModeEnabled) { _isStoolModeActive = isStoolModeEnabled; }
    bool CanUseRope() const { return Position().y < _ropeMinYPos; }

    /// Levels the view.
    void ResetPlayerHead() const;
    /// One frame of turning to face the point.
    void RotateTowardsObject(Vec3 targetObjectPos) const;
    void RotatePlayer(Quat rotation) const;
    /// Knocks the player over, and has him caught.
    void HandlePacification(Vec3 punchVector);

private:
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    void Walk();
    void Climb() const;
    void PlayFootstep();
    void SetKnockedDown(bool isKnockedDown) const;
    Task<> EnterWorld(bool isToolHidden) const;

    Ref<InteractionHandler> _playerInteractionHandler;
    Ref<GrabHandler> _grabHandler;
    Ref<EnergyHandler> _energyHandler;
    Ref<DigHandler> _digHandler;
    Ref<PathfindingArrowHandler> _pathfindingArrowHandler;
    Ref<DynamiteHandler> _dynamiteHandler;
    Ref<GlowstickHandler> _glowstickHandler;
    Ref<EnergyDrinkHandler> _energyDrinkHandler;
    Ref<GroundChecker> _groundChecker;
    Ref<PlayerHands> _playerHands;
    Ref<PaperObject> _paperObject;
    Ref<Node> _cameraTransform;
    Ref<Node> _playerHeadTransform;
    Ref<Node> _furniturePlacementTransform;
    Ref<Rigidbody> _rigidbody;
    Ref<Node> _ropeObject;

    float _yLookMaxAngle = 0;
    float _playerBaseSpeed = 0; ///< Times the fixed step, it gives metres a second. So does the rope's force.
    float _ropeForce = 0;
    float _ropeMinYPos = 0; ///< The height up to which the rope lifts.

    bool _isStoolModeActive = false;
    bool _isSecondWalkSoundTurn = false;
};

/// For a trigger that cares about the player alone.
inline bool IsPlayer(const Component& collider) {
    return static_cast<bool>(collider.GetNode().GetComponent<PlayerObject>());
}

} // namespace underbunk
