#pragma once

#include "engine/Scripting.h"

#include <optional>
#include <vector>

namespace underbunk {

class BaseTutorialObjective;

/// Turns the player's guide arrow towards the place that an objective sends him to, while it is current. Below
/// the floor of his cell it points the way up first: through the earth, the place itself sent newcomers into
/// tunnels that do not lead there. Whatever the step, once earth has held his rope it points him the way up
/// until he is out: in the dark tunnels alike, newcomers could not tell which way the shaft lay. Right under the
/// open shaft it is put away, as the rope takes him up from there. A lead may go by a place first, such as the
/// spot before the doorway: the arrow points straight at its place, and from the hall the straight line to the
/// cell runs into the bars beside the door. In a step that sends him nowhere, it leads him home while he is out
/// and his door stands open for him outside dinner, unless he has a compass: newcomers lost minutes of the
/// guard's 30 s looking for it.
class ObjectiveGuide final : public Component {
public:
    struct Lead {
        void Describe(Fields& fields);

        int objectiveId = -1;
        Ref<Node> target;
        /// Pointed at first, unless the player starts nearer the target than it; passed within a stride of it.
        Ref<Node> via;
    };

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;
    void OnObjectiveStateChanged(Ref<BaseTutorialObjective> objective, bool isStarted);
    std::optional<Vec3> Target();
    /// The nearest place from which the rope takes him up unhindered. A shaft that leans, as one dug with the look
    /// does, leaves earth over the hole's middle, and newcomers sent there hung under it.
    Vec3 WayUp();
    /// While some tiles are whole, the broken tile nearest him: through one broken tile of four, the hole's middle
    /// lies under whole ones, where the floor holds his rope.
    Ref<Node> BrokenTileOrHoleMiddle() const;
    Ref<Node> LeadTarget();
    Ref<Node> HomeTarget();
    Ref<Node> Follow(const Lead& lead, bool& isPastVia) const;

    std::vector<Lead> _leads;
    Ref<Node> _wayUp;
    Lead _wayHome;
    bool _isPastHomeVia = false;
    std::optional<std::size_t> _currentLead;
    std::optional<Vec3> _aimedAt;
    std::optional<Vec3> _openWayUp;
    float _nextWayUpSearch = 0;
    bool _isSeekingWayUp = false;
    bool _isPastVia = false;
};

} // namespace underbunk
