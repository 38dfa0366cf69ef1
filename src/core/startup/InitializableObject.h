#pragma once

#include "engine/Scripting.h"

namespace underbunk {

class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual Task<> Initialize() = 0;
};

/// A member of GameManager's start-up list. An override of Initialize awaits its base exactly once.
class InitializableObject : public Component, public IInitializable {
public:
    /// Takes one frame.
    Task<> Initialize() override;
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

} // namespace underbunk
