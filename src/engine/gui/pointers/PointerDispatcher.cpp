/*
 * Follows fingers from press to lift and sends their events to press, click and drag handlers.
 * Press picks a target for each of the three kinds and keeps them under the finger's id; later
 * events go to those targets wherever the finger moves. A step first ends what belongs to vanished
 * nodes, then handles the finger events in order. Cancelling empties a target before it sends, so
 * the same ending is not sent twice.
 */
#include "engine/gui/pointers/PointerDispatcher.h"

#include "engine/base/Log.h"
#include "engine/gui/canvas/Canvas.h"

#include <algorithm>
#include <utility>

namespace underbunk {
namespace {

/// In canvas units.
constexpr float DragThreshold = 12;

PointerEventData Cancelled(PointerEventData eventData) {
    eventData.isCancelled = true;
    return eventData;
}

} // namespace

template <class Handler>
PointerDispatcher::Target<Handler> PointerDispatcher::Target<Handler>::Above(Node* start) {
    for (Node* node = start; node; node = node->Parent()) {
        std::vector<Ref<Handler>> handlers = node->GetComponents<Handler>();
        // A node whose handlers are all disabled is passed over, and the search goes on with its
        // parent.
        std::erase_if(handlers, [](const Ref<Handler>& each) { return !each.template As<Component>()->IsEnabled(); });
        if (!handlers.empty()) return {node, std::move(handlers)};
    }
    return {};
}

template <class Handler>
void PointerDispatcher::Target<Handler>::Send(void (Handler::*event)(const PointerEventData&),
                                              const PointerEventData& eventData) const {
    for (const Ref<Handler>& handler : handlers) {
        if (handler) LogFailureOf([&] { (handler.Get()->*event)(eventData); });
    }
}

Ref<Node> PointerDispatcher::NodeAt(Vec2 screenPoint) {
    const std::vector<Ref<Canvas>> canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Ref<Node>> hits = (*canvas)->Raycast(screenPoint);
        if (!hits.empty()) return hits.front();
    }
    return nullptr;
}

void PointerDispatcher::Step(Phase phase) {
    if (phase != Phase::Pointers) return;
    for (auto& [id, touch] : _touches) {
        if (touch.pressed.IsGone()) CancelPress(touch);
        if (touch.dragged.IsGone()) CancelDrag(touch);
    }
    for (const FingerEvent& finger : Input::FingerEvents()) {
        if (finger.phase == FingerPhase::Down) Press(finger);
        const auto found = _touches.find(finger.id);
        if (found == _touches.end()) continue;

        Touch& touch = found->second;
        if (finger.phase == FingerPhase::Canceled) {
            CancelPress(touch);
            CancelDrag(touch);
        }
        // The last position is applied before the lift, so a swipe whose travel arrives with the
        // lift still begins and ends a drag.
        Move(touch, finger.position);
        if (finger.phase == FingerPhase::Up || finger.phase == FingerPhase::Canceled) {
            Lift(touch);
            _touches.erase(found);
        }
    }
}

void PointerDispatcher::Press(const FingerEvent& finger) {
    Node* const touched = NodeAt(finger.position).Get();
    const Touch touch{.eventData = {.position = finger.position, .pressPosition = finger.position},
                      .pressed = Target<IPressHandler>::Above(touched),
                      .clicked = Target<IClickHandler>::Above(touched),
                      .dragged = Target<IDragHandler>::Above(touched)};
    // For buttons in a scrolling list, a second finger on another button is turned down too,
    // because both would drag the list.
    if (IsHeld(touch.pressed.node) || IsHeld(touch.dragged.node)) return;
    _touches[finger.id] = touch;
    touch.pressed.Send(&IPressHandler::OnPointerDown, touch.eventData);
}

bool PointerDispatcher::IsHeld(const Ref<Node>& node) const {
    // An empty node must not count as held, or it would match the empty targets of other touches.
    return node && std::ranges::any_of(_touches, [&node](const auto& entry) {
               return entry.second.pressed.node == node || entry.second.dragged.node == node;
           });
}

void PointerDispatcher::Move(Touch& touch, Vec2 position) {
    if (position == touch.eventData.position) return;
    touch.eventData.delta = position - std::exchange(touch.eventData.position, position);

    if (!touch.isDragging && ShouldBeginDrag(touch)) {
        touch.isDragging = true;
        if (touch.pressed.node != touch.dragged.node) CancelPress(touch);
        touch.dragged.Send(&IDragHandler::OnBeginDrag, touch.eventData);
    }
    // The first drag event follows the beginning at once and carries the last step alone: at a
    // scale of 1, with steps of 5 pixels, the drag begins at 15, yet delta is 5.
    if (touch.isDragging) touch.dragged.Send(&IDragHandler::OnDrag, touch.eventData);
}

bool PointerDispatcher::ShouldBeginDrag(const Touch& touch) {
    const float travel = glm::distance(touch.eventData.position, touch.eventData.pressPosition) / Canvas::ScaleFactor();
    return std::ranges::any_of(touch.dragged.handlers, [travel](const Ref<IDragHandler>& handler) {
        // Travel is in canvas units: 30 pixels at a scale of 3 are 10, short of 12. One handler
        // without a threshold starts the drag for all on its node.
        return handler && (travel >= DragThreshold || !handler->UsesDragThreshold());
    });
}

void PointerDispatcher::Lift(Touch& touch) {
    const Vec2 position = touch.eventData.position;
    // Settled before the release is sent, since OnPointerUp may hide or move the node under the
    // finger.
    const bool isClick =
        touch.clicked.node && Target<IClickHandler>::Above(NodeAt(position).Get()).node == touch.clicked.node;
    touch.pressed.Send(&IPressHandler::OnPointerUp, touch.eventData);
    if (isClick) touch.clicked.Send(&IClickHandler::OnPointerClick, touch.eventData);
    if (touch.isDragging) touch.dragged.Send(&IDragHandler::OnEndDrag, touch.eventData);
}

void PointerDispatcher::CancelPress(Touch& touch) {
    touch.clicked = {};
    std::exchange(touch.pressed, {}).Send(&IPressHandler::OnPointerUp, Cancelled(touch.eventData));
}

void PointerDispatcher::CancelDrag(Touch& touch) {
    const Target<IDragHandler> dragged = std::exchange(touch.dragged, {});
    // A drag that had not begun is dropped without an event.
    if (std::exchange(touch.isDragging, false)) dragged.Send(&IDragHandler::OnEndDrag, Cancelled(touch.eventData));
}

} // namespace underbunk
