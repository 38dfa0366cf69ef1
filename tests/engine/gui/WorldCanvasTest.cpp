/*
 * Checks where world canvases that stay legible are drawn, measured as angles from a viewer at the
 * origin. Two clouds, of which just the first also keeps to the middle, are moved through the same
 * places. Each resulting angle is compared with a table, to a hundredth of a degree.
 */
#include "engine/gui/canvas/WorldCanvas.h"

#include "support/EngineTest.h"

#include <cmath>

namespace underbunk {
namespace {

class SpeechInTheWorld : public EngineTest {
protected:
    /// Where a legible canvas at that place is drawn for a viewer at the origin looking along +Z, in degrees
    /// beside his gaze (to his left) and above it.
    static Vec2 DrawnAt(Node& cloud, Vec3 place) {
        cloud.SetPosition(place);
        // Column 3 of the canvas matrix is its translation, so this is the drawn centre, which may
        // differ from the place just set on the node.
        const Vec3 drawn = cloud.GetComponent<WorldCanvas>()->ToWorld({}).value()[3];
        return glm::degrees(Vec2(std::atan2(drawn.x, drawn.z), std::atan2(drawn.y, glm::length(Horizontal(drawn)))));
    }

    static Vec2 DegreesTo(Vec3 place) {
        return glm::degrees(Vec2(std::atan2(place.x, place.z), std::atan2(place.y, glm::length(Horizontal(place)))));
    }

    Node& guardsCloud = Build(
        R"({"name": "GuardsCloud", "components": {"WorldCanvas": {"staysLegible": true, "keepsToTheMiddle": true}}})");
    Node& pricesCloud = Build(R"({"name": "PricesCloud", "components": {"WorldCanvas": {"staysLegible": true}}})");
};

TEST_F(SpeechInTheWorld, ACloudSinksBelowTheTopAndTheGuardsAlsoKeepsBesideTheGaze) {
    struct Case {
        Vec3 place;
        Vec2 guards;
        Vec2 prices;
    };
    const Vec3 near{0.5f, 0.4f, 5};
    const Vec3 farOut{4, 0, 1};
    // At (3, 3, 3) the true angles are 45 and about 35 degrees: both clouds sink to 9, and the
    // guard's also comes in to 12. Places within those limits keep their own angles, and so does
    // farOut, about 76 degrees aside.
    const Case cases[] = {
        {{0, 0, 5}, {0, 0}, {0, 0}},
        {near, DegreesTo(near), DegreesTo(near)},
        {{4, 0, 4}, {12, 0}, {45, 0}},
        {{-4, 0, 4}, {-12, 0}, {-45, 0}},
        {{0, 4, 4}, {0, 9}, {0, 9}},
        {{3, 3, 3}, {12, 9}, {45, 9}},
        {farOut, DegreesTo(farOut), DegreesTo(farOut)},
    };
    for (const auto& [place, guards, prices] : cases) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.y << ", " << place.z);
        const Vec2 guardsDrawn = DrawnAt(guardsCloud, place);
        EXPECT_NEAR(guardsDrawn.x, guards.x, 0.01);
        EXPECT_NEAR(guardsDrawn.y, guards.y, 0.01);
        const Vec2 pricesDrawn = DrawnAt(pricesCloud, place);
        EXPECT_NEAR(pricesDrawn.x, prices.x, 0.01);
        EXPECT_NEAR(pricesDrawn.y, prices.y, 0.01);
    }
}

} // namespace
} // namespace underbunk
