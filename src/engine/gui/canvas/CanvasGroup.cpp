/*
 * Settles whether a node may be worked by asking the groups from it up to the root, and fades a
 * group with a tween on its alpha.
 */
#include "engine/gui/canvas/CanvasGroup.h"

#include "engine/io/Fields.h"
#include "engine/scene/Node.h"

namespace underbunk {

bool CanvasGroup::AllowsInteraction(const Node& node) {
    const Ref<CanvasGroup> group = node.GetComponent<CanvasGroup>();
    // One locked group suffices; an interactable group further down cannot lift it.
    return (!group || group->_isInteractable) && (!node.Parent() || AllowsInteraction(*node.Parent()));
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", _alpha);
    fields.Optional("interactable", _isInteractable);
    fields.Optional("blocksRays", _blocksRays);
}

Tween& TweenAlpha(CanvasGroup& group, float to, float duration) {
    return TweenValue(
        group, [&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, to, duration);
}

} // namespace underbunk
