/*
 * Checks the visible texts and controls on each canvas and describes those that a player could not
 * read or reach. Each placement gives at most one fault, the first that FaultOf finds.
 */
#include "support/InterfaceFaults.h"

#include "engine/base/Screen.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/controls/Control.h"
#include "engine/gui/text/Label.h"

#include <algorithm>

namespace underbunk {
namespace {

/// 44 points on a phone of 844 by 390.
constexpr float LeastControlUnits = 81.2f;

Area SafePixels() {
    const Screen& screen = Screen::Current();
    const Edges unsafe{{screen.unsafe.left, screen.unsafe.bottom}, {screen.unsafe.right, screen.unsafe.top}};
    // The screen is taken one pixel larger on each side, so rounding at an edge is no fault.
    return unsafe.Shrink({Vec2(-1), screen.size + 1.0f});
}

std::string_view FaultOf(const Placement& placement) {
    const Ref<Label> label = placement.node->GetComponent<Label>();
    const bool isText = label && !label->Text().empty();
    const bool isControl = static_cast<bool>(placement.node->GetComponent<Control>());
    if (placement.alpha <= 0 || !(isText || isControl)) return {};
    if (isText && label->Overflows(placement.area.Size())) return "its text does not fit";

    const Area pixels = placement.area.Transformed(placement.toCanvas);
    // Dividing by the scale gives canvas units, so the size limit does not depend on the
    // resolution.
    const Vec2 units = pixels.Size() / Canvas::ScaleFactor();
    if (isControl && std::min(units.x, units.y) < LeastControlUnits) return "too small for a finger";

    const Area shown = placement.clip ? pixels.Intersection(*placement.clip) : pixels;
    // Only the part left by the clip is judged, and nothing left is no fault. An area that equals
    // its own intersection with the safe one lies wholly inside it.
    return shown.IsEmpty() || shown.Intersection(SafePixels()) == shown ? "" : "outside the safe area";
}

} // namespace

std::vector<std::string> InterfaceFaults() {
    std::vector<std::string> faults;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        for (const Placement& placement : Layout::PlaceAll(canvas->RootPlacement())) {
            const std::string_view fault = FaultOf(placement);
            if (!fault.empty()) faults.push_back(placement.node->Path().append(": ").append(fault));
        }
    }
    return faults;
}

} // namespace underbunk
