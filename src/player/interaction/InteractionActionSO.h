#pragma once

#include "engine/scene/Record.h"
#include "player/interaction/InteractionActionType.h"
#include "player/record/PlayerCurrencyType.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace underbunk {

/// One action that objects can offer, and so one button of the interaction bar.
class InteractionActionSO final : public Record {
public:
    void Describe(Fields& fields) override;

    InteractionActionType GetInteractionActionType() const { return _interactionActionType; }
    InteractionActionInputType GetInteractionActionInputType() const { return _interactionActionInputType; }
    /// In the player's language.
    std::string GetInteractionActionName() const;
    PlayerCurrencyType GetCurrencyType() const { return _currencyType; }
    /// Only shown, 0 for none: the object that performs the action charges it.
    int GetInteractionCost() const { return _interactionCost; }

private:
    InteractionActionType _interactionActionType = InteractionActionType::Take;
    InteractionActionInputType _interactionActionInputType = InteractionActionInputType::Tap;
    std::string _interactionActionName;
    PlayerCurrencyType _currencyType = PlayerCurrencyType::ToiletPaper;
    int _interactionCost = 0;
};

/// In display order, none null. The first is what a tap or a hold on the object itself performs.
using InteractionActions = std::vector<const InteractionActionSO*>;

/// The first action of the type, or null.
const InteractionActionSO* FindAction(const InteractionActions& actions, InteractionActionType type);

/// A copy of the list without the first action of each of the types.
InteractionActions Without(InteractionActions actions, std::initializer_list<InteractionActionType> types);

/// The first action of the list, if it is performed by that kind of input.
std::optional<InteractionActionType> DefaultAction(const InteractionActions& actions, InteractionActionInputType input);

} // namespace underbunk
