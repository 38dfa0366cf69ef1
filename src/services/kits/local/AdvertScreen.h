#pragma once

#include "engine/base/Engine.h"
#include "services/kits/local/AdvertCard.h"

#include <functional>

namespace underbunk {

/// Where both stand-in networks show their adverts. The game is suspended behind the card, as it is
/// behind a real advert, so the guard does not come while the player cannot see.
class AdvertScreen final : public System {
public:
    using OnEnded = std::function<void(bool wasWatchedToTheEnd)>;

    static AdvertScreen& Current() { return Engine::State<AdvertScreen>(); }

    bool IsShowing() const { return _onEnded != nullptr; }
    /// Only while none is showing.
    void Show(bool isRewarded, OnEnded onEnded);

    void Step(Phase phase) override;

private:
    void End(bool wasWatchedToTheEnd);

    Ref<AdvertCard> _card;
    double _startTime = 0;
    OnEnded _onEnded;
};

} // namespace underbunk
