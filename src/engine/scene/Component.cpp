/*
 * Keeps a component's awake and live flags in step with its own switch and its node's activity.
 * WakeIfDue has to come before EnableOrDisableIfDue, because a component that has not woken cannot
 * go live.
 */
#include "engine/scene/Component.h"

#include "engine/base/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"

#include <utility>

namespace underbunk {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    EnableOrDisableIfDue();
}

bool Component::CanRunRoutines() const { return _node->IsActiveInHierarchy(); }

void Component::Remove() { Engine::State<Lifecycle>().RemoveAtEndOfFrame(*this); }

void Component::WakeIfDue() {
    // The flag is set only on an active node, and before Awake runs, so a nested call cannot wake
    // the component twice.
    if (_node->IsActiveInHierarchy() && !std::exchange(_isAwake, true)) Lifecycle::Call(*this, &Component::Awake);
}

void Component::EnableOrDisableIfDue() {
    const bool shouldLive = _isAwake && _isEnabled && _node->IsActiveInHierarchy();
    if (shouldLive == _isLive) return;
    // Set before the callbacks, so that a SetEnabled from inside them compares with the new state.
    _isLive = shouldLive;
    if (shouldLive) {
        if (!_isStarted) Engine::State<Lifecycle>().StartSoon(*this);
        Lifecycle::Call(*this, &Component::OnEnable);
    } else {
        EndEnabledEpoch();
        Lifecycle::Call(*this, &Component::OnDisable);
    }
}

void Component::Retire() {
    // OnDisable thus comes before OnDestroy. Clearing _isAwake keeps a second Retire from
    // repeating OnDestroy.
    SetEnabled(false);
    if (std::exchange(_isAwake, false)) Lifecycle::Call(*this, &Component::OnDestroy);
}

} // namespace underbunk
