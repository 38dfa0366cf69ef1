#pragma once

#include "engine/base/System.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

namespace underbunk {

/// Owns all state that lasts for the process, and runs the frame. One lives at a time; destroying
/// it and making another is a true restart.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that is the given number of seconds after the last.
    void Step(float seconds);

    /// The living engine's one T, made on first use. A System joins the frame then.
    template <class T>
    static T& State() {
        return StateIn<T>(SlotOf<T>());
    }

    /// Hands the engine its implementation of a platform interface.
    template <class Interface>
    static void Provide(std::shared_ptr<Interface> implementation) {
        State<std::shared_ptr<Interface>>() = std::move(implementation);
    }

    /// The implementation of a platform interface; null where this run has none.
    template <class Interface>
    static Interface* Find() {
        return State<std::shared_ptr<Interface>>().get();
    }

private:
    template <class T>
    friend class EngineLocal;

    static std::size_t NewSlot();

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    template <class T>
    static T& StateIn(std::size_t slot) {
        if (slot < _current->_slots.size() && _current->_slots[slot]) return *static_cast<T*>(_current->_slots[slot]);
        const auto state = std::make_shared<T>();
        if constexpr (std::derived_from<T, System>) _current->_systems.push_back(state.get());
        _current->Adopt(slot, state);
        return *state;
    }

    void Adopt(std::size_t slot, std::shared_ptr<void> state);
    void Run(Phase phase);

    static Engine* _current;

    std::vector<void*> _slots;
    std::vector<std::shared_ptr<void>> _states; ///< In the order of their making.
    std::vector<System*> _systems;
};

/// A static variable whose value belongs to the living Engine, and so starts afresh with each.
template <class T>
class EngineLocal {
public:
    T& operator*() const { return Engine::StateIn<T>(_slot); }
    T* operator->() const { return &**this; }

private:
    std::size_t _slot = Engine::NewSlot();
};

} // namespace underbunk
