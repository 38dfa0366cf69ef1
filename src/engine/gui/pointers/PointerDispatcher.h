#pragma once

#include "engine/base/System.h"
#include "engine/gui/pointers/PointerHandlers.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

#include <map>
#include <vector>

namespace underbunk {

/// Hands each finger's events to the pointer handlers of the canvas that it landed on.
class PointerDispatcher final : public System {
public:
    /// The frontmost node of any canvas that catches a finger at the point.
    static Ref<Node> NodeAt(Vec2 screenPoint);

    void Step(Phase phase) override;

private:
    template <class Handler>
    struct Target {
        /// The enabled handlers of the nearest node, from this one upwards, that has any.
        static Target Above(Node* start);

        bool IsGone() const { return !node || !node->IsActiveInHierarchy(); }
        void Send(void (Handler::*event)(const PointerEventData&), const PointerEventData& eventData) const;

        Ref<Node> node;
        std::vector<Ref<Handler>> handlers;
    };

    struct Touch {
        PointerEventData eventData;
        Target<IPressHandler> pressed;
        Target<IClickHandler> clicked;
        Target<IDragHandler> dragged;
        bool isDragging = false;
    };

    void Press(const FingerEvent& finger);
    bool IsHeld(const Ref<Node>& node) const;
    static void Move(Touch& touch, Vec2 position);
    static bool ShouldBeginDrag(const Touch& touch);
    static void Lift(Touch& touch);
    static void CancelPress(Touch& touch);
    static void CancelDrag(Touch& touch);

    std::map<int, Touch> _touches;
};

} // namespace underbunk
