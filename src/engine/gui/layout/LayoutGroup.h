#pragma once

#include "engine/gui/layout/Area.h"
#include "engine/scene/Component.h"

namespace underbunk {

/// Lines up the node's active children, left to right or top to bottom, or the other way when reversed.
/// A Rect of size "fit" on the same node wraps them.
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// 0 for X, 1 for Y.
    int MainAxis() const { return _mainAxis; }
    const Edges& Padding() const { return _padding; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float units) { _spacing = units; }
    Anchor Alignment() const { return _align; }
    /// Whether the first child comes right of or below the others.
    bool IsReversed() const { return _isReversed; }

protected:
    explicit LayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    int _mainAxis;
    Edges _padding;
    float _spacing = 0;
    Anchor _align;
    bool _isReversed = false;
};

class Row final : public LayoutGroup {
public:
    Row() : LayoutGroup(0) {}
};

class Column final : public LayoutGroup {
public:
    Column() : LayoutGroup(1) {}
};

} // namespace underbunk
