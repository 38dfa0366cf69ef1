#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace underbunk {

enum class FingerPhase : std::uint8_t {
    Down,
    Moved,
    Up,
    Canceled, ///< Taken away, as when focus is lost: it ends a drag but clicks nothing.
};

struct FingerEvent {
    int id = 0; ///< The same from Down to Up or Canceled.
    FingerPhase phase = FingerPhase::Down;
    Vec2 position; ///< Screen pixels, Y up.
};

/// Each member is the control of that name.
struct GamepadState {
    Vec2 leftStick; ///< From -1 to 1, Y up.
    Vec2 rightStick;
    bool buttonSouth = false;
    bool buttonEast = false;
    bool buttonWest = false;
    bool buttonNorth = false;
};

/// The devices as the game sees them during this frame. A control is named by its path, such as
/// "<Keyboard>/w", "<Mouse>/scroll" or "<Gamepad>/leftStick"; a button's value is its X, 0 or 1.
namespace Input {

/// The mouse is this finger while its left button is down.
inline constexpr int MouseFingerId = -1;

/// Pressed and released at once when the pointer's finger lifts soon, and near where it landed.
inline constexpr std::string_view TouchTapPath = "<Touchscreen>/primaryTouch/tap";
/// Pressed while the pointer's finger is down.
inline constexpr std::string_view TouchPressPath = "<Touchscreen>/primaryTouch/press";

/// What the fingers did since the last frame, in order. Every Down is followed by an Up or a
/// Canceled, possibly within one frame.
const std::vector<FingerEvent>& FingerEvents();

/// Where the newest finger is or last was, so that one thumb can rest on a stick while the other
/// taps the world. With no finger down it follows the mouse.
Vec2 PointerPosition();

/// Notches turned since the last frame; positive Y is away from the player.
Vec2 Wheel();

/// The stronger of the device's value and the on-screen control's.
Vec2 ControlValue(std::string_view path);

/// For a stick or button drawn on the screen: stands in for the control, at once, until it is set
/// back to zero.
void SetOnScreenControl(const std::string& path, Vec2 value);

} // namespace Input

/// How a platform or a test reports the devices. Reports take effect, in order, when the next
/// frame begins.
namespace InputFeed {

/// A report about a finger that is not down is dropped.
void Finger(const FingerEvent& event);
/// The name is that of the key's control: "w", "space", "escape", "backquote".
void Key(std::string_view name, bool isDown);
/// "leftButton", "rightButton" or "middleButton".
void MouseButton(std::string_view name, bool isDown);
void MousePosition(Vec2 position);
void MouseWheel(Vec2 notches);
/// A stick that is nearly centred reads as zero.
void Gamepad(const GamepadState& state);
/// Cancels the fingers and lets go of every control; for when focus is lost.
void ReleaseAll();

} // namespace InputFeed
} // namespace underbunk
