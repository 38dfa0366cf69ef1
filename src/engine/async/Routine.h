#pragma once

#include "engine/async/Coroutine.h"
#include "engine/async/Waits.h"

namespace underbunk {

/// A timed procedure of a component: a member function that returns Routine starts when called.
/// It stops when told to, or when the component's node is deactivated or destroyed. The returned
/// value is only a handle, and may be dropped. Take parameters by value.
class Routine {
public:
    struct promise_type : CoroutinePromise<Coroutine> {
        template <class... Parameters>
        explicit promise_type(const AsyncOwner& owner, const Parameters&... /*parameters*/) {
            state->BecomeRoutineOf(owner);
        }

        Routine get_return_object() { return Routine(state); }
        void return_void() {}
    };

    Routine() = default;

    void Stop() const {
        if (const auto coroutine = _coroutine.lock()) coroutine->Stop();
    }

    bool IsRunning() const {
        const auto coroutine = _coroutine.lock();
        return coroutine && coroutine->IsRunning();
    }

private:
    explicit Routine(const std::shared_ptr<Coroutine>& coroutine) : _coroutine(coroutine) {}

    std::weak_ptr<Coroutine> _coroutine;
};

} // namespace underbunk
