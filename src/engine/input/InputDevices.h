#pragma once

#include "engine/base/Ref.h"
#include "engine/base/System.h"
#include "engine/input/Input.h"

#include <functional>
#include <map>
#include <optional>

namespace underbunk {

class InputAction;

/// The state behind Input and InputFeed. It tells the enabled actions of every change, so that a
/// press and a release within one frame are both noticed.
class InputDevices final : public System {
public:
    static InputDevices& Current();

    void Step(Phase phase) override;
    void AtNextFrame(std::function<void(InputDevices&)> report) { _reports.push_back(std::move(report)); }

    void Watch(InputAction& action);

    const std::vector<FingerEvent>& FingerEvents() const { return _fingerEvents; }
    Vec2 PointerPosition() const { return _pointerPosition; }
    Vec2 ControlValue(std::string_view path) const;

    void SetControl(std::string_view path, Vec2 value);
    void SetOnScreenControl(std::string_view path, Vec2 value);
    void MoveFinger(const FingerEvent& event);
    void MoveMouse(Vec2 position);
    void PressMouseFinger(bool isDown);
    void ReleaseAll();

private:
    using Controls = std::map<std::string, Vec2, std::less<>>;

    /// The touch of the finger that is the pointer.
    struct PointerTouch {
        int fingerId;
        Vec2 startPosition;
        double startTime;
        bool hasStrayed = false;
    };

    void Set(Controls& controls, std::string_view path, Vec2 value);
    void RefreshActions();
    void MovePointer(const FingerEvent& event);

    std::vector<std::function<void(InputDevices&)>> _reports;
    std::vector<Ref<InputAction>> _actions;
    Controls _controls;
    Controls _onScreenControls;

    std::map<int, Vec2> _fingers;
    std::vector<FingerEvent> _fingerEvents;
    std::optional<PointerTouch> _pointerTouch;
    Vec2 _pointerPosition;
    Vec2 _mousePosition;
};

inline constexpr std::string_view WheelPath = "<Mouse>/scroll";

} // namespace underbunk
