#pragma once

#include "engine/async/AsyncOwner.h"

#include <string>

namespace underbunk {

class Fields;
class Node;
class Operations;

/// A behaviour on a node. It wakes and is enabled when its node first becomes active (all that
/// become active together wake before any is enabled), and starts before its first update. What a
/// callback throws is logged, and the frame goes on.
class Component : public AsyncOwner {
public:
    /// Names the fields that content sets. Runs before Awake, once all nodes of the file exist.
    virtual void Describe(Fields& /*fields*/) {}
    /// Names the operations that content may bind callbacks to.
    virtual void Offer(Operations& /*operations*/) {}

    /// Not yet available in the constructor.
    Node& GetNode() const { return *_node; }
    /// Tells components of one type on one node apart: "opened" for "BoxCollider#opened".
    const std::string& Qualifier() const { return _qualifier; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return _isLive; }
    bool CanRunRoutines() const final;

    /// Takes this component off its node at the end of the frame.
    void Remove();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // These two defaults take the component off the frame's lists: an override never calls them.
    virtual void FixedUpdate() { _hasFixedUpdate = false; }
    virtual void Update() { _hasUpdate = false; }
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    friend class Node;
    friend class NodeBuilder;

    void WakeIfDue();
    void EnableOrDisableIfDue();
    void Retire();

    Node* _node = nullptr;
    std::string _qualifier;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _hasUpdate = true;
    bool _hasFixedUpdate = true;
};

} // namespace underbunk
