#pragma once

#include "engine/Scripting.h"

#include <functional>
#include <string>
#include <vector>

namespace underbunk {

class GDPRLocalizationDataSO;
class GDPRUI;

struct PartnerData {
    void Describe(Fields& fields);

    std::string PartnerName;
    std::string PartnerPolicyLink;   ///< May be empty.
    bool IsAnalyticsPartner = false; ///< Else it is an advertising partner.
};

/// The player's two consents and whether he is old enough to give them. The answers are kept in the
/// preferences, so he is asked once. The node's first child is all that shows.
class GDPRMain final : public Component {
public:
    /// All three are false until there is an answer.
    static bool IsAnalyticsConsent();
    static bool IsAdvertisementConsent();
    static bool IsPlayerInAppropriateAge();
    /// Whether the overlay can stay hidden.
    static bool HasBothConsentAnswers();

    /// The action runs on the overlay's first frame if the answers exist, and for the next answer given.
    static void SetOnFilledConsentsAction(std::function<void()> callback);
    /// Lets the player change his answers, unless he is too young to give any.
    static void EnableGdprPanel();
    /// Null when the game has no such texts.
    static const GDPRLocalizationDataSO* GetLocalizationData();

    void Describe(Fields& fields) override;

    /// Stores the answers, runs the action and hides the overlay.
    void HandleConsents(bool isAnalyticsConsent, bool isAdvertisementConsent, bool isPlayerAnAdult) const;
    std::vector<PartnerData> GetPartnersDataList() const { return _partnersData; }

    bool EnableDebugMessages() const { return _enableDebugMessages; }
    /// An adult who confirms his age accepts both consents with it.
    bool ExpressGDPRPopup() const { return _expressGDPRPopup; }
    bool AgeControl() const { return _ageControl; }
    /// The youngest age of the game's audience.
    int TargetAge() const { return _targetAge; }
    /// Also true when the device's country is unknown.
    bool IsEUPlayer() const { return _isEUPlayer; }
    /// The age from which a player of this country may consent.
    int ConsentAge() const;

    // None of our platforms has a tracking prompt of its own.
    static bool CanHandleATTPopup() { return false; }
    static void HandleATTPopup() {}
    Routine WaitForATTData();

private:
    void Awake() override;
    void Start() override;

    static inline const EngineLocal<std::function<void()>> _onFilledConsentsAction;
    static inline const EngineLocal<Ref<GDPRUI>> _gdprUi;

    bool _enableDebugMessages = false;
    bool _expressGDPRPopup = false;
    bool _ageControl = false;
    int _targetAge = 0;
    bool _isEUPlayer = true;
    std::vector<PartnerData> _partnersData;
};

} // namespace underbunk
