#include "engine/gui/canvas/WorldCanvas.h"

#include "support/EngineTest.h"

#include <cmath>

namespace underbunk {
namespace {

class SpeechInTheWorld : public EngineTest {
protected:
    /// Where a legible canvas at that place is drawn for a viewer at the origin looking along +Z, in degrees
    /// beside his gaze (to his left) and above it.
    Vec2 DrawnAt(Vec3 place) {
        _cloud.SetPosition(place);
        const Vec3 drawn = _cloud.GetComponent<WorldCanvas>()->ToWorld({}).value()[3];
        return glm::degrees(Vec2(std::atan2(drawn.x, drawn.z), std::atan2(drawn.y, glm::length(Horizontal(drawn)))));
    }

private:
    Node& _cloud = Build(R"({"name": "Cloud", "components": {"WorldCanvas": {"staysLegible": true}}})");
};

TEST_F(SpeechInTheWorld, ACloudKeepsToTheMiddleOfTheViewAndLeavesWhatIsThereWhereItIs) {
    struct Case {
        Vec3 place;
        Vec2 degrees;
    };
    const Case cases[] = {
        {{0, 0, 5}, {0, 0}},
        {{0.5f, 0.4f, 5},
         {glm::degrees(std::atan2(0.5f, 5.0f)), glm::degrees(std::atan2(0.4f, std::hypot(0.5f, 5.0f)))}},
        {{4, 0, 4}, {12, 0}},
        {{-4, 0, 4}, {-12, 0}},
        {{0, 4, 4}, {0, 9}},
        {{3, 3, 3}, {12, 9}},
    };
    for (const auto& [place, degrees] : cases) {
        const Vec2 drawn = DrawnAt(place);
        EXPECT_NEAR(drawn.x, degrees.x, 0.01) << place.x << ", " << place.y;
        EXPECT_NEAR(drawn.y, degrees.y, 0.01) << place.x << ", " << place.y;
    }
}

} // namespace
} // namespace underbunk
