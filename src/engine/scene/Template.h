#pragma once

#include "engine/async/Waits.h"
#include "engine/io/ContentValue.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>

namespace underbunk {

/// A file of nodes (JSON or a model) that can be copied into the scene. In content, its path.
/// A copy is released by destroying its node.
class Template {
public:
    struct Instantiation;

    Template() = default;
    explicit Template(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }

    /// Reads the file now rather than at the first copy. Throws ContentError.
    void Preload() const;

    /// A copy, awake when this returns, under the parent or else in the main scene. Without a pose
    /// the file's own holds, local to the parent. Throws ContentError.
    Node& Instantiate(Ref<Node> parent = nullptr, const std::optional<Pose>& worldPose = std::nullopt) const;

    /// To be awaited: gives the Ref<Node> of a copy a frame later, and makes none when the awaiter
    /// is gone by then.
    Instantiation InstantiateAsync(Ref<Node> parent = nullptr,
                                   const std::optional<Pose>& worldPose = std::nullopt) const;

private:
    std::string _path;
};

struct [[nodiscard]] Template::Instantiation : NextFrame {
    Template source;
    Ref<Node> parent;
    std::optional<Pose> worldPose;

    Ref<Node> await_resume() const { return &source.Instantiate(parent, worldPose); }
};

/// Fails when there is no such file.
void Read(const ContentValue& source, Template& value);

} // namespace underbunk
