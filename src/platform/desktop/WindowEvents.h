#pragma once

namespace underbunk {

/// Hands the touches, keys, mouse and gamepads of the living Window to the living Engine.
class WindowEvents {
public:
    WindowEvents();

    void Poll();

    bool HasFocus() const { return _hasFocus; }
    bool IsClosing() const { return _isClosing; }

private:
    bool _hasFocus = true;
    bool _isClosing = false;
};

} // namespace underbunk
