/*
 * Starts WebGL on the page's canvas and carries what the page reports into the engine. OpenCanvas
 * makes the context that drawing needs, and the exported functions pack plain numbers and names
 * from JavaScript into the engine's screen and input types.
 */
#include "platform/web/WebCanvas.h"

#include "engine/base/Screen.h"
#include "engine/input/Input.h"

#include <emscripten/html5.h>

#include <stdexcept>

namespace underbunk {

void OpenCanvas() {
    EmscriptenWebGLContextAttributes attributes;
    // Fills in the defaults, so it has to come before the changes below.
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = attributes.depth = attributes.antialias = EM_FALSE; // The renderer brings its own.
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("canvas", &attributes);
    // Emscripten reports failure as zero or a negative handle.
    if (context <= 0) throw std::runtime_error("WebGL 2 did not start");
    emscripten_webgl_make_context_current(context);
}

// What the page tells of the canvas. Positions and lengths are its pixels, Y up.
extern "C" {

// No C++ code here calls these functions. The attribute keeps the linker from dropping them, and C
// linkage keeps their names plain for JavaScript. This one replaces the whole screen description
// at once.
EMSCRIPTEN_KEEPALIVE void FitScreen(float width, float height, float pixelsPerPoint, float left, float bottom,
                                    float right, float top) {
    Screen::Current() = {{width, height}, pixelsPerPoint, {left, bottom, right, top}};
}

EMSCRIPTEN_KEEPALIVE void FeedFinger(int id, FingerPhase phase, float x, float y) {
    InputFeed::Finger({id, phase, {x, y}});
}

EMSCRIPTEN_KEEPALIVE void FeedKey(const char* name, bool isDown) { InputFeed::Key(name, isDown); }

EMSCRIPTEN_KEEPALIVE void FeedMouseButton(const char* name, bool isDown) { InputFeed::MouseButton(name, isDown); }

EMSCRIPTEN_KEEPALIVE void FeedMousePosition(float x, float y) { InputFeed::MousePosition({x, y}); }

EMSCRIPTEN_KEEPALIVE void FeedMouseWheel(float x, float y) { InputFeed::MouseWheel({x, y}); }

EMSCRIPTEN_KEEPALIVE void FeedGamepad(float leftX, float leftY, float rightX, float rightY, bool south, bool east,
                                      bool west, bool north) {
    InputFeed::Gamepad({{leftX, leftY}, {rightX, rightY}, south, east, west, north});
}
}

} // namespace underbunk
