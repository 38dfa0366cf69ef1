#include "playthrough/chores/Tunnel.h"

#include "engine/terrain/Terrain.h"
#include "player/digging/DigHandler.h"
#include "player/finds/CoffinObject.h"
#include "player/finds/KeyObject.h"
#include "player/ores/OreEntity.h"
#include "player/ores/OreHandler.h"
#include "playthrough/chores/Glance.h"
#include "playthrough/chores/Survey.h"
#include "playthrough/chores/Windows.h"
#include "support/driver/Wayfinding.h"
#include "world/environment/EntitiesManager.h"

namespace underbunk {
namespace {

constexpr float Stride = 0.8f;
constexpr float WellAboveTheDrain = -9;
constexpr float Bottomless = -100;

float HardGround() { return Terrain::HardGroundFor(UpgradeValue(UpgradeType::ToolUpgrade)).value_or(Bottomless); }

float DistanceTo(Vec3 point) { return glm::distance(Survey::Eyes(), point); }

bool IsInShaft() { return glm::length(Horizontal(TestPlayer::Feet())) < 0.15f; }

/// His neck stops short of straight down or up, and a small thing there stays out of the crosshair.
constexpr float SteepestLook = 80;

bool IsInSight(Node& object) {
    const Vec3 way = object.Position() - Survey::Eyes();
    const float pitch = glm::degrees(std::asin(std::abs(glm::normalize(way).y)));
    return DistanceTo(object.Position()) < 2 * Survey::ArmsLength && pitch < SteepestLook &&
           Wayfinding::AimPoint(object, Survey::Eyes());
}

/// False when he could do nothing there.
bool Strike(Thumbs& thumbs, Vec3 dirt) {
    if (DistanceTo(dirt) > Survey::ArmsLength) return false;
    // Spent, with a lump of dirt between him and the shaft, he buys his strength back.
    if (Glance::Energy() <= 0) {
        if (!CanKeepDigging()) return false;
        RefillEnergy(thumbs);
    }
    thumbs.LookAt(dirt);
    if (Player().GetDigHandler()->CanDig()) {
        thumbs.Dig();
        return true;
    }
    // The tip of a find may stick out just there.
    thumbs.Wait(0.2s);
    const bool takesFind = TestPlayer::IsOffered(Action::Take) && !Inventory().IsFull();
    if (takesFind) thumbs.Press(Action::Take);
    return takesFind;
}

/// A stride towards the point, or a stroke at what is in the way.
void Approach(Thumbs& thumbs, Vec3 point) {
    const Vec3 way = Horizontal(point - TestPlayer::Feet());
    const Vec3 next = TestPlayer::Feet() + glm::normalize(way) * std::min(glm::length(way), Stride);
    const std::optional<Vec3> obstacle = Survey::DirtOnTheWayTo(next);
    if (obstacle && Strike(thumbs, *obstacle)) return;
    if (Survey::IsKerbOnTheWayTo(next)) thumbs.Hop();
    try {
        thumbs.WalkTo(next);
    } catch (const std::runtime_error&) {
        const std::optional<Vec3> wedge = Survey::DirtTouchingBody(next);
        if (!wedge || !Strike(thumbs, *wedge)) throw;
    }
}

void DigTowards(Thumbs& thumbs, Vec3 point) {
    const std::optional<Vec3> dirt = Survey::DirtInLineWith(point);
    if (!dirt || !Strike(thumbs, *dirt)) Approach(thumbs, point);
}

/// The dirt that a catch brings back closes over the finds; one that sticks out less than this he does not see.
constexpr float DeepestVisibleFind = -0.1f;

bool TakeFind(Thumbs& thumbs) {
    for (const Ref<OreEntity>& find : EntitiesManager::Instance()->GetOreHandler()->SpawnedOres()) {
        if (Terrain::SignedDistance(find->GetNode().Position()) < DeepestVisibleFind) continue;
        if (!IsInSight(find->GetNode())) continue;
        thumbs.Use(find->GetNode(), Action::Take);
        return true;
    }
    return false;
}

bool DeepenShaft(Thumbs& thumbs, float depth) {
    const std::optional<Vec3> dirt = Survey::HighestDirtInShaft();
    if (!dirt || dirt->y < depth + Survey::Unevenness) return false;
    if (!IsInShaft()) {
        Approach(thumbs, {});
    } else if (!Strike(thumbs, *dirt)) {
        throw std::runtime_error(fmt::format("He cannot reach the dirt in the shaft at {:.2f}", dirt->y));
    }
    return true;
}

bool WidenChamber(Thumbs& thumbs, float floor) {
    const std::optional<Vec3> wall = Survey::NearestWall(floor);
    if (wall) DigTowards(thumbs, *wall);
    return wall.has_value();
}

void DigForKey(Thumbs& thumbs) {
    CoffinObject& coffin = *Scenes::FindComponent<CoffinObject>();
    if (DeepenShaft(thumbs, coffin.GetNode().Position().y + 0.5f)) return;
    if (const Ref<KeyObject> key = Scenes::FindComponent<KeyObject>()) {
        return IsInSight(key->GetNode()) ? thumbs.Use(key->GetNode(), Action::Grab)
                                         : DigTowards(thumbs, key->GetNode().Position());
    }
    const Vec3 lid = coffin.GetNode().Find("Cross")->Position();
    if (!FindAction(coffin.GetInteractionActions(), Action::Dismantle))
        return DigTowards(thumbs, Survey::DirtOnLid(coffin).value_or(lid));
    if (!IsInSight(coffin.GetNode())) return DigTowards(thumbs, lid);
    thumbs.Use(coffin.GetNode(), Action::Dismantle);
    thumbs.Wait(2s);
}

} // namespace

void WorkInTunnel(Thumbs& thumbs) {
    if (!Glance::IsInTunnel()) return thumbs.WalkTo(Axis::Down);
    if (TakeFind(thumbs)) return;
    if (!Glance::HasKey() && IsToolGoodEnough()) return DigForKey(thumbs);

    // The drain is for when there is nothing else left to do.
    const float floor = Tutorial::IsAt(TutorialStep::Escape) ? HardGround() : std::max(HardGround(), WellAboveTheDrain);
    if (DeepenShaft(thumbs, floor) || WidenChamber(thumbs, floor)) return;

    // The soft dirt has run out before he could pay for a better tool, so he scoops his way on.
    if (!Glance::HasKey()) return DigForKey(thumbs);
    DeepenShaft(thumbs, Bottomless);
}

void LeaveTunnel(Thumbs& thumbs) {
    if (!IsInShaft()) return Approach(thumbs, {});
    thumbs.Climb();
}

void ClimbTheLadder(Thumbs& thumbs) {
    const Node& ladder = TestPlayer::FindObject("Ladder");
    thumbs.WalkTo(ladder.Position() + ladder.Forward());
    thumbs.Use("Ladder", Action::Use);
}

bool IsToolGoodEnough() {
    return Glance::HasKey() ? HardGround() == Bottomless : HardGround() < Scenes::Find("CoffinSpot")->Position().y;
}

} // namespace underbunk
