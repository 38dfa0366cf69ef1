#pragma once

#include "engine/base/Engine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace underbunk {

/// A component that stands in the list of its kind while it is active and enabled.
template <class T>
class Listed : public Component {
public:
    /// In the order in which they were enabled. Enable or disable none while walking it.
    static const std::vector<T*>& AllLive() { return Live(); }

protected:
    void OnEnable() override { Live().push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(Live(), static_cast<T*>(this)); }

private:
    struct List : std::vector<T*> {};

    static std::vector<T*>& Live() { return Engine::State<List>(); }
};

} // namespace underbunk
