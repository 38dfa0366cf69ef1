/*
 * Draws the prison with and without its floor plan and compares the frames. From a spot in each
 * room the camera looks in four directions, with a small budget for changed pixels. The triangle
 * totals must show that the plan saves real work.
 */
#include "engine/render/visibility/FloorPlan.h"

#include "engine/base/Screen.h"
#include "engine/io/Content.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace underbunk {
namespace {

/// Pixels that differ by more than the clouds drift in a frame.
int CountChangedPixels(const Bitmap& first, const Bitmap& second) {
    int count = 0;
    // Green alone stands for the pixel: the loop starts at the second of four channels. Both
    // pictures need the same size, since only the first one's length bounds it.
    for (std::size_t green = 1; green < first.pixels.size(); green += 4) {
        count += std::abs(first.pixels[green] - second.pixels[green]) > 12 ? 1 : 0;
    }
    return count;
}

using PrisonFloorPlan = EngineTest;

TEST_F(PrisonFloorPlan, SavesTrianglesAndHidesNothingThatCanBeSeen) {
    Screen::Current().size = {256, 144};
    for (const std::string& file : Content::List("models/prison")) Template("models/prison/" + file).Instantiate();
    Node& eye = Build(R"({"name": "Eye", "components": {"Camera": {}, "DirectionalLight": {}}})");
    Node& plan = Template("scenes/core/FloorPlan.json").Instantiate();

    int trianglesWithPlan = 0;
    int trianglesWithout = 0;
    const auto draw = [&](bool hasPlan, int& triangles) {
        plan.SetActive(hasPlan);
        const Bitmap frame = DrawFrame();
        // The counts belong to the last frame, so they are read straight after drawing. Each call
        // sets the plan's state itself, so the two calls below may run in either order.
        triangles += Renderer::LastFrameCounts().triangles;
        return frame;
    };
    for (const FloorPlan::Box& room : plan.GetComponent<FloorPlan>()->Rooms()) {
        // A room whose top is below ground is viewed from a fixed spot looking up 30 degrees,
        // others from near their centre at eye height.
        const bool isUnderground = room.max.y < 0;
        eye.SetPosition(isUnderground ? Vec3(0, -1, -1)
                                      : Horizontal(room.GetBounds().center) + Vec3(0.4f, 1.6f, -0.5f));
        for (const float yaw : {10.0f, 100.0f, 190.0f, 280.0f}) {
            eye.SetRotation(FromEuler({isUnderground ? -30 : 12, yaw, 0}));
            EXPECT_LT(CountChangedPixels(draw(true, trianglesWithPlan), draw(false, trianglesWithout)), 10)
                << room.name << " at a yaw of " << yaw;
        }
    }
    // If the views cost 900 triangles without the plan, fewer than 600 must remain with it.
    EXPECT_LT(trianglesWithPlan, trianglesWithout * 2 / 3);
}

} // namespace
} // namespace underbunk
