#pragma once

#include "engine/render/Bitmap.h"

namespace underbunk {

class IRenderPass;

/// What a frame cost, the interface included.
struct DrawCounts {
    int draws = 0;
    int triangles = 0;
};

/// Draws the cameras' views and then the added passes, in Phase::Drawing, into the default
/// framebuffer at the Screen's size. That needs no depth or stencil, and must not be multisampled.
namespace Renderer {

/// Off until the platform turns it on, which it may do for single frames. From the first drawn frame
/// until the Engine is destroyed, one OpenGL ES 3.0 context must be current.
void SetDrawing(bool isDrawing);
bool IsDrawing();

/// The pass must be state of the Engine. Passes draw in the order in which they were added.
void AddPass(IRenderPass& pass);

/// The frame that was just drawn. Read it before the buffers are swapped.
Bitmap ReadFrame();
DrawCounts LastFrameCounts();

} // namespace Renderer
} // namespace underbunk
