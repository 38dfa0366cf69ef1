/*
 * Fill makes the whole tree and queues what refers to other nodes; Connect then works off the
 * queues, so content may refer to nodes that come later in the file. Components stay asleep
 * meanwhile, because new nodes count as inactive until RefreshActivity. BuildUnder calls that
 * last, while BuildRoot leaves it to its caller.
 */
#include "engine/scene/NodeBuilder.h"

#include "engine/scene/References.h"
#include "engine/scene/TypeTable.h"

#include <fmt/format.h>

namespace underbunk {

std::unique_ptr<Node> NodeBuilder::BuildRoot(const Blueprint& blueprint) {
    auto root = std::make_unique<Node>(blueprint.name);
    NodeBuilder builder;
    builder.Fill(*root, blueprint);
    builder.Connect();
    return root;
}

Node& NodeBuilder::BuildUnder(Node& parent, const Blueprint& blueprint, const std::optional<Pose>& worldPose) {
    Node& node = parent.Adopt(std::make_unique<Node>(blueprint.name), false);
    try {
        NodeBuilder builder;
        builder.Fill(node, blueprint);
        // Comes before Connect, so that spots which count from nodes in this branch see where it
        // ends up.
        if (worldPose) node.SetPose(*worldPose);
        builder.Connect();
    } catch (const std::exception&) {
        // Takes the half-built branch off the parent again. Nothing in it has woken, so no
        // OnDestroy runs.
        node.DestroyNow();
        throw;
    }
    node.RefreshActivity();
    return node;
}

void NodeBuilder::Fill(Node& node, const Blueprint& blueprint) {
    node._isActiveSelf = blueprint.isActive;
    // Parents are filled before their children, so the inherited layer is already final.
    node.SetLayer(blueprint.layer.value_or(node.Parent() ? node.Parent()->Layer() : 0));
    node.SetLocalPosition(blueprint.position);
    node.SetLocalRotation(blueprint.rotation);
    node.SetLocalScale(blueprint.scale);

    const std::string place = fmt::format("{}: node {}", blueprint.files, node.Path());
    if (!blueprint.spot.is_null()) _spots.push_back({&node, ContentValue(blueprint.spot, place + " > at", &node)});
    AddComponents(node, ContentValue(blueprint.components, place, &node));
    for (const Blueprint& child : blueprint.children)
        Fill(node.Adopt(std::make_unique<Node>(child.name), false), child);
}

void NodeBuilder::AddComponents(Node& node, const ContentValue& components) {
    for (const std::string& key : components.Names()) {
        // "BoxCollider#opened" has its mark at 11, which gives the type "BoxCollider" and the
        // qualifier "opened". Without a mark the whole key is the type.
        const std::size_t mark = key.find('#');
        Component& component = node.Attach(TypeTable::Make<Component>(key.substr(0, mark), components));
        if (mark != std::string::npos) component._qualifier = key.substr(mark + 1);
        _components.push_back({&component, components.Member(key).value()});
    }
}

void NodeBuilder::Connect() const {
    // Parents come before children here; the other way round, moving a parent would carry off a
    // child already placed.
    for (const auto& [node, spot] : _spots) {
        const Pose base = ResolveNode(spot).GetPose();
        // The local pose is read as an offset from the spot: with an unrotated spot at (10, 0, 0),
        // a position of (1, 0, 2) ends up at (11, 0, 2) in the world.
        node->SetPose({base.position + base.rotation * node->LocalPosition(), base.rotation * node->LocalRotation()});
    }
    for (const auto& [component, source] : _components) {
        Fields fields(source);
        fields.Optional("enabled", component->_isEnabled);
        component->Describe(fields);
        fields.RefuseUnclaimed();
    }
}

} // namespace underbunk
