#pragma once

#include "engine/scene/Scenes.h"

#include <string>

namespace underbunk {

/// The one T that outlasts changes of scene. Whenever there is none, it is made on a node of that name.
template <class T>
T& LastingComponent(const std::string& nodeName) {
    static const EngineLocal<Ref<T>> instance;
    if (!*instance) *instance = &Scenes::SurvivorsRoot().CreateChild(nodeName).AddComponent<T>();
    return **instance;
}

} // namespace underbunk
