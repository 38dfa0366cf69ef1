/*
 * Works out rectangles for a node's children from the parent's area, one axis at a time. Without a
 * layout group a child hangs on an anchor point of its parent; with one, the members are lined up
 * along the main axis and hung across it, while floating children still hang on the parent. Widths
 * are settled before heights, because the height of wrapped text or of a nested group depends on
 * its width. Lengths that follow from content are found by recursion through nested groups.
 */
#include "engine/gui/layout/Arrangement.h"

#include "engine/base/Screen.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/graphics/Graphic.h"
#include "engine/gui/layout/LayoutGroup.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr int X = 0;
constexpr int Y = 1;
constexpr RectRules DefaultRules;

std::vector<ChildArea> ChildrenOf(const Node& parent, const Node* evenIfInactive = nullptr) {
    std::vector<ChildArea> children;
    for (int index = 0; index < parent.ChildCount(); ++index) {
        Node& child = parent.Child(index);
        if (!child.IsActiveSelf() && &child != evenIfInactive) continue;
        const Ref<Rect> rect = child.GetComponent<Rect>();
        children.push_back({&child, rect ? &rect->Rules() : &DefaultRules, {}});
    }
    return children;
}

// The minimum is applied last and so wins over the maximum: with a minimum of 50 and a maximum of
// 30, a length of 80 becomes 50. The result is never negative.
float Limited(const RectRules& rules, int axis, float length) {
    return std::max({std::min(length, rules.maxSize[axis]), rules.minSize[axis], 0.0f});
}

float ContentLength(const Node& node, int axis, float width);

/// The length that a child asks for. Its width is settled before its height is asked about.
float WantedLength(const ChildArea& child, int axis) {
    // A percentage or a fill falls back on the content here, because a parent that is itself being
    // measured has no settled length to take a share of.
    const Extent extent = child.rules->size[axis];
    const bool isGiven = extent.kind == Extent::Kind::Units;
    return Limited(*child.rules, axis, isGiven ? extent.value : ContentLength(*child.node, axis, child.area.Size().x));
}

/// The length that a child gets when it has the room to itself.
float LengthIn(const ChildArea& child, int axis, float room, Extent::Kind whenAuto) {
    const Extent extent = child.rules->size[axis];
    switch (extent.kind == Extent::Kind::Auto ? whenAuto : extent.kind) {
    case Extent::Kind::Fill: return Limited(*child.rules, axis, room);
    case Extent::Kind::Percent: return Limited(*child.rules, axis, room * extent.value / 100);
    case Extent::Kind::Units: return WantedLength(child, axis);
    default: break;
    }
    // Text can give up width by wrapping; nothing can give up height.
    const float wanted = WantedLength(child, axis);
    return axis == X ? Limited(*child.rules, axis, std::min(wanted, room)) : wanted;
}

void SetSpan(ChildArea& child, int axis, float start, float length) {
    child.area.min[axis] = start + child.rules->offset[axis];
    child.area.max[axis] = child.area.min[axis] + length;
}

void Hang(ChildArea& child, int axis, const Area& parent, Anchor anchor, Extent::Kind whenAuto) {
    const Area room = child.rules->margin.Shrink(parent);
    const float length = LengthIn(child, axis, room.Size()[axis], whenAuto);
    // Without an align the anchor's fraction serves both sides: anchor 1 in a room from 0 to 400
    // starts a child of 100 at 400 - 100 = 300, flush with the end. An align of 0.5 would start it
    // at 350.
    const float ownFraction = child.rules->align.value_or(anchor).fraction[axis];
    SetSpan(child, axis, room.PointAt(anchor.fraction)[axis] - length * ownFraction, length);
}

bool Gives(const ChildArea& child, int axis) {
    const Extent::Kind kind = child.rules->size[axis].kind;
    return axis == X && (kind == Extent::Kind::Auto || kind == Extent::Kind::Fit);
}

/// The lengths along a group: those that fill share what is left, and those that fit give up what is lacking.
std::vector<float> ShareOut(const std::vector<ChildArea*>& members, int axis, float room) {
    const auto fills = [axis](const ChildArea* child) { return child->rules->size[axis].kind == Extent::Kind::Fill; };
    std::vector<float> lengths;
    float spare = room;
    float yielding = 0;
    for (const ChildArea* child : members) {
        lengths.push_back(fills(child) ? 0 : LengthIn(*child, axis, room, Extent::Kind::Fit));
        spare -= lengths.back();
        if (Gives(*child, axis)) yielding += lengths.back();
    }
    const auto fillerCount = static_cast<float>(std::ranges::count_if(members, fills));
    for (std::size_t index = 0; index < members.size(); ++index) {
        float& length = lengths[index];
        if (fills(members[index])) length = spare / fillerCount;
        // Shrinking is in proportion to length: two fitting children of 200 in a room of 300 lack
        // 100, and each gives up 100 * 200 / 400 = 50.
        if (Gives(*members[index], axis) && spare < 0 && yielding > 0) length += spare * length / yielding;
        // What a limit adds or takes here is not shared out again; LineUp subtracts the final
        // lengths and aligns with what is left.
        length = Limited(*members[index]->rules, axis, length);
    }
    return lengths;
}

float GapsBetween(const std::vector<ChildArea*>& members, const LayoutGroup& group) {
    // The check for empty matters: size() - 1 is unsigned and would wrap round.
    float gaps = members.empty() ? 0 : group.Spacing() * static_cast<float>(members.size() - 1);
    for (const ChildArea* child : members) gaps += child->rules->margin.Total()[group.MainAxis()];
    return gaps;
}

void LineUp(const std::vector<ChildArea*>& members, int axis, const LayoutGroup& group, const Area& area) {
    const Area room = group.Padding().Shrink(area);
    if (axis != group.MainAxis()) {
        for (ChildArea* child : members) Hang(*child, axis, room, group.Alignment(), Extent::Kind::Fit);
        return;
    }
    float spare = room.Size()[axis] - GapsBetween(members, group);
    const std::vector<float> lengths = ShareOut(members, axis, spare);
    for (const float length : lengths) spare -= length;

    // Spare is negative when the members overflow, and the alignment then places the excess: 0
    // lets it run out at the high end, 0.5 at both ends alike.
    float position = room.min[axis] + spare * group.Alignment().fraction[axis];
    const bool isFirstLowest = (axis == X) != group.IsReversed(); // A column's first is its top one.
    for (std::size_t step = 0; step < members.size(); ++step) {
        // Positions grow from the low side, so a column that is not reversed is walked from its
        // last member at the bottom up to its first.
        const std::size_t index = isFirstLowest ? step : members.size() - 1 - step;
        const Edges& margin = members[index]->rules->margin;
        SetSpan(*members[index], axis, position + margin.low[axis], lengths[index]);
        position += lengths[index] + margin.Total()[axis] + group.Spacing();
    }
}

// The pointers lead into the given vector, which must not grow or move while they are in use.
std::vector<ChildArea*> MembersAmong(std::vector<ChildArea>& children) {
    std::vector<ChildArea*> members;
    for (ChildArea& child : children) {
        if (!child.rules->isFloating) members.push_back(&child);
    }
    return members;
}

float GroupLength(const Node& node, const LayoutGroup& group, int axis, float width) {
    std::vector<ChildArea> children = ChildrenOf(node);
    const std::vector<ChildArea*> members = MembersAmong(children);
    // A trial run in the given width settles the members' widths, which their heights depend on.
    // It writes to this call's own list, not to the caller's.
    if (axis == Y) LineUp(members, X, group, {{}, {width, 0}});

    const bool isAlong = axis == group.MainAxis();
    float length = isAlong ? GapsBetween(members, group) : 0;
    for (const ChildArea* child : members) {
        const float wanted = WantedLength(*child, axis);
        // Along the main axis lengths add up, across it the largest counts: a column of heights 40
        // and 60 with spacing 10 and padding of 5 above and below needs 120.
        length = isAlong ? length + wanted : std::max(length, wanted + child->rules->margin.Total()[axis]);
    }
    return length + group.Padding().Total()[axis];
}

float ContentLength(const Node& node, int axis, float width) {
    if (const Ref<LayoutGroup> group = node.GetComponent<LayoutGroup>()) return GroupLength(node, *group, axis, width);
    const Ref<Graphic> graphic = node.GetComponent<Graphic>();
    if (!graphic) return 0;
    return axis == X ? graphic->PreferredWidth() : graphic->PreferredHeight(width);
}

Area WithoutUnsafeRim(const Area& area) {
    const Screen::Insets& unsafe = Screen::Current().unsafe;
    const float scale = Canvas::ScaleFactor();
    return Edges{Vec2(unsafe.left, unsafe.bottom) / scale, Vec2(unsafe.right, unsafe.top) / scale}.Shrink(area);
}

} // namespace

std::vector<ChildArea> ArrangeChildren(const Node& parent, const Area& area, const Node* evenIfInactive) {
    std::vector<ChildArea> children = ChildrenOf(parent, evenIfInactive);
    if (children.empty()) return children;

    const Ref<LayoutGroup> group = parent.GetComponent<LayoutGroup>();
    // X has to be finished for the whole list first: ContentLength is given the settled width when
    // Y is worked out.
    for (const int axis : {X, Y}) {
        if (group) LineUp(MembersAmong(children), axis, *group, area);
        for (ChildArea& child : children) {
            if (group && !child.rules->isFloating) continue;
            const Area room = child.rules->keepsToSafeArea ? WithoutUnsafeRim(area) : area;
            Hang(child, axis, room, child.rules->anchor, Extent::Kind::Fill);
        }
    }
    return children;
}

} // namespace underbunk
