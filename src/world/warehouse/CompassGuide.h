#pragma once

#include "engine/Scripting.h"

namespace underbunk {

/// Points the guide arrow of a player who owns the compass: at the coffin until he has its key, then at the ladder.
/// The tutorial's guides take the arrow now and then, and put it away when they are done; the compass takes it back.
class CompassGuide final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Guide(); }
    Routine Guide();
    Vec3 Place() const;

    Ref<Node> _coffinPos;
    Ref<Node> _ladderPos;
};

} // namespace underbunk
