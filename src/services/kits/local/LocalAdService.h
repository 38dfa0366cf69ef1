#pragma once

#include "engine/async/Task.h"
#include "services/kits/IAdService.h"

#include <set>

namespace underbunk {

/// Stands in for the ad service. A placement whose name begins "Rewarded" shows the rewarded card.
class LocalAdService final : public Object, public IAdService {
public:
    void Initialize(const std::string& gameId, bool isTestMode, Ref<IAdServiceStartListener> listener) override;
    void Load(const std::string& placement, Ref<IAdServiceLoadListener> listener) override;
    void Show(const std::string& placement, Ref<IAdServiceShowListener> listener) override;
    bool IsShowing() const override;

private:
    Task<> StartSoon(Ref<IAdServiceStartListener> listener);
    Task<> LoadSoon(std::string placement, Ref<IAdServiceLoadListener> listener);
    Task<> FailToShow(std::string placement, Ref<IAdServiceShowListener> listener);

    bool _isInitialized = false;
    std::set<std::string> _loaded;
};

} // namespace underbunk
