#pragma once

#include "engine/io/Fields.h"
#include "engine/render/Listed.h"

#include <string>
#include <vector>

namespace underbunk {

/// Tells the renderer which walls hide what lies behind them. Its "rooms" are boxes in world space
/// that do not overlap, and one is seen from another only through "openings", boxes that reach into both.
/// What lies in no room is always drawn, and so is everything for an eye that is in none.
class FloorPlan final : public Listed<FloorPlan> {
public:
    struct Box {
        void Describe(Fields& fields) {
            fields.Required("name", name);
            fields.Required("min", min);
            fields.Required("max", max);
        }

        Bounds GetBounds() const { return Bounds::Between(min, max); }

        std::string name;
        Vec3 min;
        Vec3 max;
    };

    void Describe(Fields& fields) override {
        fields.Required("rooms", _rooms);
        fields.Required("openings", _openings);
    }

    const std::vector<Box>& Rooms() const { return _rooms; }
    const std::vector<Box>& Openings() const { return _openings; }

private:
    std::vector<Box> _rooms;
    std::vector<Box> _openings;
};

} // namespace underbunk
