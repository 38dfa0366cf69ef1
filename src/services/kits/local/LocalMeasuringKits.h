/*
 * Holds the little state that decides whether a measuring call is recorded and what is written
 * with it. Setters only store their values, which come out later with the connect or activate
 * event.
 */
#pragma once

#include "engine/async/Task.h"
#include "services/kits/IAnalyticsKit.h"
#include "services/kits/IAttributionKit.h"
#include "services/kits/ISocialKit.h"

#include <string>
#include <vector>

// The stand-ins for the three kits that measure. What they are told goes to the event file and no further.

namespace underbunk {

// Events sent before a successful Start are dropped, not queued.
class LocalAnalyticsKit final : public IAnalyticsKit {
public:
    void Start() override;
    bool HasStarted() const override { return _hasStarted; }
    void SendDesignEvent(std::string_view name) override;
    void SendAdEvent(AdEventAction action, AdEventType type, std::string_view sdkName,
                     std::string_view placement) override;

private:
    bool _hasStarted = false;
};

// SetStoreType and OptOutOfParameter belong before Connect, which writes their values into its
// single event. Conversion values are ignored until then.
class LocalAttributionKit final : public IAttributionKit {
public:
    /// The key is neither needed nor recorded.
    void SetApiKey(std::string_view /*apiKey*/) override {}
    void SetStoreType(AppStoreType store) override { _store = store; }
    // Stores its own string, because the view may not outlast the call. A parameter named twice is
    // listed twice.
    void OptOutOfParameter(std::string_view parameter) override { _withheld.emplace_back(parameter); }
    void Connect() override;
    void UpdatePostbackConversionValue(int value, std::string_view coarseValue, bool locksWindow) override;

private:
    AppStoreType _store = AppStoreType::Other;
    std::vector<std::string> _withheld;
    bool _isConnected = false;
};

class LocalSocialKit final : public Object, public ISocialKit {
public:
    void Start(std::function<void()> onStarted) override { StartSoon(std::move(onStarted)); }
    // Replaces all three flags together, so one left out of the new value goes back to false.
    void SetTracking(const SocialTracking& tracking) override { _tracking = tracking; }
    void ActivateApp() override;

private:
    Task<> StartSoon(std::function<void()> onStarted);

    SocialTracking _tracking;
};

} // namespace underbunk
