#pragma once

#include "engine/gui/pointers/PointerHandlers.h"
#include "engine/scene/Node.h"

namespace underbunk {

/// Lets a finger drag and fling a child that is taller or wider than this node. The child hangs on the
/// top left, and this node's Rect clips it.
class ScrollView final : public Component, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

private:
    void OnEnable() override;
    void Update() override;
    void ScrollBy(Vec2 units);

    Ref<Node> _content;
    Vec2 _velocity;
    Vec2 _draggedThisFrame;
    bool _isDragging = false;
};

} // namespace underbunk
