#pragma once

#include "engine/Scripting.h"
#include "player/interaction/InteractionActionSO.h"

namespace underbunk {

class GuardBody;
class GuardInspection;
class PolicemanNpc;
class SpeechCloud;
class ToiletPaperPackObject;

/// The guard as a dealer: he buys what lies on the table, and hands out one free pack a day.
class GuardTrade final : public Component {
public:
    static constexpr int FreePackRolls = 6;

    void Describe(Fields& fields) override;

    /// Those of the guard's actions that make sense now.
    InteractionActions OfferedAmong(InteractionActions actions) const;

    void BeginVisit();
    void OfferTablePrice();
    void SetPapersCount(int papersCount) { _papersCount = papersCount; }
    /// Opens the window in which the player can raise the offer.
    void Negotiate();
    void AcceptDeal() { _proceedWithPaper = true; }
    bool IsDealAccepted() const { return _proceedWithPaper; }

    /// Makes the free pack the accepted deal, unless the player has had today's.
    bool TryGrantFreePack();
    /// -1 before the first.
    int FreePackDayNumber() const { return _toiletPaperTookDayNumber; }
    void SetFreePackDayNumber(int dayNumber) { _toiletPaperTookDayNumber = dayNumber; }

    /// He comes into the cell to trade. False when he finds dirt there instead.
    bool Begin();
    /// Breaks off and puts the pack away. What he owes, he still owes.
    void Stop();

    /// He owes the rolls for sold finds from the moment the table is cleared. They are paid when the
    /// pack is taken, the visit ends or the game next starts, whichever comes first.
    void OwePaper(int rolls) { _owedPaper = rolls; }
    int OwedPaper() const { return _owedPaper; }
    void PayOwedPaper();
    /// Pays the rolls of the pack that the player has taken, which settle what is owed.
    void PayForPack(int rolls);

private:
    Routine CollectAndPay();

    Ref<PolicemanNpc> _policemanNpc;
    Ref<GuardBody> _body;
    Ref<GuardInspection> _inspection;
    Ref<SpeechCloud> _speechCloud;
    Ref<ToiletPaperPackObject> _paperObject;
    Ref<Node> _policemanStandingWithPaperPos;

    int _papersCount = 0;
    int _owedPaper = 0;
    int _toiletPaperTookDayNumber = -1;
    bool _proceedWithPaper = false;
    bool _wasAskedForFreePaper = false;
};

} // namespace underbunk
