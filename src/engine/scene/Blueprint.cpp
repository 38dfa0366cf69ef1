/*
 * Builds a tree of node descriptions by laying JSON over templates. The constructor reads a file
 * through the importer for its extension, or else as plain JSON, and hands it to Apply, which
 * calls itself for children and for overrides of descendants. A "template" leads through
 * LoadTemplate and Content to the constructor of another Blueprint, so files nest by recursion.
 */
#include "engine/scene/Blueprint.h"

#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/scene/Layers.h"

#include <fmt/format.h>

#include <map>

namespace underbunk {
namespace {

const EngineLocal<std::map<std::string, Blueprint::Importer>> importers;
const EngineLocal<int> templateDepth;

Json ReadNodeFile(const std::string& path) {
    for (const auto& [extension, importer] : *importers) {
        if (path.ends_with(extension)) return importer(path);
    }
    return Content::ReadJson(path);
}

const Blueprint& LoadTemplate(const ContentValue& source) {
    constexpr int MaxDepth = 24;
    const auto path = source.As<std::string>();
    if (!Content::Exists(path)) source.Fail(fmt::format("there is no file \"{}\"", path));
    // Files that include each other would recurse without end, so the count of open loads is
    // limited. A chain of honest templates meets the same limit.
    if (*templateDepth >= MaxDepth) source.Fail("templates include each other");

    struct Nesting {
        Nesting() { ++*templateDepth; }
        // Runs also when the load throws, so a failed file does not count against later ones.
        ~Nesting() { --*templateDepth; }
    } const nesting;
    return Content::Load<Blueprint>(path);
}

} // namespace

void Blueprint::AddImporter(const std::string& extension, Importer importer) {
    (*importers)[extension] = std::move(importer);
}

Blueprint::Blueprint(const std::string& path) { Apply(ContentValue(ReadNodeFile(path), path), path); }

void Blueprint::Apply(const ContentValue& source, const std::string& file) {
    Fields fields(source);
    // This must come first, as the assignment replaces the whole blueprint. It works on a copy, so
    // the changes below do not reach the loaded template.
    if (const auto base = fields.Claim("template")) *this = LoadTemplate(*base);
    // The newest file stands in front, as in "room.json over crate.json". The test keeps a file
    // from being listed twice in a row when it is applied again to the same node.
    if (!files.starts_with(file)) files = files.empty() ? file : fmt::format("{} over {}", file, files);

    fields.Optional("name", name);
    fields.Optional("active", isActive);
    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
    if (const auto layerName = fields.Claim("layer")) layer = ReadLayer(*layerName);
    if (const auto at = fields.Claim("at")) spot = at->Raw();
    // A merge patch: fields that the changes leave out survive, and a null removes a component.
    if (const auto changes = fields.Claim("components")) components.merge_patch(changes->Raw());
    if (const auto added = fields.Claim("children")) {
        // New children go after those of the template, which keep their positions;
        // Model::NodesOfCopy depends on that.
        for (const ContentValue& child : added->Items()) children.emplace_back().Apply(child, file);
    }
    // Done after "children", so that an override can also reach a child added just above.
    if (const auto overrides = fields.Claim("nodes")) ApplyToDescendants(*overrides, file);
    fields.RefuseUnclaimed();
    if (name.empty()) fields.Fail("\"name\" is missing");
}

void Blueprint::ApplyToDescendants(const ContentValue& overrides, const std::string& file) {
    for (const std::string& path : overrides.Names()) {
        Blueprint* found = this;
        for (const std::string_view step : Split(path, '/')) {
            // Each step may skip levels: "arm/hand" finds the nearest "arm" below this node, then
            // the nearest "hand" below that. Overrides apply in turn, so a path has to use the
            // names that earlier ones have given.
            found = found->FindNearest(step);
            if (!found) overrides.Fail(fmt::format("there is no node \"{}\"", path));
        }
        found->Apply(overrides.Member(path).value(), file);
    }
}

Blueprint* Blueprint::FindNearest(std::string_view wantedName) {
    // Searches breadth first, so a shallower node wins over a deeper one of the same name, and the
    // earlier one wins within a level. The starting node itself is not a match.
    std::vector<Blueprint*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (Blueprint& child : queue[next]->children) {
            if (child.name == wantedName) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

} // namespace underbunk
