#pragma once

#include "engine/scene/Node.h"

namespace underbunk {

class DirtMoundObject;
class ToiletObject;

/// What the player needs of the prison round him.
class IPrison {
public:
    virtual ~IPrison() = default;

    /// Puts everyone back in his place, the player at his spawn point too.
    virtual void ResetPrison(bool resetHole) = 0;
    /// Fills the tunnel in again and closes the carpet over it.
    virtual void FillInHole() = 0;
    virtual void ClearItemTable() = 0;

    virtual Ref<DirtMoundObject> GetDirtMoundObject() const = 0;
    virtual Ref<ToiletObject> GetCurrentToilet() const = 0;
    /// Where a tool lies under the bed.
    virtual Ref<Node> GetHiddenToolTransform() const = 0;
    /// Takes the stool out of the player's hands and puts it back.
    virtual void ResetStool() = 0;

    /// True while the guard is at his post and ready to be called.
    virtual bool IsGuardIdle() const = 0;
    /// While the flag is set, the guard does not look for the hole.
    virtual void SetHoleCheckingFlag(bool isHoleCheckOff) = 0;
};

} // namespace underbunk
