/*
 * Keeps the tree of nodes and tells components when their node's activity changes. A parent owns
 * its children, which point back to it, so a move pairs LeaveParent with Adopt. RefreshActivity
 * then carries the cached activity down the tree before it calls any component. Destroy only books
 * the node with Lifecycle, which calls DestroyNow later.
 */
#include "engine/scene/Node.h"

#include "engine/base/Engine.h"
#include "engine/base/Strings.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <stdexcept>

namespace underbunk {
namespace {

// Searches level by level, so a "Door" two levels down is found before one three levels down. The
// root itself is never a match.
Node* FindNearest(Node& root, std::string_view name) {
    std::vector<Node*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (int index = 0; index < queue[next]->ChildCount(); ++index) {
            Node& child = queue[next]->Child(index);
            if (child.Name() == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

} // namespace

std::string Node::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void Node::SetLayerWithChildren(int layer) {
    _layer = layer;
    for (const auto& child : _children) child->SetLayerWithChildren(layer);
}

void Node::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) RefreshActivity();
}

void Node::SetParent(Node& parent, bool keepWorldPose) {
    // IsUnder counts the node itself, so that is refused too; otherwise the branch would own
    // itself. Checked before LeaveParent, so the tree is unchanged on a throw.
    if (parent.IsUnder(*this)) throw std::logic_error(Path() + " cannot hang under itself");
    parent.Adopt(LeaveParent(), keepWorldPose).RefreshActivity();
}

Node& Node::CreateChild(std::string name) {
    Node& child = Adopt(std::make_unique<Node>(std::move(name)), false);
    child.RefreshActivity();
    return child;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (_parent && _parent->IsUnder(ancestor)); }

Ref<Node> Node::Find(std::string_view path) {
    // Each name narrows the search without going back: for "Cell/Door", if the nearest Cell has no
    // Door, the result is null even if another Cell has one.
    Node* found = this;
    for (const std::string_view name : Split(path, '/')) {
        if (found) found = FindNearest(*found, name);
    }
    return found;
}

void Node::Destroy(float delay) { Engine::State<Lifecycle>().DestroyAfter(*this, delay); }

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // WakeIfDue reads the node, so this comes first. On an inactive node both calls below do
    // nothing, and RefreshActivity makes up for them later.
    attached._node = this;
    attached.WakeIfDue();
    attached.EnableOrDisableIfDue();
    return attached;
}

Node& Node::Adopt(std::unique_ptr<Node> child, bool keepWorldPose) {
    child->_parent = this;
    child->Rebase(this, keepWorldPose);
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The caller receives ownership, and the node is destroyed if the result is
// dropped.
std::unique_ptr<Node> Node::LeaveParent() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Taken out before the erase, which would otherwise destroy the node.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Node::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    // Two passes, so that OnEnable can count on every component in the list having woken.
    for (const Ref<Component>& component : affected) component->WakeIfDue();
    for (const Ref<Component>& component : affected) component->EnableOrDisableIfDue();
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool isActive = _isActiveSelf && (!_parent || _parent->_isActiveInHierarchy);
    // Descendants depend on this node only through this flag, so where it stays the same the
    // descent can stop.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : _components) {
        if (!isActive) component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void Node::RemoveNow(Component& component) {
    component.Retire();
    std::erase_if(_components, [&component](const auto& each) { return each.get() == &component; });
}

void Node::DestroyNow() {
    SetActive(false);
    // Children that are switched off are included, as their components may have woken earlier and
    // are still due OnDestroy.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(true)) component->Retire();
    if (!_parent) return; // A scene's root is freed by its scene.
    Rebase(nullptr, false);
    // Dropping the returned pointer frees this node with all under it, so nothing may touch it
    // afterwards.
    LeaveParent();
}

} // namespace underbunk
