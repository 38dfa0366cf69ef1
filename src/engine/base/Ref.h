#pragma once

#include "engine/base/Names.h"
#include "engine/base/Object.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace underbunk {

/// Thrown when an absent Ref is used. The frame logs it and carries on.
class MissingReference final : public std::logic_error {
public:
    explicit MissingReference(std::string_view typeName)
        : std::logic_error("A reference to " + std::string(typeName) + " is absent") {}
};

/// A weak reference that reads as absent once its target is destroyed. T is an Object, or an
/// interface that an Object implements; a field may name a T that is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _handle(HandleOf(target)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// For use within the current call only.
    T* Get() const { return Object::IsAlive(_handle) ? _target : nullptr; }

    explicit operator bool() const { return Object::IsAlive(_handle); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw MissingReference(TypeName<T>());
        return *_target;
    }

    /// The same target as another of its types; absent when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All absent references are equal.
    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    template <class U>
    static Handle HandleOf(U* target) {
        if (!target) return {};
        if constexpr (std::derived_from<U, Object>) {
            return target->GetHandle();
        } else {
            return dynamic_cast<const Object&>(*target).GetHandle();
        }
    }

    T* _target = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A callback that does nothing once its owner is gone, and so may capture the owner's `this`.
template <class Function>
auto WhileAlive(const Object* owner, Function function) {
    return [handle = owner->GetHandle(), function = std::move(function)](auto&&... arguments) {
        if (Object::IsAlive(handle)) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace underbunk
