#pragma once

#include "player/interaction/BaseInteractableObject.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace underbunk {

class Collider;
class FurnitureDataSO;
class MaterialReplacer;
class MeshRenderer;
struct RaycastHit;

enum class FurnitureType : std::uint8_t { Plant, Poster, Kitchenware, Furniture, FoodContainer };

/// A piece that the player owns. Lifted, it is a ghost that follows his view: green where it may
/// stand and red where it may not.
class FurnitureObject : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    InteractionActions GetInteractionActions() const override;
    std::string GetObjectName() const override;
    float GetInteractionActionTime(InteractionActionType action) const override;
    void Interact(InteractionActionType action) override;
    void HandleLongInteraction(InteractionActionType action) override;

    int GetFurnitureId() const { return _furnitureId; }
    FurnitureType GetFurnitureType() const { return _furnitureType; }
    /// Null, and an error in the log, when the id has no record.
    const FurnitureDataSO* GetFurnitureData() const;
    bool IsRotationModeEnabled() const { return _isRotationModeEnabled; }
    bool IsMoved() const { return _isBeingMoved; }

    virtual bool CanBeMoved() const;
    virtual bool CanBePacked() const { return !_isBeingMoved; }
    virtual void HandleStartMoving();
    /// Does nothing where the piece may not stand.
    virtual void HandleEndMoving();

    /// Lifts the piece and makes it the player's target.
    void HandleForceMoving();
    /// Puts the piece down wherever it is.
    void ForcePlace();
    /// Settles the piece on what lies below it. A poster stays where it hangs.
    void ForceSnap() const;
    /// The wall has just moved back by the shift. A poster that hung on it goes along.
    void FollowWall(const Node& wall, Vec3 shift) const;
    /// It has floor under it, or wall behind it, and touches nothing but the floor and the player.
    bool CanBePlaced() const;
    /// A quarter turn, unless the piece is still turning or bouncing.
    void HandleRotate() const;
    /// Only while it is being moved.
    void HandleFurnitureSell();
    void HandleFurnitureCollider(bool isEnabled) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static constexpr float BASE_PLACE_DISTANCE_OFFSET = 0.75f;

    Vec3 TrySnap(Vec3 basePos, bool force) const;
    std::optional<RaycastHit> FindSupport(Vec3 shift = {}) const;
    void FacePlayer() const;
    void Bounce() const;

    int _furnitureId = 0;
    FurnitureType _furnitureType{};
    Ref<MeshRenderer> _furnitureRenderer;
    LayerMask _placeableLayer;
    Ref<Node> _placeRayBasePositionTransform; ///< Looks at what the piece must rest on.
    bool _isPosterSnap = false;
    bool _isRotationModeEnabled = false;

    std::vector<Ref<Collider>> _furnitureColliders;
    Ref<MaterialReplacer> _materialReplacer;
    float _currentDistanceOffset = 0;
    bool _isBeingMoved = false;
    bool _canForcePlace = false;
};

} // namespace underbunk
