/*
 * Lets the player lift a piece of furniture, carry it as a coloured ghost, turn it, and place or
 * sell it. Lifting switches off its colliders, swaps its materials and blocks other interaction;
 * Update then moves it every frame to where it would stand or hang and colours it by whether it
 * fits. Placing undoes all this, has the handler renew its records and saves the game. The handler
 * is told of both ends of a move, and the order of those calls against the moving flag decides
 * what a save contains.
 */
#include "world/furniture/FurnitureObject.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IAchievements.h"
#include "core/records/ResourcesSystem.h"
#include "core/saves/GameSerializationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/interaction/GrabHandler.h"
#include "player/interaction/InteractionHandler.h"
#include "world/environment/EntitiesManager.h"
#include "world/furniture/FurnitureHandler.h"
#include "world/furniture/MaterialReplacer.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr float LiftSeconds = 1;
constexpr float TurnSeconds = 0.15f;
constexpr float QuarterTurn = 90;
constexpr float GhostAlpha = 0.45f;

// In metres.
constexpr float SupportReach = 0.6f;
constexpr float SettleLift = 0.05f;
constexpr float PosterDistance = 0.5f;
constexpr float PosterPull = 0.4f;
constexpr float WallGap = 0.03f;

/// The point, unless a wall or the floor comes between it and the player's eyes, or within `pull` behind
/// it: then the place just before that. A piece put down beyond a wall could never be picked up again.
Vec3 KeptInRoom(Vec3 point, float pull) {
    // The ray starts at the eyes, because what the player can see from there stays within reach.
    const Vec3 eyes = Player().GetCameraTransform().Position();
    const LayerMask masonry{LayerMask::Only(LayerByName("Wall")).bits | LayerMask::Only(LayerByName("Ground")).bits};
    // Reaches past the point by the pull: for a point 2 m away and a pull of 0.4 it is 2.4 m long,
    // so a wall slightly behind the point draws the piece to it.
    const auto hit = Physics::Raycast({eyes, glm::normalize(point - eyes)}, glm::distance(eyes, point) + pull, masonry);
    // Stays 3 cm off the surface along its normal, so that the piece doesn't sink into the wall.
    return hit ? hit->point + hit->normal * WallGap : point;
}

} // namespace

void FurnitureObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("furnitureId", _furnitureId);
    fields.Required("furnitureType", _furnitureType);
    fields.Required("furnitureRenderer", _furnitureRenderer);
    fields.Required("placeableLayer", _placeableLayer);
    fields.Optional("placeRayBasePositionTransform", _placeRayBasePositionTransform);
    fields.Optional("isPosterSnap", _isPosterSnap);
    fields.Optional("isRotationModeEnabled", _isRotationModeEnabled);
}

void FurnitureObject::Awake() { _furnitureColliders = GetNode().GetComponents<Collider>(); }

void FurnitureObject::Start() {
    // Covers pieces that nobody registered on creation. For the others it does nothing.
    if (EntitiesManager::Instance()) Furniture().RegisterFurniture(this);
}

InteractionActions FurnitureObject::GetInteractionActions() const {
    using enum InteractionActionType;
    const InteractionActions actions = BaseInteractableObject::GetInteractionActions();
    // At rest a piece offers no Place, Sell or Rotate. Once lifted it offers no Grab, and Place
    // only while the ghost fits.
    if (!_isBeingMoved) return Without(actions, {Place, Sell, Rotate});
    return CanBePlaced() ? Without(actions, {Grab}) : Without(actions, {Grab, Place});
}

std::string FurnitureObject::GetObjectName() const { return GetFurnitureData()->GetFurnitureName(); }

const FurnitureDataSO* FurnitureObject::GetFurnitureData() const {
    return Resources().GetFurnitureDataById(_furnitureId);
}

float FurnitureObject::GetInteractionActionTime(InteractionActionType action) const {
    // Only lifting takes a second of holding, so a piece isn't picked up by a stray press. The
    // other actions are immediate.
    return action == InteractionActionType::Grab ? LiftSeconds : 0;
}

void FurnitureObject::HandleLongInteraction(InteractionActionType action) {
    if (action == InteractionActionType::Grab) BaseInteractableObject::HandleLongInteraction(action);
}

void FurnitureObject::Interact(InteractionActionType action) {
    BaseInteractableObject::Interact(action);
    switch (action) {
    case InteractionActionType::Grab:
        HandleForceMoving();
        // The lifted piece no longer has colliders, so whatever stood on it now settles on the
        // next surface below.
        Furniture().RefreshFurnituresSnap();
        break;
    case InteractionActionType::Place: HandleEndMoving(); break;
    case InteractionActionType::Sell: HandleFurnitureSell(); break;
    case InteractionActionType::Rotate: HandleRotate(); break;
    default: break;
    }
}

bool FurnitureObject::CanBeMoved() const {
    // Refused with an item in hand, as well as during a move.
    return !_isBeingMoved && !Player().GetGrabHandler()->CurrentGrabbableItem();
}

void FurnitureObject::HandleForceMoving() {
    HandleStartMoving();
    // Without the outline, whose green would contradict a red ghost.
    if (_isBeingMoved) Player().GetInteractionHandler()->SetCurrentInteractedObject(this, false, true, false);
}

void FurnitureObject::HandleStartMoving() {
    // Subclasses and HandleForceMoving may call this without asking first. The moving flag then
    // tells whether the lift took place.
    if (!CanBeMoved()) return;
    _currentDistanceOffset = BASE_PLACE_DISTANCE_OFFSET;
    // Off before the first Update, or the downward ray and the probe for support could hit the
    // piece itself.
    HandleFurnitureCollider(false);
    // Must come before the moving flag is set: the snapshot taken in this call still has to hold
    // the piece where it stood.
    Furniture().HandleFurnitureMode(this, true);
    Player().GetInteractionHandler()->HandleInteractionBlock(true);
    _materialReplacer = &GetNode().AddComponent<MaterialReplacer>();
    _materialReplacer->ReplaceMaterials(Furniture().GetFurnitureMovingMaterial());
    _isBeingMoved = true;
    PlaySound(SoundType::Put);
}

void FurnitureObject::Update() {
    BaseInteractableObject::Update();
    if (!_isBeingMoved) return;
    const Node& placement = Player().GetFurniturePlacementTransform();
    // The point ahead of the player is only a fallback for a piece on the floor, used when nothing
    // lies below.
    GetNode().SetPosition(TrySnap(placement.Position() + placement.Forward() * _currentDistanceOffset, false));
    if (_isPosterSnap) FacePlayer();
    _materialReplacer->SetMaterialsColor((CanBePlaced() ? Colors::Green : Colors::Red).WithAlpha(GhostAlpha));
}

Vec3 FurnitureObject::TrySnap(Vec3 basePos, bool force) const {
    const Node& node = GetNode();
    if (_isPosterSnap) {
        const Node& hand = Player().GetGrabHandler()->GetGrabTransform();
        // A poster has nothing to settle on, so a forced snap leaves it where it hangs. While
        // carried it floats 0.5 m before the hand, or clings to a wall up to 0.4 m behind that
        // point.
        return force ? node.Position() : KeptInRoom(hand.Position() + hand.Forward() * PosterDistance, PosterPull);
    }
    // A forced snap starts 5 cm above the piece's own position, so that the surface it already
    // stands on lies below the start of the ray and is hit. A carried piece starts from the
    // placement point, pulled back if a wall or the floor lies in between.
    const Vec3 from = force ? node.Position() + node.Up() * SettleLift
                            : KeptInRoom(Player().GetFurniturePlacementTransform().Position(), 0);
    const auto hit = Physics::Raycast({from, Axis::Down}, Physics::UnlimitedDistance);
    return hit ? hit->point : basePos;
}

void FurnitureObject::ForceSnap() const { GetNode().SetPosition(TrySnap(GetNode().Position(), true)); }

// Runs after the wall has moved but before the poster has, so the probe looks from the shifted
// position, where the support must now be.
void FurnitureObject::FollowWall(const Node& wall, Vec3 shift) const {
    const std::optional<RaycastHit> support = FindSupport(shift);
    if (!_isPosterSnap || !support || !support->node->IsUnder(wall)) return;
    // The faces that slide along with the wall stay behind their posters.
    const bool hasReceded = glm::dot(support->normal, shift) < -glm::length(shift) / 2;
    // Moves only if the surface faces against the shift by more than 120 degrees. For a shift of
    // 0.4 m straight into the wall the product is -0.4, below the limit of -0.2, and the poster
    // follows; on a side face it is 0, and the poster stays.
    if (hasReceded) GetNode().SetPosition(GetNode().Position() + shift);
}

std::optional<RaycastHit> FurnitureObject::FindSupport(Vec3 shift) const {
    const Ref<Node> probe = _placeRayBasePositionTransform;
    // Without a probe there is never any support, so such a piece can only be placed by force.
    if (!probe) return std::nullopt;
    // The default shift looks from where the piece is now. Only layers it may be placed on count,
    // within 0.6 m.
    return Physics::Raycast({probe->Position() + shift, probe->Forward()}, SupportReach, _placeableLayer);
}

void FurnitureObject::FacePlayer() const {
    Node& node = GetNode();
    const float heading =
        ToEuler(LookRotation(Horizontal(Player().GetCameraTransform().Position() - node.Position()))).y;
    // The heading is rounded to quarter turns: 80 degrees gives 0.89, so 1, and the poster is
    // turned to 90. An even number, as 2 for 170 degrees, leaves its present turn as it is.
    const int quarters = RoundHalfToEven(heading / QuarterTurn);
    const Vec3 angles = node.EulerAngles();
    node.SetRotation(
        FromEuler({0, quarters % 2 == 1 ? static_cast<float>(quarters) * QuarterTurn : angles.y, angles.z}));
}

bool FurnitureObject::CanBePlaced() const {
    // The cheap ray comes first and spares the box test for a piece that has nothing to hold it.
    if (!FindSupport()) return false;
    const auto isNoObstacle = [this](const Ref<Collider>& collider) {
        const Node& node = collider->GetNode();
        // The piece itself, the player and the ground may touch the box. A wall is not exempt, nor
        // is other furniture.
        return &node == &GetNode() || IsPlayer(*collider) || node.Layer() == LayerByName("Ground");
    };
    // The bounds are a box along the world's axes, so in the middle of a turn they take more room
    // than the piece, and it may briefly not fit.
    return std::ranges::all_of(Physics::OverlapBox(_furnitureRenderer->WorldBounds()), isNoObstacle);
}

// For selling, which must end the move wherever the ghost happens to be, and also works on a piece
// that was never lifted.
void FurnitureObject::ForcePlace() {
    _canForcePlace = true;
    HandleEndMoving();
}

void FurnitureObject::HandleEndMoving() {
    if (!_canForcePlace && !CanBePlaced()) return;
    const Ref<InteractionHandler> interaction = Player().GetInteractionHandler();
    interaction->ClearTarget();
    interaction->HandleInteractionBlock(false);
    // A piece placed by force without having been lifted has no replacer.
    if (_materialReplacer) _materialReplacer->Remove();
    HandleFurnitureCollider(true);
    // Cleared before the handler is called below, because its snapshot skips pieces that count as
    // moved. In the other order, the save at the end would lack this one.
    _isBeingMoved = false;

    Furniture().RegisterFurniture(this);
    Furniture().HandleFurnitureMode(nullptr, false);
    Furniture().SetFurnitureParent(*this);
    Bounce();
    PlaySound(SoundType::Put);
    UnlockAchievement(AchievementType::InteriorDesigner);
    // Last, so that it writes the records just renewed with the new place.
    SaveGame();
}

void FurnitureObject::Bounce() const {
    constexpr float SquashedScale = 0.7f;
    constexpr float GrowSeconds = 0.15f;
    constexpr float ShakeDegrees = 10;
    constexpr float ShakeSeconds = 0.2f;
    Node& node = GetNode();
    // Stops a quarter turn still running, which would fight with the shake over the rotation.
    KillTweens(node);
    node.SetLocalScale(SquashedScale);
    TweenScale(node, 1, GrowSeconds).SetEase(Ease::Linear);
    // Lasts 0.2 s, longer than the growth of 0.15 s, so the tweens it kills at its end include no
    // unfinished growth.
    TweenShakeRotation(node, ShakeDegrees, ShakeSeconds).ThenKillTweens();
}

void FurnitureObject::HandleRotate() const {
    Node& node = GetNode();
    // The target is counted from the present angle. A second press halfway, at 45 degrees, would
    // otherwise aim at 135 and leave the piece askew.
    if (IsTweening(node)) return;
    TweenLocalRotation(node, {0, node.LocalEulerAngles().y + QuarterTurn, 0}, TurnSeconds).ThenKillTweens();
}

void FurnitureObject::HandleFurnitureSell() {
    if (!_isBeingMoved) return;
    PlaySound(SoundType::WarehouseSell, true);
    // The piece is destroyed in this call, so nothing may use it afterwards.
    Furniture().SellFurniture(this);
}

void FurnitureObject::HandleFurnitureCollider(bool isEnabled) const {
    for (const Ref<Collider>& collider : _furnitureColliders) {
        if (collider) collider->SetEnabled(isEnabled);
    }
}

} // namespace underbunk
