#pragma once

#include "world/guard/GuardInspection.h"
#include "world/guard/GuardTrade.h"
#include "world/guard/PolicemanState.h"
#include "world/npc/NpcBaseObject.h"

#include <string>
#include <vector>

namespace underbunk {

class GuardBody;
class SpeechCloud;

/// The guard's comings and goings. His node is active only during a visit; what he looks for is in
/// GuardInspection, and what he buys in GuardTrade.
class PolicemanNpc final : public NpcBaseObject {
public:
    /// How long he stays away after a trade.
    static constexpr float DoorsLeftOpenSeconds = 30;

    Event<PolicemanState> e_OnCurrentPolicemanStateChanged;

    void Describe(Fields& fields) override;

    InteractionActions GetInteractionActions() const override;
    bool CanBeInteracted() const override;
    void Interact(InteractionActionType action) override;

    PolicemanState CurrentPolicemanState() const { return _currentPolicemanState; }
    /// Stops what he is doing. The new state's first step runs before it is stored and announced.
    void ChangePolicemanState(PolicemanState newState);
    void SetWasForcedCalled(bool wasForceCalled) { _wasForceCalled = wasForceCalled; }
    void SetHoleCheckingFlag(bool isDisabled) { _inspection->SetHoleCheckingDisabled(isDisabled); }

    GuardTrade& Trade() const { return *_trade; }
    int ToiletPaperTookDayNumber() const { return _trade->FreePackDayNumber(); }
    void SetToiletPaperDayTookNumber(int dayNumber) { _trade->SetFreePackDayNumber(dayNumber); }
    void SetPapersCount(int papersCount, bool forceDeparture);

private:
    void OnEnable() override;
    void Update() override;
    void OnPlayerInRestrictedAreaStateChanged(bool isPlayerInRestrictedArea);
    void OnPlayerCatched();

    void StopEverything();
    /// False when he does not come to be in the state after all.
    bool Enter(PolicemanState newState);
    void HandleCallState(bool onlyCloseDoors);
    void Dismiss();
    void RefuseFreePack();

    Routine WalkToCell(bool onlyCloseDoors);
    Routine StandAtCell();
    Routine HandlePolicemanDeparture(float departureDelay, bool closeCellDoors);
    Routine Chase();

    Ref<GuardBody> _body;
    Ref<GuardInspection> _inspection;
    Ref<GuardTrade> _trade;
    Ref<SpeechCloud> _speechCloud;
    Ref<Node> _policemanBasePos;
    Ref<Node> _policemanStandingPos;
    std::vector<std::string> _patrolLocalizationKeys;
    std::vector<std::string> _calledLocalizationKeys;

    PolicemanState _currentPolicemanState = PolicemanState::ReadyToCall;
    bool _wasForceCalled = false;
    bool _hasPlayerTimeToMove = false; ///< After a trade the player may step out while the guard leaves.
    bool _isHoldingPlayer = false;     ///< The chase has taken the player's input, and not yet caught him.
};

} // namespace underbunk
