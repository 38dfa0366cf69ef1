#pragma once

#include "engine/scene/Blueprint.h"
#include "engine/scene/Node.h"

#include <memory>
#include <optional>
#include <vector>

namespace underbunk {

/// Makes nodes from a Blueprint: first all nodes and components, then their fields and references.
/// Nothing wakes until all is in place, and a ContentError leaves nothing behind.
class NodeBuilder {
public:
    /// The root of a scene, not yet active.
    static std::unique_ptr<Node> BuildRoot(const Blueprint& blueprint);
    /// Without a pose the blueprint's own holds, local to the parent.
    static Node& BuildUnder(Node& parent, const Blueprint& blueprint, const std::optional<Pose>& worldPose);

private:
    struct PendingComponent {
        Component* component;
        ContentValue fields;
    };
    struct PendingSpot {
        Node* node;
        ContentValue spot;
    };

    void Fill(Node& node, const Blueprint& blueprint);
    void AddComponents(Node& node, const ContentValue& components);
    void Connect() const;

    std::vector<PendingComponent> _components;
    std::vector<PendingSpot> _spots;
};

} // namespace underbunk
