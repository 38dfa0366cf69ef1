#pragma once

#include "engine/base/Engine.h"
#include "engine/base/Ref.h"

// A port is an interface through which a lower module calls a class above it.

namespace underbunk {
namespace detail {

template <class Interface>
struct PortSlot {
    Ref<Interface> provider;
};

} // namespace detail

/// Absent until a provider has come, and again once it is destroyed.
template <class Interface>
Ref<Interface> Port() {
    return Engine::State<detail::PortSlot<Interface>>().provider;
}

template <class Interface, class Provider>
void ProvidePort(Provider* provider) {
    Engine::State<detail::PortSlot<Interface>>().provider = provider;
}

} // namespace underbunk
