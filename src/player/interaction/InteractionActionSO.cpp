/*
 * Loads an action's settings and searches ordered action lists, where position decides: the first
 * match is the one found or removed, and the front entry is the default.
 */
#include "player/interaction/InteractionActionSO.h"

#include "core/localization/LocalizationSystem.h"

#include <algorithm>

namespace underbunk {

void InteractionActionSO::Describe(Fields& fields) {
    fields.Required("interactionActionType", _interactionActionType);
    fields.Optional("interactionActionInputType", _interactionActionInputType);
    fields.Required("interactionActionName", _interactionActionName);
    fields.Optional("currencyType", _currencyType);
    fields.Optional("interactionCost", _interactionCost);
}

std::string InteractionActionSO::GetInteractionActionName() const { return Localized(_interactionActionName); }

const InteractionActionSO* FindAction(const InteractionActions& actions, InteractionActionType type) {
    // The getter is called through each stored pointer, so a null entry would be dereferenced.
    const auto found = std::ranges::find(actions, type, &InteractionActionSO::GetInteractionActionType);
    return found == actions.end() ? nullptr : *found;
}

// Works on its own copy, so the caller's list stays whole. Taking Take out of Take, Use, Take
// leaves Use, Take; a type that is not there is skipped.
InteractionActions Without(InteractionActions actions, std::initializer_list<InteractionActionType> types) {
    for (const InteractionActionType type : types) {
        const auto found = std::ranges::find(actions, type, &InteractionActionSO::GetInteractionActionType);
        if (found != actions.end()) actions.erase(found);
    }
    return actions;
}

std::optional<InteractionActionType> DefaultAction(const InteractionActions& actions,
                                                   InteractionActionInputType input) {
    // Only the front entry counts: for a Hold followed by a Tap, asking for Tap gives nothing.
    if (actions.empty() || actions.front()->GetInteractionActionInputType() != input) return std::nullopt;
    return actions.front()->GetInteractionActionType();
}

} // namespace underbunk
