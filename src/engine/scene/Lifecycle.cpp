/*
 * Runs the callbacks of components phase by phase, and the destruction put off to the end of the
 * frame. A component that goes live waits in _starting, is started once, then joins both update
 * lists. Those hold Refs, so entries whose component is gone are noticed and dropped when a list
 * is next walked.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <utility>

namespace underbunk {

void Lifecycle::Step(Phase phase) {
    if (phase == Phase::FixedUpdates) CallEach(_fixedUpdating, &Component::FixedUpdate, &Component::_hasFixedUpdate);
    if (phase == Phase::Starts) StartPending();
    if (phase == Phase::Updates) CallEach(_updating, &Component::Update, &Component::_hasUpdate);
    if (phase == Phase::Destruction) DestroyDue();
}

void Lifecycle::StartSoon(Component& component) { _starting.emplace_back(&component); }

void Lifecycle::RemoveAtEndOfFrame(Component& component) { _removed.emplace_back(&component); }

void Lifecycle::DestroyAfter(Node& node, float seconds) { _doomed.push_back({&node, Time::SinceStart() + seconds}); }

void Lifecycle::Call(Component& component, void (Component::*callback)()) {
    try {
        (component.*callback)();
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("{}: {}", component.GetNode().Path(), failure.what()));
    }
}

void Lifecycle::AnnounceFocus(Node& root, bool hasFocus) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>()) {
        if (component->IsActiveAndEnabled()) LogFailureOf([&] { component->OnApplicationFocus(hasFocus); });
    }
}

void Lifecycle::StartPending() {
    // Start may bring further components to life; they land in the emptied queue and are started
    // in this same phase.
    while (!_starting.empty()) {
        for (const Ref<Component>& component : std::exchange(_starting, {})) {
            // One that was switched off while waiting is dropped unstarted, and is queued again
            // when next enabled. One queued twice finds _isStarted set and is skipped.
            if (!component || !component->_isLive || std::exchange(component->_isStarted, true)) continue;
            Call(*component, &Component::Start);
            _updating.push_back(component);
            _fixedUpdating.push_back(component);
        }
    }
}

void Lifecycle::DestroyDue() {
    // By index: whatever is destroyed from inside OnDestroy goes in the same frame.
    for (std::size_t index = 0; index < _doomed.size(); ++index) {
        // A copy, because OnDestroy may doom another node and so move the vector's elements.
        const Doomed doomed = _doomed[index];
        if (doomed.node && doomed.time <= Time::SinceStart()) doomed.node->DestroyNow();
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.node; });

    // Removals asked for during this loop go into the emptied list and wait for the next frame.
    for (const Ref<Component>& component : std::exchange(_removed, {})) {
        if (component) component->GetNode().RemoveNow(*component);
    }
}

void Lifecycle::CallEach(std::vector<Ref<Component>>& components, void (Component::*callback)(),
                         bool Component::* isWanted) {
    // Entries leave only here and join only in StartPending, so callbacks do not disturb the loop
    // below.
    std::erase_if(components, [isWanted](const auto& component) { return !component || !(*component.*isWanted); });
    for (const Ref<Component>& component : components) {
        // A disabled component keeps its place in the list, and so its turn once it is enabled
        // again.
        if (component->_isLive) Call(*component, callback);
    }
}

} // namespace underbunk
