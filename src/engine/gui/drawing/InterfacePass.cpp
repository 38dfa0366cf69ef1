/*
 * Collects canvases into a fresh Painter and sends its batches to OpenGL. World canvases are
 * culled and sorted for each view, while screen canvases are painted in their list's order under a
 * pixel projection. Both ways share one Resources object, which holds the programs, the textures
 * and the vertex buffer. Painting has to be finished before drawing, since it may still add
 * letters to the glyph texture.
 */
#include "engine/gui/drawing/InterfacePass.h"

#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/canvas/WorldCanvas.h"
#include "engine/gui/drawing/GlyphAtlas.h"
#include "engine/gui/drawing/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/VertexArray.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstddef>
#include <map>

namespace underbunk {
namespace {

/// Filtering straight alpha would draw a fringe round every sprite.
Bitmap Premultiplied(Bitmap picture) {
    // Four bytes a pixel, alpha last and left as it is. A channel of 200 at alpha 128 becomes 200
    // * 128 / 255 = 100.
    for (auto pixel = picture.pixels.begin(); pixel != picture.pixels.end(); pixel += 4) {
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * pixel[3] / 255);
    }
    return picture;
}

} // namespace

// Its members create OpenGL objects, so it can only be built while a context is current.
class InterfacePass::Resources {
public:
    // Expects an atlas that is already premultiplied; run-time pictures are converted in
    // TextureOf.
    explicit Resources(const Bitmap& atlas) : _atlas(atlas), _atlasSize(atlas.width, atlas.height) {
        using Vertex = Painter::Vertex;
        // glTexParameteri acts on the texture that is bound, so this comes first.
        _atlas.Bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2); // Beyond it the sprites run into each other.
        // Locations and offsets tie Painter::Vertex to the inputs of interface.vert; change them
        // together.
        _vertexArray.SetAttributes(_vertices, sizeof(Vertex),
                                   {{.location = 0, .size = 3, .offset = offsetof(Vertex, position)},
                                    {.location = 1, .size = 2, .offset = offsetof(Vertex, texture)},
                                    {.location = 2, .size = 1, .offset = offsetof(Vertex, glyphEdge)},
                                    {.location = 3, .offset = offsetof(Vertex, color)},
                                    {.location = 4, .offset = offsetof(Vertex, clipDistances)}});
    }

    // The painter keeps a pointer to the glyph atlas, so it must not outlive this object.
    Painter NewPainter() { return {_glyphs, _atlasSize}; }
    void WarmUp() { _glyphs.WarmUp(); }

    void Draw(const Painter& painter, const Mat4& viewProjection, const StretchedDepth* depth = nullptr) {
        // Frees the textures of pictures that nobody holds any more.
        std::erase_if(_pictures, [](const auto& entry) { return entry.first.expired(); });
        // The textures carry colour already multiplied by alpha, so the source is added whole.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const gl::Program& program = depth ? _depthTestingProgram : _program;
        program.Use();
        program.Set("viewProjection", viewProjection);
        program.Set("sprites", 0);
        program.Set("glyphs", 1);
        if (depth) {
            program.Set("worldDepth", 2);
            program.Set("texelsPerPixel", depth->texelsPerPixel);
            depth->texture->Bind(2);
        }
        _glyphs.GetTexture().Bind(1);
        // In the order of painting, since later batches blend over earlier ones. All of them reuse
        // one buffer, which is why each is uploaded right before its draw.
        for (const Painter::Batch& batch : painter.Batches()) {
            TextureOf(batch.picture).Bind(0);
            _vertices.Upload(batch.vertices, GL_STREAM_DRAW);
            _vertexArray.Draw(0, static_cast<int>(batch.vertices.size()));
        }
    }

private:
    const gl::Texture& TextureOf(const std::shared_ptr<const Bitmap>& picture) {
        // A picture is converted and uploaded on its first draw only, so later changes to its
        // pixels would not show. The reference stays good while others are added, as a std::map
        // does not move its entries.
        if (!picture) return _atlas;
        const auto found = _pictures.find(picture);
        return (found != _pictures.end() ? found : _pictures.emplace(picture, Premultiplied(*picture)).first)->second;
    }

    gl::Program _program{"interface.vert", "interface.frag"};
    gl::Program _depthTestingProgram{"interface.vert", "interface.frag", {"TESTS_DEPTH"}};
    gl::Buffer _vertices{GL_ARRAY_BUFFER};
    gl::VertexArray _vertexArray;
    gl::Texture _atlas;
    Vec2 _atlasSize;
    GlyphAtlas _glyphs;
    // Weak keys do not keep a picture alive. Ordering by owner still holds after a key expires,
    // which comparing addresses could not promise.
    std::map<std::weak_ptr<const Bitmap>, gl::Texture, std::owner_less<>> _pictures;
};

InterfacePass::InterfacePass() { Renderer::AddPass(*this); }

// Defined here, where Resources is complete, because the unique_ptr has to delete it.
InterfacePass::~InterfacePass() = default;

void InterfacePass::DrawWorldCanvases(const View& view, const StretchedDepth* depth) {
    // Blending needs the far canvases first. A multimap keeps canvases that are equally far away,
    // where a map would drop one.
    std::multimap<float, std::pair<Placement, Mat4>, std::greater<>> farthestFirst;
    for (const WorldCanvas* canvas : WorldCanvas::AllLive()) {
        const Node& node = canvas->GetNode();
        const std::optional<Mat4> toWorld = canvas->ToWorld(view.Eye());
        if (!toWorld || !view.Layers().Contains(node.Layer())) continue;
        const Placement root = canvas->RootPlacement();
        const Bounds reach{{}, Vec3(root.area.Size(), 0)}; // Twice its size: children may stick out.
        if (view.MaySee(reach.Transformed(*toWorld))) {
            farthestFirst.emplace(glm::distance(node.Position(), view.Eye().position), std::pair(root, *toWorld));
        }
    }
    // With nothing in sight, the resources are not even created.
    if (farthestFirst.empty()) return;

    Painter painter = GetResources().NewPainter();
    // The matrix goes into the vertices, so canvases with different transforms can share a batch.
    for (const auto& [distance, canvas] : farthestFirst) painter.PaintCanvas(canvas.first, canvas.second);
    GetResources().Draw(painter, view.ViewProjection(), depth);
}

void InterfacePass::DrawOverlay(Vec2 screenSize) {
    GetResources().WarmUp();
    Painter painter = GetResources().NewPainter();
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        const Ref<Camera> camera = canvas->GetCamera();
        // A canvas without a camera is always painted; one with a camera only while that camera is
        // active and enabled.
        if (!camera || camera->IsActiveAndEnabled()) painter.PaintCanvas(canvas->RootPlacement(), Mat4());
    }
    // Puts the origin at the bottom left, one unit to a pixel: on a screen 1920 wide, x = 960
    // lands in the middle.
    GetResources().Draw(painter, glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y));
}

InterfacePass::Resources& InterfacePass::GetResources() {
    if (!_resources) _resources = std::make_unique<Resources>(Premultiplied(Bitmap(SpriteAtlas::Get().image)));
    return *_resources;
}

} // namespace underbunk
