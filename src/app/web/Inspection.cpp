/*
 * Builds a JSON report on one scene node by reading the scene, the layout, the pointer hit test
 * and physics. Inspect finds the node and adds its pose and ground height to what InterfaceOf
 * collects, then runs InterfaceOf again on the direct children.
 */
#include "app/web/Inspection.h"

#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/pointers/PointerDispatcher.h"
#include "engine/gui/text/Label.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"

namespace underbunk {
namespace {

Json AsList(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

// Takes the centre of the node's screen area and asks what a pointer would meet there. If
// something else covers that spot, the answer is null, even though the node is visible elsewhere.
Json TouchPointOf(Node& node) {
    if (!node.IsActiveInHierarchy() || !node.GetComponentInParent<Canvas>()) return nullptr;
    const Vec2 point = Layout::ScreenArea(node).Center();
    const Ref<Node> touched = PointerDispatcher::NodeAt(point);
    return touched && touched->IsUnder(node) ? Json{point.x, point.y} : Json();
}

Json InterfaceOf(Node& node) {
    Json texts = Json::array();
    for (const Ref<Label>& label : node.GetComponentsInChildren<Label>()) texts.push_back(label->Text());
    return {{"texts", texts}, {"point", TouchPointOf(node)}};
}

// The ray starts at the node itself, so ground above it is not found.
Json GroundHeightUnder(const Node& node) {
    const auto hit = Physics::Raycast({node.Position(), Axis::Down}, Physics::UnlimitedDistance,
                                      LayerMask::Only(LayerByName("Ground")));
    return hit ? Json(hit->point.y) : Json();
}

} // namespace

Json Inspect(std::string_view nodePath) {
    const Ref<Node> node = Scenes::Find(nodePath);
    if (!node) return nullptr;
    Json report = InterfaceOf(*node);
    report["isActive"] = node->IsActiveInHierarchy();
    report["position"] = AsList(node->Position());
    report["rotation"] = AsList(node->EulerAngles());
    report["groundHeight"] = GroundHeightUnder(*node);
    // Children get no nested "children", and a node without any has no such key.
    for (const Ref<Node>& child : node->Children()) report["children"].push_back(InterfaceOf(*child));
    return report;
}

} // namespace underbunk
