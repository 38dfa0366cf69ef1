#pragma once

#include "engine/base/Ref.h"
#include "engine/base/System.h"

#include <vector>

namespace underbunk {

class Component;
class Node;

/// Starts, updates and destroys components. They update in the order in which they started.
class Lifecycle final : public System {
public:
    void Step(Phase phase) override;

    void StartSoon(Component& component);
    void RemoveAtEndOfFrame(Component& component);
    void DestroyAfter(Node& node, float seconds);

    /// Calls the callback; what it throws is logged with the path of the node.
    static void Call(Component& component, void (Component::*callback)());
    /// Tells every active component under the node.
    static void AnnounceFocus(Node& root, bool hasFocus);

private:
    struct Doomed {
        Ref<Node> node;
        double time;
    };

    void StartPending();
    void DestroyDue();
    static void CallEach(std::vector<Ref<Component>>& components, void (Component::*callback)(),
                         bool Component::* isWanted);

    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _fixedUpdating;
    std::vector<Ref<Component>> _removed;
    std::vector<Doomed> _doomed;
};

} // namespace underbunk
