/*
 * Reads a named group of actions and switches or searches them together. The content lists
 * bindings apart from the actions, so all actions are made first and each binding is then handed
 * to the one it names.
 */
#include "engine/input/InputActionMap.h"

#include "engine/io/Content.h"

#include <fmt/format.h>

#include <algorithm>

namespace underbunk {

void InputActionMap::Describe(Fields& fields) {
    fields.Required("name", _name);
    // Claimed but not stored, so that the key is accepted.
    fields.Claim("id");
    if (const auto actions = fields.Claim("actions")) {
        for (const ContentValue& source : actions->Items()) Read(source, _actions.emplace_back());
    }

    std::vector<InputBinding> bindings;
    fields.Optional("bindings", bindings);
    for (const InputBinding& binding : bindings) {
        InputAction* action = FindAction(binding.action);
        if (!action) fields.Fail(fmt::format("a binding names the unknown action \"{}\"", binding.action));
        // Bindings keep the order of the file, which composites rely on: their parts must come
        // right behind them.
        action->AddBinding(binding);
    }
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) {
    const auto found = std::ranges::find_if(
        _actions, [&](const InputAction& action) { return action.Name() == nameOrId || action.Id() == nameOrId; });
    // An action without an id has an empty one, which an empty name would match, so that search
    // finds nothing.
    return found == _actions.end() || nameOrId.empty() ? nullptr : &*found;
}

InputAction& InputActionMap::Action(std::string_view nameOrId) {
    InputAction* action = FindAction(nameOrId);
    if (!action) throw ContentError(fmt::format(R"(The action map "{}" has no action "{}")", _name, nameOrId));
    return *action;
}

// One enabled action is enough; a map without actions is never enabled.
bool InputActionMap::IsEnabled() const { return std::ranges::any_of(_actions, &InputAction::IsEnabled); }

void InputActionMap::Enable() { std::ranges::for_each(_actions, &InputAction::Enable); }

void InputActionMap::Disable() { std::ranges::for_each(_actions, &InputAction::Disable); }

} // namespace underbunk
