#pragma once

#include "world/inmates/PrisonerState.h"
#include "world/npc/NpcBaseObject.h"

#include <string_view>

namespace underbunk {

class Animator;
class CellObject;
class NavMeshAgent;
class SellableItemObject;
class SpeechCloud;

/// An inmate. He idles by day, sleeps by night, and comes to his bars to sell when the prison tells him to.
class PrisonerNpc final : public NpcBaseObject {
public:
    void Describe(Fields& fields) override;
    bool CanBeInteracted() const override;
    void Interact(InteractionActionType /*action*/) override {}

    PrisonerState CurrentPrisonerState() const { return _currentPrisonerState; }
    bool IsExcersising() const { return _isExcersising; }
    Node& GetMoveableEntityTransform() const { return GetNode(); }
    Ref<NavMeshAgent> GetMoveableEntityNavMeshAgent() const { return _navMeshAgent; }

    void InitializePrisoner(Ref<CellObject> cell);
    /// The present state begins anew only when forced. Told to sell with nothing left, he idles or sleeps.
    void HandlePrisonerState(PrisonerState newState, bool forceState);
    /// Puts him on his idling spot, from where he takes up the routine of the hour.
    void ResetPrisoner();
    void HandlePaperPriceCloud(bool isEnabled);

private:
    void OnEnable() override;
    void OnSellableItemBought();

    Routine Idle(bool wasSleeping);
    Routine Sleep();
    Routine Sell(bool wasSleeping, bool isAtBars);

    bool HasSomethingToSell() const;
    void PutOfferAway();
    void SetOffFor(const Node& spot);
    Until Arrival() const;
    void SettleAt(const Node& spot, bool exercises);
    void Play(std::string_view clip) const;

    Ref<NavMeshAgent> _navMeshAgent;
    Ref<Animator> _animator;
    Ref<SellableItemObject> _sellableItemObject; ///< Absent for one who sells nothing.
    Ref<SpeechCloud> _paperPriceCloud;
    Ref<Node> _paperAnimTargetTransform;
    Ref<Node> _prisonerSleepTransform;
    Ref<Node> _prisonerBedPos; ///< Beside the bed: where he gets up, and exercises.
    Ref<Node> _prisonerSellingPos;
    Ref<Node> _prisonerIdlingPos;

    Ref<CellObject> _prisonerCell;
    PrisonerState _currentPrisonerState = PrisonerState::None;
    bool _isExcersising = false;
};

} // namespace underbunk
