/*
 * Turns references in content into nodes, searching outwards from the node they are written on.
 * Each scope is searched with all under it before its parent gets a turn, so a match close by wins
 * over a distant one.
 */
#include "engine/scene/References.h"

#include <fmt/format.h>

namespace underbunk {
namespace {

Ref<Node> FindFrom(Node& scope, std::string_view path) {
    if (path == "." || path == scope.Name()) return &scope;
    const std::string ownPrefix = scope.Name() + "/";
    // Find looks only below the scope, so the scope's own name is cut off: from "Cell",
    // "Cell/Door" becomes "Door".
    return scope.Find(path.starts_with(ownPrefix) ? path.substr(ownPrefix.size()) : path);
}

} // namespace

Node& ResolveNode(const ContentValue& source) {
    const auto reference = source.As<std::string>();
    const std::string path = reference.substr(0, reference.find('#'));
    for (Node* scope = source.Scope(); scope; scope = scope->Parent()) {
        if (const Ref<Node> found = FindFrom(*scope, path)) return *found;
    }
    source.Fail(fmt::format("there is no node \"{}\"", path));
}

std::vector<Ref<Component>> ResolveComponents(const ContentValue& source) {
    auto components = ResolveNode(source).GetComponents<Component>();
    const auto reference = source.As<std::string>();
    if (const std::size_t mark = reference.find('#'); mark != std::string::npos) {
        // "Door#opened" keeps the components of Door qualified "opened". The list may end up empty
        // without a failure.
        std::erase_if(components, [&](const auto& each) { return each->Qualifier() != reference.substr(mark + 1); });
    }
    return components;
}

void Read(const ContentValue& source, Ref<Node>& node) { node = &ResolveNode(source); }

} // namespace underbunk
