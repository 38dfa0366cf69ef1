/*
 * Opens an SDL window, visible or offscreen, with an OpenGL ES 3.0 context, and reports its size
 * to the Screen. Construction goes from SDL's video to the window to the context, and destruction
 * runs the other way, so the order of the members matters.
 */
#include "platform/desktop/Window.h"

#include "engine/base/Screen.h"

#include <SDL.h>

namespace underbunk {
namespace {

constexpr glm::ivec2 SmallestWindow{320, 180};

[[noreturn]] void FailWithSdlError(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

SDL_Window* CreateSdlWindow(glm::ivec2 size) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The renderer brings its own.

    SDL_Window* window = SDL_CreateWindow("Underbunk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) FailWithSdlError("Cannot open a window with OpenGL ES 3.0");
    return window;
}

} // namespace

Window::Video::Video(Kind kind) {
    // Hints come before the video starts. SDL leaves the signals to the program's own handlers,
    // makes no mouse events out of touches, which would count one tap twice, and passes on the
    // click that focuses the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (kind == Kind::OnDisplay) throw NoDisplay();
        FailWithSdlError("Cannot draw offscreen");
    }
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for, by hint or by the environment variable of that name, is no
    // fallback. The Offscreen kind sets the hint itself and so passes.
    const bool isFallback = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (isFallback) {
        // The destructor does not run when the constructor throws, so SDL is stopped here.
        SDL_Quit();
        throw NoDisplay();
    }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(Kind kind, glm::ivec2 size)
    : _video(kind), _window(CreateSdlWindow(size), SDL_DestroyWindow), _context(SDL_GL_CreateContext(_window.get())) {
    if (!_context) FailWithSdlError("Cannot start OpenGL ES 3.0");
    if (kind == Kind::Offscreen) return;
    // A window asked for below the usual minimum keeps its own size as the limit: 200 by 300 gives
    // 200 by 180.
    const glm::ivec2 smallest = min(size, SmallestWindow);
    SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
}

// The context goes first; the window and then SDL's video follow as members.
Window::~Window() { SDL_GL_DeleteContext(_context); }

void Window::FitScreen() const {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    Screen& screen = Screen::Current();
    // At least 1 each way, so that divisions by the size hold. On a dense display 1280 points may
    // be 2560 pixels, which makes 2 pixels per point.
    screen.size = max(pixels, 1);
    screen.pixelsPerPoint = screen.size.x / static_cast<float>(std::max(points.x, 1));
}

void Window::Present() const { SDL_GL_SwapWindow(_window.get()); }

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::SetTitle(const std::string& title) const {
    if (title != SDL_GetWindowTitle(_window.get())) SDL_SetWindowTitle(_window.get(), title.c_str());
}

void Window::SetIcon(Bitmap icon) const {
    // The surface borrows the bitmap's pixels without copying them; freeing it leaves them to the
    // bitmap.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::SetCursorLocked(bool isLocked) {
    // Calls SDL only when the state changes, so it may be called each frame.
    if (std::exchange(_isCursorLocked, isLocked) != isLocked) SDL_SetRelativeMouseMode(isLocked ? SDL_TRUE : SDL_FALSE);
}

} // namespace underbunk
