#pragma once

#include "engine/navigation/WalkableArea.h"
#include "engine/scene/Component.h"

namespace underbunk {

/// Gives all agents the area in its "file" to walk on, for as long as it is enabled.
class NavMesh final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    const WalkableArea* _area = nullptr;
};

} // namespace underbunk
