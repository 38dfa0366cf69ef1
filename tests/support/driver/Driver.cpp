/*
 * Turns taps, drags and key presses into input events and advances an engine frame by frame
 * through StepFrame, which a subclass supplies. Durations become frame counts, so no wait depends
 * on real time. A node is looked up by its path on the canvases, checked for anything that keeps a
 * finger off, and touched at its middle. Touch notes which fingers are down, so that LiftFingers
 * can release them after a gesture was broken off.
 */
#include "support/driver/Driver.h"

#include "engine/base/Numbers.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/pointers/PointerDispatcher.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/Window.h"

#include <fmt/format.h>

namespace underbunk {
namespace {

constexpr int OwnFinger = 1000;
constexpr Vec2 LargestPicture{2560, 1600};

int FramesIn(Driver::Duration duration) { return RoundHalfToEven(duration.count() / Time::VirtualDeltaTime); }

/// Each name of the path is that of the node or of one above it, in order.
bool HasPath(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    if (node.Name() != path.substr(slash + 1)) return false;
    // Tries every ancestor for the rest of the path, so levels may be left out:
    // "Settings/CloseButton" also matches a CloseButton several levels below Settings.
    for (const Node* above = node.Parent(); above && slash != std::string_view::npos; above = above->Parent()) {
        if (HasPath(*above, path.substr(0, slash))) return true;
    }
    // Reached with a slash only when no ancestor matched, which makes it false; a single name has
    // matched already.
    return slash == std::string_view::npos;
}

std::vector<Node*> ShownNodes(std::string_view path) {
    std::vector<Node*> nodes;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        for (const Placement& placement : Layout::PlaceAll(canvas->RootPlacement())) {
            if (HasPath(*placement.node, path)) nodes.push_back(placement.node);
        }
    }
    return nodes;
}

/// What keeps a finger from the middle of the node; empty when nothing does.
std::string ObstacleOf(Node& node) {
    if (!node.IsActiveInHierarchy()) return "it is hidden";
    const Vec2 point = Layout::ScreenArea(node).Center();
    if (!Area{{}, Screen::Current().size}.Contains(point)) return "it is off the screen";
    const Ref<Node> touched = PointerDispatcher::NodeAt(point);
    if (!touched) return "nothing catches a finger there";
    // What lies under the node may catch the finger in its place, as a label on a button would.
    return touched->IsUnder(node) ? "" : "the finger lands on " + touched->Path();
}

bool IsReachable(Node* node) { return ObstacleOf(*node).empty(); }

} // namespace

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) StepFrame();
}

void Driver::RunFor(Duration duration) { RunFrames(FramesIn(duration)); }

bool Driver::Happens(const Condition& condition, Duration limit) {
    // The condition is asked once more after the last frame: a limit of 3 frames asks up to four
    // times and steps three. A limit of 0 asks once and steps none.
    for (int framesLeft = FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        StepFrame();
    }
    return true;
}

// The default argument in the header is evaluated at the call, so the message names the line that
// waited.
void Driver::RunUntil(const Condition& condition, Duration limit, std::source_location caller) {
    if (Happens(condition, limit)) return;
    throw std::runtime_error(
        fmt::format("{}:{}: waited {} s in vain", caller.file_name(), caller.line(), limit.count()));
}

void Driver::FingerDown(int finger, Vec2 position) { Touch({finger, FingerPhase::Down, position}); }

void Driver::FingerMove(int finger, Vec2 position) { Touch({finger, FingerPhase::Moved, position}); }

void Driver::FingerUp(int finger, Vec2 position) { Touch({finger, FingerPhase::Up, position}); }

void Driver::LiftFingers() {
    // The exchange empties the record first and the loop walks the old content. The events go
    // straight to InputFeed, since Touch would run a frame for each.
    for (const auto& [finger, position] : std::exchange(_fingersDown, {}))
        InputFeed::Finger({finger, FingerPhase::Up, position});
}

void Driver::Touch(const FingerEvent& event) {
    // Noted before the frame runs, so LiftFingers still knows the finger if StepFrame throws. A
    // lift writes its entry and erases it at once.
    _fingersDown[event.id] = event.position;
    if (event.phase == FingerPhase::Up) _fingersDown.erase(event.id);
    InputFeed::Finger(event);
    StepFrame();
}

// Down and up take a frame each on top of the duration, so a tap, with duration 0, lasts two
// frames.
void Driver::HoldAt(Vec2 position, Duration duration) {
    FingerDown(OwnFinger, position);
    RunFor(duration);
    FingerUp(OwnFinger, position);
}

void Driver::Drag(Vec2 from, Vec2 to, Duration duration) {
    FingerDown(OwnFinger, from);
    // At least one move, so even a zero duration arrives at the end. With 4 frames the finger goes
    // to 1/4, 1/2, 3/4 and the full way; down and up add two frames.
    const int count = std::max(FramesIn(duration), 1);
    for (int frame = 1; frame <= count; ++frame) {
        FingerMove(OwnFinger, mix(from, to, static_cast<float>(frame) / static_cast<float>(count)));
    }
    FingerUp(OwnFinger, to);
}

Vec2 Driver::PointOn(std::string_view nodePath) {
    const std::vector<Node*> nodes = ShownNodes(nodePath);
    if (nodes.empty()) throw std::runtime_error(fmt::format("Cannot touch {}: no canvas shows it", nodePath));
    const auto reachable = std::ranges::find_if(nodes, IsReachable);
    // If none can be reached, the first is passed on all the same, so that the other overload
    // throws with the obstacle's description.
    return PointOn(reachable == nodes.end() ? *nodes.front() : **reachable);
}

Vec2 Driver::PointOn(Node& node) {
    const std::string obstacle = ObstacleOf(node);
    if (!obstacle.empty()) throw std::runtime_error("Cannot touch " + node.Path() + ": " + obstacle);
    return Layout::ScreenArea(node).Center();
}

bool Driver::CanTouch(std::string_view nodePath) { return std::ranges::any_of(ShownNodes(nodePath), IsReachable); }

void Driver::KeyDown(std::string_view name) {
    InputFeed::Key(name, true);
    StepFrame();
}

void Driver::KeyUp(std::string_view name) {
    InputFeed::Key(name, false);
    StepFrame();
}

void Driver::PressKey(std::string_view name) {
    // Fed without a frame of its own, so press and release both arrive before the single frame
    // that KeyUp runs.
    InputFeed::Key(name, true);
    KeyUp(name);
}

Bitmap Driver::DrawFrame() {
    // One for the process: an Engine keeps its context to its end, whatever size its Screen takes.
    static const Window surface(Window::Kind::Offscreen, LargestPicture);
    // max works on each component, so one side too large is enough: 2000 by 1700 gives 2560 by
    // 1700, which differs from the limit.
    if (max(Screen::Current().size, LargestPicture) != LargestPicture)
        throw std::runtime_error("The Screen is too large to draw");

    Renderer::SetDrawing(true);
    StepFrame();
    Renderer::SetDrawing(false);
    return Renderer::ReadFrame();
}

void Driver::Screenshot(const std::string& path) { Files::Disk().Write(path, DrawFrame().ToPng()); }

} // namespace underbunk
