#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace underbunk {

/// A named place in a scene that owns its components and children. Made by Scenes::CreateNode,
/// CreateChild or a Template.
class Node final : public Transform {
public:
    explicit Node(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// The names from the scene down to here, for messages.
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerWithChildren(int layer);

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Components wake, are enabled or are disabled before this returns.
    void SetActive(bool isActive);

    /// Null only for the root of a scene.
    Node* Parent() const { return _parent; }
    /// Moves this to the end of the parent's children.
    void SetParent(Node& parent, bool keepWorldPose = true);
    Node& CreateChild(std::string name);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A snapshot, which stays good while the hierarchy changes.
    std::vector<Ref<Node>> Children() const;
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;
    /// The nearest descendant of that name, active or not. In "Cell/Door" each name is looked for
    /// under the one before, at any depth.
    Ref<Node> Find(std::string_view path);

    /// Destroys this with all under it at the end of the frame in which the delay has passed.
    void Destroy(float delay = 0);

    /// On an active node the component wakes before this returns.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The first component that is a T, which may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Searches this node, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    /// Searches this node, then depth first; children that are switched off only when asked.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if (includeInactive || (*child)->_isActiveSelf)
                found = (*child)->GetComponentInChildren<T>(includeInactive);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectDeep(found, includeInactive);
        return found;
    }

private:
    friend class Lifecycle;
    friend class NodeBuilder;
    friend class Scenes;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    template <class T>
    void CollectDeep(std::vector<Ref<T>>& found, bool includeInactive) const {
        Collect(found);
        for (const auto& child : _children) {
            if (includeInactive || child->_isActiveSelf) child->CollectDeep(found, includeInactive);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child, bool keepWorldPose);
    std::unique_ptr<Node> LeaveParent();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void RemoveNow(Component& component);
    void DestroyNow();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
};

} // namespace underbunk
