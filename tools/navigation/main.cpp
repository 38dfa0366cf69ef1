// Bakes the area that guard and inmates walk on from the colliders of a template.

#include "Baker.h"
#include "app/types/Types.h"
#include "engine/io/Files.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "platform/posix/PosixFileSystem.h"

#include <fmt/ranges.h>

#include <span>

namespace underbunk {
namespace {

std::vector<Solid> SolidsUnder(const Node& root) {
    std::vector<Solid> solids;
    for (const Ref<Collider>& collider : root.GetComponentsInChildren<Collider>()) {
        // Switched-off colliders and triggers stop nobody, so they must not cut holes into the
        // area.
        if (!collider->IsEnabled() || collider->IsTrigger()) continue;
        solids.push_back({collider->WorldShape(), collider->GetNode().Layer() == LayerByName("Ground")});
    }
    return solids;
}

std::string ToFileText(const BakedArea& area) {
    // Rounds to whole centimetres, halves to the even one: 0.125 becomes 12.5, then 12, then 0.12.
    // Dividing as float keeps the printed number short.
    const auto centimetres = [](float metres) { return static_cast<float>(RoundHalfToEven(metres * 100)) / 100; };
    std::vector<std::string> vertices;
    std::vector<std::string> polygons;
    for (const Vec3& vertex : area.vertices) {
        vertices.push_back(
            fmt::format("        [{}, {}, {}]", centimetres(vertex.x), centimetres(vertex.y), centimetres(vertex.z)));
    }
    for (const std::vector<int>& outline : area.polygons)
        polygons.push_back(fmt::format("        [{}]", fmt::join(outline, ", ")));
    // Doubled braces print as single ones. Joining puts commas only between entries, as JSON
    // allows none after the last.
    return fmt::format("{{\n    \"vertices\": [\n{}\n    ],\n    \"polygons\": [\n{}\n    ]\n}}\n",
                       fmt::join(vertices, ",\n"), fmt::join(polygons, ",\n"));
}

void BakeFile(const std::string& contentFolder, const std::string& source, const std::string& result) {
    const Engine engine;
    // The folder must be mounted before the template is read, and the types added before it is
    // instantiated.
    Files::Mount(std::make_shared<PosixFileSystem>(), contentFolder, "");
    AddAllTypes();
    const BakedArea area = Bake(SolidsUnder(Template(source).Instantiate()));
    // Reached only when baking succeeded; an exception before this leaves an earlier result file
    // as it was.
    Files::Replace(contentFolder + "/" + result, ToFileText(area));
    fmt::print("{}: {} polygons\n", result, area.polygons.size());
}

} // namespace
} // namespace underbunk

int main(int argumentCount, char** argumentValues) {
    const std::span arguments(argumentValues, argumentCount);
    // The program's own name counts as the first of the four. Wrong usage exits with 2, a failed
    // bake with 1.
    if (arguments.size() != 4) {
        fmt::print(stderr, "Usage: bake_navigation CONTENT_FOLDER TEMPLATE RESULT (both within that folder)\n");
        return 2;
    }
    try {
        underbunk::BakeFile(arguments[1], arguments[2], arguments[3]);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
