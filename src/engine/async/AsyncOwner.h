#pragma once

#include "engine/base/Object.h"

#include <cstdint>

namespace underbunk {

/// What routines and subscriptions need to know of a component. Each remembers the epoch in which
/// it began and ends when that epoch does, so ending them all costs one increment.
class AsyncOwner : public Object {
public:
    /// A routine that calls this still runs on to its next wait.
    void StopAllRoutines() { ++_routineEpoch; }

    virtual bool CanRunRoutines() const = 0;
    std::uint32_t RoutineEpoch() const { return _routineEpoch; }
    std::uint32_t EnabledEpoch() const { return _enabledEpoch; }

protected:
    void EndEnabledEpoch() { ++_enabledEpoch; }

private:
    std::uint32_t _routineEpoch = 0;
    std::uint32_t _enabledEpoch = 0;
};

} // namespace underbunk
