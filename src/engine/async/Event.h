#pragma once

#include "engine/async/AsyncOwner.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace underbunk {

/// Calls a snapshot of its listeners in order, so a listener may come or leave during the call.
/// A subscription ends with its owner, so a listener may capture the owner's `this`.
///
/// A listener is a member function of the owner or any callable; it takes all arguments or none.
template <class... Arguments>
class Event {
public:
    template <class Owner, class Listener>
    void Subscribe(Owner* owner, Listener listener) {
        Add({owner, nullptr, 0, Bind(owner, std::move(listener))});
    }

    /// For OnEnable: the subscription also ends when the component is next disabled.
    template <class Owner, class Listener>
    void SubscribeWhileEnabled(Owner* owner, Listener listener) {
        Add({owner, owner, owner->EnabledEpoch(), Bind(owner, std::move(listener))});
    }

    /// Ends all subscriptions of the owner.
    void Unsubscribe(const Object* owner) {
        std::erase_if(_subscriptions, [owner](const Subscription& each) { return each.owner.Get() == owner; });
    }

    /// What a listener throws is logged, and the others are still called.
    void Raise(Arguments... arguments) const {
        for (const Subscription& subscription : std::vector(_subscriptions)) {
            if (subscription.IsLive()) LogFailureOf([&] { subscription.listener(arguments...); });
        }
    }

private:
    struct Subscription {
        Ref<const Object> owner;
        Ref<const AsyncOwner> whileEnabled;
        std::uint32_t enabledEpoch;
        std::function<void(Arguments...)> listener;

        bool IsLive() const { return owner && (!whileEnabled || whileEnabled->EnabledEpoch() == enabledEpoch); }
    };

    template <class Owner, class Listener>
    static std::function<void(Arguments...)> Bind(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            return Bind(owner, std::bind_front(listener, owner));
        } else if constexpr (std::is_invocable_v<Listener, Arguments...>) {
            return listener;
        } else {
            return [listener = std::move(listener)](Arguments...) { listener(); };
        }
    }

    void Add(Subscription subscription) {
        std::erase_if(_subscriptions, [](const Subscription& each) { return !each.IsLive(); });
        _subscriptions.push_back(std::move(subscription));
    }

    std::vector<Subscription> _subscriptions;
};

/// An Event of a class rather than of an object: `static inline const StaticEvent<> e_OnSomething;`
template <class... Arguments>
class StaticEvent {
public:
    template <class Owner, class Listener>
    void Subscribe(Owner* owner, Listener listener) const {
        _event->Subscribe(owner, std::move(listener));
    }

    template <class Owner, class Listener>
    void SubscribeWhileEnabled(Owner* owner, Listener listener) const {
        _event->SubscribeWhileEnabled(owner, std::move(listener));
    }

    void Unsubscribe(const Object* owner) const { _event->Unsubscribe(owner); }
    void Raise(Arguments... arguments) const { _event->Raise(arguments...); }

private:
    EngineLocal<Event<Arguments...>> _event;
};

} // namespace underbunk
