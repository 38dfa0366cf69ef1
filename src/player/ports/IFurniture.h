#pragma once

namespace underbunk {

/// What the player needs to know of the furniture in his cell.
class IFurniture {
public:
    virtual ~IFurniture() = default;

    /// True while he is moving a piece.
    virtual bool IsFurnitureModeEnabled() const = 0;
    /// True while his look turns the piece he is moving, and not his head.
    virtual bool IsRotatingFurniture() const = 0;
    virtual bool HasFoodContainer() const = 0;
};

/// Marks the component of a piece of furniture that food can be put into.
class IFoodContainer {
public:
    virtual ~IFoodContainer() = default;
};

} // namespace underbunk
