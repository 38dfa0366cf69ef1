#pragma once

#include "engine/async/Coroutine.h"
#include "engine/async/Waits.h"

#include <concepts>
#include <optional>
#include <type_traits>

namespace underbunk {
namespace detail {

template <class T>
struct TaskState : Coroutine {
    std::optional<T> result;
};

template <class T>
struct TaskPromise : CoroutinePromise<TaskState<T>> {
    void return_value(T value) { this->state->result = std::move(value); }
};

template <>
struct TaskPromise<void> : CoroutinePromise<Coroutine> {
    void return_void() {}
};

} // namespace detail

/// Asynchronous work that starts when called and can be awaited, once. What it throws goes to the
/// awaiter, or to the log when the Task is dropped. It belongs to the Object whose member function
/// it is (or which is its first parameter), survives deactivation, and is never resumed once that
/// owner is gone. Take parameters by value, and never make a capturing lambda a coroutine.
template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        promise_type() = default;

        template <class First, class... Others>
        explicit promise_type(const First& first, const Others&... /*others*/) {
            if constexpr (std::derived_from<First, Object>) this->state->BelongTo(first);
        }

        Task get_return_object() { return Task(this->state); }
    };

    bool IsDone() const { return _state->IsDone(); }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().state->WaitFor(frame, *_state);
    }
    T await_resume() const {
        _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return std::move(_state->result).value();
    }

private:
    using State = decltype(promise_type::state);

    explicit Task(State state) : _state(std::move(state)) {}

    State _state;
};

} // namespace underbunk
