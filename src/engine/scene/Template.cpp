/*
 * Turns a content path into nodes: Content loads the Blueprint and NodeBuilder builds it under a
 * parent, at once or when an awaited Instantiation resumes.
 */
#include "engine/scene/Template.h"

#include "engine/io/Content.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Scenes.h"

namespace underbunk {

void Template::Preload() const { Content::Load<Blueprint>(_path); }

Node& Template::Instantiate(Ref<Node> parent, const std::optional<Pose>& worldPose) const {
    return NodeBuilder::BuildUnder(parent ? *parent : Scenes::MainRoot(), Content::Load<Blueprint>(_path), worldPose);
}

Template::Instantiation Template::InstantiateAsync(Ref<Node> parent, const std::optional<Pose>& worldPose) const {
    // The empty braces are the NextFrame base. The Template is copied in, so the awaitable does
    // not depend on this one's life.
    return {{}, *this, parent, worldPose};
}

void Read(const ContentValue& source, Template& value) {
    value = Template(source.As<std::string>());
    if (!Content::Exists(value.Path())) source.Fail("there is no file \"" + value.Path() + "\"");
    value.Preload(); // So that no frame of play has to.
}

} // namespace underbunk
