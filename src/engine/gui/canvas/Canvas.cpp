/*
 * Keeps the enabled canvases in order and finds what lies under a finger. Enabling a canvas files
 * it by sort order and brings up the state that draws it and feeds it pointers; Raycast lays the
 * tree out from RootPlacement and tests each placement.
 */
#include "engine/gui/canvas/Canvas.h"

#include "engine/base/Screen.h"
#include "engine/gui/drawing/InterfacePass.h"
#include "engine/gui/graphics/Graphic.h"
#include "engine/gui/pointers/PointerDispatcher.h"
#include "engine/io/Fields.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace underbunk {
namespace {

const EngineLocal<std::vector<Ref<Canvas>>> enabledCanvases;

bool CatchesFingers(const Node& node) {
    const Ref<Graphic> graphic = node.GetComponent<Graphic>();
    // A handler catches fingers even where the node has no graphic, or a disabled one.
    return (graphic && graphic->IsEnabled() && graphic->BlocksRays()) || node.GetComponent<IPointerHandler>();
}

bool Covers(const Placement& placement, Vec2 screenPoint) {
    if (placement.clip && !placement.clip->Contains(screenPoint)) return false;
    const std::optional<Vec2> local = placement.ToLocal(screenPoint);
    return local && placement.area.Contains(*local);
}

} // namespace

std::vector<Ref<Canvas>> Canvas::All() { return *enabledCanvases; }

float Canvas::ScaleFactor() {
    // The smaller ratio keeps 1280 by 720 units in view: 2560 by 1080 pixels give min(2, 1.5) =
    // 1.5, so about 1707 by 720 units. At least one pixel a side keeps the scale above 0.
    const Vec2 ratio = glm::max(Screen::Current().size, Vec2(1)) / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::Describe(Fields& fields) { fields.Optional("sortOrder", _sortOrder); }

Placement Canvas::RootPlacement() const {
    const Vec2 screen = Screen::Current().size;
    const float scale = ScaleFactor();
    // Canvas units start from the middle of the screen, pixels from its bottom left corner.
    return {.node = &GetNode(),
            .area = Area::Around({}, screen / scale),
            .toCanvas = glm::scale(glm::translate(Mat4(), Vec3(screen * 0.5f, 0)), Vec3(scale))};
}

std::vector<Ref<Node>> Canvas::Raycast(Vec2 screenPoint) const {
    std::vector<Ref<Node>> hits;
    if (!IsActiveAndEnabled()) return hits;
    for (const Placement& placement : Layout::PlaceAll(RootPlacement())) {
        if (placement.blocksRays && Covers(placement, screenPoint) && CatchesFingers(*placement.node)) {
            hits.emplace_back(placement.node);
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

void Canvas::OnEnable() {
    Engine::State<PointerDispatcher>();
    Engine::State<InterfacePass>();
    const auto sortOrderOf = [](const Ref<Canvas>& canvas) { return canvas->_sortOrder; };
    // Goes in after its equals, so of two canvases with the same order the one enabled later is in
    // front.
    enabledCanvases->insert(std::ranges::upper_bound(*enabledCanvases, _sortOrder, {}, sortOrderOf), this);
}

void Canvas::OnDisable() { std::erase(*enabledCanvases, Ref(this)); }

} // namespace underbunk
