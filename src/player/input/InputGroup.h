#pragma once

#include "engine/input/InputActionMap.h"

#include <algorithm>
#include <vector>

namespace underbunk {

/// One map of the input asset. Handlers is the interface with one function for each of its actions.
template <class Handlers>
class InputGroup {
public:
    explicit InputGroup(InputActionMap& map) : _map(&map) {}

    void Enable() const {
        for (const Entry& entry : _entries) entry.action->Enable();
    }

    void Disable() const {
        for (const Entry& entry : _entries) entry.action->Disable();
    }

    bool IsEnabled() const {
        return std::ranges::any_of(_entries, [](const Entry& entry) { return entry.action->IsEnabled(); });
    }

    /// The listener, an Object that implements Handlers, hears of every action that is started,
    /// performed or canceled.
    template <class Listener>
    void AddCallbacks(Listener* listener) const {
        RemoveCallbacks(listener);
        for (const Entry& entry : _entries) {
            for (const auto event : Events) (*entry.action.*event).Subscribe(listener, entry.handler);
        }
    }

    void RemoveCallbacks(const Object* listener) const {
        for (const Entry& entry : _entries) {
            for (const auto event : Events) (*entry.action.*event).Unsubscribe(listener);
        }
    }

protected:
    using Handler = void (Handlers::*)(const InputAction&);

    /// For the construction of a group. Throws ContentError when the map lacks the action.
    Ref<InputAction> Bind(std::string_view name, Handler handler) {
        return _entries.emplace_back(&_map->Action(name), handler).action;
    }

private:
    struct Entry {
        Ref<InputAction> action;
        Handler handler;
    };

    static constexpr std::array Events{&InputAction::e_OnStarted, &InputAction::e_OnPerformed,
                                       &InputAction::e_OnCanceled};

    InputActionMap* _map;
    std::vector<Entry> _entries;
};

} // namespace underbunk
