#pragma once

#include "engine/Scripting.h"

namespace underbunk {

/// Points the guide arrow of a player who owns the compass: at the coffin until he has its key, then at the ladder.
class CompassGuide final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Guide(); }
    Routine Guide();

    Ref<Node> _coffinPos;
    Ref<Node> _ladderPos;
};

} // namespace underbunk
