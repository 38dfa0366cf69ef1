/*
 * Runs suspended coroutines in the Coroutines phase of a frame. A wait stores the frame's handle
 * and what must hold before it goes on; the first wait also enters the coroutine in the
 * scheduler's list, where it stays until it is done. Each step abandons a coroutine whose owner or
 * epoch has ended, resumes one that is due and leaves the others. A finished one passes control to
 * its awaiter.
 */
#include "engine/async/Coroutine.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace underbunk {

/// Resumes the waiting coroutines, in the order in which they first waited.
class Scheduler final : public System {
public:
    void Add(std::shared_ptr<Coroutine> coroutine) { _waiting.push_back(std::move(coroutine)); }

    void Step(Phase phase) override {
        if (phase != Phase::Coroutines) return;
        // By index, since a resumed coroutine may add others and so move the vector's storage.
        // Those are reached in this pass too, but a wait for time or a condition is not due before
        // the next frame.
        for (std::size_t index = 0; index < _waiting.size(); ++index) {
            LogFailureOf([&] { Advance(_waiting[index]); });
        }
        std::erase_if(_waiting, [](const auto& coroutine) { return coroutine->IsDone(); });
    }

    void Shutdown() override {
        for (const auto& coroutine : std::exchange(_waiting, {})) coroutine->Abandon();
    }

private:
    // A loop rather than a recursion: a finished task hands over to its awaiter in the same frame.
    static void Advance(std::shared_ptr<Coroutine> coroutine) {
        while (coroutine && coroutine->_frame) {
            if (coroutine->ShouldEnd()) {
                coroutine->Abandon();
            } else if (coroutine->IsDue()) {
                // The handle is cleared first because the resumed code may wait again and store a
                // new one.
                std::exchange(coroutine->_frame, nullptr).resume();
            }
            if (!coroutine->IsDone()) return;
            coroutine = coroutine->_awaiter.lock();
            if (coroutine) coroutine->_isAwaitingAnother = false;
        }
    }

    std::vector<std::shared_ptr<Coroutine>> _waiting;
};

Coroutine::~Coroutine() {
    if (_failure) LogFailureOf([this] { std::rethrow_exception(_failure); });
}

void Coroutine::BelongTo(const Object& owner) { _owner = owner.GetHandle(); }

void Coroutine::BecomeRoutineOf(const AsyncOwner& owner) {
    BelongTo(owner);
    _routineOwner = &owner;
    _routineEpoch = owner.RoutineEpoch();
}

void Coroutine::WaitSeconds(std::coroutine_handle<> frame, float seconds) {
    // Keeps a wait of a whole number of frames from lasting one more through rounding.
    constexpr double Tolerance = 1e-6;
    // Comes first, since it clears the due time and the condition of the wait before.
    Suspend(frame);
    _dueTime = Time::SinceStart() + seconds - Tolerance;
}

void Coroutine::WaitUntil(std::coroutine_handle<> frame, std::function<bool()> condition) {
    Suspend(frame);
    _condition = std::move(condition);
}

void Coroutine::WaitFor(std::coroutine_handle<> frame, Coroutine& other) {
    Suspend(frame);
    // Lets the awaiter go on in the very frame in which the other finishes.
    _suspendedInFrame = -1;
    _isAwaitingAnother = true;
    other._awaiter = weak_from_this();
}

void Coroutine::RethrowFailure() {
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
    if (_wasAbandoned) throw std::runtime_error("The owner of an awaited task was destroyed");
}

void Coroutine::Suspend(std::coroutine_handle<> frame) {
    _frame = frame;
    _suspendedInFrame = Time::FrameCount();
    _dueTime = 0;
    _condition = nullptr;
    // Only marks the routine; its frame is destroyed when the scheduler next reaches it, not while
    // it is being suspended.
    if (_routineOwner && !_routineOwner->CanRunRoutines()) Stop();
    if (!std::exchange(_isScheduled, true)) Engine::State<Scheduler>().Add(shared_from_this());
}

bool Coroutine::ShouldEnd() const {
    // With the default handle it belongs to no object, so none can end it this way.
    const bool isOwnerGone = _owner != Handle() && !Object::IsAlive(_owner);
    return _isStopped || isOwnerGone || (_routineOwner && _routineOwner->RoutineEpoch() != _routineEpoch);
}

bool Coroutine::IsDue() const {
    return !_isAwaitingAnother && Time::FrameCount() > _suspendedInFrame && Time::SinceStart() >= _dueTime &&
           (!_condition || _condition());
}

void Coroutine::Abandon() {
    if (!_frame) return;
    // Done as well as abandoned, so that Advance goes on to the awaiter, which then gets the
    // exception from RethrowFailure.
    _wasAbandoned = _isDone = true;
    _condition = nullptr;
    std::exchange(_frame, nullptr).destroy();
}

} // namespace underbunk
