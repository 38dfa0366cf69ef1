/*
 * Checks the engine's basics: rounding and number text, Euler angles, colour tags in the log, and
 * what survives an engine restart.
 */
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "support/EngineTest.h"

namespace underbunk {
namespace {

TEST(Numbers, RoundToEvenAndPrintWithoutNoise) {
    // Halves go to the even neighbour. 3e9 exceeds an int and is held at the largest one; NaN
    // gives 0.
    for (const auto& [value, rounded] : {std::pair{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {3e9f, 2147483647}, {NAN, 0}}) {
        EXPECT_EQ(RoundHalfToEven(value), rounded) << value;
    }
    for (const auto& [value, text] : {std::pair{25.0f, "25"}, {0.07f * 100, "7"}, {-3.2f, "-3.2"}, {-0.0f, "0"}}) {
        EXPECT_EQ(ToText(value), text);
    }
    EXPECT_EQ(ParseFloat(" 1.5 "), 1.5f);
    EXPECT_FALSE(ParseFloat("1,5"));
    EXPECT_FALSE(ParseInt("99999999999"));
}

TEST(EulerAngles, ComeBackAsTheSameRotationEvenLookingStraightDown) {
    // At an X of 90 or -90 the other two angles turn about the same axis and cannot be recovered
    // singly, so rotations are compared instead.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(-45, 0, -170), Vec3(90, 40, 25), Vec3(-90, 40, 25)}) {
        const Vec3 back = ToEuler(FromEuler(angles));
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_GT(std::abs(glm::dot(FromEuler(back), FromEuler(angles))), 0.99999f) << angles.x;
        EXPECT_GE(std::min({back.x, back.y, back.z}), 0);
    }
}

TEST(TerminalLog, ShowsColourTagsAsColoursOrNotAtAll) {
    EXPECT_EQ(Log::ForTerminal("<color=green>[A]</color> up", true), "\x1b[38;2;0;255;0m[A]\x1b[39m up");
    EXPECT_EQ(Log::ForTerminal("<color=#FFFFFF>[A]</color> up", false), "[A] up");
}

using Restarts = EngineTest;

TEST_F(Restarts, KeepPreferencesAndNothingElse) {
    static const EngineLocal<int> visits;
    *visits = 3;
    Preferences::SetInt("age", 7);
    Restart();
    EXPECT_EQ(*visits, 0);
    EXPECT_EQ(Preferences::GetInt("age"), 7);

    // Deeply nested, unfinished JSON: loading it must neither crash nor bring the old value back.
    dataFolder.Write("Preferences.json", std::string(100'000, '['));
    Restart();
    EXPECT_FALSE(Preferences::Has("age"));
}

} // namespace
} // namespace underbunk
