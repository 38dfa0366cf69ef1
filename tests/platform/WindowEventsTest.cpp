/*
 * Pushes SDL key presses by scancode and checks that an InputAction bound to the expected key name
 * reads as pressed after one poll and one frame.
 */
#include "platform/desktop/WindowEvents.h"
#include "engine/input/InputAction.h"
#include "support/EngineTest.h"

#include <SDL2/SDL.h>

namespace underbunk {
namespace {

using DesktopKeyboard = EngineTest;

TEST_F(DesktopKeyboard, KeysArriveUnderTheNamesThatTheBindingsUse) {
    const std::vector<std::pair<SDL_Scancode, std::string>> keys{
        {SDL_SCANCODE_W, "w"},           {SDL_SCANCODE_SPACE, "space"},  {SDL_SCANCODE_ESCAPE, "escape"},
        {SDL_SCANCODE_DELETE, "delete"}, {SDL_SCANCODE_RETURN, "enter"}, {SDL_SCANCODE_GRAVE, "backquote"}};
    // SDL_PushEvent needs the event queue, which this subsystem sets up.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    WindowEvents events;

    for (const auto& [place, name] : keys) {
        InputAction action(InputActionType::Button, "<Keyboard>/" + name);
        action.Enable();
        // Only the scancode is filled in, so the name has to come from the key's place and not
        // from the layout's keycode.
        SDL_Event press{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = place}}};
        SDL_PushEvent(&press);
        events.Poll();
        RunFrames(1);
        EXPECT_TRUE(action.IsPressed()) << name;
    }
}

} // namespace
} // namespace underbunk
