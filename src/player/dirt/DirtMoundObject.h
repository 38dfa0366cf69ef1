#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// The pile that digging raises in the cell.
class DirtMoundObject final : public BaseInteractableObject {
public:
    int CurrentDirtMoundLevel() const { return _currentDirtMoundLevel; }
    bool IsDirtMoundOnWarningLevel() const { return _currentDirtMoundLevel > 0; }
    void UpdateDirtMoundLevel(int dirtMoundLevel) { _currentDirtMoundLevel = dirtMoundLevel; }

private:
    int _currentDirtMoundLevel = 0;
};

} // namespace underbunk
