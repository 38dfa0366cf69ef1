/*
 * Works out which rooms an eye sees through chains of openings, then tests boxes against them. The
 * constructor turns the occluders to the eye before it calls LookInto, which already asks them
 * about openings. LookInto records a glimpse for each way into a room, with the view narrowed by
 * the openings passed, and Shows searches those glimpses.
 */
#include "engine/render/visibility/Sight.h"

#include <algorithm>

namespace underbunk {
namespace {

/// A room's model reaches a wall's thickness into its neighbours, and is not seen from them for that.
Bounds CoreOf(const Bounds& bounds) {
    constexpr float Overhang = 0.4f;
    // Clamping keeps a thin box from turning inside out: an extent of 0.3 becomes 0, one of 2
    // becomes 1.6.
    return {bounds.center, glm::max(bounds.extents - Overhang, 0.0f)};
}

bool IsOccluded(const Bounds& bounds) {
    return std::ranges::any_of(Occluder::AllLive(), [&](const Occluder* occluder) { return occluder->Hides(bounds); });
}

} // namespace

Sight::Sight(const View& view, const FloorPlan* plan) : _view(view), _plan(plan) {
    if (!_plan) return;
    for (Occluder* occluder : Occluder::AllLive()) occluder->LookFrom(view.Eye().position);
    // In a doorway the eye is in both rooms.
    const Bounds eye{view.Eye().position, Vec3(0.1f)};
    for (const FloorPlan::Box& room : _plan->Rooms()) {
        if (room.GetBounds().Intersects(eye)) LookInto(room, view, {});
    }
}

// The way is passed by value, so each branch has its own. A room may be reached by several ways
// and get a glimpse for each, but not twice on one way, which ends the recursion where rooms form
// a ring.
void Sight::LookInto(const FloorPlan::Box& room, const View& view, std::vector<const FloorPlan::Box*> wayHere) {
    _glimpses.push_back({room.GetBounds(), view});
    wayHere.push_back(&room);
    for (const FloorPlan::Box& opening : _plan->Openings()) {
        if (!opening.GetBounds().Intersects(room.GetBounds()) || IsOccluded(opening.GetBounds())) continue;
        const std::optional<View> narrowed = view.Through(opening.GetBounds());
        if (!narrowed) continue;
        for (const FloorPlan::Box& next : _plan->Rooms()) {
            const bool isNew = std::ranges::count(wayHere, &next) == 0;
            if (isNew && opening.GetBounds().Intersects(next.GetBounds())) LookInto(next, *narrowed, wayHere);
        }
    }
}

bool Sight::Shows(int layer, const Bounds& bounds) const {
    if (!_view.Shows(layer, bounds)) return false;
    if (_glimpses.empty()) return true;

    const Bounds core = CoreOf(bounds);
    const auto isGlimpsed = [&](const Glimpse& glimpse) {
        // The core decides which room the box is in, but the whole box is tested against the view,
        // since its overhang may be the part in sight.
        return glimpse.room.Intersects(core) && glimpse.view.MaySee(bounds);
    };
    const auto holdsIt = [&](const FloorPlan::Box& room) { return room.GetBounds().Intersects(core); };
    const bool isWalledOff =
        std::ranges::none_of(_glimpses, isGlimpsed) && std::ranges::any_of(_plan->Rooms(), holdsIt);
    return !isWalledOff && !IsOccluded(bounds);
}

} // namespace underbunk
