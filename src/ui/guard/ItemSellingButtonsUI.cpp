/*
 * Answers the guard's offer through two buttons. HandleItemSellingButtons shows or hides the pair
 * and, when the tutorial asks for it, points its hand at the OK button. OK moves the guard
 * straight on to StandingWithPaper. Negotiating opens OreSellingPopupScreenUI with a callback, and
 * the guard moves on only when that window calls back with a price.
 */
#include "ui/guard/ItemSellingButtonsUI.h"

#include "core/ports/IScreens.h"
#include "core/ports/Tutorial.h"
#include "ui/guard/OreSellingPopupScreenUI.h"
#include "ui/tutorial/TutorialHandUI.h"
#include "ui/widgets/PopUp.h"
#include "world/cell/ItemTableObject.h"
#include "world/environment/EnvironmentManager.h"
#include "world/guard/PolicemanNpc.h"

namespace underbunk {
namespace {

constexpr float HandBelowButton = -50;

} // namespace

void ItemSellingButtonsUI::Describe(Fields& fields) {
    fields.Required("buttonsGroup", _buttonsGroup);
    fields.Required("okButton", _okButton);
    fields.Required("negotiateButton", _negotiateButton);
}

void ItemSellingButtonsUI::Offer(Operations& operations) {
    operations.Add("OnOkClicked", this, &ItemSellingButtonsUI::OnOkClicked);
    operations.Add("OnNegotiationsClicked", this, &ItemSellingButtonsUI::OnNegotiationsClicked);
}

void ItemSellingButtonsUI::HandleItemSellingButtons(bool isEnabled) {
    // Hiding leaves the tutorial hand alone, so OnOkClicked has to dismiss it separately.
    if (!isEnabled) {
        _buttonsGroup->SetActive(false);
        return;
    }
    _negotiateButton->SetActive(Tutorial::ShowsNegotiateButton());
    if (Tutorial::PointsAtOfferOkButton()) {
        const Ref<TutorialHandUI> hand = Port<ITutorialHand>().As<TutorialHandUI>();
        hand->ShowTutorialHand(*_okButton);
        hand->SetHandFixedYPos(HandBelowButton);
    }
    PopUp(*_buttonsGroup);
}

void ItemSellingButtonsUI::OnOkClicked() {
    Prison().GetPolicemanNpc()->ChangePolicemanState(PolicemanState::StandingWithPaper);
    Port<ITutorialHand>()->DisableTutorialHand();
    HandleItemSellingButtons(false);
}

void ItemSellingButtonsUI::OnNegotiationsClicked() {
    // The buttons stay up while the window is open, so closing it without a sale leaves the offer
    // to be answered.
    const auto accept = [this](int negotiatedPrice) {
        const Ref<PolicemanNpc> guard = Prison().GetPolicemanNpc();
        // The count goes in before the state change, so whatever reacts to StandingWithPaper finds
        // the negotiated price.
        guard->SetPapersCount(negotiatedPrice, false);
        guard->ChangePolicemanState(PolicemanState::StandingWithPaper);
        HandleItemSellingButtons(false);
    };
    FindScreen<OreSellingPopupScreenUI>()->ShowSellingPopup(WhileAlive(this, accept),
                                                            Prison().GetItemTableObject()->GetItemsFromTable());
}

} // namespace underbunk
