/*
 * Walks an agent over navigation meshes and checks its route, facing and stopping place. A small
 * hand-written mesh gives walks whose lengths can be worked out on paper; the prison's own mesh is
 * tested together with its solid colliders. Walks are recorded frame by frame, so tests can judge
 * the whole way as well as its end.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "support/PhysicsTest.h"

namespace underbunk {
namespace {

class Agents : public PhysicsTest {
protected:
    // The speed of 3 is used again below to turn walking time into distance and to predict
    // velocities.
    void SetUp() override { _agent = BuildAt({}, R"("NavMeshAgent": {"speed": 3})").GetComponent<NavMeshAgent>(); }

    /// A U of corridors 1 wide round the wall from (1, 0) to (2, 3), and an island.
    void BuildCorridors() {
        // The last polygon, the island, shares no vertex with the others, so no path leads there.
        // The six-cornered one lists vertices 5 and 6 along its straight side, which gives it a
        // whole edge in common with each corridor.
        WriteContent("corridors.json", R"({
            "vertices": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0], [0, 0, 3], [1, 0, 3], [2, 0, 3], [3, 0, 3],
                         [0, 0, 4], [3, 0, 4], [5, 0, 0], [5, 0, 2], [7, 0, 0]],
            "polygons": [[0, 4, 5, 1], [2, 6, 7, 3], [4, 8, 9, 7, 6, 5], [10, 11, 12]]})");
        BuildAt({}, R"("NavMesh": {"file": "corridors.json"})");
    }

    void BuildPrison() {
        Template("navigation/PrisonSolids.json").Instantiate();
        BuildAt({}, R"("NavMesh": {"file": "navigation/prison.json"})");
    }

    /// Where the agent was in each frame until it stood.
    std::vector<Vec3> Walk(Vec3 from, Vec3 to) {
        _agent->GetNode().SetPosition(from);
        _agent->SetDestination(to);
        std::vector trail{from};
        // Velocity is already set when the destination is, so the loop can start before any frame
        // has run. The limit of 2000 entries ends a walk that never comes to rest.
        while (Agent().Velocity() != Vec3() && trail.size() < 2000) {
            RunFrames(1);
            trail.push_back(_agent->GetNode().Position());
        }
        return trail;
    }

    void ExpectClearWay(const std::string& fromSpot, const std::string& toSpot) {
        SCOPED_TRACE(fromSpot + " to " + toSpot);
        const Vec3 goal = Scenes::Find(toSpot + "Spot")->Position();
        const std::vector<Vec3> trail = Walk(Scenes::Find(fromSpot + "Spot")->Position(), goal);
        EXPECT_THAT(trail.back(), IsNear(goal, 0.05f));
        // The sphere spans heights from 0.2 to 0.6 above the agent's place, so the floor is not
        // counted but a bed or wall in the way is.
        for (const Vec3& place : trail) ASSERT_TRUE(Physics::OverlapSphere(place + Axis::Up * 0.4f, 0.2f).empty());
    }

    NavMeshAgent& Agent() { return *_agent; }

private:
    Ref<NavMeshAgent> _agent;
};

TEST_F(Agents, EachWalkTakesTheShortestWayToTheNearestReachablePoint) {
    struct Case {
        Vec3 from;
        Vec3 to;
        Vec3 end;
        float length;
    };
    // From (1, 0, 1) the way round the wall is 2 up, 1 across and 2 down, so 5. From (3, 0, 2) two
    // diagonals of 1.41 join the same 1 across. The island goal ends at the near corridor's edge,
    // and a start off the mesh first takes the 1 to its nearest point, then 3 along the side.
    BuildCorridors();
    for (const Case& walk :
         {Case{{1, 0, 1}, {2, 0, 1}, {2, 0, 1}, 5}, Case{{2.5f, 0, 3}, {0.5f, 0, 3}, {0.5f, 0, 3}, 2},
          Case{{0.5f, 0, 0}, {0.5f, 0, 4}, {0.5f, 0, 4}, 4}, Case{{2, 0, 1}, {5.5f, 0, 1}, {3, 0, 1}, 1},
          Case{{-1, 0, 3}, {0, 2, 0}, {0, 0, 0}, 4}, Case{{3, 0, 2}, {0, 0, 2}, {0, 0, 2}, 1 + 2 * std::sqrt(2.0f)}}) {
        const std::vector<Vec3> trail = Walk(walk.from, walk.to);
        EXPECT_THAT(trail.back(), IsNear(walk.end, 1e-3f));
        // The trail includes the start, so its size less one is the number of frames walked.
        EXPECT_NEAR(static_cast<float>(trail.size() - 1) * Time::VirtualDeltaTime * 3, walk.length, 0.06f);
    }
}

TEST_F(Agents, AnAgentFacesItsWayAndStopsWhenToldOrSwitchedOff) {
    BuildCorridors();
    Node& node = Agent().GetNode();
    node.SetPosition({0.5f, 0, 4});
    Agent().SetDestination({0.5f, 0, 0});
    EXPECT_THAT(Agent().Velocity(), IsNear(Vec3(0, 0, -3), 1e-3f));
    RunSeconds(0.5f);
    EXPECT_THAT(node.Forward(), IsNear(-Axis::Forward, 1e-3f));

    Agent().ResetPath();
    EXPECT_EQ(Agent().Velocity(), Vec3());
    Agent().SetDestination({});
    // Switching off drops the destination just set, and switching on must not revive it. The agent
    // therefore stays where 0.5 s at speed 3 took it: 4 - 1.5 = 2.5.
    Agent().SetEnabled(false);
    Agent().SetEnabled(true);
    RunSeconds(1);
    EXPECT_THAT(node.Position(), IsNear(Vec3(0.5f, 0, 2.5f), 1e-3f));
}

TEST_F(Agents, ThePrisonsSpotsAreConnected) {
    BuildPrison();
    for (const auto& [from, to] : {std::pair{"GuardBase", "GuardStanding"},
                                   {"GuardStanding", "GuardTrade"},
                                   {"GuardTrade", "GuardBase"},
                                   {"GuardStanding", "WakeUp"}}) {
        ExpectClearWay(from, to);
    }
    // Each inmate's three spots form a closed round, and the guard must also reach the stand
    // beside him from his base.
    for (int number = 1; number <= 6; ++number) {
        const std::string inmate = fmt::format("Inmate{}", number);
        ExpectClearWay(inmate + "Bed", inmate + "Selling");
        ExpectClearWay(inmate + "Selling", inmate + "Idling");
        ExpectClearWay(inmate + "Idling", inmate + "Bed");
        ExpectClearWay("GuardBase", inmate + "GuardStand");
    }
}

TEST_F(Agents, TheGuardStopsAtTheEdgeOfTheHole) {
    BuildPrison();
    // The goal lies in the hole. The larger of |x| and |z| gives the distance to a square edge
    // around the origin, whichever side the guard arrives on.
    const Vec3 end = glm::abs(Walk(Scenes::Find("GuardStandingSpot")->Position(), {0, -1, 0}).back());
    EXPECT_NEAR(std::max(end.x, end.z), 1, 0.15f);
}

} // namespace
} // namespace underbunk
