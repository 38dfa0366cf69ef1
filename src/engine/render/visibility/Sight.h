#pragma once

#include "engine/render/camera/View.h"
#include "engine/render/visibility/FloorPlan.h"
#include "engine/render/visibility/Occluder.h"

#include <vector>

namespace underbunk {

/// What a view shows, less what the walls of a FloorPlan and the Occluders hide. Good until the next is made.
class Sight {
public:
    /// Without a plan it is the whole view.
    Sight(const View& view, const FloorPlan* plan);

    bool Shows(int layer, const Bounds& bounds) const;

private:
    struct Glimpse {
        Bounds room;
        View view;
    };

    void LookInto(const FloorPlan::Box& room, const View& view, std::vector<const FloorPlan::Box*> wayHere);

    View _view;
    const FloorPlan* _plan;
    std::vector<Glimpse> _glimpses; ///< None while the eye is in no room.
};

} // namespace underbunk
