#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace underbunk {

class NoDisplay final : public std::runtime_error {
public:
    NoDisplay()
        : std::runtime_error("There is no display to open a window on. For a picture without one, try\n"
                             "    ./run --frames 600 --screenshot underbunk.png") {}
};

/// A surface whose OpenGL ES 3.0 context is current for as long as it lives.
class Window {
public:
    enum class Kind : std::uint8_t { OnDisplay, Offscreen };

    /// The size is in points. Throws NoDisplay, or another std::runtime_error.
    Window(Kind kind, glm::ivec2 size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Gives the living Engine's Screen this window's size.
    void FitScreen() const;
    void Present() const;

    bool IsVisible() const;
    void SetTitle(const std::string& title) const;
    void SetIcon(Bitmap icon) const;
    void SetCursorLocked(bool isLocked);

private:
    /// SDL's video, started and stopped with the window.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    void* _context = nullptr;
    bool _isCursorLocked = false;
};

} // namespace underbunk
