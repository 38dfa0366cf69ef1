#pragma once

#include "core/saves/ISerializable.h"
#include "core/startup/InitializableSingleton.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace underbunk {

class IAttributionKit;

/// Puts up the consent overlay, starts the measuring kits once it has an answer, and sends the game's events.
class AnalyticsSystem final : public InitializableSingleton<AnalyticsSystem>, public ISerializable {
public:
    void Describe(Fields& fields) override;
    Task<> Initialize() override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    /// Only the name goes out; the id is what a one-time event is remembered by. Events before the
    /// consent overlay has been answered are lost.
    void SendEvent(const std::string& eventId, const std::string& eventName, bool isOneTimeEvent = false,
                   bool isConversionEvent = false);
    void UpdateConversionValue(int valueToAdd);
    /// Null until the kits have started.
    IAttributionKit* AttributionKit() const { return _attributionKit; }

private:
    void InitializeSdks(bool isConsent);

    Template _gdprObject;
    std::vector<std::string> _oneTimeEventSentIds;
    IAttributionKit* _attributionKit = nullptr;
};

/// Sends an event whose id is its name. Does nothing while the analytics have not started.
void SendAnalyticsEvent(const std::string& name);

} // namespace underbunk
