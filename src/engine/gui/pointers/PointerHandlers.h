#pragma once

#include "engine/base/Math.h"

namespace underbunk {

/// One finger, or the mouse. Positions are screen pixels.
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta; ///< Since the last event of this finger.
    /// The finger did not lift: the target was hidden, a drag took over, or the system took the touch.
    bool isCancelled = false;
};

/// A component that takes fingers. Its node's rectangle catches them, with or without a graphic. Each
/// kind of event goes to the nearest node, from the one touched upwards, that has a handler for it.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

/// Every press is followed by one release, wherever the finger is by then, unless the handler is
/// destroyed. A handler has one finger at a time; others that land on it are ignored.
class IPressHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

/// Follows the release when the finger lifts over the node that it pressed.
class IClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

/// The end of a drag follows the release. A drag cancels a press that another node holds.
class IDragHandler : public virtual IPointerHandler {
public:
    /// Whether the finger has to travel a little before it counts as dragging.
    virtual bool UsesDragThreshold() const { return true; }

    virtual void OnBeginDrag(const PointerEventData& /*eventData*/) {}
    virtual void OnDrag(const PointerEventData& eventData) = 0;
    virtual void OnEndDrag(const PointerEventData& /*eventData*/) {}
};

} // namespace underbunk
