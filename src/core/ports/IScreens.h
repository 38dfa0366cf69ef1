#pragma once

#include "core/ports/Port.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace underbunk {

/// The main canvas, as the game below the interface sees it.
class IScreens {
public:
    using ScreenTest = bool (*)(const Component& candidate);

    virtual ~IScreens() = default;

    /// The first active component on the main canvas that passes the test. When there is none, an
    /// error that names the type is logged.
    virtual Ref<Component> FindScreen(ScreenTest isWanted, std::string_view typeName) const = 0;
    /// Takes the controls from the player while a window is open. One flag, not a count.
    virtual void PrepareGameForUiWindow(bool isWindowEnabled) = 0;
    /// Shows or hides the whole interface.
    virtual void HandleMainCanvas(bool isEnabled) = 0;
    /// Whether a touch at the screen position belongs to the interface rather than to the world.
    virtual bool IsPointBlocked(Vec2 screenPoint) const = 0;
};

/// The screen that is, or implements, the type. Silently absent while there is no interface yet.
template <class Wanted>
Ref<Wanted> FindScreen() {
    const Ref<IScreens> screens = Port<IScreens>();
    if (!screens) return nullptr;
    const auto isWanted = [](const Component& candidate) { return dynamic_cast<const Wanted*>(&candidate) != nullptr; };
    return screens->FindScreen(isWanted, TypeName<Wanted>()).template As<Wanted>();
}

} // namespace underbunk
