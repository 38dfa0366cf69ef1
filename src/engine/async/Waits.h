#pragma once

#include <coroutine>
#include <functional>
#include <utility>

// What a Routine or a Task can wait for, besides a Task.

namespace underbunk {

/// Game time; never less than until the next frame.
struct Seconds {
    float count = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().state->WaitSeconds(frame, count);
    }
    void await_resume() const {}
};

struct NextFrame : Seconds {};

/// Asks at once, then once a frame. The condition may use the coroutine's locals.
struct Until {
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        frame.promise().state->WaitUntil(frame, std::move(condition));
    }
    void await_resume() const {}
};

} // namespace underbunk
