#pragma once

#include "engine/Scripting.h"

namespace underbunk {

/// The two hands that carry dirt from the pile to the toilet.
class PlayerHands final : public Component {
public:
    void Describe(Fields& fields) override;

    bool AreHandsShown() const { return _areHandsShown; }
    void HandleHandsVisibility(bool areHandsShown);

private:
    Ref<Node> _handsParent;
    Vec3 _handsShownPos;
    Vec3 _handsHiddenPos;

    bool _areHandsShown = false;
};

} // namespace underbunk
