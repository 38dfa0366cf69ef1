/*
 * Chooses where the player's arrow points and changes it only when the aim does. Below the floor,
 * with a lead or a rope held by earth, the way up comes first. Otherwise the current objective's
 * lead is followed, or the way home if there is none. A lead may go through a via point, and a
 * flag remembers that it has been passed. A new objective resets the lead and the aim, then
 * updates at once.
 */
#include "world/tutorial/ObjectiveGuide.h"

#include "player/PlayerManager.h"
#include "player/body/OpenWayUp.h"
#include "player/body/PathfindingArrowHandler.h"
#include "player/body/PlayerObject.h"
#include "player/body/StallHints.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/environment/EnvironmentManager.h"
#include "world/floor/CellTile.h"
#include "world/prison/RestrictedArea.h"
#include "world/tutorial/TutorialManager.h"

#include <algorithm>
#include <limits>

namespace underbunk {
namespace {

constexpr float ViaReach = 0.8f;
/// Within this of the way up the rope takes him up past the floor's edge. The arrow floats before his eyes
/// and would swing about there as he turns, so it is put away, and its going out tells him that he is there.
constexpr float UnderTheShaft = 0.45f;
/// Nearer than this, a new aim is the same one.
constexpr float SameAim = 0.1f;
constexpr float WayUpSearchSeconds = 0.5f;

float HorizontalDistance(Vec3 from, Vec3 to) { return glm::length(Horizontal(to - from)); }

std::optional<Vec3> PositionOf(const Ref<Node>& place) {
    return place ? std::optional(place->Position()) : std::nullopt;
}

// Two missing aims are the same, and one missing is a change. Points 0.05 apart are the same,
// points 0.2 apart are not.
bool IsSameAim(const std::optional<Vec3>& one, const std::optional<Vec3>& other) {
    return one.has_value() == other.has_value() && (!one || glm::length(*one - *other) < SameAim);
}

// True also when there is no via. With the via 5 from the target, a player who starts 3 away goes
// straight there instead of back to the via.
bool IsStartedNearerThanVia(const ObjectiveGuide::Lead& lead) {
    return !lead.via || HorizontalDistance(Player().GetNode().Position(), lead.target->Position()) <
                            HorizontalDistance(lead.via->Position(), lead.target->Position());
}

/// Out while his door stands open for him outside dinner, during the tutorial; a compass has the arrow to itself.
bool NeedsLeadingHome() {
    const PrisonBuilding& prison = Prison();
    return prison.GetRestrictedArea()->IsPlayerInRestrictedArea() && prison.GetPlayerCellDoors()->AreDoorsOpened() &&
           !prison.IsDinnerTime() && !TutorialManager::Instance()->IsTutorialFinished() &&
           !PlayerManager::Instance()->HasCompass();
}

} // namespace

void ObjectiveGuide::Lead::Describe(Fields& fields) {
    fields.Required("objectiveId", objectiveId);
    fields.Required("target", target);
    fields.Optional("via", via);
}

void ObjectiveGuide::Describe(Fields& fields) {
    fields.Required("leads", _leads);
    fields.Required("wayUp", _wayUp);
    // The way home belongs to no objective, so its objectiveId is not read from the scene.
    fields.Required("wayHome", _wayHome.target);
    fields.Optional("wayHomeVia", _wayHome.via);
}

void ObjectiveGuide::OnEnable() {
    TutorialManager::e_OnTutorialObjectiveStateChanged.SubscribeWhileEnabled(this,
                                                                             &ObjectiveGuide::OnObjectiveStateChanged);
}

void ObjectiveGuide::OnObjectiveStateChanged(Ref<BaseTutorialObjective> objective, bool isStarted) {
    // The next objective starts in the same frame as the last one finishes, and decides alone.
    if (!isStarted || !PlayerManager::Instance() || !PlayerManager::Instance()->GetPlayerObject()) return;
    const auto lead = std::ranges::find_if(_leads, [&](const Lead& each) {
        // A lead whose target no longer exists is passed over, as if the objective had none.
        return objective && each.objectiveId == objective->GetObjectiveId() && each.target;
    });
    _currentLead = std::nullopt;
    if (lead != _leads.end()) _currentLead = static_cast<std::size_t>(lead - _leads.begin());
    _isPastVia = lead == _leads.end() || IsStartedNearerThanVia(*lead);
    // Forgetting the aim makes Update point the arrow again even at the same spot. The arrow is
    // put away here because Update does nothing when there is no aim before or after.
    _aimedAt = std::nullopt;
    Player().GetPathfindingArrowHandler()->DisablePathfindingArrow();
    Update();
}

std::optional<Vec3> ObjectiveGuide::Target() {
    const bool isBelow = Player().CanUseRope();
    const Ref<StallHints> stalls = Player().GetNode().GetComponent<StallHints>();
    // Once earth has held the rope, the search for a way up lasts until the player can no longer
    // use the rope, even if the earth lets go earlier.
    _isSeekingWayUp = isBelow && (_isSeekingWayUp || (stalls && stalls->IsRopeHeldByEarth()));
    if (!isBelow || !(_currentLead || _isSeekingWayUp) || !_wayUp) return PositionOf(LeadTarget());
    const Vec3 wayUp = WayUp();
    return HorizontalDistance(Player().GetNode().Position(), wayUp) < UnderTheShaft ? std::nullopt
                                                                                    : std::optional(wayUp);
}

Vec3 ObjectiveGuide::WayUp() {
    // The search runs at most once in half a second, and its result is kept between searches,
    // including that nothing was found. The fallback below is worked out on each call.
    if (Time::SinceStart() >= _nextWayUpSearch) {
        _openWayUp = NearestOpenWayUp(Player().GetNode().Position(), _wayUp->Position().y);
        _nextWayUpSearch = Time::SinceStart() + WayUpSearchSeconds;
    }
    return _openWayUp ? *_openWayUp : BrokenTileOrHoleMiddle()->Position();
}

Ref<Node> ObjectiveGuide::BrokenTileOrHoleMiddle() const {
    Ref<Node> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    bool isAnyWhole = false;
    for (const Ref<CellTile>& tile : Prison().GetPlayerCellTiles()) {
        if (!tile) continue;
        isAnyWhole = isAnyWhole || !tile->IsDestroyed();
        const float distance = HorizontalDistance(Player().GetNode().Position(), tile->GetNode().Position());
        if (tile->IsDestroyed() && distance < nearestDistance) {
            nearest = &tile->GetNode();
            nearestDistance = distance;
        }
    }
    // A broken tile is a useful aim only while some other tile is whole. With all of them broken,
    // or none, the aim is the fixed way up.
    return isAnyWhole && nearest ? nearest : _wayUp;
}

Ref<Node> ObjectiveGuide::LeadTarget() {
    if (!_currentLead) return HomeTarget();
    return Follow(_leads[*_currentLead], _isPastVia);
}

Ref<Node> ObjectiveGuide::HomeTarget() {
    if (!NeedsLeadingHome()) {
        // Reset so that the next trip home decides afresh whether to go through the via.
        _isPastHomeVia = false;
        return nullptr;
    }
    // Decides on the via as leading home begins. Once the arrow points at the via this is not
    // asked again, and only coming within reach of it moves the aim on.
    if (!_isPastHomeVia && !IsSameAim(_aimedAt, PositionOf(_wayHome.via)))
        _isPastHomeVia = IsStartedNearerThanVia(_wayHome);
    return Follow(_wayHome, _isPastHomeVia);
}

Ref<Node> ObjectiveGuide::Follow(const Lead& lead, bool& isPastVia) const {
    // The flag belongs to the caller and is never cleared here, so walking away from a passed via
    // does not bring it back. It is tested first, and once it is set the via is not read.
    isPastVia = isPastVia || HorizontalDistance(Player().GetNode().Position(), lead.via->Position()) < ViaReach;
    return isPastVia ? lead.target : lead.via;
}

void ObjectiveGuide::Update() {
    if (!PlayerManager::Instance() || !PlayerManager::Instance()->GetPlayerObject()) return;
    const std::optional<Vec3> target = Target();
    // The old aim is kept when the new one counts as the same, so small shifts add up: a target
    // drifting 0.04 a frame is followed on the third frame, at 0.12.
    if (IsSameAim(target, _aimedAt)) return;
    _aimedAt = target;
    PathfindingArrowHandler& arrow = *Player().GetPathfindingArrowHandler();
    if (target) return arrow.EnablePathfindingArrow(*target);
    arrow.DisablePathfindingArrow();
}

} // namespace underbunk
