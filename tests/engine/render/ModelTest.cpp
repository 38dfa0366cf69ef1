/*
 * Loads binary glTF models and checks their geometry, materials and animation. One test model is
 * assembled byte by byte, so the motion of its only clip is known exactly; the others are the
 * game's own files. The animation tests let time pass and then compare node positions, some of
 * them exactly, to show that nothing moved at all. Broken files and unknown clips must be reported
 * rather than ignored.
 */
#include "engine/render/model/Model.h"

#include "engine/io/Content.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/animation/Animator.h"
#include "support/EngineTest.h"

#include <array>
#include <bit>

namespace underbunk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A model of one empty node, whose clip "Stride" takes it two metres forward in a second.
std::string StridingModel() {
    // The buffer holds eight floats in 32 bytes: two key times first, then from byte 8 two
    // positions.
    std::string json =
        R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"name": "Strider"}],
        "buffers": [{"byteLength": 32}], "bufferViews": [{"buffer": 0, "byteLength": 32}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2},
                      {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2, "byteOffset": 8}],
        "animations": [{"name": "Stride", "samplers": [{"input": 0, "output": 1}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]})";
    // Chunks must end on a multiple of four bytes. A length already divisible gets four spaces
    // more, which is harmless in JSON.
    json.append(4 - json.size() % 4, ' ');
    const auto bytesOf = [](auto value) {
        const auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
        return std::string(bytes.begin(), bytes.end());
    };
    const auto word = [&](std::size_t value) { return bytesOf(static_cast<std::uint32_t>(value)); };
    // Times 0 and 1, then the positions (0, 0, 0) and (0, 0, 2).
    const std::string keys = bytesOf(std::array<float, 8>{0, 1, 0, 0, 0, 0, 0, 2});
    // The zero byte is added as a character, because a string literal would be cut off at it.
    const std::string chunks = word(json.size()) + "JSON" + json + word(keys.size()) + "BIN" + '\0' + keys;
    // The total length counts the 12 bytes of the header itself: mark, version and length.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

class Models : public EngineTest {
protected:
    Node& BuildGuard() {
        // Only the two clips listed loop; "Give" is not among them and therefore plays once.
        return Build(R"({"template": "models/characters/guard.glb", "name": "Renamed",
                         "components": {"Animator": {"loops": ["Idle", "Walking"], "defaultClip": "Idle"}}})");
    }
};

TEST_F(Models, ArriveInGameSpaceWithTheirSceneData) {
    Node& cell = Template("models/prison/player_cell.glb").Instantiate();

    const Ref<Node> toilet = cell.Find("ToiletSpot");
    EXPECT_GT(toilet->Position().x, 1) << "the toilet stands at the east wall";
    EXPECT_NEAR(toilet->Forward().x, -1, 1e-3f) << "and faces west";
    EXPECT_EQ(cell.Find("PlayerCellGroundColliders")->Layer(), LayerByName("Ground"));

    const Mesh& mesh = *Content::Load<Model>("models/cell/stool.glb").parts[0].mesh;
    for (std::size_t first = 0; first < mesh.Indices().size(); first += 3) {
        const auto corner = [&](std::size_t index) { return mesh.Vertices()[mesh.Indices()[first + index]]; };
        // The cross product follows the order of the corners. If a change of handedness left that
        // order as it was, the face would point against its normals and the product would turn
        // negative.
        const Vec3 front = cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        ASSERT_GE(dot(front, corner(0).normal + corner(1).normal + corner(2).normal), 0) << "triangle " << first / 3;
    }
}

TEST_F(Models, ABrokenFileIsReportedByName) {
    const std::string whole = Content::Read("models/cell/stool.glb");
    // An empty file, one with the right first four bytes but nothing valid after them, and a good
    // one cut in half.
    for (const std::string& bytes : {std::string(), std::string("glTF nonsense"), whole.substr(0, whole.size() / 2)}) {
        WriteContent("broken.glb", bytes);
        EXPECT_THAT([] { Template("broken.glb").Instantiate(); }, ThrowsMessage<ContentError>(HasSubstr("broken.glb")));
    }
}

TEST_F(Models, ChangingAMaterialLeavesOtherCopiesAlone) {
    const Template stool("models/cell/stool.glb");
    const Ref<MeshRenderer> changed = stool.Instantiate().GetComponent<MeshRenderer>();
    const Ref<MeshRenderer> other = stool.Instantiate().GetComponent<MeshRenderer>();

    const Ref<Material> own = &changed->OwnMaterial();
    own->SetColor(Colors::Red);
    // Taken after the own copy was made, so the list holds that copy and putting it back must
    // bring back the same object, still red, without copying again.
    const std::vector<SharedMaterial> kept = changed->Materials();
    changed->SetMaterial(Material::Load("materials/Ghost.json"));
    changed->OwnMaterial().SetColor(Colors::Blue);
    changed->SetMaterials(kept);

    EXPECT_EQ(&changed->OwnMaterial(), own.Get());
    EXPECT_EQ(own->GetColor(), Colors::Red);
    EXPECT_EQ(other->Materials()[0]->GetColor(), Colors::White);
    // The blue went to a copy made for this renderer, not to the shared material that others load.
    EXPECT_NE(Material::Load("materials/Ghost.json")->GetColor(), Colors::Blue);
}

TEST_F(Models, AClipFadesInFreezesAndHoldsItsEnd) {
    Node& guard = BuildGuard();
    const Ref<Animator> animator = guard.GetComponent<Animator>();
    const Ref<Node> grip = guard.Find("Grip");
    const auto distanceFromOffer = [&] { return distance(grip->Position(), Vec3(0.1f, 1.15f, 0.55f)); };

    // The fade takes 2 s, so after 1 s the pose is still a mixture of both clips.
    animator->CrossFade("Give", 2);
    RunSeconds(1);
    const float halfway = distanceFromOffer();
    EXPECT_GT(halfway, 0.1f) << "the clip has the hand out by now, but the fade has not";

    animator->SetSpeed(0);
    RunSeconds(2);
    // Speed 0 stops the fade along with the clip, hence the exact comparison.
    EXPECT_EQ(distanceFromOffer(), halfway);

    animator->SetSpeed(1);
    // With the first second this makes 2.2 s, just past the end of the fade.
    RunSeconds(1.2f);
    EXPECT_LT(distanceFromOffer(), 0.05f);

    RunSeconds(5);
    const std::uint32_t ended = grip->PoseVersion();
    RunSeconds(1);
    // Once the clip has ended, the pose is no longer written, even with the same values.
    EXPECT_EQ(grip->PoseVersion(), ended);

    animator->Play("Dance");
    // An unknown name is logged once and leaves the current clip in place.
    EXPECT_EQ(log.TakeErrors("has no clip \"Dance\""), 1);
    EXPECT_EQ(animator->CurrentClip(), "Give");
}

TEST_F(Models, AClipCarriesItsRootAlongOnlyWhenAskedTo) {
    WriteContent("strider.glb", StridingModel());
    const Node& strider = Build(R"({"template": "strider.glb", "rotation": [0, 90, 0],
                                    "components": {"Animator": {"loops": ["Stride"], "defaultClip": "Stride"}}})");
    RunSeconds(0.5f);
    EXPECT_EQ(strider.Position(), Vec3(0));

    strider.GetComponent<Animator>()->SetAppliesRootMotion(true);
    // The clip covers 2 m a second, so 2 s make 4 m, along +X because of the turn by 90 degrees.
    // At each loop the clip jumps back from 2 to 0, and that jump must not be taken as movement.
    RunSeconds(2);
    EXPECT_LT(distance(strider.Position(), Vec3(4, 0, 0)), 0.05f) << "the way it faces, and on across the loop's seam";
}

TEST_F(Models, AnUnseenLoopMovesOnlyWhatItCarries) {
    Node& guard = BuildGuard();
    guard.GetComponent<Animator>()->Play("Walking");
    const Ref<Node> grip = guard.Find("Grip");
    const Vec3 rest = grip->Position();
    RunSeconds(10.1f);
    // No camera was built, so nothing sees the guard, and his empty hand is left unposed.
    EXPECT_EQ(grip->Position(), rest);

    const Node& pack = grip->CreateChild("Pack");
    // Gives the pose a frame to catch up now that the hand carries something; without it the later
    // distance could come from that first jump alone.
    RunFrames(1);
    const Vec3 earlier = pack.Position();
    RunSeconds(0.15f);
    EXPECT_GT(distance(pack.Position(), earlier), 0.02f);
}

} // namespace
} // namespace underbunk
