#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"

#include <chrono>
#include <functional>
#include <map>
#include <source_location>
#include <string>

namespace underbunk {

struct FingerEvent;

using namespace std::chrono_literals;

/// Steps an Engine in virtual time and works its devices as a player would. What cannot be done
/// throws a std::runtime_error that says why.
class Driver {
public:
    using Duration = std::chrono::duration<float>;
    using Condition = std::function<bool()>;

    virtual ~Driver() = default;

    void RunFrames(int count);
    void RunFor(Duration duration);
    /// Runs until the condition holds, which is asked before each frame; false when time runs out.
    [[nodiscard]] bool Happens(const Condition& condition, Duration limit);
    /// Like Happens, but throws when time runs out.
    void RunUntil(const Condition& condition, Duration limit,
                  std::source_location caller = std::source_location::current());

    /// Each takes one frame. Positions are screen pixels, Y up; the finger's id is the caller's choice.
    void FingerDown(int finger, Vec2 position);
    void FingerMove(int finger, Vec2 position);
    void FingerUp(int finger, Vec2 position);
    /// Lets go with every finger that is still down, as after something was broken off. Takes no frame.
    void LiftFingers();

    /// These use a finger of their own, so others may be down meanwhile.
    void TapAt(Vec2 position) { HoldAt(position, 0s); }
    void HoldAt(Vec2 position, Duration duration);
    void Drag(Vec2 from, Vec2 to, Duration duration);
    void Tap(std::string_view nodePath) { TapAt(PointOn(nodePath)); }
    void Tap(Node& node) { TapAt(PointOn(node)); }
    void Hold(std::string_view nodePath, Duration duration) { HoldAt(PointOn(nodePath), duration); }

    /// Where a finger reaches the node of the interface; throws when it is hidden or covered. Of
    /// several nodes of one name ("CloseButton", "Settings/CloseButton") the reachable one counts.
    static Vec2 PointOn(std::string_view nodePath);
    static Vec2 PointOn(Node& node);
    static bool CanTouch(std::string_view nodePath);

    /// Each takes one frame. Keys go by the names of InputFeed::Key.
    void KeyDown(std::string_view name);
    void KeyUp(std::string_view name);
    void PressKey(std::string_view name);

    /// Runs one frame with drawing on, offscreen. The Screen may be up to 2560 by 1600.
    Bitmap DrawFrame();
    /// Writes DrawFrame's picture as PNG.
    void Screenshot(const std::string& path);

private:
    virtual void StepFrame() = 0;
    void Touch(const FingerEvent& event);

    std::map<int, Vec2> _fingersDown;
};

} // namespace underbunk
