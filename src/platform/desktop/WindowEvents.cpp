/*
 * Translates SDL's events into the engine's input. Poll empties the queue, passes each event to
 * FeedInput, which sorts it to a feeder by type, and notes for itself whether the window is
 * closing or has focus. Positions are turned from SDL's downward y to the engine's upward y, in
 * pixels.
 */
#include "platform/desktop/WindowEvents.h"

#include "engine/base/Screen.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace underbunk {
namespace {

void FeedFinger(const SDL_TouchFingerEvent& touch, FingerPhase phase) {
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return; // A touchpad is the mouse.
    // SDL's finger ids have 64 bits; the low 31 are kept, so the id fits an int and is never
    // negative.
    const int id = static_cast<int>(touch.fingerId & SDL_MAX_SINT32);
    // SDL gives touches as fractions of the window. A y of 0.25 on a screen 1080 pixels high
    // becomes 0.75 * 1080 = 810.
    InputFeed::Finger({id, phase, Vec2(touch.x, 1 - touch.y) * Screen::Current().size});
}

// Scales points to pixels before turning y over, since the screen's height is in pixels. At 2
// pixels per point and a height of 1440, the point (100, 50) becomes (200, 1340).
void FeedMousePosition(glm::ivec2 points) {
    const Screen& screen = Screen::Current();
    const Vec2 pixels = Vec2(points) * screen.pixelsPerPoint;
    InputFeed::MousePosition({pixels.x, screen.size.y - pixels.y});
}

void FeedMouseButton(const SDL_MouseButtonEvent& button) {
    const bool isDown = button.state == SDL_PRESSED;
    // The position goes first, so that the press is taken where it happened even if no motion
    // event came before it.
    FeedMousePosition({button.x, button.y});
    if (button.button == SDL_BUTTON_LEFT) InputFeed::MouseButton("leftButton", isDown);
    if (button.button == SDL_BUTTON_MIDDLE) InputFeed::MouseButton("middleButton", isDown);
    if (button.button == SDL_BUTTON_RIGHT) InputFeed::MouseButton("rightButton", isDown);
}

/// Keys are named by their place on an American keyboard, so WASD lies alike on every layout.
std::string KeyName(SDL_Scancode place) {
    switch (place) {
    case SDL_SCANCODE_GRAVE: return "backquote";
    case SDL_SCANCODE_RETURN: return "enter";
    default: return ToLower(SDL_GetScancodeName(place));
    }
}

void FeedKey(const SDL_KeyboardEvent& key) { InputFeed::Key(KeyName(key.keysym.scancode), key.state == SDL_PRESSED); }

// Sends the pad's whole state for any change, read from SDL rather than from the event. With
// several pads, the one that last sent an event sets the state.
void FeedGamepad(SDL_JoystickID id) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    const auto stick = [pad](SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
        // SDL's y grows downwards, so it is negated to make up positive. The axis runs from -32768
        // to 32767, so one extreme comes out a trifle beyond 1.
        return Vec2(SDL_GameControllerGetAxis(pad, x), -SDL_GameControllerGetAxis(pad, y)) /
               float{SDL_JOYSTICK_AXIS_MAX};
    };
    const auto isDown = [pad](SDL_GameControllerButton button) {
        return SDL_GameControllerGetButton(pad, button) != 0;
    };
    InputFeed::Gamepad({.leftStick = stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY),
                        .rightStick = stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY),
                        .buttonSouth = isDown(SDL_CONTROLLER_BUTTON_A),
                        .buttonEast = isDown(SDL_CONTROLLER_BUTTON_B),
                        .buttonWest = isDown(SDL_CONTROLLER_BUTTON_X),
                        .buttonNorth = isDown(SDL_CONTROLLER_BUTTON_Y)});
}

void FeedInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN: FeedFinger(event.tfinger, FingerPhase::Down); break;
    case SDL_FINGERMOTION: FeedFinger(event.tfinger, FingerPhase::Moved); break;
    case SDL_FINGERUP: FeedFinger(event.tfinger, FingerPhase::Up); break;
    case SDL_MOUSEMOTION: FeedMousePosition({event.motion.x, event.motion.y}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: FeedMouseButton(event.button); break;
    case SDL_MOUSEWHEEL: InputFeed::MouseWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    // Here `which` is a device index, while in the other controller events it is an instance id. A
    // pad must be opened before it sends its axis and button events.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        // A neutral state lets go of whatever was held when the pad was unplugged.
        InputFeed::Gamepad({});
        break;
    case SDL_CONTROLLERAXISMOTION: FeedGamepad(event.caxis.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: FeedGamepad(event.cbutton.which); break;
    default: break;
    }
}

} // namespace

// The game plays on without gamepads where they cannot be started.
WindowEvents::WindowEvents() { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

void WindowEvents::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        FeedInput(event);
        // Once set it stays set, whatever events follow.
        _isClosing |= event.type == SDL_QUIT;
        // The event is a union, so its window part may be read only for window events.
        if (event.type != SDL_WINDOWEVENT) continue;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _hasFocus = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _hasFocus = false;
    }
}

} // namespace underbunk
