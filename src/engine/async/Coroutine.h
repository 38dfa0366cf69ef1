#pragma once

#include "engine/async/AsyncOwner.h"
#include "engine/base/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace underbunk {

/// What the scheduler knows of one Routine or Task. It outlives the coroutine's frame for as long
/// as someone may ask for the outcome.
class Coroutine : public std::enable_shared_from_this<Coroutine> {
public:
    Coroutine() = default;
    /// Logs a failure that nobody awaited.
    ~Coroutine();
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;

    void BelongTo(const Object& owner);
    void BecomeRoutineOf(const AsyncOwner& owner);

    /// Each wait lasts at least until the next frame, but for the one on another coroutine.
    void WaitSeconds(std::coroutine_handle<> frame, float seconds);
    void WaitUntil(std::coroutine_handle<> frame, std::function<bool()> condition);
    void WaitFor(std::coroutine_handle<> frame, Coroutine& other);

    void Stop() { _isStopped = true; }
    void Finish() { _isDone = true; }
    void Fail(std::exception_ptr failure) { _failure = std::move(failure); }
    bool IsDone() const { return _isDone; }
    bool IsRunning() const { return !_isDone && !ShouldEnd(); }

    /// Hands the failure, if there was one, to the caller.
    void RethrowFailure();

private:
    friend class Scheduler;

    void Suspend(std::coroutine_handle<> frame);
    bool ShouldEnd() const;
    bool IsDue() const;
    void Abandon();

    std::coroutine_handle<> _frame; ///< Set while suspended.
    Handle _owner;
    Ref<const AsyncOwner> _routineOwner;
    std::uint32_t _routineEpoch = 0;

    std::int64_t _suspendedInFrame = 0;
    double _dueTime = 0;
    std::function<bool()> _condition;
    bool _isAwaitingAnother = false;
    std::weak_ptr<Coroutine> _awaiter;

    std::exception_ptr _failure;
    bool _isScheduled = false;
    bool _isStopped = false;
    bool _isDone = false;
    bool _wasAbandoned = false;
};

/// The part of a promise that Routine and Task share: the first step runs at once.
template <class State>
struct CoroutinePromise {
    std::shared_ptr<State> state = std::make_shared<State>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept {
        state->Finish();
        return {};
    }
    void unhandled_exception() { state->Fail(std::current_exception()); }
};

} // namespace underbunk
