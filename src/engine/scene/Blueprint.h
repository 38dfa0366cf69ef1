#pragma once

#include "engine/base/Math.h"
#include "engine/io/Fields.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace underbunk {

/// A node as content describes it, with its templates expanded and its overrides applied. The
/// format is told in docs/content.md.
struct Blueprint {
    /// Turns a file that is not JSON, such as a model, into the JSON of a node.
    using Importer = std::function<Json(const std::string& path)>;
    static void AddImporter(const std::string& extension, Importer importer);

    Blueprint() = default;
    /// Use Content::Load, which reads each file once.
    explicit Blueprint(const std::string& path);

    /// Lays the description of a node, found in the given file, over this one.
    void Apply(const ContentValue& source, const std::string& file);

    std::string name;
    std::string files; ///< Those that had a say, the outermost first.
    bool isActive = true;
    std::optional<int> layer; ///< The parent's unless given.
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    Json spot; ///< The reference to the node that position and rotation count from, or null.
    Json components = Json::object();
    std::vector<Blueprint> children;

private:
    void ApplyToDescendants(const ContentValue& overrides, const std::string& file);
    Blueprint* FindNearest(std::string_view wantedName);
};

} // namespace underbunk
