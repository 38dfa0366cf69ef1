#pragma once

#include <functional>

namespace underbunk {

struct SocialTracking {
    bool logsAppEvents = false;
    bool tracksForAdvertisers = false;
    bool collectsAdvertiserId = false;
};

/// A social network's kit, which measures its own advertising.
class ISocialKit {
public:
    virtual ~ISocialKit() = default;

    virtual void Start(std::function<void()> onStarted) = 0;
    virtual void SetTracking(const SocialTracking& tracking) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace underbunk
