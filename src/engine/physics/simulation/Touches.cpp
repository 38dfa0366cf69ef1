/*
 * Finds which colliders are in which triggers, and turns lists of touches into callbacks. Each
 * report swaps the new list in for the remembered one and compares the two by pair, which decides
 * between enter, stay and, for triggers alone, exit.
 */
#include "engine/physics/simulation/Touches.h"

#include "engine/base/Log.h"
#include "engine/physics/simulation/Intersections.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace underbunk {
namespace {

// The point is left out of the comparison, so a contact that slides along stays the same touch.
bool HasPair(const std::vector<Touch>& touches, const Touch& wanted) {
    return std::ranges::any_of(
        touches, [&](const Touch& touch) { return touch.subject == wanted.subject && touch.other == wanted.other; });
}

bool IsInTrigger(const PlacedCollider& trigger, const PlacedCollider& other) {
    // The cheap checks come first, so that the exact overlap test runs only for neighbours with a
    // shape of their own.
    if (!other.IsNear(trigger.bounds) || other.node == trigger.node || other.surface || other.shape.IsEmpty())
        return false;
    // A trigger ignores the other colliders of its own body. Without a body it skips that
    // comparison, or else it would count as one with every other collider that has none.
    return (!trigger.body || trigger.body != other.body) && Overlaps(trigger.shape, other);
}

void TellTrigger(const Touch& touch, void (ITriggerListener::*callback)(Collider&)) {
    if (!touch.subject || !touch.other) return;
    for (const Node* node = touch.subject.Get(); node; node = node->Parent()) {
        const std::vector<Ref<ITriggerListener>> listeners = node->GetComponents<ITriggerListener>();
        for (const Ref<ITriggerListener>& listener : listeners)
            LogFailureOf([&] { (*listener.*callback)(*touch.other); });
        // The nearest node with listeners takes the call, and its ancestors hear nothing. A
        // trigger without listeners of its own thus reports to the closest parent that has some.
        if (!listeners.empty()) return;
    }
}

} // namespace

void AddTouch(std::vector<Touch>& touches, const Touch& touch) {
    if (!HasPair(touches, touch)) touches.push_back(touch);
}

std::vector<Touch> Touches::FindInTriggers(std::span<const PlacedCollider> colliders) {
    std::vector<const PlacedCollider*> triggers;
    std::vector<const PlacedCollider*> ofBodies;
    for (const PlacedCollider& placed : colliders) {
        if (placed.isTrigger && !placed.shape.IsEmpty()) triggers.push_back(&placed);
        if (!placed.isTrigger && placed.body) ofBodies.push_back(&placed);
    }

    std::vector<Touch> touches;
    for (const PlacedCollider* trigger : triggers) {
        const auto test = [&](const PlacedCollider& other) {
            if (IsInTrigger(*trigger, other)) AddTouch(touches, {trigger->node, other.collider});
        };
        // The full list includes colliders without a body and other triggers; the short one holds
        // just the non-triggers that belong to a body.
        if (trigger->collider->MeetsPlainColliders()) {
            std::ranges::for_each(colliders, test);
        } else {
            for (const PlacedCollider* other : ofBodies) test(*other);
        }
    }
    return touches;
}

void Touches::ReportTriggers(std::vector<Touch> touches) {
    const std::vector<Touch> before = std::exchange(_inTriggers, std::move(touches));
    for (const Touch& touch : before) {
        // Exits go out before any enter or stay. With pairs A and B before and B and C now, A
        // exits, then B stays and C enters.
        if (!HasPair(_inTriggers, touch)) TellTrigger(touch, &ITriggerListener::OnTriggerExit);
    }
    for (const Touch& touch : _inTriggers) {
        TellTrigger(touch,
                    HasPair(before, touch) ? &ITriggerListener::OnTriggerStay : &ITriggerListener::OnTriggerEnter);
    }
}

void Touches::ReportCollisions(std::vector<Touch> touches) {
    const std::vector<Touch> before = std::exchange(_collisions, std::move(touches));
    for (const Touch& touch : _collisions) {
        const auto callback =
            HasPair(before, touch) ? &ICollisionListener::OnCollisionStay : &ICollisionListener::OnCollisionEnter;
        for (const Ref<ICollisionListener>& listener : touch.subject->GetComponents<ICollisionListener>()) {
            LogFailureOf([&] { (*listener.*callback)({touch.other, touch.point}); });
        }
    }
}

} // namespace underbunk
