#pragma once

#include "engine/render/visibility/Occluder.h"
#include "engine/terrain/DirtField.h"

#include <memory>
#include <vector>

namespace underbunk {

/// Hides the bends of a tunnel, and all that lies in them. For each cell that a line of sight advances along
/// its main axis, it moves at most one along the others, and never back. So it stays within what a flood
/// reaches that spreads through the air by that rule. It counts on walls round the field's sides.
class DirtOccluder final : public Occluder {
public:
    explicit DirtOccluder(std::shared_ptr<const DirtField> field) : _field(std::move(field)) {}

    void LookFrom(Vec3 eye) override;
    bool Hides(const Bounds& bounds) const override;

private:
    std::shared_ptr<const DirtField> _field;
    std::vector<std::uint64_t> _seenCells; ///< In rows along X. Empty while the eye is buried.
};

} // namespace underbunk
